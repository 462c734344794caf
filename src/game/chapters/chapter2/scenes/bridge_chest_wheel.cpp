// The bridge's chest and ship's wheel. The chest: the captain's hat lifted off uncovers the
// small anchor; much later the Poseidon figurine opens its clamps, the oil frees its hinges
// and the pocket knife prises it open on the chamber key. The wheel: the small anchor set
// in its lid opens it on the gloves and the master key. Each step is one locked sequence
// that writes its flag and rebuilds the bridge with the close-up in place.
#include <memory>

#include "game/chapters/chapter2/scenes/bridge.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"
#include "platform/animator.h"

namespace chapter2::bridge {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using scenekit::taken;
using Words = scenekit::SceneWords;

constexpr double kFast = 3, kSlow = 1;

void play(const char* sound) {
    game::platform().sounds.play(sound);
}

// Any value but 1 reads as "not done yet", so a step's picture and its next action both hang on
// the exact value the sequences below write.
bool isOne(const scenekit::Var& flag) {
    return number(flag) == 1;
}

// A sine rock of the object's angle about `offset`.
ObjectRef rock(const ObjectRef& object, double periods, double offset, double amplitude,
               double speed) {
    // A missing object gives back an empty reference, and nothing is attached. Calls with opposite
    // amplitudes, such as 1 and -1, swing two objects against each other.
    if (!object) return {};
    Table params{{1, Value(object)}, {"func", "sine"},         {"periods", periods},
                 {"offset", offset}, {"amplitude", amplitude}, {"speed", speed}};
    return attachRotator(params);
}

// --- The chest ---

struct Chest {
    // The chest's objects, copied whole into each step's closure, because the steps run after the
    // function that looked them up has returned. The `_far` ones belong to the bridge behind the
    // close-up and change along with their near twins. zoomChest fills the struct by position, so
    // a field added or moved here must move there too.
    ObjectRef hat, hat_far, figurine, hinge1, hinge2, oil, closed, opened, closed_far, opened_far,
        picture;
};

// The flag is written before the hat moves, so a build from that point on already finds it gone.
// The far hat just fades, while the near one is also thrown aside.
void removeHat(const Chest& chest) {
    scenekit::Sequence()
        .then([] { play("remove_hat"); })
        .write(var::bzc_hat_removed, 1)
        .play([chest] {
            scenekit::fadeOut(chest.hat_far, kFast);
            scenekit::fadeOut(chest.hat, kFast);
            // Targets are taken from where the hat stands when the step starts. With y growing
            // downwards, a hat at (400, 500) flies to (500, 200), up and to the right, turning by
            // 45 as it fades.
            sinMoveX2(*chest.hat, chest.hat->x() + 100, kFast);
            sinMoveY2(*chest.hat, chest.hat->y() - 300, kFast);
            sinRotate2(*chest.hat, chest.hat->angle() - 45, kFast);
            return chest.hat;  // until it has stopped
        })
        .unlockAndReset();
}

// Two waited steps: the clamps start to open once the figurine has come to rest, since the first
// step returns the figurine and the sequence waits for it to stop.
void placeFigurine(const Chest& chest) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("poseidon_figurine"); })
        .write(var::bzc_poseidon_figurine_placed, 1)
        .play([chest] {
            play("sfx_safe_rotate1");
            scenekit::sound("open_locker", 0.1);
            scenekit::fadeTo(chest.figurine, 255, 8);
            // Down from 50 above its place into it.
            Table drop{{1, Value(chest.figurine)},           {"func", "sine"},  {"periods", 0.25},
                       {"offset", chest.figurine->y() - 50}, {"amplitude", 50}, {"speed", 6}};
            // A quarter period carries the sine from 0 to 1, so the move ends exactly at offset
            // plus amplitude and slows as it lands. For a figurine laid out at y 300 it starts at
            // 250 + 0 and ends at 250 + 50 = 300. Changing the periods would leave it off its
            // place.
            standardAnimatorInit("MoverY", drop);
            return chest.figurine;
        })
        .play([chest] {
            // The clamps open.
            sinRotate(*chest.hinge1, chest.hinge1->angle() + 45, 2);
            // The hinges turn opposite ways at one speed while they fade, so waiting for the first
            // covers both. The rebuild then hides them by the figurine's flag.
            sinRotate(*chest.hinge2, chest.hinge2->angle() - 45, 2);
            scenekit::fadeOut(chest.hinge2, 2);
            scenekit::fadeOut(chest.hinge1, 2);
            return chest.hinge1;
        })
        .unlockAndReset();
}

