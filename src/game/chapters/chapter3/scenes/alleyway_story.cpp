// The alley's story, one sequence a step: the first visit's slow pan down the alley, the
// monkey showing the way out through the sewer gate, the crowbar's fall once its rope is
// cut, the gate forced with it, and the trash cleared off the chisel.
#include <array>
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/alleyway.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter3::alleyway {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

constexpr double kFirstPanSpeed = 0.05;
constexpr double kMonkeyPan = 300;
constexpr double kMonkeyFocusX = 800, kMonkeyFocusY = 300, kMonkeyFocusScale = 1.25;
constexpr double kFallPanSpeed = 0.125;
constexpr double kGatePanSpeed = 0.15;

using MonkeyParts = std::array<ObjectRef, 4>;

// The four parts of the monkey's show, the later three held unseen until their turn, over
// the lower half of the alley.
void startMonkeyParts(const ObjectRef& container, MonkeyParts& parts) {
    static constexpr const char* kParts[] = {
        "Alleyway/monkey_showing_sewer_part1", "Alleyway/monkey_showing_sewer_part2",
        "Alleyway/monkey_showing_sewer_part3", "Alleyway/monkey_showing_sewer_part4"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        scenekit::Clip clip{.video = kParts[i],
                            .parent = container.get(),
                            .y = kHalf,
                            .w = 1820,
                            .h = kHalf,
                            .z_order = 5};
        if (i > 0) {
            clip.alpha = const_::MIN_ALPHA;
            clip.pause_below_alpha = 1;
        }
        parts[i] = scenekit::clip(clip);
    }
    scenekit::sound("monkey_jumps_off", 1.1);
    scenekit::sound("monkey_jumps_off", 2.5);
    scenekit::sound("monkey_jump_container", 3.1);
    scenekit::sound("monkey_shows_sewers", 5.3);
    scenekit::sound("monkey_leaves", 10.7);
}

// The view rises a little a second in, follows the monkey six seconds in and draws back
// three seconds after it got there.
void followTheMonkey(const ObjectRef& container) {
    platform::SceneManager& scenes = game::platform().scenes;
    scenes.delayedCall(const_::ONE_SECOND, [container] {
        ui::hopaUI::hide(false);
        pan(container, kMonkeyPan, 0.2);
    });
    scenes.delayedCall(const_::SIX_SECONDS, [] {
        const FocusDestination to =
            forcedFocusPoint(kMonkeyFocusX, kMonkeyFocusY, 0.5, kMonkeyFocusScale);
        triggerCallbackAfterFocusPointFinishes(platform::tbl({to.x, to.y, to.scale}), [] {
            game::platform().scenes.delayedCall(const_::THREE_SECONDS,
                                                [] { disableSceneZoomIn(); });
        });
    });
}

void animate(ObjectRef (*attach)(Table&), const ObjectRef& object, Table params) {
    if (!object) return;
    params.set(1, Value(object));
    attach(params);
}

// The crowbar turns and shrinks as it drops to the ground, where it bounces, slides and
// rocks to rest.
void dropCrowbar(const ObjectRef& crowbar) {
    if (!crowbar) return;
    animate(attachRotator, crowbar,
            {{"func", "sine"}, {"periods", 0.25}, {"amplitude", 40}, {"speed", 0.35}});
    for (auto attach : {attachScalerX, attachScalerY})
        animate(attach, crowbar,
                {{"func", "sine"},
                 {"periods", 0.25},
                 {"offset", 1},
                 {"amplitude", -0.25},
                 {"speed", 1}});
    animate(attachMoverY, crowbar,
            {{"func", "linear"}, {"amplitude", 1000}, {"speed", 0}, {"acceleration", 2}});
    // The fall takes a second (its phase grows as t squared).
    game::platform().scenes.delayedCall(const_::ONE_SECOND, [crowbar] {
        if (!crowbar) return;
        animate(attachMoverY, crowbar,
                {{"func", "sine"}, {"periods", 0.5}, {"amplitude", -100}, {"speed", 1}});
        animate(attachMoverX, crowbar,
                {{"func", "sine"}, {"periods", 0.25}, {"amplitude", -50}, {"speed", 0.5}});
        animate(attachRotator, crowbar,
                {{"func", "sine"},
                 {"periods", 3},
                 {"amplitude", 5},
                 {"speed", 5},
                 {"multiplier", -1.0 / 3}});
    });
}

// The gate gives under the crowbar: it folds down about its corner and darkens, then
// wobbles to rest.
void bendGate(const ObjectRef& gate) {
    if (!gate) return;
    gate->set("pivot_x", 0);
    gate->set("pivot_y", gate->h());
    scenekit::sound("metal_crash", 2.2);
    const double kFold = 2.25;
    for (auto [attach, amount] : {std::pair{&attachScalerX, -0.5}, std::pair{&attachScalerY, -0.1}})
        animate(attach, gate,
                {{"func", "linear"},
                 {"amplitude", amount},
                 {"speed", 4},
                 {"acceleration", 3},
                 {"delay", kFold}});
    for (auto attach : {attachRedChanger, attachGreenChanger, attachBlueChanger})
        animate(attach, gate,
                {{"func", "linear"},
                 {"amplitude", -155},
                 {"speed", 4},
                 {"acceleration", 3},
                 {"delay", kFold}});
    // The fold takes a fifth of a second or so (4t + 1.5t² reaching 1).
    game::platform().scenes.delayedCall(kFold + 0.25, [gate] {
        if (!gate) return;
        const Table wobble{{"func", "sine_abs"}, {"periods", 2}, {"multiplier", -0.5}};
        for (auto [attach, amount] :
             {std::pair{&attachScalerX, 0.1}, std::pair{&attachScalerY, 0.05}}) {
            Table t = wobble;
            t.set("amplitude", amount);
            t.set("speed", 2);
            animate(attach, gate, t);
        }
        for (auto attach : {attachRedChanger, attachGreenChanger, attachBlueChanger}) {
            Table t = wobble;
            t.set("amplitude", 31);
            t.set("speed", 4);
            animate(attach, gate, t);
        }
    });
}

}  // namespace

