// Three of the tutorial room's close-ups: the door's spyglass, the nightstand's drawer and
// the paint box. Each body runs when its close-up opens and again at every rebuild of the
// room while it is open; a close-up whose last find is taken writes `done` there, and the
// room's rebuild then closes it.
#include <memory>

#include "game/chapters/prologue/scenes/tutorial_room.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace prologue::tutorial_room {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::shown;
using scenekit::taken;

namespace {

// startRoomAmbience creates the loop under this name and stopRoomAmbience looks it up by the same
// name, so both must go on using this constant.
constexpr const char* kRoomAmbience = "tr_ambience__retain";
constexpr const char* kZoomDust = "dust_zoom.particle";

namespace paint_box = step::zoomPaintBox;
// The close-up's lid opens at its first step, its drawer at the second, onto the chisel.
const scenekit::LayerState<paint_box::Machine> kPaintBoxLayers[] = {
    {"zpb_box_lid_opened", {{paint_box::open_paint_box, paint_box::open_paint_box}}},
    {"zpb_box_lid", {{paint_box::open_drawer, paint_box::done}}},
    {"zpb_box_drawer_opened", {{paint_box::open_paint_box, paint_box::open_drawer}}},
    {"ho_chisel", {{paint_box::open_paint_box, paint_box::open_drawer}}},
    {"zpb_box_drawer_closed", {{paint_box::take_chisel, paint_box::done}}}};

// Puts the target in at index 1 beside the named parameters, so callers describe only the motion.
// The rotator is returned for the play step of a Sequence.
ObjectRef rotate(const ObjectRef& target, Table params) {
    params.set(1, Value(target));
    return attachRotator(params);
}

// Plays the look through the door from start to end: loop the video, turn the lid open, wait for
// the end of the video's pass, turn the lid back and let it wobble. The step is written as done
// only after the wobble, and before unlockAndReset, so the rebuild already finds the finished
// state.
void spyglass(const ObjectRef& picture, const ObjectRef& lid) {
    // The first step fills this holder and the later passEnd step reads it. Each lambda keeps its
    // own shared pointer, so the handle outlives this function's locals.
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([picture, video] {
            *video = scenekit::loop({.video = "TutorialRoom/police_in_spyglass",
                                     .parent = picture.get(),
                                     .name = "police_man_spyglass__retain",
                                     .speed = 1.5});
            scenekit::sound("zoomPoliceMan_spyglass_open");
            scenekit::sound("zoomPoliceMan_knock", 4.2);
        })
        .play([lid] {
            // A quarter of a sine period ends at the peak: 180 * sin(90 degrees) = 180, so the lid
            // stays turned by 180 and does not swing back.
            return rotate(
                lid, {{"func", "sine"}, {"amplitude", 180}, {"speed", 0.2}, {"periods", 0.25}});
        })
        .step([video] { return scenekit::passEnd(*video)(); })
        .play([lid] {
            scenekit::sound("zoomPoliceMan_spyglass_close");
            // Starts from the 180 at which the opening turn ended and adds -180, so the lid comes
            // back to 0. Changing the opening's amplitude means changing both numbers here.
            return rotate(lid, {{"func", "linear"},
                                {"offset", 180},
                                {"amplitude", -180},
                                {"speed", 0.4},
                                {"acceleration", 1}});
        })
        .play([lid] {
            // One whole period with amplitude 5 swings to both sides and ends at 0, so the wobble
            // leaves the lid closed.
            return rotate(lid, {{"func", "sine"}, {"amplitude", 5}, {"speed", 2}, {"periods", 1}});
        })
        .write(state::zoomPoliceMan, step::zoomPoliceMan::done)
        .unlockAndReset();
}

}  // namespace

void startRoomAmbience() {
    // The loop hangs on the scene root and not on a close-up's picture, so its life is not tied to
    // a close-up.
    platform::Object& root = game::platform().tree.sceneRoot();
    platform::Table loop{
        {"name", kRoomAmbience}, {"sound", "ambience_TutorialRoom"}, {"parent", Value(root.ref())}};
    LoopSound(loop);
}

