// The hints from the dancer's first talk to Henry's office door: the dressing room's
// drawers, the riverside's sign, hatch and window, the stage's close-ups and the balcony.
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/hints.h"
#include "game/chapters/chapter1/scenes/stage_zooms.h"
#include "game/core/game.h"
#include "game/gameplay/hint_pointers.h"
#include "game/runtime/zoom_scene.h"
#include "platform/error.h"

namespace chapter1::hints {

namespace {

// Path of a close-up, handed to zoom together with the scene hotspot that opens it. kPoliceman has
// a second use: GH_TakeNoteFromPoliceOfficerTable compares it with the active zoom scene, so it
// must match the name the runtime reports.
constexpr const char* kTableDrawer = "zoomtabledrawer/zoom_table_drawer";
constexpr const char* kHatch = "zoomhatch/zoom_hatch";
constexpr const char* kWindow = "zoomwindow/zoom_window";
constexpr const char* kVase = "zoomvase/zoom_vase";
constexpr const char* kPoliceman = "zoompoliceman/zoom_policeman";
constexpr const char* kPoliceBag = "zoompolicebag/zoom_police_bag";
constexpr const char* kMakeupTable = "zoommakeuptable/zoom_makeup_table";
constexpr const char* kBalcony = "zoombalcony/zoom_balcony";
constexpr const char* kOfficeDoor = "zoomofficedoor/zoom_office_door";

// Builds a test that answers at exactly one step of the dancer's state and is quiet before and
// after it. A null item selects the spark call without an item. The lambda copies the pointer, not
// the text, so item must outlive the returned test; the callers pass string literals or nullptr.
hint::GuidedTest dancerAt(const char* name, scenekit::StepOf<step::dancer::Machine> step,
                          const char* item) {
    // The explicit Answer return type is needed: the lambda returns both std::nullopt and a spark
    // result, and deduction would reject two different types.
    return {name, [step, item]() -> Answer {
                if (!state::dancer.at(step)) return std::nullopt;
                return item ? spark(color::dressing_room_dancer, item)
                            : spark(color::dressing_room_dancer);
            }};
}

// Answers with the way to the stage while var is still 0; any other value, negative ones included,
// silences it. The variable is read when the test runs, not when the list is built, so one list
// follows the game's progress.
hint::GuidedTest stageVisit(const char* name, scenekit::Var var) {
    return {name, [var]() -> Answer {
                if (number(var) != 0) return std::nullopt;
                return hint::guideTo("Stage");
            }};
}

// Up on the balcony, sparkles at the balcony itself (its close-up opens there).
hint::GuidedTest balconyFind(const char* name, scenekit::Var taken) {
    // The sparkle is passed as a callable, so it isn't started here but left for onBalcony to run.
    // The route goes by ba_ladder, which the back alley binds only once the ladder stands and
    // while the balcony still has something to give.
    return {name, [taken]() -> Answer {
                if (number(taken) != 0) return std::nullopt;
                return onBalcony(color::ba_ladder, [] { return spark(color::ba_balcony); });
            }};
}

// The policeman's code note while his close-up is open: sparkles at its centre in the
// close-up.
hint::GuidedAnswer sparkAtCodeNote() {
    // An empty reference here means the close-up has no note object to aim at, and the throw stops
    // the code before it is dereferenced below.
    const platform::ObjectRef code = stage::zoomCodeObject();
    if (!code) throw platform::ScriptError("the policeman's close-up has no code note");
    // Half the size is added to the corner to reach the middle: a note at x 400, y 200 that is 60
    // wide and 40 high gets its sparkles at 430, 220.
    return hint::shootSparklesTo(
        {.x = code->x() + code->w() / 2, .y = code->y() + code->h() / 2, .force_on_zoom = true});
}

Answer GH_TakeDrawerKeyFromMakeupTable() {
    if (number(var::dr_ho_drawer_key_taken) != 0) return std::nullopt;
    return spark(color::dressing_room_makeup_table);
}

Answer GH_UnlockTableDrawer() {
    // Tied to a step rather than to a flag, so the key is suggested only while the drawer is
    // waiting to be unlocked and not before that step is reached.
    if (!state::table_drawer.at(step::table_drawer::unlock_the_drawer)) return std::nullopt;
    return zoom(color::dressing_room_drawer, kTableDrawer, "makeup_drawer_key",
                color::table_drawer_lock);
}

Answer GH_TakeMagnetAndSmallGearFromTableDrawer() {
    // Both pieces must be gone before the hint goes quiet. With the gear taken (1) and the magnet
    // not (0), the drawer still sparkles; an "or" here would drop the hint after the first find.
    if (number(var::dr_ho_small_gear_taken) != 0 && number(var::dr_ho_magnet_taken) != 0)
        return std::nullopt;
    return spark(color::dressing_room_drawer);
}

Answer GH_TakeRopeDownFromCabaretSign() {
    if (number(var::zcs_ho_rope_taken) != 0) return std::nullopt;
    return spark(color::riverside_cabaret_sign);
}

// Walks the hatch through its stages in order: drop the coin, pry the lid, then fish with the
// combiner. Every stage points at the same lid and only the suggested item changes: none, the
// crowbar, then a combiner part.
Answer GH_UseCrowbarToOpenHatchAndFishForCoin() {
    if (state::hatch.at(step::hatch::done)) return std::nullopt;
    // Tested before the steps below, so the crowbar isn't suggested until the coin has been
    // dropped.
    if (number(var::chapter1_hatch_coin_dropped) == 0)
        return zoom(color::riverside_hatch, kHatch, std::nullopt, color::hatch_lid);
    if (state::hatch.at(step::hatch::pry_open_the_hatch))
        return zoom(color::riverside_hatch, kHatch, "crowbar", color::hatch_lid);
    // Any step other than prying or combining gives no hint, even though the hatch isn't done yet.
    if (!state::hatch.at(step::hatch::finish_combiner_to_fish_earring)) return std::nullopt;
    // The combiner waits for the rope and the magnet: quiet while neither is held.
    std::optional<std::string> held = firstHeld({"rope", "magnet"});
    if (!held) return std::nullopt;
    // Passes on whichever part was found: with only the magnet in the inventory, held is "magnet"
    // and that is the item shown for the lid.
    return zoom(color::riverside_hatch, kHatch, held, color::hatch_lid);
}

Answer GH_BuyLipstickFromKioskLady() {
    if (!state::kiosk_lady.at(step::kiosk_lady::talk_to_lady_to_get_lipstick)) return std::nullopt;
    return spark(color::kiosk_lady_counter, "coin");
}

Answer GH_TakeFlowersFromRiversideWindow() {
    if (!state::window.at(step::window::cut_the_flower)) return std::nullopt;
    return zoom(color::riverside_window, kWindow, std::nullopt, color::window_flowers);
}

Answer GH_GiveFlowersToHenry() {
    if (number(var::flowers_given_to_henry) != 0) return std::nullopt;
    return spark(color::stage_henry, "flowers");
}

// Covers two actions by two flags. With no flowers placed it opens the vase and offers them; with
// them placed and the wrench still there it sparkles at the vase; with both flags set it is quiet.
Answer GH_PlaceFlowersAndTakeWrench() {
    if (number(var::vase_flowers_placed) == 0)
        return zoom(color::stage_vase, kVase, "flowers", color::vase_opening);
    if (number(var::s_ho_wrench_taken) == 0) return spark(color::stage_vase);
    return std::nullopt;
}

Answer GH_TakeBottleFromBar() {
    if (number(var::s_ho_bottle_taken) != 0) return std::nullopt;
    return spark(color::stage_bar);
}

// The final flag, bottle used, is checked first and ends the hint. Until then the placed flag only
// decides the item: placed 0 suggests the bottle, placed 1 with used 0 points at the table with no
// item, for the pouring.
Answer GH_PlaceBottleOnTableAndPour() {
    if (number(var::policeman_bottle_used) != 0) return std::nullopt;
    if (number(var::policeman_bottle_placed) == 0)
        return zoom(color::stage_policeman, kPoliceman, "bottle", color::policeman_table);
    return zoom(color::stage_policeman, kPoliceman, std::nullopt, color::policeman_table);
}

Answer GH_TakeNoteFromPoliceOfficerTable() {
    if (number(var::policeman_code_taken) != 0) return std::nullopt;
    // The note is looked up only while this close-up is the active one, because sparkAtCodeNote
    // throws when there is no note object. At other times the policeman himself sparkles, to have
    // the close-up opened.
    if (zoom_scene::activeZoomScene() == kPoliceman) return sparkAtCodeNote();
    return spark(color::stage_policeman);
}

Answer GH_OpenPolicBagOnMurderScene() {
    if (number(var::murder_scene_minigame_solved) != 0) return std::nullopt;
    return zoom(color::ms_police_bag, kPoliceBag, std::nullopt, color::police_bag_lock);
}

Answer GH_TakePoliceBatonAndScrewdriver() {
    // Quiet only when both the screwdriver and the club are taken, in whichever order; one left in
    // the bag keeps it sparkling.
    if (number(var::ho_screwdriver_taken) != 0 && number(var::ho_police_club_taken) != 0)
        return std::nullopt;
    return spark(color::ms_police_bag);
}

Answer GH_PlaceLadderOnBackAlleyBalcony() {
    if (number(var::backalley_ladder_placed) != 0) return std::nullopt;
    // Routes by ba_pan_up and not by ba_ladder as the other balcony hints do: the back alley gives
    // ba_ladder its action only after the ladder has been placed, which is what this hint is still
    // asking for.
    return onBalcony(color::ba_pan_up, [] { return spark(color::ba_balcony, "ladder"); });
}

Answer GH_OpenBoxAndPlaceGearsToGetElephantSymbol() {
    // The symbol's flag ends the hint whatever step the table is at, so the branches below only
    // matter while the symbol is untaken.
    if (number(var::dr_ho_elephant_symbol_taken) != 0) return std::nullopt;
    if (state::makeout_table.at(step::makeout_table::open_music_box_slot))
        return zoom(color::dressing_room_makeup_table, kMakeupTable, std::nullopt,
                    color::makeup_table_top_drawer);
    // Catches each step apart from the slot and the combiner, so the table keeps a plain sparkle
    // between those two, and after the combiner until the symbol is taken.
    if (!state::makeout_table.at(step::makeout_table::finish_the_combiner))
        return spark(color::dressing_room_makeup_table);
    // The combiner waits for both gears: quiet while neither is held.
    std::optional<std::string> held = firstHeld({"large_gear", "small_gear"});
    if (!held) return std::nullopt;
    return zoom(color::dressing_room_makeup_table, kMakeupTable, held,
                color::makeup_table_combiner);
}

// The whole balcony job in one test, up to the solved minigame: take the gear, break the planks,
// place the symbol, play.
Answer GH_UseBatonAndPlaceSymbolToPlayMinigame() {
    if (number(var::back_alley_02_minigame_solved) != 0) return std::nullopt;
    // The flags are checked inside the callable, so they are read when onBalcony runs it. Its
    // return type is deduced, so every branch has to return the same type; a bare std::nullopt
    // among them wouldn't compile.
    return onBalcony(color::ba_ladder, [] {
        if (number(var::bazb_ho_large_gear_taken) == 0) return spark(color::ba_balcony);
        // The first flag still at 0 decides. With the gear taken and the planks removed but no
        // symbol placed, the answer is the close-up with "elephant_symbol"; with all three set, it
        // is the close-up with no item.
        if (number(var::bazb_planks_removed) == 0)
            return zoom(color::ba_balcony, kBalcony, "police_club", color::bazb_balcony);
        if (number(var::bazb_symbol_placed) == 0)
            return zoom(color::ba_balcony, kBalcony, "elephant_symbol", color::bazb_balcony);
        return zoom(color::ba_balcony, kBalcony, std::nullopt, color::bazb_balcony);
    });
}

Answer GH_UnlockHenrysOffice() {
    if (number(var::unlocked_henrys_office) != 0) return std::nullopt;
    return zoom(color::stage_office_door, kOfficeDoor, "henrys_office_key",
                color::office_door_lock);
}

}  // namespace

// Lists the tests in the order of play, and that order matters: many of them check their own flag
// but not whether the item is held. GH_GiveFlowersToHenry, for one, suggests the flowers as long
// as they aren't given, so it belongs after the test that finds them. The dancer's three talks are
// separate entries, one for each step.
std::vector<hint::GuidedTest> cabaretTests() {
    return {
        dancerAt("GH_TalkToDancerInDressingRoom", step::dancer::initial_talk_with_dancer, nullptr),
        {"GH_TakeDrawerKeyFromMakeupTable", GH_TakeDrawerKeyFromMakeupTable},
        {"GH_UnlockTableDrawer", GH_UnlockTableDrawer},
        {"GH_TakeMagnetAndSmallGearFromTableDrawer", GH_TakeMagnetAndSmallGearFromTableDrawer},
        {"GH_TakeRopeDownFromCabaretSign", GH_TakeRopeDownFromCabaretSign},
        {"GH_UseCrowbarToOpenHatchAndFishForCoin", GH_UseCrowbarToOpenHatchAndFishForCoin},
        {"GH_BuyLipstickFromKioskLady", GH_BuyLipstickFromKioskLady},
        dancerAt("GH_GiveLipstickToDancer", step::dancer::give_lipstick_to_dancer,
                 "dark_red_lipstick"),
        stageVisit("GH_TalkToHenryOnStage", var::stage_scene_state),
        stageVisit("GH_TakeLadderFromStage", var::s_ho_ladder_taken),
        {"GH_TakeFlowersFromRiversideWindow", GH_TakeFlowersFromRiversideWindow},
        {"GH_GiveFlowersToHenry", GH_GiveFlowersToHenry},
        {"GH_PlaceFlowersAndTakeWrench", GH_PlaceFlowersAndTakeWrench},
        {"GH_TakeBottleFromBar", GH_TakeBottleFromBar},
        {"GH_PlaceBottleOnTableAndPour", GH_PlaceBottleOnTableAndPour},
        {"GH_TakeNoteFromPoliceOfficerTable", GH_TakeNoteFromPoliceOfficerTable},
        {"GH_OpenPolicBagOnMurderScene", GH_OpenPolicBagOnMurderScene},
        {"GH_TakePoliceBatonAndScrewdriver", GH_TakePoliceBatonAndScrewdriver},
        {"GH_PlaceLadderOnBackAlleyBalcony", GH_PlaceLadderOnBackAlleyBalcony},
        balconyFind("GH_TakeLargeGearFromBalcony", var::bazb_ho_large_gear_taken),
        {"GH_OpenBoxAndPlaceGearsToGetElephantSymbol", GH_OpenBoxAndPlaceGearsToGetElephantSymbol},
        {"GH_UseBatonAndPlaceSymbolToPlayMinigame", GH_UseBatonAndPlaceSymbolToPlayMinigame},
        balconyFind("GH_TakeLuckyCharmFromBalconyChest", var::bazb_ho_lucky_charm_taken),
        dancerAt("GH_GiveLuckCharmToDancerForHenryOfficeKey",
                 step::dancer::give_lucky_charm_to_dancer, "lucky_charm"),
        {"GH_UnlockHenrysOffice", GH_UnlockHenrysOffice},
    };
}

}  // namespace chapter1::hints
