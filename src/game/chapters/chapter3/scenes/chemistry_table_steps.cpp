// The brew, one step a click in the recipe's order: the three substances spooned into the
// mortar, ground, the two liquids poured on them, the mix poured into the heating pot, the
// burner's door opened and lit, and the valve that fills the poison bottle. Each step
// writes its step as it starts (the firing once the pot has drawn the liquid in, some six
// seconds on) and ends in a rebuild, which alone sets the layers.
#include <memory>
#include <string>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/chemistry_table.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"
#include "platform/animator.h"

namespace chapter3::chemistry_table {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

// Seconds into the yellow clip at which addSubstance moves it to the foreground hardpoint.
constexpr double kYellowToForeground = const_::TWO_SECONDS;
// The shift of the blue bottle that addSubstance eases in while the yellow clip plays: 75 to the
// left and 20 down, since y grows downwards here (the dish rises by a negative y).
constexpr double kBlueAsideX = -75, kBlueAsideY = 20;
// Offsets from wherever the dish stands, not absolute places. pourIntoHeatingPot adds them on the
// way up and subtracts the same values on the way back, so changing one here keeps both moves in
// step.
constexpr double kDishRiseX = -70, kDishRiseY = -700, kDishTilt = -70;
// Alpha targets for liquid_left, not heights: bottle X brings the liquid to 155, still partly
// see-through, and bottle Y raises it to 255.
constexpr double kLiquidLevel1 = 155, kLiquidLevel2 = 255;

// A sine animator of the kind on the object; returned for a sequence to wait on.
ObjectRef swing(ObjectRef (*kind)(Table&), const ObjectRef& object, double periods,
                double amplitude, double speed, double delay = 0, double multiplier = 0) {
    // Callers pass what obj() gave them without a check; an absent object gets no animator and the
    // caller receives an empty reference.
    if (!object) return {};
    // The object travels under the positional key 1, the settings under their names. With a sine,
    // the number of periods decides where the object ends: whole periods, or a half, bring it back
    // to its start, while a quarter would leave it at the full amplitude.
    Table params{{1, Value(object)},       {"func", "sine"}, {"periods", periods},
                 {"amplitude", amplitude}, {"speed", speed}, {"delay", delay}};
    // The key is left out at 0, so the animator then runs on its own default instead of on an
    // explicit zero.
    if (multiplier != 0) params.set("multiplier", multiplier);
    return kind(params);
}

// The mix's surface wobbling a little as a liquid pours into it.
void wobble(const ObjectRef& liquid, double delay) {
    // Both axes get the same two whole periods, speed and delay, so the surface swells and shrinks
    // evenly by 0.02 of scale and ends at the size it started with. The delay lets a caller line
    // the wobble up with the moment its clip starts to pour.
    swing(attachScalerX, liquid, 2, 0.02, const_::ANIM_SPEED_SLOW, delay);
    swing(attachScalerY, liquid, 2, 0.02, const_::ANIM_SPEED_SLOW, delay);
}

// Runs beside the sequence that calls it: the sequence does not wait for it, so the function has
// to check that the objects it captured are still there.
void later(double seconds, std::function<void()> fn) {
    game::platform().scenes.delayedCall(seconds, std::move(fn));
}

}  // namespace