void stopRoomAmbience() {
    // A missing loop is a normal case: zoomPoliceMan calls this at every run of its body, also
    // when an earlier run has already removed the loop.
    if (platform::Object* loop = game::platform().tree.sceneRoot().child(kRoomAmbience))
        loop->destroy();
}

// The change of ambience and the lid's z-order come before the step check, so they also apply when
// the spyglass has been used already. Only the click depends on the step.
void zoomPoliceMan(scenekit::ZoomBody& zoom) {
    stopRoomAmbience();
    Table ambience{{"name", "ambience_zoomPoliceMan"},
                   {"sound", "ambience_zoomPoliceMan"},
                   {"parent", Value(zoom.picture().ref())}};
    LoopSound(ambience);
    const ObjectRef lid = zoom.obj("spyhole_lid_closed");
    lid->set("z_order", 1);
    // Past this step no handler is installed, so the lid can still be seen but no longer starts
    // the sequence.
    if (!state::zoomPoliceMan.at(step::zoomPoliceMan::open_spyglass)) return;
    const ObjectRef picture = zoom.picture().ref();
    zoom.on(color::spyglass_lid, zoom.run([picture, lid] { spyglass(picture, lid); }, "use"));
}

// Brings the room's loop back only while the tutorial room is the current scene. With no scene, or
// after a move to another one, nothing starts. The argument is not used.
void replaceBackgroundAmbienceUponExit(const Value&) {
    if (platform::Scene* scene = game::platform().scenes.current();
        scene && scene->name() == "TutorialRoom")
        startRoomAmbience();
}

// Walks through unlock_the_drawer, open_the_drawer, take_items and done. Each run first sets the
// layers for the current step and then installs at most one click action, the one that leads to
// the next step.
void zoomDrawer(scenekit::ZoomBody& zoom) {
    scenekit::emit({.file = kZoomDust,
                    .parent = &zoom.picture(),
                    .name = "tr_drawer_dust_particle__retain",
                    .alpha = 100,
                    .z_order = 700});
    const ObjectRef closed = zoom.obj("drawer_closed"), opened = zoom.obj("drawer_opened");
    const ObjectRef necklace = zoom.find("ho_sashas_necklace");
    // Both steps before take_items look the same, a closed drawer with the necklace hidden. From
    // take_items on the drawer is open, and the necklace stays as zoom.find gave it.
    if (state::zoomDrawer.before(step::zoomDrawer::take_items)) {
        shown(opened, false);
        shown(necklace, false);
    } else {
        shown(closed, false);
        shown(opened, true);
    }
    const ObjectRef picture = zoom.picture().ref();
    if (state::zoomDrawer.at(step::zoomDrawer::unlock_the_drawer)) {
        auto unlock = zoom.run(
            [picture] {
                scenekit::Sequence()
                    .then([] {
                        // The key leaves the inventory before the clip starts, while the step is
                        // written after the clip. The next run of the body then takes the
                        // open_the_drawer branch.
                        game::platform().inventory.remove("drawer_key");
                        scenekit::sound("zoomDrawer_unlockTheDrawer", 0.7);
                    })
                    .play([picture] {
                        return scenekit::clip({.video = "TutorialRoom/unlocking_the_drawer",
                                               .parent = picture.get()});
                    })
                    .write(state::zoomDrawer, step::zoomDrawer::open_the_drawer)
                    .unlockAndReset();
            },
            "use");
        // Two whole periods bring the drawer front back to 0. No step changes here, so the
        // sequence ends with a plain unlock and needs no rebuild.
        auto rattle = zoom.run(
            [closed] {
                scenekit::Sequence()
                    .then([] {
                        ui::say("prologue.COMMENT_TR_ZD_NO_KEY");
                        scenekit::sound("zoomDrawer_lockedDrawer");
                    })
                    .play([closed] {
                        return rotate(
                            closed,
                            {{"func", "sine"}, {"amplitude", 2}, {"speed", 4}, {"periods", 2}});
                    })
                    .unlock();
            },
            "use");
        // The same spot on the drawer front has two outcomes: the drawer key runs unlock, and a
        // click with no item runs rattle.
        zoom.on(color::drawer_front, genItemAction({{"drawer_key", unlock}, {"noitem", rattle}}));
    } else if (state::zoomDrawer.at(step::zoomDrawer::open_the_drawer)) {
        zoom.on(color::drawer_front, zoom.run(
                                         [closed, opened, necklace] {
                                             // The swap gives at once the picture that the
                                             // take_items branch above sets at a rebuild, so the
                                             // two must stay in step.
                                             shown(closed, false);
                                             shown(opened, true);
                                             shown(necklace, true);
                                             scenekit::sound("zoomDrawer_openTheDrawer");
                                             // finish is given the step to go to, not the one just
                                             // completed: here the machine moves from
                                             // open_the_drawer to take_items.
                                             state::zoomDrawer.finish(step::zoomDrawer::take_items);
                                         },
                                         "use"));
    } else if (state::zoomDrawer.at(step::zoomDrawer::take_items) &&
               taken(var::ho_sashas_necklace_taken)) {
        // Taking the necklace has no click handler here. The taken flag is read when the body runs
        // again, and until it is set this step changes nothing.
        state::zoomDrawer.finish(step::zoomDrawer::done);
    }
}