// The clip is made in one step and needed in later ones, so the closures share a pointer to its
// reference; a plain copy would have been taken while still empty. The oil's picture starts to
// fade in before the clip fades out, so the two overlap, and the rebuild waits for the slower
// clip.
void applyOil(const Chest& chest, ObjectRef hardpoint) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([=] {
            game::platform().inventory.remove("oil");
            play("short_boil");
            *video = scenekit::clip({.video = "Bridge/zoomChest/oil",
                                     .parent = hardpoint.get(),
                                     .pause_below_alpha = 1});
        })
        .play([video] { return *video; })
        .then([chest] { scenekit::fadeIn(chest.oil, kFast); })
        .write(var::bzc_chest_oiled, 1)
        .play([video] { return scenekit::fadeOut(*video, kSlow); })
        .unlockAndReset();
}

// Unlike the oil and the figurine, which are removed outright, the knife goes through
// removeItemIfNoLongerNeeded, after the chest's flag is written.
void openWithKnife(const Chest& chest) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .write(var::bzc_chest_opened, 1)
        .then([=] {
            scenekit::sound("wood_stone_crack_begin", 2);
            removeItemIfNoLongerNeeded("pocket_knife");
            *video = scenekit::clip({.video = "Bridge/zoomChest/pocket_knife",
                                     .parent = chest.picture.get(),
                                     .z_order = 50,
                                     .pause_below_alpha = 1});
        })
        .play([video] { return *video; })
        .play([=] {
            // The clip is hidden at once, not faded, and the lids change over in the close-up and
            // the far view together. All four fades share one speed, so waiting for the last is
            // enough. Bridge::buildLit sets the same far lids from the flag on later builds.
            if (*video) (*video)->set("visible", false);
            scenekit::fadeOut(chest.closed, kFast);
            scenekit::fadeOut(chest.closed_far, kFast);
            scenekit::fadeIn(chest.opened_far, kFast);
            play("open_chest");
            return scenekit::fadeIn(chest.opened, kFast);
        })
        .unlockAndReset();
}

// The oiled chest rattles with its comment; a second rattle waits for the first.
void shakeChest(const Chest& chest) {
    ui::say("LOOK_CHEST_OILED");
    // A call during a rattle still speaks its line but starts no new movement: the second rattle
    // is dropped, not queued.
    if (!chest.closed || platform::isAnimating(*chest.closed)) return;
    shakeObject(
        Table{{"obj", Value(chest.closed)}, {"periods", 2}, {"amplitude", 0.5}, {"speed", 6}});
    // The negative amplitude shakes the oil's picture opposite to the lid's.
    if (chest.oil)
        shakeObject(
            Table{{"obj", Value(chest.oil)}, {"periods", 2}, {"amplitude", -0.5}, {"speed", 6}});
    rock(chest.hinge1, 2, 0, 1, 6);
    rock(chest.hinge2, 2, 0, -1, 6);
}

// --- The wheel ---

void placeSmallAnchor(ObjectRef anchor, ObjectRef closed, ObjectRef opened, ObjectRef picture) {
    // The anchor's place in the layout, read before anything moves it. The first movement counts
    // from it, so it must not be read again once the anchor is displaced.
    auto base = std::make_shared<std::pair<double, double>>(anchor->x(), anchor->y());
    scenekit::Sequence()
        .then([] {
            game::platform().inventory.remove("small_anchor");
            // Hidden for the whole sequence and brought back by the show() just before the unlock;
            // a new way out of the sequence has to bring it back too.
            ui::hopaUI::hide(false);
        })
        .play([anchor, base] {
            // Down from a little larger, nearly into its place.
            auto ease = [&](const char* kind, double from, double to) {
                // The same quarter sine as the figurine's drop, written as from and to: 1.2 to 1.1
                // gives offset 1.2 and amplitude -0.1, ending at 1.1.
                Table params{{1, Value(anchor)}, {"func", "sine"},         {"periods", 0.25},
                             {"offset", from},   {"amplitude", to - from}, {"speed", 0.25}};
                return standardAnimatorInit(kind, params);
            };
            scenekit::fadeTo(anchor, 255, 8);
            ease("ScalerX", 1.2, 1.1);
            ease("ScalerY", 1.2, 1.1);
            ease("MoverX", base->first + 20, base->first + 10);
            ease("MoverY", base->second + 20, base->second + 10);
            return anchor;
        })
        .play([anchor] {
            // The last 10 are taken off the position the step before left. An anchor laid out at
            // (400, 300) starts at (420, 320), eases to (410, 310) and lands here on (400, 300).
            // This holds because the earlier step has been waited for.
            sinMoveX2(*anchor, anchor->x() - 10, 10);
            sinMoveY2(*anchor, anchor->y() - 10, 10);
            return anchor;
        })
        .then([picture] {
            play("place_anchor");
            shakeObject(Table{{"obj", Value(picture)}, {"periods", 1}, {"amplitude", 1}});
        })
        .wait(0.5)
        .then([] { ui::say("COMMENT_SMALL_ANCHOR_PLACED"); })
        .wait(2)
        .play([closed, opened] {
            play("safe_open");
            scenekit::fadeOut(closed, kFast);
            return scenekit::fadeIn(opened, kFast);
        })
        .write(var::bzsw_small_anchor_placed, 1)
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

}  // namespace