// The three substances share one routine; the colour picks the layers, clip, hardpoint and step by
// name. Blue, for example, hides blue_element_bottle, blue_element and spoon, and plays its clip
// at video_blue_bottle_hardpoint. Yellow alone also pushes the blue bottle aside and changes the
// clip's parent midway.
void addSubstance(const Lookup& obj, Substance substance) {
    // The enum's value is the index here, in kVideos and in kSteps, so all three must keep the
    // order red, blue, yellow of Substance; a new substance needs an entry in each.
    static constexpr const char* kColours[] = {"red", "blue", "yellow"};
    static constexpr const char* kVideos[] = {"TrophyRoom/TrophyRoomChemistryTable/red_bottle",
                                              "TrophyRoom/TrophyRoomChemistryTable/blue_bottle",
                                              "TrophyRoom/TrophyRoomChemistryTable/yellow_bottle"};
    const std::string colour = kColours[static_cast<int>(substance)];
    const std::string clip = kVideos[static_cast<int>(substance)];
    const scenekit::StepOf<chem::Machine> kSteps[] = {
        chem::red_substance_placed, chem::blue_substance_placed, chem::yellow_substance_placed};
    const auto next = kSteps[static_cast<int>(substance)];
    // The clip does not exist until the first step runs, after the later lambdas have been built.
    // They share this holder and read it when their turn comes; capturing a plain reference by
    // value would give them an empty one.
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .write(state::chemTable, next)
        .then([obj, colour, clip, substance, next, video] {
            // The delays are seconds counted from the start of the clip and follow what it shows,
            // so a clip of another length or pace needs them set again.
            scenekit::sound("metal_lid_closed");
            if (substance == Substance::yellow) scenekit::sound("bottle_moved");
            scenekit::sound("glass_short", 2.4);
            scenekit::sound("spoon_in_cereal", 2.7);
            scenekit::sound("metal_lid_closed", 4.9);
            scenekit::sound("grains_dropped_to_plastic", 5.6);
            // The clip shows its own bottle, substance and spoon, so the still layers are hidden
            // to avoid doubles. Nothing here brings them back; that is left to the rebuild at the
            // end.
            for (const std::string& layer :
                 {colour + "_element_bottle", colour + "_element", std::string("spoon")})
                scenekit::shown(obj(layer), false);
            *video = scenekit::clip(
                {.video = clip, .parent = obj("video_" + colour + "_bottle_hardpoint").get()});
            // Needs the new step to be stored already: updateScribbles reads the table's current
            // number to decide which notes are due, and uses the name passed here just to choose
            // the one that fades in.
            updateScribbles(obj, next.step);
            if (substance != Substance::yellow) return;
            const ObjectRef blue = obj("blue_element_bottle");
            scenekit::easeBy("MoverX", blue, kBlueAsideX, const_::ANIM_SPEED_VERY_SLOW);
            scenekit::easeBy("MoverY", blue, kBlueAsideY, const_::ANIM_SPEED_VERY_SLOW);
            // Half a period tilts the bottle up to 10 and back, so it rocks once while it slides
            // and ends upright at its old angle.
            swing(attachRotator, blue, 0.5, 10, const_::ANIM_SPEED_SLOW);
            const ObjectRef front = obj("video_yellow_bottle_foreground_hardpoint");
            // After two seconds the clip is hung under the foreground hardpoint, which changes
            // what it is drawn in front of without restarting it. Both objects are tested because
            // the call comes late and outside the sequence.
            later(kYellowToForeground, [video, front] {
                if (*video && front) reparentObject(**video, front.get());
            });
        })
        .play([video] { return *video; })
        .unlockAndReset();
}

// The still pestle and the clip of it are crossfaded, and a second later the whole elements give
// way to the crushed ones beneath the moving pestle. The sequence waits on the clip alone, so the
// fades have to fit within its length.
void grind(const Lookup& obj) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .write(state::chemTable, chem::substances_ground)
        .then([obj, video] {
            // One sound for each stroke seen in the clip, in seconds from its start.
            delayedSound("pestle", {1.1, 1.6, 2.1, 2.6, 3, 3.2});
            *video = scenekit::clip({.video = "TrophyRoom/TrophyRoomChemistryTable/pestle",
                                     .parent = obj("video_pestle_hardpoint").get(),
                                     .alpha = 0});
            // The clip was made at alpha 0 for this fade; it comes in at the same speed as the
            // still pestle goes out below, so neither pops.
            scenekit::fadeIn(*video, const_::ANIM_SPEED_FAST);
            scenekit::fadeIn(obj("crushed_elements"), const_::ANIM_SPEED_VERY_SLOW, 1);
            scenekit::fadeOut(obj("dish_elements"), const_::ANIM_SPEED_VERY_SLOW, 1);
            scenekit::fadeOut(obj("pestle"), const_::ANIM_SPEED_FAST);
            updateScribbles(obj, chem::substances_ground.step);
        })
        .play([video] { return *video; })
        .unlockAndReset();
}

