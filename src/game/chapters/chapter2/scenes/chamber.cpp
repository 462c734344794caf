// The flooded chamber: the water standing (its clip, its sound) until the pump drains it,
// the floating pump part, the decompression chamber's door, the pulley's chain layers at
// each step of the statue's lift, the lift's last step, and the letter from the statue's
// bag that ends the chapter. The close-ups are in scenes/chamber_zooms.cpp.
#include <memory>
#include <string>

#include "game/chapters/chapter2/scenes.h"
#include "game/chapters/chapter2/scenes/chamber.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/frontend/rate_me.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/game_helpers_waits.h"
#include "game/scenekit/kit.h"

namespace chapter2 {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::flagged;
using scenekit::number;
using scenekit::shown;
using scenekit::taken;

constexpr const char* kPrisonCell = "chapter3.PrisonCell";
constexpr const char* kWaterSound = "ambiance_chamber_water";
constexpr const char* kMusic = "music_chapter2";

double lift() {
    return number(var::chamber_chain_pulled_statue);
}

// The pulley and the weight sway while nothing holds them; the names keep the sway going
// over resets.
void sway(const ObjectRef& object, const char* name, double timer) {
    if (!object) return;
    Table swing{{1, Value(object)}, {"name", name},  {"func", "sine"}, {"amplitude", 0.5},
                {"speed", 0.2},     {"periods", -1}, {"timer", timer}};
    attachRotator(swing);
}

// The water sinks and fades as the pump draws it off; then the room is dry for good.
void drain(ObjectRef water, ObjectRef pump) {
    scenekit::Sequence::carriedOn()
        .then([pump] {
            if (!pump) return;
            for (bool horizontal : {true, false}) {
                Table tremble{{1, Value(pump)},
                              {"func", "sine"},
                              {"amplitude", 0.5},
                              {"speed", 6},
                              {"periods", -1}};
                if (!horizontal) tremble.set("timer", 0.3);
                horizontal ? attachMoverX(tremble) : attachMoverY(tremble);
            }
        })
        .play([water] {
            if (!water) return ObjectRef();
            Table sink{{1, Value(water)},
                       {"func", "sine"},
                       {"amplitude", -0.1},
                       {"speed", 0.1},
                       {"periods", 0.25}};
            attachScalerY(sink);
            return scenekit::fadeTo(water, const_::MIN_ALPHA, 0.1);
        })
        .then([water] {
            scenekit::removeBackgroundSound(kWaterSound);
            if (water) water->destroy();
            ui::hopaUI::show();
        })
        .write(var::chamber_water_drained, 1)
        .unlockAndReset();
}

// The letter's click: the bag is spent, the chapter's end is written, someone is coming,
// and the next chapter begins.
void leaveWithTheLetter(ObjectRef hardpoint) {
    scenekit::Sequence()
        .then([] {
            scenekit::removeBackgroundSound(kMusic);
            game::platform().inventory.remove("plastic_bag");
            scenekit::sound("chamber_exit_part2");
        })
        .write(var::chamber_letter_read, 1)
        .play([hardpoint] {
            ObjectRef company = scenekit::clip({.video = "Chamber/got_company",
                                                .parent = hardpoint.get(),
                                                .use_alpha = false,
                                                .alpha = 0});
            scenekit::fadeTo(company, const_::MAX_ALPHA, const_::ANIM_SPEED_VERY_FAST);
            return company;
        })
        .wait(const_::ONE_SECOND)
        .unlockInto(
            [] { game::platform().scenes.switchTo(kPrisonCell, "fade", const_::FIVE_SECONDS); });
}

// Back from the sea floor with the bag: the letter in it is read, and stays until a click.
void readTheLetter(ObjectRef hardpoint, ObjectRef action_map) {
    auto letter = std::make_shared<ObjectRef>();
    auto text = std::make_shared<ObjectRef>();
    scenekit::Sequence::carriedOn()
        .then([=] {
            scenekit::removeBackgroundSound(kMusic);
            scenekit::sound("chamber_exit_part1");
            *letter = scenekit::clip({.video = "Chamber/letter", .parent = hardpoint.get()});
            Table label{{"name", "chamber_letter_text"},
                        {"parent", Value(*letter ? *letter : hardpoint)},
                        {"text_key", "LETTER_CHAMBER"},
                        {"font", "default:2.0"},
                        {"horz_formatting", "left_wrapped"},
                        {"vert_formatting", "top"},
                        {"x", 640},
                        {"y", 180},
                        {"w", 560},
                        {"h", 640},
                        {"angle", -4},
                        {"hit_test", "disabled"},
                        {"alpha", 0}};
            *text = Label(label);
            game::platform().scenes.delayedCall(const_::FOUR_SECONDS, [] {
                ui::say("COMMENT_SEE_PLASTIC_BAG_NOTE_VO",
                        platform::tbl({{"sound", "voice_comment_see_plastic_bag_note_vo"}}));
            });
        })
        .play([letter] { return *letter; })
        .then([=] {
            scenekit::addBackgroundSound(kMusic);
            scenekit::fadeTo(*text, const_::MAX_ALPHA, const_::ANIM_SPEED_VERY_SLOW);
            game::screenClickCallback([hardpoint] { leaveWithTheLetter(hardpoint); });
            if (action_map) action_map->set("visible", false);
        })
        .unlock();
}

}  // namespace

