// The hall's sequences: the pans between its levels, the man's intro and exit, the doors'
// openings, the dust of the fallen chandelier and the hall's part of the two cut scenes
// that other rooms start.
#include <memory>
#include <string>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/mansion_hall.h"
#include "game/core/event_helpers.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hint_guided.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter3::mansion_hall {

namespace {

using platform::ObjectRef;
using platform::Table;

// One dust cloud: the hardpoint it hangs from, its particle file, its alpha and the name given to
// the emitter.
struct Cloud {
    const char* hardpoint;
    const char* file;
    double alpha;
    const char* name;
};
constexpr Cloud kClouds[] = {
    {"chandelier_falling_particle_hardpoint", "dust_dissolve_falling_faster.particle", 100,
     "p_chandelier_dust_falling__retain"},
    {"chandelier_floor_particle_hardpoint", "dust_dissolve_long.particle", 200,
     "p_chandelier_dust_floor__retain"},
    {"chandelier_floor_behind_particle_hardpoint", "dust_dissolve_long.particle", 200,
     "p_behind_chandelier_dust_floor__retain"},
};

// The man's door, knocked on after the bedroom was unlocked from the basement.
constexpr const char* kKnob = "chapter3.doorknob";

bool inTransition() {
    return game::platform().scenes.inTransition();
}

}  // namespace

// The lower view is the container moved up by half the picture: a background 1536 high gives -768.
// Without a background it is 0.
double Levels::lowerY() const {
    return background ? -background->h() / 2 : 0;
}

// Sets the level at once, without the move that pan animates; x is kept and the way arrows are set
// to match.
void Levels::place(bool down) const {
    if (container) container->setPosition(container->x(), down ? lowerY() : kUpperY);
    showWayFrom(down);
}

// Just one way is offered at a time: up from the lower level, down from the upper one.
void Levels::showWayFrom(bool down) const {
    if (move_up) move_up->set("visible", down);
    if (move_down) move_down->set("visible", !down);
}

// The flag and the arrows take the level aimed at before the move starts. The moving container is
// returned so that a play step can wait for it; without a container they still change, and the
// empty reference gives nothing to wait for.
ObjectRef Levels::pan(bool down) const {
    hint::hideAnyHintArrows();
    showWayFrom(down);
    scenekit::write(var::mansionhall_down, down ? 1 : 0);
    if (!container) return {};
    return sinMoveY2(*container, down ? lowerY() : kUpperY, const_::ANIM_SPEED_VERY_SLOW);
}

// The caller passes in the lookup for the hardpoints, so this function needs no scene of its own.
void attachChandelierDustCloudParticle(const std::function<ObjectRef(const char*)>& obj) {
    for (const Cloud& cloud : kClouds) {
        ObjectRef dust = scenekit::emit({.file = cloud.file,
                                         .parent = obj(cloud.hardpoint).get(),
                                         .name = cloud.name,
                                         .alpha = cloud.alpha});
        // A cloud that could not be emitted is skipped and the others still appear.
        if (!dust) continue;
        // Red is left alone while green and blue are set to 200, which gives the dust a warm tint.
        dust->set("green", 200);
        dust->set("blue", 200);
    }
}

// The flag goes to -1 before the switch, marking the talk as begun but the exit as still to come.
// MansionHallDlg turns back to the hall only on 1, so -1 lets the talk start. The switch keeps the
// lock, which that scene's build releases first.
void startIntro(const Levels& levels) {
    scenekit::Sequence()
        .then([] { ui::hopaUI::hide(true); })
        .wait(const_::ONE_SECOND)
        .play([levels] { return levels.pan(false); })
        .step(scenekit::until([] { return !inTransition(); }))
        .write(var::mansionhall_intro_done, -1)
        .switchLocked("MansionHallDlg", const_::HALF_SECOND);
}

