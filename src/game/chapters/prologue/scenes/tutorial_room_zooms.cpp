// Three of the tutorial room's close-ups: the door's spyglass, the nightstand's drawer and
// the paint box. Each body runs when its close-up opens and again at every rebuild of the
// room while it is open; a close-up whose last find is taken writes `done` there, and the
// room's rebuild then closes it.
#include "game/chapters/prologue/scenes/tutorial_room.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/scene_action.h"
#include "game/foundation/objects/sound_helpers.h"
#include "game/foundation/objects/video_objects.h"
#include "game/runtime/say.h"
#include "game/scenekit/scene_actions.h"

namespace prologue::tutorial_room {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scene_actions::useAction;

namespace {

ObjectRef rotate(const ObjectRef& target, Table params) {
    params.set(1, Value(target));
    return attachRotator(params);
}

ObjectRef clip(platform::Object& parent, const char* name, Table extra = {}) {
    Table params{{"video", name},
                 {"video_clip_use_alpha", 1},
                 {"looping", 0},
                 {"w", parent.w()},
                 {"h", parent.h()},
                 {"hit_test", "disabled_recursive"},
                 {"parent", Value(parent.ref())}};
    for (const auto& [key, value] : extra.entries()) params.set(key, value);
    return smartVideoObject(params);
}

// Ends when the looping clip starts its play-through again (or is gone).
scenekit::Sequence::Step nextPlayThrough(const ObjectRef& video) {
    return [video]() -> scenekit::Sequence::Until {
        auto last = std::make_shared<double>(video ? video->number("position") : 0);
        return [video, last](double) {
            if (!video.exists()) return true;
            const double now = video->number("position");
            const bool wrapped = now < *last;
            *last = now;
            return wrapped;
        };
    };
}

void spyglass(const ObjectRef& picture, const ObjectRef& lid) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([picture, video] {
            *video =
                clip(*picture, "TutorialRoom/police_in_spyglass",
                     {{"name", "police_man_spyglass__retain"}, {"looping", 1}, {"speed", 1.5}});
            pf().sounds.play("zoomPoliceMan_spyglass_open");
            delayedSound("zoomPoliceMan_knock", {4.2});
        })
        .play([lid] {
            return rotate(
                lid, {{"func", "sine"}, {"amplitude", 180}, {"speed", 0.2}, {"periods", 0.25}});
        })
        .step([video] { return nextPlayThrough(*video)(); })
        .play([lid] {
            pf().sounds.play("zoomPoliceMan_spyglass_close");
            return rotate(lid, {{"func", "linear"},
                                {"offset", 180},
                                {"amplitude", -180},
                                {"speed", 0.4},
                                {"acceleration", 1}});
        })
        .play([lid] {
            return rotate(lid, {{"func", "sine"}, {"amplitude", 5}, {"speed", 2}, {"periods", 1}});
        })
        .write(state::zoomPoliceMan, step::zoomPoliceMan::done)
        .unlockAndReset();
}

}  // namespace

void zoomDust(scenekit::ZoomBody& zoom, const std::string& name) {
    platform::Object& picture = zoom.picture();
    Table dust{{1, "dust_zoom.particle"},
               {2, 0},
               {3, 0},
               {4, picture.w()},
               {5, picture.h()},
               {"name", name},
               {"alpha", 100},
               {"hit_test", "disabled"},
               {"z_order", 700},
               {"parent", Value(picture.ref())}};
    Particle(dust);
}

void zoomPoliceMan(scenekit::ZoomBody& zoom) {
    stopRoomAmbience();
    Table ambience{{"name", "ambience_zoomPoliceMan"},
                   {"sound", "ambience_zoomPoliceMan"},
                   {"parent", Value(zoom.picture().ref())}};
    LoopSound(ambience);
    const ObjectRef lid = zoom.obj("spyhole_lid_closed");
    lid->set("z_order", 1);
    if (!state::zoomPoliceMan.at(step::zoomPoliceMan::open_spyglass)) return;
    const ObjectRef picture = zoom.picture().ref();
    zoom.on(color::spyglass_lid, useAction([picture, lid] { spyglass(picture, lid); }));
}

void replaceBackgroundAmbienceUponExit(const Value&) {
    if (platform::Scene* scene = pf().scenes.current(); scene && scene->name() == "TutorialRoom")
        startRoomAmbience();
}

