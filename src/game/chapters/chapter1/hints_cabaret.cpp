// The hints from the dancer's first talk to Henry's office door: the dressing room's
// drawers, the riverside's sign, hatch and window, the stage's close-ups and the balcony.
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/hints.h"
#include "game/core/game.h"
#include "game/gameplay/hint_pointers.h"
#include "game/runtime/zoom_scene.h"
#include "platform/error.h"

namespace chapter1::hints {

namespace {

constexpr const char* kTableDrawer = "zoomtabledrawer/zoom_table_drawer";
constexpr const char* kHatch = "zoomhatch/zoom_hatch";
constexpr const char* kWindow = "zoomwindow/zoom_window";
constexpr const char* kVase = "zoomvase/zoom_vase";
constexpr const char* kPoliceman = "zoompoliceman/zoom_policeman";
constexpr const char* kPoliceBag = "zoompolicebag/zoom_police_bag";
constexpr const char* kMakeupTable = "zoommakeuptable/zoom_makeup_table";
constexpr const char* kBalcony = "zoombalcony/zoom_balcony";
constexpr const char* kOfficeDoor = "zoomofficedoor/zoom_office_door";

hint::GuidedTest dancerAt(const char* name, scenekit::Step step, const char* item) {
    return {name, [step, item]() -> Answer {
                if (!at(var::dancer_states, step)) return std::nullopt;
                return item ? spark(color::dressing_room_dancer, item)
                            : spark(color::dressing_room_dancer);
            }};
}

hint::GuidedTest stageVisit(const char* name, scenekit::Var var) {
    return {name, [var]() -> Answer {
                if (!isZero(var)) return std::nullopt;
                return walk("Stage");
            }};
}

// Up on the balcony, sparkles at the balcony itself (its close-up opens there).
hint::GuidedTest balconyFind(const char* name, scenekit::Var taken) {
    return {name, [taken]() -> Answer {
                if (!isZero(taken)) return std::nullopt;
                return onBalcony(color::ba_ladder, [] { return spark(color::ba_balcony); });
            }};
}

// The policeman's code note while his close-up is open: sparkles at its centre in the
// close-up.
hint::GuidedAnswer sparkAtCodeNote() {
    platform::Scene* scene = game::platform().scenes.current();
    const platform::Value ask = scene ? scene->ns().get("getZoomCodeObject") : platform::Value();
    const platform::ObjectRef code = ask.isFunction() ? ask.call({}).asObject() : nullptr;
    if (!code) throw platform::ScriptError("the policeman's close-up has no code note");
    return hint::shootSparklesTo(
        {.x = code->x() + code->w() / 2, .y = code->y() + code->h() / 2, .force_on_zoom = true});
}

Answer GH_TakeDrawerKeyFromMakeupTable() {
    if (!isZero(var::dr_ho_drawer_key_taken)) return std::nullopt;
    return spark(color::dressing_room_makeup_table);
}

Answer GH_UnlockTableDrawer() {
    if (!at(var::table_drawer_scene_states, step::unlock_the_drawer)) return std::nullopt;
    return zoom(color::dressing_room_drawer, kTableDrawer, "makeup_drawer_key",
                color::table_drawer_lock);
}

Answer GH_TakeMagnetAndSmallGearFromTableDrawer() {
    if (!isZero(var::dr_ho_small_gear_taken) && !isZero(var::dr_ho_magnet_taken))
        return std::nullopt;
    return spark(color::dressing_room_drawer);
}

Answer GH_TakeRopeDownFromCabaretSign() {
    if (!isZero(var::zcs_ho_rope_taken)) return std::nullopt;
    return spark(color::riverside_cabaret_sign);
}

Answer GH_UseCrowbarToOpenHatchAndFishForCoin() {
    if (at(var::chapter1_hatch_states, step::hatch_done)) return std::nullopt;
    if (isZero(var::chapter1_hatch_coin_dropped))
        return zoom(color::riverside_hatch, kHatch, std::nullopt, color::hatch_lid);
    if (at(var::chapter1_hatch_states, step::hatch_pry_open_the_hatch))
        return zoom(color::riverside_hatch, kHatch, "crowbar", color::hatch_lid);
    if (!at(var::chapter1_hatch_states, step::hatch_finish_combiner_to_fish_earring))
        return std::nullopt;
    // The combiner waits for the rope and the magnet: quiet while neither is held.
    std::optional<std::string> held = firstHeld({"rope", "magnet"});
    if (!held) return std::nullopt;
    return zoom(color::riverside_hatch, kHatch, held, color::hatch_lid);
}

Answer GH_BuyLipstickFromKioskLady() {
    if (!at(var::kiosk_lady_scene_states, step::kiosk_lady_talk_to_lady_to_get_lipstick))
        return std::nullopt;
    return spark(color::kiosk_lady_counter, "coin");
}

Answer GH_TakeFlowersFromRiversideWindow() {
    if (!at(var::chapter1_window_states, step::window_cut_the_flower)) return std::nullopt;
    return zoom(color::riverside_window, kWindow, std::nullopt, color::window_flowers);
}

Answer GH_GiveFlowersToHenry() {
    if (!isZero(var::flowers_given_to_henry)) return std::nullopt;
    return spark(color::stage_henry, "flowers");
}

Answer GH_PlaceFlowersAndTakeWrench() {
    if (isZero(var::vase_flowers_placed))
        return zoom(color::stage_vase, kVase, "flowers", color::vase_opening);
    if (isZero(var::s_ho_wrench_taken)) return spark(color::stage_vase);
    return std::nullopt;
}

Answer GH_TakeBottleFromBar() {
    if (!isZero(var::s_ho_bottle_taken)) return std::nullopt;
    return spark(color::stage_bar);
}

Answer GH_PlaceBottleOnTableAndPour() {
    if (!isZero(var::policeman_bottle_used)) return std::nullopt;
    if (isZero(var::policeman_bottle_placed))
        return zoom(color::stage_policeman, kPoliceman, "bottle", color::policeman_table);
    return zoom(color::stage_policeman, kPoliceman, std::nullopt, color::policeman_table);
}

Answer GH_TakeNoteFromPoliceOfficerTable() {
    if (!isZero(var::policeman_code_taken)) return std::nullopt;
    if (zoom_scene::activeZoomScene() == kPoliceman) return sparkAtCodeNote();
    return spark(color::stage_policeman);
}

Answer GH_OpenPolicBagOnMurderScene() {
    if (!isZero(var::murder_scene_minigame_solved)) return std::nullopt;
    return zoom(color::ms_police_bag, kPoliceBag, std::nullopt, color::police_bag_lock);
}

Answer GH_TakePoliceBatonAndScrewdriver() {
    if (!isZero(var::ho_screwdriver_taken) && !isZero(var::ho_police_club_taken))
        return std::nullopt;
    return spark(color::ms_police_bag);
}

Answer GH_PlaceLadderOnBackAlleyBalcony() {
    if (!isZero(var::backalley_ladder_placed)) return std::nullopt;
    return onBalcony(color::ba_pan_up, [] { return spark(color::ba_balcony, "ladder"); });
}

Answer GH_OpenBoxAndPlaceGearsToGetElephantSymbol() {
    if (!isZero(var::dr_ho_elephant_symbol_taken)) return std::nullopt;
    if (at(var::makeout_table_scene_states, step::open_music_box_slot))
        return zoom(color::dressing_room_makeup_table, kMakeupTable, std::nullopt,
                    color::makeup_table_top_drawer);
    if (!at(var::makeout_table_scene_states, step::finish_the_combiner))
        return spark(color::dressing_room_makeup_table);
    // The combiner waits for both gears: quiet while neither is held.
    std::optional<std::string> held = firstHeld({"large_gear", "small_gear"});
    if (!held) return std::nullopt;
    return zoom(color::dressing_room_makeup_table, kMakeupTable, held,
                color::makeup_table_combiner);
}

Answer GH_UseBatonAndPlaceSymbolToPlayMinigame() {
    if (!isZero(var::back_alley_02_minigame_solved)) return std::nullopt;
    return onBalcony(color::ba_ladder, [] {
        if (isZero(var::bazb_ho_large_gear_taken)) return spark(color::ba_balcony);
        if (isZero(var::bazb_planks_removed))
            return zoom(color::ba_balcony, kBalcony, "police_club", color::bazb_balcony);
        if (isZero(var::bazb_symbol_placed))
            return zoom(color::ba_balcony, kBalcony, "elephant_symbol", color::bazb_balcony);
        return zoom(color::ba_balcony, kBalcony, std::nullopt, color::bazb_balcony);
    });
}

Answer GH_UnlockHenrysOffice() {
    if (!isZero(var::unlocked_henrys_office)) return std::nullopt;
    return zoom(color::stage_office_door, kOfficeDoor, "henrys_office_key",
                color::office_door_lock);
}

}  // namespace

std::vector<hint::GuidedTest> cabaretTests() {
    return {
        dancerAt("GH_TalkToDancerInDressingRoom", step::initial_talk_with_dancer, nullptr),
        {"GH_TakeDrawerKeyFromMakeupTable", GH_TakeDrawerKeyFromMakeupTable},
        {"GH_UnlockTableDrawer", GH_UnlockTableDrawer},
        {"GH_TakeMagnetAndSmallGearFromTableDrawer", GH_TakeMagnetAndSmallGearFromTableDrawer},
        {"GH_TakeRopeDownFromCabaretSign", GH_TakeRopeDownFromCabaretSign},
        {"GH_UseCrowbarToOpenHatchAndFishForCoin", GH_UseCrowbarToOpenHatchAndFishForCoin},
        {"GH_BuyLipstickFromKioskLady", GH_BuyLipstickFromKioskLady},
        dancerAt("GH_GiveLipstickToDancer", step::give_lipstick_to_dancer, "dark_red_lipstick"),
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
        dancerAt("GH_GiveLuckCharmToDancerForHenryOfficeKey", step::give_lucky_charm_to_dancer,
                 "lucky_charm"),
        {"GH_UnlockHenrysOffice", GH_UnlockHenrysOffice},
    };
}

}  // namespace chapter1::hints
