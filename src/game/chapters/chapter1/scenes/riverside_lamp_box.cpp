// The riverside's lamp box: greased, unscrewed, its panel pulled off, and the dog leash
// noose behind it taken.
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes/riverside.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace chapter1::riverside {

namespace {

using platform::ObjectRef;
using platform::Value;
using Words = scenekit::SceneWords;
using scenekit::number;

// The screws and the panel at the box's steps; the grease shows only while it is on.
namespace box = step::lamp_box;
// These ranges begin at the steps the actions below store: unscrew writes remove_the_panel and
// removePanel writes take_ho. A rebuilt close-up therefore agrees with what the animation left,
// and a step moved in one place has to move in the other.
const scenekit::LayerState<box::Machine> kLayers[] = {
    {"screw_right", {{box::remove_the_panel, box::done}}},
    {"screw_left", {{box::remove_the_panel, box::done}}},
    {"lamp_box_lid", {{box::take_ho, box::done}}},
};

void play(const char* sound) {
    game::platform().sounds.play(sound);
}

// The sound and the loss of the item come first, the clip half a second later. use_wrench is
// written only after the clip's step, because lampBoxBody shows the still grease from that step
// on; the reset then rebuilds the close-up with it.
SceneActionPtr grease(ObjectRef picture) {
    return Words::run(
        [picture] {
            scenekit::Sequence()
                .then([] {
                    play("use_motor_grease");
                    game::platform().inventory.remove("motor_grease");
                })
                .wait(0.5)
                .play([picture] {
                    return !picture ? ObjectRef()
                                    : scenekit::clip({.video = "Riverside/zoom_oil",
                                                      .parent = picture.get(),
                                                      .z_order = 200,
                                                      .use_alpha = false});
                })
                .write(state::lamp_box, step::lamp_box::use_wrench)
                .unlockAndReset();
        },
        "use");
}

// The step is stored before the clip, so that a build after it shows the screws gone.
SceneActionPtr unscrew(ObjectRef picture, ObjectRef left, ObjectRef right) {
    return Words::run(
        [picture, left, right] {
            scenekit::Sequence()
                .write(state::lamp_box, step::lamp_box::remove_the_panel)
                .then([] { game::platform().inventory.remove("wrench"); })
                .wait(0.5)
                .play([picture, left, right] {
                    play("use_wrench");
                    // The still screws go as the clip starts. The step is already stored, but
                    // kLayers is applied only when the close-up is built again, so until the reset
                    // nothing else would hide them.
                    for (const ObjectRef& screw : {left, right})
                        if (screw) screw->setAlpha(0);
                    return !picture ? ObjectRef()
                                    : scenekit::clip({.video = "Riverside/zoom_screws",
                                                      .parent = picture.get(),
                                                      .z_order = 200,
                                                      .use_alpha = false});
                })
                .unlockAndReset();
        },
        "use");
}

// The panel, hung from its top edge, bounces and falls away with the grease on it; the
// riverside's box shows open behind the close-up.
ObjectRef bouncePanel(const ObjectRef& panel, const ObjectRef& grease_layer,
                      const ObjectRef& noose) {
    play("remove_the_panel");
    if (noose) noose->set("visible", true);
    if (!panel) return {};
    panel->set("pivot_y", 0);
    if (grease_layer) {
        // The offset is taken before the reparenting, while both positions are still counted from
        // the same origin. With the grease at (120, 90) and the panel at (100, 50) it becomes (20,
        // 40) inside the panel, so the grease stays where it was and then moves with the lid.
        const double x = grease_layer->x() - panel->x(), y = grease_layer->y() - panel->y();
        grease_layer->reparent(*panel);
        grease_layer->setPosition(x, y);
    }
    platform::Table bounce{{1, Value(panel)}, {"func", "sine"}, {"amplitude", 0.5},
                           {"speed", 3},      {"periods", 4},   {"multiplier", -0.2}};
    // The scaler is what the sequence waits on, so dropPanel starts after the bounce. Without a
    // panel the sound and the noose have still had their turn, and an empty ref goes back.
    return attachScalerY(bounce);
}

// The open box fades in even when there is no panel to drop. The panel's growth, fade and turn are
// started together at the same speed, and the turn is added to the angle it already has.
void dropPanel(const ObjectRef& panel, const ObjectRef& box_open) {
    if (box_open) sinFader(*box_open, 255, 4);
    if (!panel) return;
    sinScaleX(*panel, 1.15, 2);
    sinScaleY(*panel, 1.15, 2);
    sinFader(*panel, 0, 2);
    sinRotate(*panel, panel->angle() + 5, 2);
}

// The bounce and the fall are separate steps, since both work on the panel's scale. The fall
// returns nothing to wait on, so the step after it hands over the panel itself; take_ho is stored
// after that, and the reset builds the close-up without the lid.
SceneActionPtr removePanel(ObjectRef panel, ObjectRef grease_layer, ObjectRef noose,
                           ObjectRef box_open) {
    return Words::run(
        [panel, grease_layer, noose, box_open] {
            scenekit::Sequence()
                .play([panel, grease_layer, noose] {
                    return bouncePanel(panel, grease_layer, noose);
                })
                .then([panel, box_open] { dropPanel(panel, box_open); })
                .play([panel] { return panel; })
                .write(state::lamp_box, step::lamp_box::take_ho)
                .unlockAndReset();
        },
        "use");
}

// Chooses the panel's action from the stored step, so the order grease, wrench, pull is kept here.
// A wrench used too early only gets a remark, and the last pull needs no item. `box_open` comes
// from the riverside scene behind, not from the close-up.
SceneActionPtr panelAction(scenekit::ZoomBody& zoom) {
    ObjectRef picture = zoom.picture().ref();
    SceneActionPtr screwdriver = genSay("COMMENT_R_TRIED_SCREWDRIVER");
    if (state::lamp_box.at(box::use_motor_grease))
        return genItemAction({{"motor_grease", grease(picture)},
                              {"wrench", genSay("COMMENT_R_NEED_MOTOR_GREASE")},
                              {"screwdriver_1", screwdriver},
                              {"noitem", genSay("LOOK_LAMP_BOX")}});
    if (state::lamp_box.at(box::use_wrench))
        return genItemAction(
            {{"wrench", unscrew(picture, zoom.obj("screw_left"), zoom.obj("screw_right"))},
             {"screwdriver_1", screwdriver},
             {"noitem", genSay("COMMENT_R_NEED_WRENCH")}});
    if (state::lamp_box.at(box::remove_the_panel))
        return removePanel(zoom.obj("lamp_box_lid"), zoom.obj("motor_grease"),
                           zoom.find("ho_dog_leash_noose"), zoom.sceneObj("lamp_box_open"));
    // At take_ho and done the panel has nothing left to do, and the null action leaves its spot
    // inert.
    return nullptr;
}

}  // namespace

void lampBoxBody(scenekit::ZoomBody& zoom) {
    // The grease has a layer of its own only between the greasing and the pull: before use_wrench
    // it is not on yet, and from take_ho on it has gone with the panel.
    const bool greased =
        state::lamp_box.at(box::use_wrench) || state::lamp_box.at(box::remove_the_panel);
    scenekit::shown(zoom.obj("motor_grease"), greased);
    scenekit::setLayerStates(state::lamp_box, kLayers,
                             [&zoom](std::string_view name) { return zoom.obj(name); });
    zoom.obj("lamp_box_amp")->set("visible", state::lamp_box.before(box::take_ho));
    if (state::lamp_box.at(box::take_ho)) {
        if (!scenekit::taken(var::rszlb_ho_dog_leash_noose_taken)) {
            if (ObjectRef noose = zoom.find("ho_dog_leash_noose")) noose->set("visible", true);
        } else {
            // The step must be written before the reset: the next build then finds done and passes
            // this branch by, where take_ho would bring it here to reset again.
            state::lamp_box.write(step::lamp_box::done);
            game::platform().scenes.reset();
        }
    }
    zoom.on(color::lamp_box_panel, panelAction(zoom));
}

}  // namespace chapter1::riverside
