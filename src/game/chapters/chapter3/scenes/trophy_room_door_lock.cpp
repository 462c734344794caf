// The cell door's lock close-up: the padlock, which the key from the man's outro opens and
// which only rattles without it, then the bolt. The open bolt finishes the close-up, and
// the door behind it is the way to the ending.
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/trophy_room.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/scenekit/kit.h"
#include "platform/animator.h"

namespace chapter3::trophy_room {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using Words = scenekit::SceneWords;
using scenekit::number;

constexpr double kPadlockDrop = 50;  // px the opened padlock falls
constexpr double kPadlockDropAcceleration = 6;

// The comment, then the padlock swings on its shackle; a swing still going is not doubled.
SceneActionPtr rattle(ObjectRef padlock) {
    // Each run gives the remark and the sound; only the swing is held back, while one is still
    // going or when the padlock's handle is null.
    return Words::run([padlock] {
        ui::say("LOOK_TROPHY_ROOM_PADLOCK_NOITEM");
        scenekit::sound("screwdriver_poking_stone");
        if (!padlock || platform::isAnimating(*padlock)) return;
        Table swing{{1, Value(padlock)}, {"func", "sine"}, {"periods", 2},
                    {"amplitude", 2},    {"speed", 4},     {"multiplier", -0.5}};
        attachRotator(swing);
    });
}

// The key's clip plays out, the opened padlock falls and fades, then the scene is unlocked and
// reset. The rebuild runs doorLockBody again, which finds the variable written here and offers the
// bolt.
SceneActionPtr unlockPadlock(ObjectRef holder, ObjectRef closed, ObjectRef opened) {
    return Words::run(
        [holder, closed, opened] {
            // The clip is made only when the first step runs, after the later steps have taken
            // their captures. They read its handle through this shared cell; a plain ObjectRef
            // captured by value would still be empty.
            auto key = std::make_shared<ObjectRef>();
            scenekit::Sequence()
                .then([holder, closed, opened, key] {
                    game::platform().inventory.remove("cell_door_key");
                    scenekit::sound("door_unlock", const_::HALF_SECOND);
                    scenekit::sound("sfx_padlock_unclip_2", const_::ONE_AND_A_HALF_SECOND);
                    *key = scenekit::clip(
                        {.video = "TrophyRoom/zoomDoorLock/unlock", .parent = holder.get()});
                    // Both fades wait the same second and a half as the unclip sound, so the
                    // opened padlock replaces the closed one as it is heard.
                    scenekit::fadeOut(closed, const_::ANIM_SPEED_VERY_FAST,
                                      const_::ONE_AND_A_HALF_SECOND);
                    scenekit::fadeIn(opened, const_::ANIM_SPEED_VERY_FAST,
                                     const_::ONE_AND_A_HALF_SECOND);
                })
                .play([key] { return *key; })
                .then([opened, key] {
                    if (*key) (*key)->destroy();
                    // The target is counted from where the padlock hangs now: at y 200 it falls to
                    // 250. The fade below starts together with the fall.
                    if (opened)
                        sinMoveY2(*opened, opened->y() + kPadlockDrop, kPadlockDropAcceleration);
                    scenekit::fadeOut(opened, const_::ANIM_SPEED_FAST);
                })
                .write(var::trophyroom_padlock_unlocked, 1)
                .play([opened] { return opened; })
                .unlockAndReset();
        },
        "use");
}

// The rebuild after the bolt finds the close-up finished and closes it.
SceneActionPtr openBolt(ObjectRef closed, ObjectRef opened) {
    return Words::run(
        [closed, opened] {
            // The variable must be written before the reset, since the rebuilt body reads it to
            // choose what to show.
            scenekit::Sequence()
                .then([] { scenekit::sound("metal_door2"); })
                .write(var::trophyroom_bolt_opened, 1)
                .play([closed, opened] {
                    scenekit::fadeOut(closed, const_::ANIM_SPEED_FAST);
                    // The closed bolt fades out beside this one at the same speed; only the opened
                    // bolt's fade is handed back to play.
                    return scenekit::fadeIn(opened, const_::ANIM_SPEED_FAST);
                })
                .unlockAndReset();
        },
        "use");
}

}  // namespace

// Two variables give the state: padlock on, padlock off with the bolt closed, or bolt open. The
// first two share the hotspot trzdl_lock, so one action at most is set on it; with both variables
// at 1 none is.
void doorLockBody(scenekit::ZoomBody& zoom) {
    const bool padlock_off = number(var::trophyroom_padlock_unlocked) == 1;
    const bool bolt_open = number(var::trophyroom_bolt_opened) == 1;
    const ObjectRef padlock = zoom.obj("door_padlock_closed");
    const ObjectRef bolt_closed = zoom.obj("door_bolt_closed");
    const ObjectRef bolt_opened = zoom.obj("door_bolt_opened");
    if (padlock_off) {
        scenekit::shown(padlock, false);
        if (bolt_open) {
            scenekit::shown(bolt_closed, false);
            scenekit::shown(bolt_opened, true);
        }
    }
    if (!padlock_off)
        zoom.on(color::trzdl_lock,
                genItemAction({{"cell_door_key", unlockPadlock(zoom.obj("video_key"), padlock,
                                                               zoom.obj("door_padlock_opened"))},
                               {"noitem", rattle(padlock)}}));
    else if (!bolt_open)
        zoom.on(color::trzdl_lock, openBolt(bolt_closed, bolt_opened));
}

}  // namespace chapter3::trophy_room
