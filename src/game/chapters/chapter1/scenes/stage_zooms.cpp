/*
 * Builds the stage's close-ups from a few persisted numbers that mostly go 0, -1, 1. At 0 a spot
 * is bound to an action that sets -1; a build that finds -1 plays the matching sequence, which
 * writes 1 in its first step and ends in a reset; at 1 the result is simply shown. zoomStates
 * reads the same numbers for the stage's own view, so both views show one placing. The policeman
 * chains two such numbers, the bottle placed and then used, before his note can be taken.
 */
#include "game/chapters/chapter1/scenes/stage_zooms.h"

#include "game/chapters/chapter1/chapter1.h"
#include "game/core/game.h"
#include "game/gameplay/item_pickup_animation.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter1::stage {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::shown;

// The placing of the flowers or the bottle that a close-up plays once its flag is -1.
void placeInZoom(ObjectRef object, const char* sound, const char* item, scenekit::Var var,
                 double scale_speed, bool drop) {
    // The item is removed and 1 written before the animation, so a later build finds the placing
    // done and does not play it a second time. The sequence then waits on the shrink that
    // placeInto returns.
    scenekit::Sequence()
        .then([sound, item, var] {
            platform::Platform& p = game::platform();
            p.sounds.play(sound);
            p.inventory.remove(item);
            scenekit::write(var, 1);
        })
        .play([object, scale_speed, drop] {
            return object ? placeInto(*object, scale_speed, drop) : ObjectRef();
        })
        .unlockAndReset();
}

}  // namespace

// The object must stand at its resting place when this is called, because the fall is worked out
// from its present y.
ObjectRef placeInto(platform::Object& object, double scale_speed, bool drop) {
    object.set("alpha", 0);
    sinFader(object, 255, 3);
    if (drop) {
        // A quarter of a sine period runs from 0 to its peak, so the motion slows to a stop at the
        // end. With y at 300 the offset is 280 and the fall goes from 280 to 280 + 20 = 300; the
        // scale below goes from 1.2 to 1.2 - 0.2 = 1 in the same way.
        Table fall{{1, Value(object.ref())},    {"func", "sine"},  {"periods", 0.25},
                   {"offset", object.y() - 20}, {"amplitude", 20}, {"speed", 0.5}};
        attachMoverY(fall);
    }
    for (auto attach : {attachScalerX, attachScalerY}) {
        Table shrink{{1, Value(object.ref())}, {"func", "sine"},    {"periods", 0.25},
                     {"offset", 1.2},          {"amplitude", -0.2}, {"speed", scale_speed}};
        ObjectRef scaler = attach(shrink);
        // Both scalers have the same speed, so the one attached last can stand for the whole
        // shrink.
        if (attach == attachScalerY) return scaler;
    }
    return {};
}

// Only the look is handled here: the sound, the item and the write of 1 belong to placeInZoom. The
// speeds and the drop match those the close-ups pass, so a change to one needs the same change in
// the other. At 0 the object keeps the alpha it has.
void zoomStates(const std::function<ObjectRef(std::string_view)>& object) {
    const double bottle = number(var::policeman_bottle_placed);
    if (ObjectRef o = object("bottle")) {
        if (bottle == -1) placeInto(*o, 0.5, true);
        if (bottle == 1) o->set("alpha", 255);
    }
    const double flowers = number(var::vase_flowers_placed);
    if (ObjectRef o = object("flowers")) {
        if (flowers == -1) placeInto(*o, 0.3, false);
        if (flowers == 1) o->set("alpha", 255);
    }
}

// --- The vase ---