// The powders dissolve as the liquid comes in: both fades start at 2.5 seconds, shortly after the
// pouring sound at 2.2, and the wobble begins just before them at 2.1.
void pourBottleX(const Lookup& obj) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .write(state::chemTable, chem::bottle_x_poured)
        .then([obj, video] {
            scenekit::shown(obj("bottle_x"), false);
            *video = scenekit::clip({.video = "TrophyRoom/TrophyRoomChemistryTable/bottle_x",
                                     .parent = obj("video_bottle_xy_hardpoint").get()});
            scenekit::sound("pour_petroleum", 2.2);
            scenekit::sound("bottle_placed", 5.5);
            const ObjectRef liquid = obj("liquid_left");
            // Stops at 155 so that pourBottleY still has a stronger level to raise the same layer
            // to.
            scenekit::fadeTo(liquid, kLiquidLevel1, const_::ANIM_SPEED_SLOW, 2.5);
            wobble(liquid, 2.1);
            for (const char* substance : {"red_element", "blue_element", "yellow_element"})
                scenekit::fadeOut(obj(substance), const_::ANIM_SPEED_SLOW, 2.5);
            updateScribbles(obj, chem::bottle_x_poured.step);
        })
        .play([video] { return *video; })
        .unlockAndReset();
}

// Bottle Y stirs the mix as it pours: the stored step goes on to mix_stirred.
void pourBottleY(const Lookup& obj) {
    // The crushed elements sink into the liquid here: their layer fades from the second second
    // while the liquid rises from 155 to 255.
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .write(state::chemTable, chem::mix_stirred)
        .then([obj, video] {
            scenekit::shown(obj("bottle_y"), false);
            *video = scenekit::clip({.video = "TrophyRoom/TrophyRoomChemistryTable/bottle_y",
                                     .parent = obj("video_bottle_xy_hardpoint").get()});
            scenekit::sound("pour_soup", 2.2);
            scenekit::sound("bottle_placed", 4.35);
            const ObjectRef crushed = obj("crushed_elements");
            scenekit::fadeOut(crushed, const_::ANIM_SPEED_SLOW, 2);
            // Half a period of 0.05 makes the powder swell once and settle back to its own size
            // while it fades out.
            swing(attachScalerX, crushed, 0.5, 0.05, const_::ANIM_SPEED_SLOW, 2);
            swing(attachScalerY, crushed, 0.5, 0.05, const_::ANIM_SPEED_SLOW, 2);
            const ObjectRef liquid = obj("liquid_left");
            scenekit::fadeTo(liquid, kLiquidLevel2, const_::ANIM_SPEED_SLOW, 2.5);
            wobble(liquid, 2.5);
            // The name passed is that of bottle_y_poured although the stored step is mix_stirred.
            // That works because updateScribbles compares numbers to find the notes that are due
            // and compares names just for the fade, so the two need not match.
            updateScribbles(obj, chem::bottle_y_poured.step);
        })
        .play([video] { return *video; })
        .unlockAndReset();
}

// The dish rises over the pot, tips the mix in and goes back.
void pourIntoHeatingPot(const Lookup& obj) {
    // The same dish is used by every move below, and each target is computed from where it stands
    // when that step starts. The moves must therefore follow one another: reading x, y or angle
    // while an earlier move still runs would make the return miss the starting place.
    const ObjectRef dish = obj("dish");
    scenekit::Sequence()
        .write(state::chemTable, chem::mixture_in_heating_pot)
        .then([obj, dish] {
            ui::dismissSay();
            scenekit::fadeOut(obj("pestle"), const_::ANIM_SPEED_VERY_FAST);
            sinMoveX2(*dish, dish->x() + kDishRiseX, 1);
            sinMoveY2(*dish, dish->y() + kDishRiseY, 1);
        })
        .play([dish] { return dish; })
        .then([dish] {
            // The pouring sounds are delayed by half a second and a second so that they come once
            // the dish has begun to tilt.
            scenekit::sound("pour_soup", 0.5);
            scenekit::sound("pour_petroleum", 1);
            sinRotate2(*dish, dish->angle() + kDishTilt, 1);
        })
        .wait(const_::HALF_SECOND)
        .then([obj] {
            scenekit::fadeOut(obj("liquid_left"), const_::ANIM_SPEED_FAST);
            scenekit::fadeIn(obj("liquid_pour"), const_::ANIM_SPEED_FAST);
            const ObjectRef pot = obj("container_liquid_heating_pot");
            // The pot's liquid starts at half size and grows to full while it fades in, which
            // reads as the pot filling. The next step waits on this layer, so the stream does not
            // stop before the pot is full.
            pot->set("scale_x", 0.5);
            pot->set("scale_y", 0.5);
            scenekit::fadeIn(pot, const_::ANIM_SPEED_VERY_SLOW);
            sinScaleX(*pot, 1, const_::ANIM_SPEED_VERY_SLOW);
            sinScaleY(*pot, 1, const_::ANIM_SPEED_VERY_SLOW);
        })
        .play([obj] { return obj("container_liquid_heating_pot"); })
        .play([obj] { return scenekit::fadeOut(obj("liquid_pour"), const_::ANIM_SPEED_FAST); })
        .then([dish] {
            // Subtracting the negative offsets undoes the rise. A dish that started at x 500 went
            // to 430 and is now sent to 430 + 70 = 500; y and the angle return in the same way.
            sinMoveX2(*dish, dish->x() - kDishRiseX, 1);
            sinMoveY2(*dish, dish->y() - kDishRiseY, 1);
            sinRotate2(*dish, dish->angle() - kDishTilt, 1);
        })
        .play([dish] { return dish; })
        .unlockAndReset();
}