// The scene is held from the build on; the pan's end goes on into the monkey's show with
// the scene still held.
void firstVisitPan(ObjectRef container) {
    scenekit::Sequence()
        .then([] { ui::hopaUI::hide(false); })
        .wait(const_::ONE_SECOND)
        .play([container] { return pan(container, -kHalf, kFirstPanSpeed); })
        .write(var::alleyway_camera_position, "down")
        .write(var::alleyway_inital_scene_camera_pass, 1)
        .resetLocked();
}

void monkeyShowsTheSewer(ObjectRef container) {
    auto parts = std::make_shared<MonkeyParts>();
    auto next = [parts](std::size_t ended) {
        return [parts, ended] {
            scenekit::shown((*parts)[ended], false);
            scenekit::shown((*parts)[ended + 1], true);
            // the second part goes once the third has its turn
            if (ended == 1 && (*parts)[1]) (*parts)[1]->destroy();
        };
    };
    scenekit::Sequence::carriedOn()
        .then([container, parts] {
            startMonkeyParts(container, *parts);
            followTheMonkey(container);
        })
        .play([parts] { return (*parts)[0]; })
        .then(next(0))
        .play([parts] { return (*parts)[1]; })
        .then(next(1))
        .play([parts] { return (*parts)[2]; })
        .then(next(2))
        .play([parts] { return (*parts)[3]; })
        .then([parts] {
            for (ObjectRef& part : *parts)
                if (part) part->destroy();
        })
        .play([container] { return pan(container, -kMonkeyPan, 0.4); })
        .then([] {
            ui::hopaUI::show();
            ui::say("COMMENT_ALLEYWAY_PLAYER_WAY_OUT_VO",
                    Value("voice_comment_alleyway_player_way_out_vo"));
        })
        .write(var::alleyway_monkey_showed_sewer_passage, 1)
        .unlockAndReset();
}

void crowbarFalls(ObjectRef container, ObjectRef rope, ObjectRef crowbar) {
    scenekit::Sequence()
        .wait(const_::QUARTER_SECOND)
        .then([rope, crowbar] {
            ui::hopaUI::hide(false);
            scenekit::shown(rope, false);
            dropCrowbar(crowbar);
        })
        .write(var::alleyway_camera_position, "down")
        .play([container] {
            scenekit::sound("metal_drop", 0.6);
            return pan(container, -kHalf, kFallPanSpeed);
        })
        .then([] { ui::hopaUI::show(); })
        .write(var::aw_animated_crowbar_droping, 1)
        .unlockAndReset();
}

// The crowbar leaves the inventory at the start and the gate is written forced at the end,
// both within the one held sequence, so no save sees one without the other.
void forceTheGate(ObjectRef container, ObjectRef gate) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([container] {
            ui::hopaUI::hide(false);
            game::platform().inventory.remove("crowbar");
            pan(container, kMonkeyPan, kGatePanSpeed);
        })
        .play([container, gate, video] {
            bendGate(gate);
            *video = scenekit::clip({.video = "Alleyway/crowbar_open_sewer",
                                     .parent = container.get(),
                                     .y = kHalf,
                                     .w = 1820,
                                     .h = kHalf,
                                     .z_order = 5});
            return *video;
        })
        .play([container, video] {
            if (*video) (*video)->destroy();
            return pan(container, -kMonkeyPan, kGatePanSpeed);
        })
        .then([] { ui::hopaUI::show(); })
        .write(var::aw_opened_sewer_with_crowbar, 1)
        .unlockAndReset();
}

void removeTheTrash(ObjectRef trash) {
    scenekit::Sequence()
        .then([] {
            for (const char* sound : {"paper_mini", "fold_note", "bottle_placed",
                                      "keys_drop_shortened", "mt_shake_stones"})
                scenekit::sound(sound);
        })
        .write(var::alleyway_trash_removed, 1)
        .play([trash] {
            scenekit::easeBy("MoverY", trash, -15, const_::ANIM_SPEED_FAST);
            return scenekit::fadeOut(trash, const_::ANIM_SPEED_FAST);
        })
        .unlockAndReset();
}

}  // namespace chapter3::alleyway
