// The office lockers' close-up. Only one locker stands open at a time, and each closes for
// good by itself a second after its item is taken: the left one holds the chain cutters,
// the right one, locked until its handle is put on, the fuse. Their doors from afar open
// and close with the close-up's.
#include "game/chapters/chapter2/chapter2.h"
#include "game/chapters/chapter2/scenes/office.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace chapter2::office {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::fadeIn;
using scenekit::fadeOut;
using scenekit::flagged;
using scenekit::number;
using scenekit::shown;
using scenekit::taken;

constexpr double kFast = 3;  // ANIM_SPEED_FAST

// One locker: its steps, sounds and doors, in the close-up and from afar.
struct Locker {
    // Two flags give three states: neither set is not yet opened, opened alone is standing open,
    // both set is closed for good. This file only writes 1 to them, so a locker moves through the
    // states in one direction.
    scenekit::Var opened_var, closed_var;
    const char *open_sound, *close_sound;
    ObjectRef closed, opened, handle;  // the close-up's
    ObjectRef far_closed, far_opened;  // the scene's
};

// Opening leaves the closed flag alone and closing leaves the opened flag set, so both have to be
// read: 1 and 0 is open, 1 and 1 is shut again.
bool standsOpen(const Locker& l) {
    return flagged(l.opened_var) && !flagged(l.closed_var);
}

// The doors fade together and the flag is written after them. The reset then builds the close-up
// again, and that build, finding the locker open, lets its item take clicks.
void openLocker(const Locker& l) {
    scenekit::Sequence()
        .play([l] {
            scenekit::sound(l.open_sound);
            // The scene's own doors change along with the close-up's, matching what
            // Office::setLayers works out from the same flags.
            fadeOut(l.far_closed, kFast);
            fadeIn(l.far_opened, kFast);
            fadeOut(l.closed, kFast);
            fadeOut(l.handle, kFast);
            return fadeIn(l.opened, kFast);
        })
        .write(l.opened_var, 1)
        .unlockAndReset();
}

// Closed for good, a second after its item was taken.
void closeLocker(const Locker& l) {
    // Started by the close-up's build, not by a click. The closed flag must be written before the
    // reset, or the next build would find the item taken and the locker still open, and start the
    // closing again.
    scenekit::Sequence()
        .wait(1)
        .play([l] {
            scenekit::sound(l.close_sound);
            fadeIn(l.far_closed, kFast);
            fadeOut(l.far_opened, kFast);
            fadeIn(l.closed, kFast);
            fadeIn(l.handle, kFast);
            return fadeOut(l.opened, kFast);
        })
        .write(l.closed_var, 1)
        .unlockAndReset();
}

// Nothing is written to the story here, so the sequence ends in a plain unlock without a rebuild.
void shakeLockedLocker(const ObjectRef& door) {
    scenekit::Sequence()
        .play([door] {
            scenekit::sound("shake_right_locker");
            Table rock{{1, Value(door)},
                       {"func", "sine"},
                       {"periods", 3},
                       {"amplitude", 0.3},
                       {"speed", 7}};
            return attachRotator(rock);
        })
        .then([] { ui::say("COMMENT_OFFICE_ZL_LOCKER_HANDLE"); })
        .unlock();
}

// The handle flies into place from a little below and to the right, shrinking as it comes.
void placeHandle(const ObjectRef& handle, const ObjectRef& far_handle) {
    // The item leaves the inventory in the first step and the flag follows the flight. Keep both
    // in one sequence, since the flag is what later builds go by to show the handle and let the
    // door open.
    scenekit::Sequence()
        .play([handle, far_handle] {
            scenekit::sound("use_handle_on_locker");
            game::platform().inventory.remove("locker_handle");
            fadeIn(handle, kFast);
            fadeIn(far_handle, kFast);
            for (ObjectRef (*attach)(Table&) : {attachScalerX, attachScalerY}) {
                // A quarter period takes the sine from 0 to 1, so the scale runs from the offset
                // 1.5 to 1.5 - 0.5 = 1, the handle's normal size.
                Table scale{{1, Value(handle)}, {"func", "sine"},    {"periods", 0.25},
                            {"offset", 1.5},    {"amplitude", -0.5}, {"speed", 0.4}};
                attach(scale);
            }
            // The same quarter sine ends where the handle was laid out: with x at 300 it starts at
            // 350 and moves by -50 back to 300. The vertical move does so from 100 away.
            Table x{{1, Value(handle)},           {"func", "sine"},   {"periods", 0.25},
                    {"offset", handle->x() + 50}, {"amplitude", -50}, {"speed", 0.35}};
            attachMoverX(x);
            Table y{{1, Value(handle)},  {"func", "sine"},
                    {"periods", 0.25},   {"offset", handle->y() + 100},
                    {"amplitude", -100}, {"speed", 0.35}};
            attachMoverY(y);
            return handle;
        })
        .write(var::office_zl_right_handle_placed, 1)
        .unlockAndReset();
}

}  // namespace