void vase(scenekit::ZoomBody& zoom) {
    // Read once, so the branches below judge one value even though the sequence started here
    // writes the variable. At -1 and 1 the opening gets no action.
    const double placed = number(var::vase_flowers_placed);
    ObjectRef flowers = zoom.obj("flowers");
    if (placed == -1)
        placeInZoom(flowers, "place_flowers", "flowers", var::vase_flowers_placed, 0.3, false);
    if (placed == 1) flowers->set("alpha", 255);
    if (placed == 0)
        zoom.on(color::vase_opening,
                genItemAction({{"noitem", genSay("COMMENT_S_USE_FLOWERS_ON_VASE")},
                               {"flowers", genSetVarValue(var::vase_flowers_placed, -1)}}));
}

// --- The bar ---

void bar(scenekit::ZoomBody& zoom) {
    // The picture takes no clicks itself, so it cannot catch those meant for the things in the
    // close-up.
    zoom.obj("zoom_bar_amp")->set("hit_test", "disabled");
}

// --- The office door ---

namespace {

void tryTheDoor() {
    platform::Platform& p = game::platform();
    // Quick repeated clicks do not start the rattle over itself; the remark is asked for on each
    // click.
    if (!p.sounds.isPlaying("drawer_locked")) p.sounds.play("drawer_locked");
    ui::say("COMMENT_S_USE_HENRYS_KEY");
}

// The 1 written here is also what Stage::build looks for when it turns the door into the way to
// HenrysOffice.
void unlockTheOffice(ObjectRef picture) {
    scenekit::Sequence()
        .then([] {
            platform::Platform& p = game::platform();
            p.inventory.remove("henrys_office_key");
            p.sounds.play("unlock_office_door");
            scenekit::write(var::unlocked_henrys_office, 1);
        })
        .play([picture] {
            return picture ? scenekit::clip(
                                 {.video = "Stage/office_door_unlock", .parent = picture.get()})
                           : ObjectRef();
        })
        .unlockAndReset();
}

}  // namespace

void officeDoor(scenekit::ZoomBody& zoom) {
    const double unlocked = number(var::unlocked_henrys_office);
    if (unlocked == -1) unlockTheOffice(zoom.picture().ref());
    if (unlocked == 0)
        zoom.on(color::office_door_lock,
                genItemAction(
                    {{"noitem", zoom.run(tryTheDoor)},
                     {"henrys_office_key", genSetVarValue(var::unlocked_henrys_office, -1)}}));
}

// --- The policeman ---

namespace {

// The drink clip is made in the first step and waited on in the second. The shared pointer lets
// both lambdas see the same ref; a plain copy captured here would stay empty.
void pourAndDrink(ObjectRef picture, ObjectRef glass, ObjectRef man) {
    auto drink = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([picture, glass, man, drink] {
            platform::Platform& p = game::platform();
            p.sounds.play("fill_drink");
            scenekit::write(var::policeman_bottle_used, 1);
            // The bottle already counts as used by now, so the story goes on even without a
            // picture to play the clips in.
            if (!picture) return;
            scenekit::clip({.video = "Stage/policeman_bottle_pour", .parent = picture.get()});
            *drink = scenekit::clip({.video = "Stage/policeman_drink", .parent = picture.get()});
            shown(*drink, false);
            scenekit::fadeOut(glass, 4, 2.2);
            scenekit::fadeOut(man, 4, 2.2);
            if (*drink) sinFader(**drink, 255, 4, 2);
            delayedSound("drinking_alcohol", {6.5});
        })
        .play([drink] { return *drink; })
        .unlockAndReset();
}

// A click on the note before the drink wakes him, and nothing changes.
void tryToPickUpCode(ObjectRef picture, ObjectRef man) {
    auto awake = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .play([picture, man, awake] {
            game::platform().sounds.play("policeman_hiccup");
            // The still man makes room for the clip and is shown again after it. No variable is
            // written, so the sequence ends with a plain unlock and needs no reset.
            shown(man, false);
            if (picture)
                *awake = scenekit::clip({.video = "Stage/policeman_awake",
                                         .parent = picture.get(),
                                         .z_order = 50,
                                         .speed = 1.2});
            return *awake;
        })
        .then([man, awake] {
            shown(man, true);
            shown(*awake, false);
            ui::say("COMMENT_S_POLICEMAN_NOT_YET");
        })
        .unlock();
}

// The lock keeps a second click out, as the note's handler ignores clicks while scenes are locked.
// The pickup animation's callback releases it; without a note there is no callback, so it is
// released at once. The variable is already 1 when the reset rebuilds the close-up, which then
// hides the note.
void pickUpCode(ObjectRef code) {
    platform::Platform& p = game::platform();
    p.scenes.lock();
    scenekit::write(var::policeman_code_taken, 1);
    p.sounds.play("code_pickup");
    if (code)
        itemPickupAnimation::collectDiaryEntryItem(*code, "policeman_code_note",
                                                   [] { game::platform().scenes.unlock(); });
    else
        p.scenes.unlock();
    p.scenes.reset();
}

}  // namespace