void zoomDrawer(scenekit::ZoomBody& zoom) {
    zoomDust(zoom, "tr_drawer_dust_particle__retain");
    const ObjectRef closed = zoom.obj("drawer_closed"), opened = zoom.obj("drawer_opened");
    const ObjectRef necklace = zoom.find("ho_sashas_necklace");
    if (state::zoomDrawer.before(step::zoomDrawer::take_items)) {
        setAlpha(opened, 0);
        setAlpha(necklace, 0);
    } else {
        setAlpha(closed, 0);
        setAlpha(opened, 255);
    }
    const ObjectRef picture = zoom.picture().ref();
    if (state::zoomDrawer.at(step::zoomDrawer::unlock_the_drawer)) {
        auto unlock = useAction([picture] {
            scenekit::Sequence()
                .then([] {
                    pf().inventory.remove("drawer_key");
                    delayedSound("zoomDrawer_unlockTheDrawer", {0.7});
                })
                .play([picture] { return clip(*picture, "TutorialRoom/unlocking_the_drawer"); })
                .write(state::zoomDrawer, step::zoomDrawer::open_the_drawer)
                .unlockAndReset();
        });
        auto rattle = genExecute([closed](const Value&) {
            scenekit::Sequence()
                .then([] {
                    ui::say("prologue.COMMENT_TR_ZD_NO_KEY");
                    pf().sounds.play("zoomDrawer_lockedDrawer");
                })
                .play([closed] {
                    return rotate(
                        closed, {{"func", "sine"}, {"amplitude", 2}, {"speed", 4}, {"periods", 2}});
                })
                .unlock();
            return Value();
        });
        zoom.on(color::drawer_front, genItemAction({{"drawer_key", unlock}, {"noitem", rattle}}));
    } else if (state::zoomDrawer.at(step::zoomDrawer::open_the_drawer)) {
        zoom.on(color::drawer_front, useAction([closed, opened, necklace] {
                    setAlpha(closed, 0);
                    setAlpha(opened, 255);
                    setAlpha(necklace, 255);
                    pf().sounds.play("zoomDrawer_openTheDrawer");
                    state::zoomDrawer.finish(step::zoomDrawer::take_items);
                }));
    } else if (state::zoomDrawer.at(step::zoomDrawer::take_items) &&
               taken(var::ho_sashas_necklace_taken)) {
        state::zoomDrawer.finish(step::zoomDrawer::done);
    }
}

void zoomPaintbox(scenekit::ZoomBody& zoom) {
    zoomDust(zoom, "tr_paint_box_dust_particle__retain");
    const ObjectRef lid = zoom.obj("zpb_box_lid"), lid_opened = zoom.obj("zpb_box_lid_opened");
    const ObjectRef drawer_closed = zoom.obj("zpb_box_drawer_closed");
    const ObjectRef drawer_opened = zoom.obj("zpb_box_drawer_opened");
    const ObjectRef chisel = zoom.find("ho_chisel");
    setAlpha(state::zoomPaintBox.at(step::zoomPaintBox::open_paint_box) ? lid_opened : lid, 0);
    if (!state::zoomPaintBox.past(step::zoomPaintBox::open_drawer)) {
        setAlpha(chisel, 0);
        setAlpha(drawer_opened, 0);
    } else {
        setAlpha(drawer_closed, 0);
    }
    if (state::zoomPaintBox.at(step::zoomPaintBox::open_paint_box)) {
        zoom.obj("tr_zpbx_main_amp")->setAlpha(255);
        zoom.on(color::room_paint_box_lid, useAction([lid, lid_opened] {
                    pf().sounds.play("zoomPaintBox_open");
                    setAlpha(lid, 0);
                    setAlpha(lid_opened, 255);
                    state::zoomPaintBox.finish(step::zoomPaintBox::open_drawer);
                }));
    } else if (state::zoomPaintBox.at(step::zoomPaintBox::open_drawer)) {
        zoom.obj("tr_zpbx_drawer_amp")->setAlpha(255);
        zoom.on(color::room_paint_box_drawer, useAction([drawer_closed, drawer_opened, chisel] {
                    pf().sounds.play("zoomPaintBox_bottomSuitcaseOpen");
                    setAlpha(drawer_opened, 255);
                    setAlpha(drawer_closed, 0);
                    setAlpha(chisel, 255);
                    state::zoomPaintBox.finish(step::zoomPaintBox::take_chisel);
                }));
    } else if (state::zoomPaintBox.at(step::zoomPaintBox::take_chisel) &&
               taken(var::ho_chisel_taken)) {
        state::zoomPaintBox.finish(step::zoomPaintBox::done);
    }
}

}  // namespace prologue::tutorial_room