namespace {
// The burner's door swung open (or, backwards, shut): the one leaf narrows away as the
// other widens in.
void swingBurnerDoor(const Lookup& obj, bool open) {
    // Each leaf keeps its own speed in both directions: the closed one moves at VERY_FAST and the
    // opened one at FAST, whichever of them is leaving. That is why the two choices below are
    // mirrored.
    const ObjectRef going = obj(open ? "burner_door_closed" : "burner_door_opened");
    const ObjectRef coming = obj(open ? "burner_door_opened" : "burner_door_closed");
    scenekit::fadeOut(going, open ? const_::ANIM_SPEED_VERY_FAST : const_::ANIM_SPEED_FAST);
    sinScaleX(*going, 0, open ? const_::ANIM_SPEED_VERY_FAST : const_::ANIM_SPEED_FAST);
    // The width must be 0 before the leaf fades in, or it would show at full width for a moment
    // before widening.
    coming->set("scale_x", 0);
    scenekit::fadeIn(coming, open ? const_::ANIM_SPEED_FAST : const_::ANIM_SPEED_VERY_FAST);
    sinScaleX(*coming, 1, open ? const_::ANIM_SPEED_FAST : const_::ANIM_SPEED_VERY_FAST);
}
}  // namespace

// Waits on the opened leaf, the one coming in, so the scene is not rebuilt while the door is still
// swinging.
void openBurnerDoor(const Lookup& obj) {
    scenekit::Sequence()
        .write(state::chemTable, chem::heating_pot_opened)
        .then([obj] {
            scenekit::sound("squeaky_open");
            swingBurnerDoor(obj, true);
        })
        .play([obj] { return obj("burner_door_opened"); })
        .unlockAndReset();
}

