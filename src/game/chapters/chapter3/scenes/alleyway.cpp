// The alley below the prison, two views high: its layers by the story's state, the pan
// strip of the half in view, the hint system's pans, and the sewer gate, the trash and the
// rope close-up. The prison's window opens onto it from above; there is no way back.
#include "game/chapters/chapter3/scenes/alleyway.h"

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

namespace alleyway {

bool isDown() {
    return scenekit::value(var::alleyway_camera_position).toString() == "down";
}

void Strips::showFor(bool down_now) const {
    if (up) up->set("visible", !down_now);
    if (down) down->set("visible", down_now);
}

platform::ObjectRef pan(const platform::ObjectRef& container, double dy, double speed) {
    return scenekit::easeBy("MoverY", container, dy, speed);
}

}  // namespace alleyway

namespace {

using platform::ObjectRef;
using platform::Value;
using scenekit::number;
using scenekit::taken;

constexpr double kStripPanSpeed = 0.2;
constexpr double kHookPanSpeed = 0.25;

bool fallPlayed() {
    return number(var::aw_animated_crowbar_droping) == 1;
}

bool gateForced() {
    return number(var::aw_opened_sewer_with_crowbar) == 1;
}

bool trashRemoved() {
    return number(var::alleyway_trash_removed) == 1;
}

// The gate as the crowbar left it: pressed down about its bottom-left corner, darkened.
void forcedPose(platform::Object& gate) {
    gate.set("pivot_x", 0);
    gate.set("pivot_y", gate.h());
    for (const char* channel : {"red", "green", "blue"}) gate.set(channel, 100);
    gate.set("scale_x", 0.5);
    gate.set("scale_y", 0.9);
}

// A strip's click: the view to the other half, and the scene built there.
SceneActionPtr stripPan(ObjectRef container, bool down) {
    return scenekit::SceneWords::run(
        [container, down] {
            scenekit::Sequence()
                .write(var::alleyway_camera_position, down ? "down" : "up")
                .play([container, down] {
                    return alleyway::pan(container, down ? -alleyway::kHalf : alleyway::kHalf,
                                         kStripPanSpeed);
                })
                .unlockAndReset();
        },
        down ? "walk_s" : "walk_n");
}

// The hint system's pans: the position written and the view moved, the scene not rebuilt;
// once the view has arrived the strip of the new half takes the old one's place, so the
// player is never left without the way back.
void offerPanHooks(platform::Table& ns, ObjectRef container, alleyway::Strips strips) {
    for (bool down : {false, true})
        ns.set(down ? "moveSceneDown" : "moveSceneUp",
               Value([container, strips, down](const platform::Args&) {
                   event::safeLock(const_::ONE_SECOND);
                   scenekit::write(var::alleyway_camera_position, down ? "down" : "up");
                   alleyway::pan(container, down ? -alleyway::kHalf : alleyway::kHalf,
                                 kHookPanSpeed);
                   game::platform().scenes.delayedCall(const_::PERIODS_QUARTER / kHookPanSpeed,
                                                       [strips, down] { strips.showFor(down); });
                   return Value();
               }));
}

}  // namespace

void Alleyway::build() {
    ui::hopaUI::create();
    collectibles::handleCollectibleItem({.image = "alleyway/collectible_alleyway",
                                         .x = 0,
                                         .y = 0,
                                         .parent = obj("container_collectible_alleyway").get()});
    setLayers();
    scenekit::dust({.parent = container().get(),
                    .name = "alleyway_dust_particle__retain",
                    .z_order = static_cast<int>(const_::ZORDER_INFRONT_ALL_UI)});
    startStory();
    showChisel();
    const alleyway::Strips strips{obj("amp_strip_up"), obj("amp_strip_down")};
    strips.showFor(alleyway::isDown());
    offerPanHooks(ns(), container(), strips);
    bindHotspots();
}

void Alleyway::setLayers() {
    const std::string position = scenekit::value(var::alleyway_camera_position).toString();
    if (position == "up" || position == "down")
        container()->setPosition(container()->x(), position == "up" ? 0 : -alleyway::kHalf);
    if (fallPlayed()) {
        scenekit::shown(obj("rope"), false);
        scenekit::shown(obj("crowbar"), false);
        scenekit::raise(find("ho_crowbar"), 200);
    }
    if (gateForced()) forcedPose(*obj("fence_gate"));
    if (trashRemoved()) scenekit::shown(obj("trash"), false);
}

// Each step of the story plays on every entry until its end writes it done, so a game
// left within one plays it again from its start.
void Alleyway::startStory() {
    if (number(var::alleyway_inital_scene_camera_pass) == 0)
        alleyway::firstVisitPan(container());
    else if (number(var::alleyway_monkey_showed_sewer_passage) == 0)
        alleyway::monkeyShowsTheSewer(container());
    if (!fallPlayed() && number(var::aw_zr_crowbar_rope_cut) == 1)
        alleyway::crowbarFalls(container(), obj("rope"), obj("crowbar"));
}

// The chisel lies under the trash, out of reach until the trash is cleared.
void Alleyway::showChisel() {
    if (!trashRemoved() || taken(var::mansionhall_ho_chisel_taken)) return;
    scenekit::raise(obj("ho_chisel_container"), static_cast<int>(const_::ZORDER_INFRONT_ALL));
    scenekit::raise(find("ho_chisel"), 200);
}

void Alleyway::bindHotspots() {
    const ObjectRef c = container();
    if (gateForced()) {
        on(color::aw_sewer_gate, walk("AlleywaySewer", "walk_n", "ui.steps_concrete"));
    } else {
        const ObjectRef gate = obj("fence_gate");
        on(color::aw_sewer_gate,
           genItemAction({{"crowbar", run([c, gate] { alleyway::forceTheGate(c, gate); }, "use")},
                          {"noitem", genSay("COMMENT_ALLEYWAY_DOOR_TO_SEWER_STUCK")}}));
    }
    // The trash takes no click until the note on the dumpster has been found.
    if (number(var::diary_item_dumpster_taken) == 1 && !trashRemoved())
        on(color::aw_trash,
           run([trash = obj("trash")] { alleyway::removeTheTrash(trash); }, "use"));
    else
        on(color::aw_trash, nullptr);
    finished(color::aw_rope, number(var::aw_zr_crowbar_rope_cut) == 1);
    on(color::aw_pan_down, stripPan(c, true));
    on(color::aw_pan_up, stripPan(c, false));
}

scenekit::ZoomBodies Alleyway::zoomBodies() const {
    return {{"zoomRope", alleyway::zoomRope}};
}

}  // namespace chapter3