// Runs on each build of the close-up and takes everything from the flags: first which doors,
// handles and items show, then what each locker does next.
void zoomLockers(scenekit::ZoomBody& zoom) {
    const Locker left{var::office_zl_left_locker_opened,
                      var::office_zl_left_locker_closed,
                      "open_left_locker",
                      "close_left_locker",
                      zoom.obj("door_closed_1"),
                      zoom.obj("door_opened_1"),
                      zoom.obj("handle_1"),
                      zoom.sceneObj("door1_closed"),
                      zoom.sceneObj("door1_opened")};
    const Locker right{var::office_zl_right_locker_opened,
                       var::office_zl_right_locker_closed,
                       "open_right_locker",
                       "close_right_locker",
                       zoom.obj("door_closed_2"),
                       zoom.obj("door_opened_2"),
                       zoom.obj("handle_2"),
                       zoom.sceneObj("door2_closed"),
                       zoom.sceneObj("door2_opened")};
    const bool left_open = standsOpen(left), right_open = standsOpen(right);
    const bool handle_placed = flagged(var::office_zl_right_handle_placed);

    if (left_open) {
        shown(left.closed, false);
        shown(left.handle, false);
    } else {
        shown(left.opened, false);
    }
    // The right handle shows only when it has been placed and the door is shut, since it goes out
    // of sight with the closed door.
    if (!handle_placed || right_open) shown(right.handle, false);
    shown(right_open ? right.closed : right.opened, false);
    // Behind a shut door the items take no click.
    const std::pair<const char*, bool> items[] = {{"ho_chain_cutters", left_open},
                                                  {"ho_fuse", right_open}};
    for (const auto& [name, open] : items)
        if (ObjectRef item = zoom.find(name)) {
            item->set("hit_test", open ? "enabled" : "disabled");
            if (open) item->set("z_order", 110);
        }

    // A locker gets its turn only while the other is not standing open. Opened with its item still
    // inside, it gets no action here and waits for the item to be taken.
    if (!flagged(left.closed_var) && !right_open) {
        if (!flagged(left.opened_var))
            zoom.on(color::office_zl_left_locker, zoom.run([left] { openLocker(left); }, "use"));
        else if (taken(var::office_zl_ho_chain_cutters_taken))
            closeLocker(left);
    }
    // The steps run in order over successive builds: handle placed, door opened, fuse taken, door
    // closed.
    if (!flagged(right.closed_var) && !left_open) {
        if (!handle_placed) {
            const ObjectRef door = right.closed, handle = right.handle,
                            far_handle = zoom.sceneObj("locker_handle2");
            // Using the handle on the door places it, while a click with no item shakes the door
            // and brings the comment.
            zoom.on(color::office_zl_right_locker,
                    genItemAction({{"locker_handle", zoom.run([handle, far_handle] {
                                        placeHandle(handle, far_handle);
                                    })},
                                   {"noitem", zoom.run([door] { shakeLockedLocker(door); })}}));
        } else if (!flagged(right.opened_var)) {
            zoom.on(color::office_zl_right_locker, zoom.run([right] { openLocker(right); }, "use"));
        } else if (taken(var::office_zl_ho_fuse_taken)) {
            closeLocker(right);
        }
    }
}

}  // namespace chapter2::office
