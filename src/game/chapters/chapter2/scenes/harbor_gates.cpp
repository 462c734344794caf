// The gates close-up: the note on the gates (the office's diary entry), the chains the
// chain cutters cut, the mechanism that lacks its lock element (shaking it brings the cat)
// and, once the element is in, the walk into the gates' ring rotators.
#include <memory>

#include "game/chapters/chapter2/scenes/harbor.h"
#include "game/core/game.h"
#include "game/gameplay/journal_diary.h"
#include "game/scenekit/kit.h"
#include "platform/animator.h"

namespace chapter2::harbor {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using Words = scenekit::SceneWords;

void play(const char* sound) {
    game::platform().sounds.play(sound);
}

bool moving(const ObjectRef& object) {
    return object && platform::isAnimating(*object);
}

// A sine rock about the object's angle: `periods` swings of `amplitude`, damped.
void rock(const ObjectRef& object, double periods, double amplitude, double multiplier) {
    if (!object) return;
    Table params{{"func", "sine"},         {"periods", periods}, {"offset", 0},
                 {"amplitude", amplitude}, {"speed", 4},         {"multiplier", multiplier}};
    params.set(1, Value(object));
    attachRotator(params);
}

ObjectRef clipUnder(const ObjectRef& parent, const char* video, double alpha = 255) {
    if (!parent) return {};
    return scenekit::clip({.video = video,
                           .parent = parent.get(),
                           .z_order = 100,
                           .pause_below_alpha = 1,
                           .alpha = alpha});
}

// The note comes down and goes into the diary; the click that starts it has locked the
// scene already.
void takeDownNote(ObjectRef note, ObjectRef mask) {
    scenekit::Sequence()
        .write(var::hzg_elephant_note_removed, 1)
        .then([note, mask] {
            play("paper_page");
            ui::say("COMMENT_PLAYER_ZOOM_GATES");
            scenekit::fadeOut(mask, 2);
        })
        .play([note] { return scenekit::fadeOut(note, 2); })
        .then([] { ui::journal::addDiaryEntry("harbor_office", false); })
        .wait(0.5)
        .unlockAndReset();
}

void shakeChains(ObjectRef chains) {
    if (moving(chains)) return;
    play("shake_chain");
    rock(chains, 2, 0.35, -0.5);
}

// The cutters go from the inventory at the first step and the chains' step is written when
// the cut has played: one sequence, so no save lies between the two.
void cutChains(ObjectRef hardpoint, ObjectRef chains) {
    auto cut = std::make_shared<ObjectRef>(), fall = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([=] {
            game::platform().inventory.remove("chain_cutters");
            delayedSound("chain_cutters", {1.4});
            *cut = clipUnder(hardpoint, "Harbor/zoomGates/chain_cut", 0);
            *fall = clipUnder(hardpoint, "Harbor/zoomGates/chain_fall", 0);  // held till shown
            scenekit::fadeIn(*cut, 2);
            scenekit::fadeOut(chains, 4, 0.5);  // once the cut video is in
        })
        .play([cut] { return *cut; })
        .then([=] {
            if (*fall) (*fall)->setAlpha(255);
            if (*cut) (*cut)->setAlpha(0);
        })
        .write(var::hzg_chains_cut, 1)
        .play([fall] { return *fall; })
        .play([fall] { return scenekit::fadeOut(*fall, 2); })
        .unlockAndReset();
}

// The mechanism wobbles; the first time, the noise wakes the cat, whose arrival the
// harbour's rebuild two seconds later plays.
void shakeMechanism(ObjectRef left, ObjectRef right) {
    if (moving(left) || moving(right)) return;
    play("shake_mechanism");
    rock(left, 1, 1, -1);
    rock(right, 1, -1, -1);
    if (number(var::harbor_cat_arrived) != 0) return;
    scenekit::Sequence().write(var::harbor_cat_arrived, -1).wait(2).unlockAndReset();
}

void insertLockElement(ObjectRef hardpoint, ObjectRef mechanism) {
    scenekit::Sequence()
        .then([] {
            delayedSound("metallic_open", {0.8});
            delayedSound("metal_rotation", {1.2});
            delayedSound("metal_squeak", {1.7});
        })
        .write(var::harbor_minigame_piece_inserted, 1)
        .then([] { game::platform().inventory.remove("gates_lock_element"); })
        .play([hardpoint, mechanism] {
            ObjectRef unlock = clipUnder(hardpoint, "Harbor/zoomGates/gates_unlock", 0);
            scenekit::fadeIn(unlock, 3);
            scenekit::fadeOut(mechanism, 2, 0.5);
            return unlock;
        })
        .unlockAndReset();
}

SceneActionPtr chainedGates(scenekit::ZoomBody& zoom) {
    const ObjectRef chains = zoom.obj("chains");
    return genItemAction(
        {{"noitem", Words::run(
                        [chains] {
                            shakeChains(chains);
                            ui::say("LOOK_GATES_CHAINED");
                        },
                        "look")},
         {"wire_cutters", Words::say("USE_WIRE_CUTTERS_WRONGITEM")},
         {"chain_cutters", Words::run([hardpoint = zoom.obj("video_chain_cutters_hardpoint"),
                                       chains] { cutChains(hardpoint, chains); },
                                      "use")}});
}

SceneActionPtr mechanismWithoutPiece(scenekit::ZoomBody& zoom) {
    return genItemAction(
        {{"noitem",
          Words::run(
              [left = zoom.obj("mechanism_left_2"), right = zoom.obj("mechanism_right_2")] {
                  ui::say("LOOK_HARBOR_GATES_MISSING_PIECE");
                  shakeMechanism(left, right);
              },
              "look")},
         {"gates_lock_element", Words::run(
                                    [hardpoint = zoom.obj("gates_lock_element_hardpoint"),
                                     mechanism = zoom.obj("mechanism_container")] {
                                        insertLockElement(hardpoint, mechanism);
                                    },
                                    "use")}});
}

}  // namespace

void zoomGates(scenekit::ZoomBody& zoom) {
    pauseMainSceneVideos();
    const bool note_removed = number(var::hzg_elephant_note_removed) == 1;
    const bool chains_cut = number(var::hzg_chains_cut) == 1;
    const bool inserted = number(var::harbor_minigame_piece_inserted) == 1;
    if (chains_cut) zoom.show("chains", false);
    if (inserted) {
        zoom.show("mechanism_unlock_video_last_frame", true);
        zoom.show("mechanism_container", false);
    }
    const ObjectRef note = zoom.obj("elephant_note"), mask = zoom.obj("elephant_note_fixmask");
    if (note_removed) {
        scenekit::shown(note, false);
        scenekit::shown(mask, false);
    }

    if (!note_removed)
        zoom.on(color::hzg_gates, Words::run(
                                      [note, mask] {
                                          game::platform().scenes.lock();
                                          takeDownNote(note, mask);
                                      },
                                      "use"));
    else if (!chains_cut)
        zoom.on(color::hzg_gates, chainedGates(zoom));
    else if (!inserted)
        zoom.on(color::hzg_gates, mechanismWithoutPiece(zoom));
    else if (number(var::harbor_minigame_solved) == 0)
        zoom.on(color::hzg_gates, zoom.walk("HarborMinigame", "", ""));
    else
        zoom.on(color::hzg_gates, nullptr);
}

}  // namespace chapter2::harbor