// The exit after the talk. The flag becomes 1 only when the clip has played and faded; until then
// it keeps the value it had on entry.
void endIntro(ObjectRef man, ObjectRef light, ObjectRef hardpoint) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence::carriedOn()
        .wait(const_::ONE_SECOND)
        .then([man, light] {
            scenekit::sound("wood_creak", 2.8);
            // The still figure gives way to the clip of him leaving, and the light stays on just
            // for the length of that clip.
            if (man) man->setAlpha(0);
            if (light) light->setAlpha(255);
        })
        .play([hardpoint, video] {
            *video = scenekit::clip({.video = "MansionHall/man_leaves", .parent = hardpoint.get()});
            return *video;
        })
        .play([light, video] {
            if (light) light->setAlpha(0);
            scenekit::sound("door_close_slam");
            // Returning the fade holds back the flag, the comment and the interface until the clip
            // is gone.
            return scenekit::fadeOut(*video, const_::ANIM_SPEED_NORMAL);
        })
        .write(var::mansionhall_intro_done, 1)
        .then([] {
            ui::say("COMMENT_AFTER_MAN_INTRO", platform::Value("voice_comment_after_man_intro"));
            ui::hopaUI::show();
        })
        .unlockAndReset();
}

// The right key leaves the door's flag at -1. It becomes 1 here, ahead of the cross-fade, so the
// rebuild at the end no longer finds the -1 that asks for an opening.
void openDoor(bool basement, ObjectRef closed, ObjectRef opened) {
    scenekit::Sequence()
        .wait(const_::ONE_SECOND)
        .write(basement ? var::mansionhall_basement_unlocked : var::mansionhall_livingroom_unlocked,
               1)
        .then([] { scenekit::sound("door_squeek"); })
        .play([closed, opened] {
            scenekit::fadeOut(closed, const_::ANIM_SPEED_NORMAL);
            return scenekit::fadeIn(opened, const_::ANIM_SPEED_NORMAL);
        })
        .unlockAndReset();
}

// The view goes up with the lock kept; the beneath-door close-up then opens and plays the
// key's fall under a lock of its own, taken as it builds.
void cabinetKeyCutscene(const Levels& levels, SceneActionPtr door) {
    scenekit::Sequence()
        .then([] { ui::hopaUI::hide(true); })
        .wait(const_::ONE_SECOND)
        .play([levels] { return levels.pan(false); })
        .unlockInto([door] {
            // Both the action and its handler may be empty; the pan then simply ends with nothing
            // opened.
            if (door && door->handler) door->handler();
        });
}

// The pan writes mansionhall_down as 0 on its way up, and a later step sets it back to 1, so the
// hall is left marked as on its lower level although the scene last showed the upper one.
void showBedroomDoorGotUnlocked(const Levels& levels, SceneActionPtr knock) {
    scenekit::Sequence()
        .play([levels] { return levels.pan(false); })
        .then([knock] {
            if (knock && knock->handler) knock->handler();
        })
        .wait(const_::ONE_SECOND)
        .play([] {
            scenekit::sound("door_unlock");
            // The knob is looked up by its full name only now, after the knock's handler has run
            // and a second has passed, not when the sequence is built. If it is not found, the
            // shake is left out and the sequence goes on.
            platform::Object* knob = game::platform().tree.find(kKnob);
            if (!knob) return ObjectRef();
            Table shake{{1, platform::Value(ObjectRef(knob))},
                        {"func", "sine"},
                        {"periods", 3},
                        {"amplitude", 3},
                        {"speed", 4},
                        {"multiplier", -1.0 / 3}};
            return attachRotator(shake);
        })
        .then([] {
            zoom_scene::close();
            // Set after the close, which clears the open zoom as it begins: the basement
            // opens its wall hatch at once.
            zoom_scene::setActiveZoomScene("zoomwall/zoom_wall");
        })
        .write(var::basement_needs_elephant, 1)
        .write(var::mansionhall_down, 1)
        .then([] {
            // The sequence ends with the switch, so what has to happen on arrival is left to this
            // event. It is registered before the switch so that the basement's activation finds
            // it.
            event::EventRecord arrived;
            arrived.f = [](event::Params&) {
                ui::say("LOOK_WALL_HATCH_OPENED_NOITEM");
                ui::hopaUI::show();
                // The switch leaves the scenes locked, and this releases them once the comment and
                // the interface are up.
                game::platform().scenes.unlock();
            };
            // One run only: otherwise each later scene activation would repeat the comment and
            // unlock the scenes again.
            arrived.kill_condition = event::singleExecution;
            arrived.type = event::EventType::system;
            event::addSceneActivatedEvent(std::make_shared<event::EventRecord>(std::move(arrived)));
        })
        .switchLocked("Basement", const_::THREE_SECONDS);
}

}  // namespace chapter3::mansion_hall