void zoomPaintbox(scenekit::ZoomBody& zoom) {
    scenekit::emit({.file = kZoomDust,
                    .parent = &zoom.picture(),
                    .name = "tr_paint_box_dust_particle__retain",
                    .alpha = 100,
                    .z_order = 700});
    const ObjectRef lid = zoom.obj("zpb_box_lid"), lid_opened = zoom.obj("zpb_box_lid_opened");
    const ObjectRef drawer_closed = zoom.obj("zpb_box_drawer_closed");
    const ObjectRef drawer_opened = zoom.obj("zpb_box_drawer_opened");
    const ObjectRef chisel = zoom.find("ho_chisel");
    // The ranges in kPaintBoxLayers are the steps in which a layer is hidden, both ends included.
    // At open_drawer the closed lid, the open drawer and the chisel are hidden, which leaves the
    // open lid and the closed drawer in view.
    scenekit::setLayerStates(state::zoomPaintBox, kPaintBoxLayers,
                             [&zoom](std::string_view name) { return zoom.find(name); });
    if (state::zoomPaintBox.at(step::zoomPaintBox::open_paint_box)) {
        // This layer is not in kPaintBoxLayers, and neither is its counterpart in the next branch:
        // each is shown by the branch of its own step.
        shown(zoom.obj("tr_zpbx_main_amp"), true);
        zoom.on(color::room_paint_box_lid,
                zoom.run(
                    [lid, lid_opened] {
                        scenekit::sound("zoomPaintBox_open");
                        // These two calls match what the table gives for open_drawer, so the
                        // rebuild after the click keeps the same picture.
                        shown(lid, false);
                        shown(lid_opened, true);
                        state::zoomPaintBox.finish(step::zoomPaintBox::open_drawer);
                    },
                    "use"));
    } else if (state::zoomPaintBox.at(step::zoomPaintBox::open_drawer)) {
        shown(zoom.obj("tr_zpbx_drawer_amp"), true);
        zoom.on(color::room_paint_box_drawer,
                zoom.run(
                    [drawer_closed, drawer_opened, chisel] {
                        scenekit::sound("zoomPaintBox_bottomSuitcaseOpen");
                        // Open drawer and chisel appear and the closed drawer goes, just as the
                        // table has it for take_chisel. A change to one side needs the same change
                        // to the other.
                        shown(drawer_opened, true);
                        shown(drawer_closed, false);
                        shown(chisel, true);
                        state::zoomPaintBox.finish(step::zoomPaintBox::take_chisel);
                    },
                    "use"));
    } else if (state::zoomPaintBox.at(step::zoomPaintBox::take_chisel) &&
               taken(var::ho_chisel_taken)) {
        // As with the necklace, the find's flag is checked at a rebuild, and only then does the
        // step move on to done.
        state::zoomPaintBox.finish(step::zoomPaintBox::done);
    }
}

}  // namespace prologue::tutorial_room