// The match lights the burner, the door shuts, and the pot draws the liquid in as steam;
// only then is the step written, so a rebuild before that finds the burner unlit.
void fire(const Lookup& obj) {
    // The steam is a loop with no end of its own. It is kept here so that the step some six
    // seconds later can fade out the same object.
    auto steam = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([obj, steam] {
            // The interface stays hidden through the whole firing and comes back after the waits
            // of 4, 2 and 7 seconds, about 13 in all.
            ui::hopaUI::hide(false);
            scenekit::sound("matchbox_slide_open", 0.1);
            scenekit::sound("matches_fire_immediate", 2.4);
            ObjectRef match =
                scenekit::clip({.video = "TrophyRoom/TrophyRoomChemistryTable/matches",
                                .parent = obj("video_matches_hardpoint").get()});
            if (match)
                match->bind("PlaybackDone", [match](platform::Object&, const platform::Args&) {
                    // The sequence does not wait on the match, so the clip removes itself when its
                    // playback is done.
                    if (match) match->destroy();
                });
            *steam = scenekit::loop({.video = "TrophyRoom/TrophyRoomChemistryTable/steam_pot",
                                     .parent = obj("video_steam_pot_hardpoint").get(),
                                     .alpha = 0,
                                     .blend_mode = "add"});
            scenekit::shown(obj("matches"), false);
            // The burner's glow and the steam start at 3 seconds, after the match is struck at
            // 2.4.
            scenekit::fadeIn(obj("add_burner"), const_::ANIM_SPEED_VERY_SLOW, 3);
            scenekit::fadeIn(*steam, const_::ANIM_SPEED_EVEN_SLOWER, 3);
        })
        .wait(const_::FOUR_SECONDS)
        .then([obj] {
            scenekit::sound("metal_lid_closed");
            swingBurnerDoor(obj, false);
        })
        .wait(const_::TWO_SECONDS)
        .then([obj, steam] {
            scenekit::sound("cauldron_bubbles", 1.1);
            ObjectRef sucked =
                scenekit::clip({.video = "TrophyRoom/TrophyRoomChemistryTable/steam_sucked_in",
                                .parent = obj("video_steam_pot_hardpoint").get(),
                                .alpha = 0,
                                .blend_mode = "add"});
            scenekit::fadeIn(sucked, const_::ANIM_SPEED_VERY_SLOW);
            // Begins five seconds in, so that the fade falls within the seven-second wait that
            // precedes the rebuild.
            scenekit::fadeOut(sucked, const_::ANIM_SPEED_VERY_SLOW, const_::FIVE_SECONDS);
            scenekit::fadeOut(*steam, const_::ANIM_SPEED_EVEN_SLOWER);
            scenekit::fadeOut(obj("container_liquid_heating_pot"), const_::ANIM_SPEED_EVEN_SLOWER);
        })
        .write(state::chemTable, chem::small_bottle_placed)
        .then([obj] { updateScribbles(obj, chem::heating_pot_fired.step); })
        .wait(const_::SEVEN_SECONDS)
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

void openValve(const Lookup& obj) {
    // Two clips run at once, the valve's and the poison's. Only the poison's is kept, because the
    // sequence waits for that one to end.
    auto poison = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .write(state::chemTable, chem::done)
        .then([obj, poison] {
            scenekit::sound("fw_mzv_valves");
            scenekit::sound("pour_petroleum", 0.1);
            delayedSound("pour_soup", {1.3, 2, 3, 3.5});
            // The recipe has no further use once the last step is stored; it fades after two
            // seconds, while the liquid is running.
            scenekit::fadeOut(obj("recipe"), const_::ANIM_SPEED_NORMAL, const_::TWO_SECONDS);
            scenekit::shown(obj("valve"), false);
            scenekit::clip({.video = "TrophyRoom/TrophyRoomChemistryTable/valve",
                            .parent = obj("video_valve_hardpoint").get()});
            *poison =
                scenekit::clip({.video = "TrophyRoom/TrophyRoomChemistryTable/poisonous_water",
                                .parent = obj("video_poison_hardpoint").get()});
            const ObjectRef ripple = obj("liquid_right");
            // Three whole periods on both axes and on the angle shake the liquid and leave its
            // size and angle as they were.
            swing(attachScalerX, ripple, 3, 0.03, const_::ANIM_SPEED_NORMAL);
            swing(attachScalerY, ripple, 3, 0.03, const_::ANIM_SPEED_NORMAL);
            swing(attachRotator, ripple, 3, 2, const_::ANIM_SPEED_NORMAL);
        })
        .play([poison] { return *poison; })
        .unlockAndReset();
}

void outOfTurn(const std::string& comment, ObjectRef shaken, double amplitude) {
    // Tested before anything is said, so repeated clicks neither stack a second swing on the first
    // nor repeat the comment.
    if (shaken && platform::isAnimating(*shaken)) return;
    // With nothing to swing there is nothing to wait for, so the comment is given without locking
    // the scene.
    if (!shaken) {
        ui::say(comment);
        return;
    }
    // Ends in a plain unlock, not a rebuild, because no step was written and two whole periods
    // bring the object back to its own angle.
    scenekit::Sequence()
        .then([comment] { ui::say(comment); })
        .play(
            [shaken, amplitude] { return swing(attachRotator, shaken, 2, amplitude, 6, 0, -0.5); })
        .unlock();
}

}  // namespace chapter3::chemistry_table