void Chamber::build() {
    ui::hopaUI::create();
    // The letter was read: the chapter is over, whatever brought the player back here.
    if (flagged(var::chamber_letter_read)) {
        scenekit::Sequence().unlockInto(
            [] { game::platform().scenes.switchTo(kPrisonCell, "fade", const_::FIVE_SECONDS); });
        return;
    }
    setWater();
    shown(obj("container_water_pump_part_floating_far"),
          !taken(var::zfwp_ho_water_pump_part_taken));
    if (flagged(var::chamber_door_opened)) {
        shown(obj("chamber_door_opened"), true);
        shown(obj("chamber_door_closed"), false);
    }
    setChainLayers();
    if (lift() == chamber::kLiftSeen) {
        // Back from watching the lift under water: the statue is up.
        scenekit::Sequence::carriedOn()
            .write(var::chamber_chain_pulled_statue, chamber::kStatueLifted)
            .then([] { ui::hopaUI::show(); })
            .unlock();
    }
    shown(obj("harpoon_far"), !taken(var::os_ho_harpoon_taken));
    if (taken(var::uzsb_ho_plastic_bag_taken))
        readTheLetter(obj("letter_video_hardpoint"), obj("amp_chamber"));
    bindHotspots();
}

void Chamber::setWater() {
    const double drained = number(var::chamber_water_drained);
    ObjectRef water;
    if (drained != 1) {
        scenekit::addBackgroundSound(kWaterSound);
        water = scenekit::loop({.video = "Chamber/water",
                                .parent = obj("scene_water_video_hardpoint").get(),
                                .name = "chamber_video_water__retain"});
        // The drain shrinks it about the water line, 448 of the clip's 576 source rows.
        if (water) water->set("pivot_y", 448.0 * 1024 / 576);
    }
    ns().set("sceneWaterVideo", water ? Value(water) : Value());
    if (drained != 0) {
        shown(obj("pump_handles_pos1_far"), true);
        shown(obj("pump_handles_pos2_far"), false);
        if (flagged(var::chamber_water_pump_part_placed)) shown(obj("missing_part_pos1_far"), true);
    }
    if (drained == -1) drain(water, obj("water_pump"));
}

// The pulley, the weight and the chain at each step of the lift; what a step does not name
// keeps the layout's look.
void Chamber::setChainLayers() {
    const double pulled = lift();
    const bool connected = flagged(var::chamber_chain_connected);
    const auto show = [this](std::initializer_list<const char*> names, bool on) {
        for (const char* name : names) shown(obj(name), on);
    };
    if (pulled == chamber::kStatueDown && !connected) {
        if (flagged(var::chamber_chain_attached)) {
            show({"hook", "weight", "pulley_chain", "pulley"}, true);
            show({"pulley_rope"}, false);
        }
        sway(obj("pulley"), "pulley_r__retain", 0);
        sway(obj("weight"), "weight_r__retain", 0.75);
    } else if (pulled == chamber::kStatueDown) {
        const bool dived = flagged(var::chamber_exited);
        show({"chain_connected", dived ? "chain" : "pulley_chain"}, true);
        show({"chain_batrljak"}, false);
        if (dived) show({"cabin_lid_far", "pulley_chain"}, false);
    } else if (pulled == chamber::kStatueLifted || pulled == chamber::kLiftSeen) {
        show({"chain_batrljak2", "chain", "pulley_chain_weight", "pulley_rope"}, true);
        show({"cabin_lid_far", "pulley_chain", "weight"}, false);
    }
}

void Chamber::bindHotspots() {
    const double drained = number(var::chamber_water_drained);
    if (ui::canShowRateMeBox())
        on(color::chamber_diving_mask, ui::ratemeboxAction());
    else
        finished(color::chamber_diving_mask, taken(var::zfwp_ho_water_pump_part_taken));
    finished(color::chamber_water_pump, drained != 0);

    if (drained != 1) {
        on(color::chamber_decompression_chamber, say("COMMENT_CHAMBER_ELEPHANT"));
        on(color::chamber_welding_mask_spot, say("COMMENT_WELDING_MASK_INACCESSIBLE"));
    } else if (flagged(var::chamber_exited) && taken(var::zdc_ho_wrench_taken)) {
        finished(color::chamber_decompression_chamber, true);
        on(color::chamber_decompression_chamber, walk("Underwater", "walk_se", kSteps, 2));
    }
    if (ObjectRef mask = find("ho_welding_mask"))
        mask->set("hit_test", drained == 1 ? "enabled" : "disabled");

    if (!flagged(var::uzsb_chain_attached))
        on(color::chamber_weight, say("LOOK_WEIGHT_PREMATURE_NOITEM"));
    else
        finished(color::chamber_weight, lift() != chamber::kStatueDown);
}

scenekit::ZoomBodies Chamber::zoomBodies() const {
    const auto resume = [] { chamber::holdWater(false); };
    return {{"zoomDivingMask", {chamber::zoomDivingMask, resume}},
            {"zoomWaterPump", {chamber::zoomWaterPump, resume}},
            {"zoomDecompressionChamber", chamber::zoomDecompressionChamber},
            {"zoomWeight", chamber::zoomWeight}};
}

namespace chamber {

ObjectRef waterVideo() {
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return {};
    ObjectRef water = scene->ns().get("sceneWaterVideo").asObject();
    return water && !water->destroyed() ? water : ObjectRef();
}

void holdWater(bool held) {
    if (ObjectRef water = waterVideo()) water->set("paused", held);
}

}  // namespace chamber

}  // namespace chapter2