ObjectRef zoomCodeObject() {
    // The container is shared by whichever close-up is open, so the name is checked first;
    // otherwise a child called "code" in another one could be returned.
    if (zoom_scene::state().ACTIVE_ZOOM_SCENE != "zoompoliceman/zoom_policeman") return {};
    platform::Object* under = zoom_scene::state().zoomContainer.get();
    platform::Object* code = under ? getChildObjectByNameRecursive(under, "code") : nullptr;
    return code ? code->ref() : ObjectRef();
}

void policeman(scenekit::ZoomBody& zoom) {
    sayOnce("COMMENT_S_POLICEMAN_DRUNK_AF_VO", "comment_s_policeman_drunk_af_vo");
    const double placed = number(var::policeman_bottle_placed);
    const double used = number(var::policeman_bottle_used);
    ObjectRef picture = zoom.picture().ref(), man = zoom.obj("policeman"),
              glass = zoom.obj("glass_empty"), code = zoom.obj("code");
    if (placed == -1)
        placeInZoom(zoom.obj("bottle_start"), "place_bottle", "bottle",
                    var::policeman_bottle_placed, 0.5, true);
    if (placed == 1 && used == 0) zoom.obj("bottle_start")->set("alpha", 255);
    // Pouring needs the bottle on the table, so -1 in `used` counts only while `placed` is 1.
    if (used == -1 && placed == 1) pourAndDrink(picture, glass, man);
    if (used == 1) {
        zoom.obj("bottle_start")->set("alpha", 0);
        zoom.obj("bottle_end")->set("alpha", 255);
    }
    if (number(var::policeman_code_taken) == 1) code->set("visible", false);

    const char* not_drunk =
        used == 1 ? "COMMENT_S_POLICEMAN_DRUNK_ENOUGH" : "COMMENT_S_POLICEMAN_NOT_DRUNK_ENOUGH";
    // The bottle used on the man sets the same variable as the bottle used on the table, so both
    // lead to one placing. Once placed it has left the inventory.
    zoom.on(color::policeman_himself,
            genItemAction({{"noitem", genSay(not_drunk)},
                           {"bottle", genSetVarValue(var::policeman_bottle_placed, -1)}},
                          "info"));
    if (placed == 0)
        zoom.on(color::policeman_table,
                genItemAction({{"noitem", genSay("COMMENT_S_POLICEMAN_USE_BOTTLE")},
                               {"bottle", genSetVarValue(var::policeman_bottle_placed, -1)}}));
    else if (placed == 1 && used == 0)
        zoom.on(color::policeman_table, genSetVarValue(var::policeman_bottle_used, -1));

    code->bind("Click", [picture, man, code](platform::Object&, const platform::Args&) {
        if (game::platform().scenes.isLocked()) return;
        // Read again at the click, since the values taken during the build may be out of date by
        // then.
        const double drunk = number(var::policeman_bottle_used);
        if (drunk == 0)
            tryToPickUpCode(picture, man);
        else if (number(var::policeman_code_taken) == 0)
            pickUpCode(code);
    });
}

}  // namespace chapter1::stage