// Runs on each build of the close-up: it first restores the look from the four flags, then gives
// the chest's spot the first step not yet done. No sequence rebinds the spot itself; each ends in
// a rebuild that comes back here and finds the next step.
void zoomChest(scenekit::ZoomBody& zoom) {
    const bool hat_off = isOne(var::bzc_hat_removed);
    const bool figurine = isOne(var::bzc_poseidon_figurine_placed);
    const bool oiled = isOne(var::bzc_chest_oiled);
    const bool opened = isOne(var::bzc_chest_opened);
    const ObjectRef amp = zoom.obj("amp");
    if (hat_off) {
        zoom.show("captains_hat", false);
        if (figurine) {
            scenekit::shown(zoom.obj("poseidon_figurine_placed"), true);
            zoom.show("hinge1", false);
            zoom.show("hinge2", false);
        }
        // The anchor the hat covered lies free, over the chest's hotspot.
        if (ObjectRef anchor = zoom.find("ho_small_anchor")) {
            // Lets the anchor take clicks now that the hat is off.
            anchor->set("hit_test", "enabled");
            amp->set("visible", false);
        } else if (oiled) {
            scenekit::shown(zoom.obj("oil_applied"), true);
        }
        if (opened) {
            scenekit::shown(zoom.obj("chest_lid_opened"), true);
            scenekit::shown(zoom.obj("chest_lid_closed"), false);
            amp->set("visible", false);
            if (ObjectRef key = zoom.find("ho_chamber_key")) key->set("hit_test", "enabled");
        }
    }

    // In the order of Chest's fields. The handlers below copy it, as a click comes long after this
    // function has ended.
    const Chest chest{zoom.obj("captains_hat"),
                      zoom.sceneObj("captains_hat_far"),
                      zoom.obj("poseidon_figurine_placed"),
                      zoom.obj("hinge1"),
                      zoom.obj("hinge2"),
                      zoom.obj("oil_applied"),
                      zoom.obj("chest_lid_closed"),
                      zoom.obj("chest_lid_opened"),
                      zoom.sceneObj("chest_lid_closed_far"),
                      zoom.sceneObj("chest_lid_opened_far"),
                      zoom.picture().ref()};
    const auto& spot = color::bzc_chest;
    // The order of the tests is the order of the puzzle. With the hat off, the figurine placed and
    // no oil yet, the third branch is chosen: a bare click says the chest is not oiled, and the
    // oil starts applyOil.
    if (!hat_off) {
        zoom.on(spot, Words::run([chest] { removeHat(chest); }, "use"));
    } else if (!figurine) {
        zoom.on(spot, genItemAction(
                          {{"noitem", Words::say("LOOK_CHEST_NO_POSEIDON_FIGURINE")},
                           {"poseidon_figurine", Words::run([chest] { placeFigurine(chest); })}}));
    } else if (!oiled) {
        zoom.on(spot, genItemAction(
                          {{"noitem", Words::say("LOOK_CHEST_NOT_OILED")},
                           {"oil", Words::run([chest, hardpoint = zoom.obj("video_oil_hardpoint")] {
                                applyOil(chest, hardpoint);
                            })}}));
    } else if (!opened) {
        zoom.on(spot,
                genItemAction({{"noitem", Words::run([chest] { shakeChest(chest); })},
                               {"wrongitem", Words::say("CHEST_OILED_WRONGITEM")},
                               {"pocket_knife", Words::run([chest] { openWithKnife(chest); })}}));
    } else {
        zoom.on(spot, nullptr);
    }
}

// One flag decides between two states: the opened lid with its finds, which returns early, or the
// closed lid waiting for the small anchor.
void zoomShipWheel(scenekit::ZoomBody& zoom) {
    const auto& lid = color::bzsw_lid;
    if (isOne(var::bzsw_small_anchor_placed)) {
        scenekit::shown(zoom.obj("ship_wheel_lid_closed"), false);
        scenekit::shown(zoom.obj("ship_wheel_lid_opened"), true);
        zoom.show("amp", false);
        // The gloves and the key can be taken in either order, so each is looked up and enabled by
        // itself, and one that is not found is skipped.
        for (const char* find : {"ho_gloves", "ho_ship_master_key"})
            if (ObjectRef hidden = zoom.find(find)) hidden->set("hit_test", "enabled");
        zoom.on(lid, nullptr);
        return;
    }
    // The objects are looked up now and copied into the handler, which runs at a later click.
    zoom.on(lid,
            genItemAction({{"noitem", Words::say("LOOK_WHEEL_CLOSED")},
                           {"small_anchor", Words::run([anchor = zoom.obj("small_anchor_placed"),
                                                        closed = zoom.obj("ship_wheel_lid_closed"),
                                                        opened = zoom.obj("ship_wheel_lid_opened"),
                                                        picture = zoom.picture().ref()] {
                                placeSmallAnchor(anchor, closed, opened, picture);
                            })}}));
}

}  // namespace chapter2::bridge
