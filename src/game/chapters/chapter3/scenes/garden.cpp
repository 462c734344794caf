// The garden behind the mansion's gates: the diary's entry on the mansion, the swing the
// razor cuts down, the fountain the water pump empties, the owl symbol dropped by the angel
// statue, the wrench and the way on into the hall once the entrance is open. Its close-ups
// are fixed zooms of the layout but for the fountain's, whose colour also takes the pump.
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

namespace {

using platform::ObjectRef;
using platform::Table;
using scenekit::number;
using scenekit::taken;
using Channel = platform::Sounds::Channel;

// The name build() gives the swing's endless-looking sway and the one cutGardenSwing looks up
// under "chapter3."; both must use this constant, or the cut would not find the sway to stop it.
constexpr const char* kSway = "garden_swing_up_rotator__retain";
constexpr const char* kFountainZoom = "zoomfountain/zoom_fountain";
constexpr double kFountainX = 900, kFountainY = 640;
// The fall is described by its end and its length: it starts from 753 - 500 = 253 and lands on
// 753. The 292 is where the owl waits before it drops.
constexpr double kOwlInHandY = 292, kOwlOnGroundY = 753, kOwlFall = 500;
constexpr int kOwlOnGroundZ = 110, kPumpStrokes = 3;

// True for exactly 1. A flag can hold another value, as the pump's -1 does, and that counts as not
// done.
bool done(scenekit::Var var) {
    return number(var) == 1;
}

// The razor cuts the swing down: it comes to rest first, then the cut plays.
void cutGardenSwing(ObjectRef container, ObjectRef swing, ObjectRef cut_swing) {
    // Both holders are filled by one step and read by later ones. The channel starts at 0, which
    // the stopping call below takes as no sound playing.
    auto cut = std::make_shared<ObjectRef>();
    auto slicing = std::make_shared<Channel>(0);
    scenekit::Sequence()
        .write(var::garden_swing_cut, 1)
        .then([] {
            removeItemIfNoLongerNeeded("razor");
            ui::hopaUI::hide(false);
        })
        .play([swing] {
            // The sway is removed before the settling swing begins, so that two rotators do not
            // turn the same object. Its own speed is taken over so the swing slows to rest at the
            // pace it was moving; 0.35, the value build() gives, stands in when the sway or its
            // speed is absent.
            if (!swing) return swing;
            double speed = 0.35;
            if (platform::Object* sway =
                    game::platform().tree.find(std::string("chapter3.") + kSway)) {
                speed = sway->get("speed").asNumber(speed);
                sway->destroy();
            }
            // A quarter period of a sine ends at the full amplitude, and the amplitude is minus
            // the present angle. A swing caught at 0.2 is turned by -0.2 and rests at 0, the pose
            // in which the clip takes over.
            return scenekit::animate("Rotator", swing,
                                     Table{{"func", "sine"},
                                           {"periods", 0.25},
                                           {"amplitude", -swing->angle()},
                                           {"speed", speed}});
        })
        .play([container, swing, cut, slicing] {
            scenekit::shown(swing, false);
            scenekit::sound("metal_twist", 0.5);
            scenekit::sound("cutting_slicing", 2.5);
            scenekit::sound("swing_half_dropped", 3.7);
            // The second slicing sound is started by hand because its channel is needed: it is cut
            // off at 6.5 seconds, the moment the swing finally drops. The first one, at 2.5, is
            // left to play out.
            game::platform().scenes.delayedCall(
                5.5, [slicing] { *slicing = game::platform().sounds.play("cutting_slicing"); });
            scenekit::sound("swing_final_dropped", 6.5);
            game::platform().scenes.delayedCall(6.5, [slicing] {
                if (*slicing) game::platform().sounds.stop(*slicing);
            });
            *cut = scenekit::clip({.video = "Garden/razor_cut_swing", .parent = container.get()});
            return *cut;
        })
        .play([cut, cut_swing] {
            // The lying swing fades in first and the clip starts to leave a tenth of a second
            // later, so the garden is not seen without a swing in between.
            scenekit::fadeIn(cut_swing, const_::ANIM_SPEED_VERY_FAST);
            return scenekit::fadeOut(*cut, const_::ANIM_SPEED_VERY_FAST, const_::TENTH_OF_A_SECOND);
        })
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

// The pump set into the fountain; from the fountain's close-up (the flag -1) the close-up
// closes first and the pump comes a second later, the scene held from the build on.
void placeWaterPump(ObjectRef pump, bool from_close_up) {
    // Two ways in share one ending: a click with the pump in the garden runs the last steps alone,
    // while the close-up's way puts the closing and its waits in front of them.
    scenekit::Sequence seq;
    if (from_close_up)
        seq.wait(const_::DELAYED_CALL_SKIP_FRAME)
            .then([] { zoom_scene::close(); })
            .wait(const_::ONE_SECOND);
    // Both flags are needed. setLayers and bindHotspots read garden_place_water_pump, while
    // build() starts this sequence whenever the other flag is -1; unless that one became 1 before
    // the rebuild, the rebuild would start the placing again.
    seq.then([] {
           game::platform().inventory.remove("water_pump");
           scenekit::sound("pump_placed");
       })
        .play([pump] { return scenekit::fadeIn(pump, const_::ANIM_SPEED_FAST); })
        .write(var::garden_fountain_placed_water_pump, 1)
        .write(var::garden_place_water_pump, 1)
        .unlockAndReset();
}

// The handle plays its stroke again until it has moved three times.
void pumpStroke(ObjectRef container, std::shared_ptr<int> strokes) {
    // Each stroke is a fresh clip, and the shared count is what carries over from one to the next.
    scenekit::sound("water_pump_stroke");
    ObjectRef handle =
        scenekit::clip({.video = "Garden/fountain_pump_handle", .parent = container.get()});
    // Without a clip there is no end of playback to go on from, so the strokes stop; the water's
    // step does not depend on them.
    if (!handle) return;
    handle->bind("PlaybackDone",
                 [container, strokes, handle](platform::Object&, const platform::Args&) {
                     // Counted before the comparison: the first two ends give 1 and 2 and lead to
                     // another stroke, the third gives 3 and returns. The last clip is not
                     // destroyed here, so the handle does not vanish while the water still runs.
                     if (++*strokes >= kPumpStrokes) return;
                     // The old clip is destroyed and replaced a frame later, not inside its own
                     // PlaybackDone handler.
                     game::platform().scenes.delayedCall(const_::DELAYED_CALL_SKIP_FRAME,
                                                         [container, strokes, handle] {
                                                             if (handle) handle->destroy();
                                                             pumpStroke(container, strokes);
                                                         });
                 });
}

// The pump's handle moves and the water runs out; the water alone ends the step.
void pumpWaterFromFountain(ObjectRef container, ObjectRef handle) {
    // The strokes run beside the sequence, which waits on the water clip alone. The flag is
    // written after that clip, so a scene left halfway still has its water to pump.
    scenekit::Sequence()
        .then([container, handle] {
            scenekit::shown(handle, false);
            pumpStroke(container, std::make_shared<int>(0));
            scenekit::sound("horse_water_fill");
        })
        .play([container] {
            return scenekit::clip(
                {.video = "Garden/fountain_water_flowing", .parent = container.get(), .speed = 2});
        })
        .write(var::garden_pump_water_from_fountain, 1)
        .unlockAndReset();
}

// The owl symbol, freed by the hand pulled off, falls to the ground, where it can be taken.
void animateOwlSymbolDropping(ObjectRef owl) {
    // The flag is written after the fall, and build() starts this again as long as the hand is off
    // and the flag is not 1, so an interrupted fall is played anew on the next build.
    scenekit::Sequence()
        .wait(const_::ONE_SECOND)
        .play([owl] {
            if (!owl) return owl;
            // The owl is put at its landing height and made invisible first; the mover then
            // carries it from offset 253 over an amplitude of 500, which ends at the same 753.
            owl->setPosition(owl->x(), kOwlOnGroundY);
            owl->setAlpha(0);
            scenekit::fadeIn(owl, const_::ANIM_SPEED_FAST);
            return scenekit::animate("MoverY", owl,
                                     Table{{"periods", 1},
                                           {"offset", kOwlOnGroundY - kOwlFall},
                                           {"amplitude", kOwlFall},
                                           {"speed", 1},
                                           {"acceleration", 1}});
        })
        .then([] { scenekit::sound("silverware_dropped"); })
        .write(var::garden_owl_symbol_dropped, 1)
        .unlockAndReset();
}

}  // namespace

// Runs again after each step that ends in a reset, so what must happen once is guarded: the diary
// entry by a check, the opening comment by sayOnce. The layers are set before the unfinished
// animations are resumed, since setLayers puts an undropped owl back in the statue's hand.
void Garden::build() {
    ui::hopaUI::create();
    // Keeps a rebuild from adding the entry a second time.
    if (!ui::journal::isDiaryEntryUnlocked("maison_tarnwick"))
        ui::journal::addDiaryEntry("maison_tarnwick", false);
    game::platform().scenes.delayedCall(const_::ONE_SECOND,
                                        [] { sayOnce("COMMENT_GARDEN_PLAYER_INITAL_COMMENT_VO"); });
    collectibles::handleCollectibleItem({.image = "garden/collectible_garden",
                                         .position = "1445,313",
                                         .parent = obj("container_collectible_garden").get()});
    setLayers();
    platform::Object* c = container().get();
    // Started on each build, and named so that cutGardenSwing can find it, take its speed and
    // remove it.
    scenekit::animate("Rotator", obj("swing_up"),
                      Table{{"name", kSway},
                            {"func", "sine"},
                            {"periods", -1},
                            {"amplitude", 0.25},
                            {"speed", 0.35}});
    scenekit::dust({.parent = c,
                    .name = "garden_dust_particle__retain",
                    .z_order = static_cast<int>(const_::ZORDER_INFRONT_ALL)});
    // The wrench lies above the way-back strip that the bar lays along the scene's bottom.
    if (ObjectRef wrench = find("ho_wrench"); wrench && !taken(var::garden_ho_wrench_taken)) {
        reparentObject(*wrench, ns().get("root_object").asObject().get());
        wrench->set("z_order", static_cast<int>(const_::ZORDER_INFRONT_ALL));
    }
    // Resumes a drop that is due but not yet recorded: the hand is off, the owl's flag still
    // unset.
    if (!done(var::garden_owl_symbol_dropped) && done(var::garden_statue_hand_ripped_off))
        animateOwlSymbolDropping(find("ho_owl_symbol"));
    // The -1 is a request left by the close-up: the pump was used there, but its placing is played
    // here in the garden.
    if (number(var::garden_fountain_placed_water_pump) == -1)
        placeWaterPump(obj("water_pump"), true);
    bindHotspots();
}

void Garden::setLayers() {
    // Until it has dropped, the owl is held at 292 and takes no clicks, so it cannot be picked
    // from the statue. Once dropped, its place and hit test are left as they stand and it is just
    // raised to 110.
    if (ObjectRef owl = find("ho_owl_symbol")) {
        if (!done(var::garden_owl_symbol_dropped)) {
            owl->setPosition(owl->x(), kOwlInHandY);
            owl->set("hit_test", "disabled");
        } else {
            owl->set("z_order", kOwlOnGroundZ);
        }
    }
    const bool strings_cut = done(var::garden_jack_cut_strings_with_razor);
    const bool box_open = done(var::garden_jack_open_the_box);
    // Exactly one stage is chosen, the strings being tested first: uncut gives 1, cut with the box
    // shut gives 2, cut and open gives 3. Nothing here hides the other two.
    scenekit::shown(obj(!strings_cut ? "jack_in_the_box1"
                        : !box_open  ? "jack_in_the_box2"
                                     : "jack_in_the_box3"),
                    true);
    // The note is on show just between the opening of the box and the reading of it.
    scenekit::shown(obj("jack_paper"), box_open && !done(var::garden_jack_man_note_read));
    const bool cut = done(var::garden_swing_cut);
    // The hanging swing and the fallen one are set from the same flag in opposite senses, so one
    // of them is always the one on show.
    scenekit::shown(obj("swing_up"), !cut);
    scenekit::shown(obj("swing_down"), cut);
    scenekit::shown(obj("garden_swing_amp"), cut);
    scenekit::shown(obj("water_pump"), done(var::garden_place_water_pump));
    scenekit::shown(obj("water"), done(var::garden_pump_water_from_fountain));
    if (done(var::garden_rock_remove_loose_stone)) scenekit::shown(obj("rock"), false);
}

void Garden::bindHotspots() {
    const bool cut = done(var::garden_swing_cut);
    // The objects are looked up now and captured by value, as the click comes later. With the
    // razor the cut is played; with no item in hand the player gets a comment.
    if (!cut) {
        ObjectRef c = container(), swing = obj("swing_up"), down = obj("swing_down");
        on(color::garden_swing,
           genItemAction(
               {{"razor", run([c, swing, down] { cutGardenSwing(c, swing, down); }, "use")},
                {"noitem", genSay("COMMENT_GARDEN_SWING")}}));
    }
    finished(color::garden_rope_swing, taken(var::garden_swing_ho_lasso_rope_taken));

    // The fountain's close-up is made on every build, so that an open one closes once its
    // colour pumps instead.
    const bool pumped = done(var::garden_pump_water_from_fountain);
    const bool placed = done(var::garden_place_water_pump);
    const bool offered = pumped ? !taken(var::garden_fountain_ho_set_of_keys_taken) : !placed;
    SceneActionPtr fountain =
        zoom_scene::genZoomSceneOpen({.image = kFountainZoom, .condition = offered},
                                     zoom("zoomFountain"), kFountainX, kFountainY);
    if (pumped) {
        on(color::garden_fountain, fountain);
    } else if (!placed) {
        ObjectRef pump = obj("water_pump");
        // The pump used here is placed straight away, without the closing steps, since no close-up
        // is in the way; an empty hand opens the close-up.
        on(color::garden_fountain,
           genItemAction({{"water_pump", run([pump] { placeWaterPump(pump, false); }, "use")},
                          {"noitem", fountain}}));
    } else {
        ObjectRef c = container(), handle = obj("water_pump_handle");
        on(color::garden_fountain, run([c, handle] { pumpWaterFromFountain(c, handle); }, "use"));
    }

    finished(color::garden_angel_statue, done(var::garden_statue_hand_ripped_off));
    const bool entrance_open = done(var::garden_entrance_unlocked_door);
    finished(color::garden_entrance, entrance_open);
    // The walk into the hall is bound only once the door is unlocked; before that this method
    // gives the entrance no action.
    if (entrance_open)
        on(color::garden_entrance, walk("MansionHall", "walk_ne", "ui.steps_concrete_to_wood"));
    finished(color::garden_jack_in_the_box, done(var::garden_jack_man_note_read));
    finished(color::garden_rock, taken(var::garden_rock_ho_rhombus_shape_taken));
}

}  // namespace chapter3
