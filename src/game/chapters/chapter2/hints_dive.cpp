// The hints from the diving suit to the plastic bag under water: the suit's parts from the
// harbour and the office, the chain that lifts the statue, and the statue's base.
#include "game/chapters/chapter2/hints.h"
#include "game/core/game.h"
#include "game/gameplay/hint_guided.h"
#include "game/gameplay/hint_pointers.h"
#include "game/runtime/zoom_scene.h"
#include "platform/error.h"

namespace chapter2::hints {

namespace {

constexpr const char* kSeaWater = "zoomseawater/zoom_seawater";
constexpr const char* kBoxes = "zoomboxes/zoom_boxes";
// Also compared with ACTIVE_ZOOM_SCENE below, so it has to equal the name held there while the
// close-up is open, or the spoon itself is never pointed at.
constexpr const char* kTableWithFood = "zoomtablewithfood/zoom_table_with_food";
constexpr const char* kDecompression = "zoomdecompressionchamber/zoom_decompression_chamber";
constexpr const char* kStatueBottom = "zoomstatuebottom/zoom_statue_bottom";
constexpr const char* kWeight = "zoomweight/zoom_weight";
constexpr const char* kSeaWeed = "zoomseaweed/zoom_sea_weed";

namespace table = step::zoom_table_with_food;

// Passing nullopt asks for a step on the crate that needs no item; a name asks for that item to be
// used on it.
hint::GuidedAnswer boxes(std::optional<std::string> item) {
    return zoom(color::harbor_boxes, kBoxes, std::move(item), color::hzb_crate);
}

hint::GuidedAnswer statueBottom(std::optional<std::string> item) {
    return zoom(color::uw_statue, kStatueBottom, std::move(item), color::uzsb_statue);
}

hint::GuidedAnswer weight(std::optional<std::string> item) {
    return zoom(color::chamber_weight, kWeight, std::move(item), color::zw_weight);
}

// Adds half the size to the position, so an object at x 200 that is 80 wide gives 240.
platform::Point centreOf(const platform::Object& object) {
    return {object.x() + object.w() / 2, object.y() + object.h() / 2};
}

// The table's spoon button in its open close-up, pointed at by its place there.
hint::GuidedAnswer sparkAtSpoon() {
    // The button is obtained through a function in the current scene's namespace. With no scene,
    // or no such function there, the reference stays null and the check below throws.
    platform::Scene* scene = game::platform().scenes.current();
    const platform::Value ask =
        scene ? scene->ns().get("getZoomButtonSpoonObject") : platform::Value();
    const platform::ObjectRef button = ask.isFunction() ? ask.call({}).asObject() : nullptr;
    if (!button) throw platform::ScriptError("the guard's table close-up has no spoon button");
    const platform::Point at = centreOf(*button);
    // The point lies in an open close-up, so the sparkles are forced onto the zoom.
    return hint::shootSparklesTo({.x = at.x, .y = at.y, .force_on_zoom = true});
}

// The helmet on the office floor, pointed at by its place in the office.
hint::GuidedAnswer sparkAtMask() {
    platform::Platform& p = game::platform();
    // The lookup is by the current chapter's name plus ".diving_mask". The one caller first makes
    // sure the Office is the current scene.
    const platform::Object* mask = p.tree.find(p.scenes.currentChapter() + ".diving_mask");
    if (!mask) throw platform::ScriptError("the office has no diving_mask");
    return sparkAt("Office", centreOf(*mask));
}

// Walks the objective from start to finish and answers with the first step still open: the
// sleeping pill, the oxygen, the guard's table, then the suit itself. Because a flag at -1 is no
// longer 0, a step that is already playing counts as passed and the hint moves ahead.
Answer GH_assembleDivingSuit() {
    if (notYet(var::hzsw_sleeping_pill_taken)) {
        // The harpoon comes first, since it is the item used to bring the bag near; once
        // hzsw_elephant_bag_near is set, the same spot is pointed at without an item.
        if (notYet(var::os_ho_harpoon_taken)) return spark(color::chamber_decompression_chamber);
        if (notYet(var::hzsw_elephant_bag_near))
            return zoom(color::harbor_sea_water, kSeaWater, "harpoon", color::hzsw_bag);
        return zoom(color::harbor_sea_water, kSeaWater, std::nullopt, color::hzsw_bag);
    }
    if (notYet(var::hzb_ho_oxygen_taken)) {
        // Torch, gloves and mask are all collected before the boxes are hinted, so the player is
        // not sent back there with half the tools.
        if (notYet(var::chamber_ho_welding_torch_taken)) return walk("Chamber");
        if (notYet(var::bzsw_ho_gloves_taken)) return spark(color::bridge_ship_wheel);
        if (notYet(var::cc_ho_welding_mask_taken)) return walk("Chamber");
        if (notYet(var::hzb_crate_broken)) {
            if (notYet(var::pier_ho_axe_taken)) return spark(color::pier_dog_cage);
            return boxes("axe");
        }
        // The three tools go in one at a time and the first one held is named: with the torch
        // already used, the mask is next. Holding none of them leaves the hint quiet.
        if (notYet(var::hzb_box_torched)) {
            std::optional<std::string> held =
                firstHeld({"welding_torch", "welding_mask", "gloves"});
            if (!held) return std::nullopt;
            return boxes(held);
        }
        return spark(color::harbor_boxes);
    }
    // Only two of this machine's steps have an answer here; at any other step control falls
    // through to the helmet.
    const auto& food = state::zoom_table_with_food;
    if (food.at(table::use_sleeping_pill))
        return zoom(color::office_guard_table, kTableWithFood, "sleeping_pill",
                    color::office_ztwf_drink);
    if (food.at(table::mix_pill_with_spoon)) {
        // With the close-up already open the table would be no help, so the button inside it is
        // pointed at.
        if (zoom_scene::state().ACTIVE_ZOOM_SCENE == kTableWithFood) return sparkAtSpoon();
        return spark(color::office_guard_table);
    }
    if (notYet(var::office_helmet_placed_on_suit)) {
        if (hint::getCurrentSceneName() == "Office") return sparkAtMask();
        return walk("Office");
    }
    if (notYet(var::office_oxygen_placed_on_suit))
        return spark(color::office_diving_suit, "oxygen");
    if (notYet(var::office_ho_diving_suit_taken)) return walk("Office");
    return std::nullopt;
}

// The chain goes to the statue first, then to the weight in the chamber, where it is connected and
// finally used to pull.
Answer GH_liftUnderwaterStatue() {
    if (notYet(var::uzsb_chain_attached)) {
        if (notYet(var::office_zt_ho_chain_taken)) return spark(color::office_toilet);
        if (notYet(var::chamber_exited))
            return zoom(color::chamber_decompression_chamber, kDecompression, "diving_suit",
                        color::zdc_door);
        return statueBottom("chain");
    }
    if (notYet(var::chamber_chain_attached)) return weight("chain");
    if (notYet(var::chamber_chain_connected)) return weight(std::nullopt);
    if (notYet(var::chamber_chain_pulled_statue)) {
        // The saw matters only once the chain is connected, so its search among the sea weed is
        // nested here. The giant plant has to be moved before the saw can be pointed at.
        if (notYet(var::uzsw_ho_saw_taken)) {
            if (notYet(var::uzsw_giant_plant_moved_away))
                return zoom(color::uw_sea_weed, kSeaWeed, std::nullopt, color::uzsw_plant);
            return spark(color::uw_sea_weed);
        }
        return weight("saw");
    }
    return std::nullopt;
}

// The final flag is tested first, so a bag already taken ends the hint whatever the earlier flags
// hold.
Answer GH_getPlasticBagWithNote() {
    if (!notYet(var::uzsb_ho_plastic_bag_taken)) return std::nullopt;
    // While the screws are in, the wrench is either fetched or used; after that the same statue
    // base is hinted without an item until the minigame is done.
    if (notYet(var::uzsb_screws_off)) {
        if (notYet(var::zdc_ho_wrench_taken)) return spark(color::chamber_decompression_chamber);
        return statueBottom("wrench");
    }
    if (notYet(var::uzsb_minigame_done)) return statueBottom(std::nullopt);
    return spark(color::uw_statue);
}

}  // namespace

// The list order is the story order that allTests passes on, so a new test belongs at its place in
// the story and not simply at the end.
std::vector<hint::GuidedTest> diveTests() {
    return {
        {"GH_assembleDivingSuit", GH_assembleDivingSuit},
        {"GH_liftUnderwaterStatue", GH_liftUnderwaterStatue},
        {"GH_getPlasticBagWithNote", GH_getPlasticBagWithNote},
    };
}

}  // namespace chapter2::hints
