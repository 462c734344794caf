// The parked car's close-up: the compartment forced with the pocket knife, opened, and its
// three finds, the gloves last.
#include <array>

#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes/street_end_parts.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace prologue::street_end {

using Words = scenekit::SceneWords;
using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::Sequence;

namespace {

// Names of objects in the layout. zoomCarInside looks each one up and tests it, since a find may
// not be there.
constexpr std::array<const char*, 3> kFinds = {"ho_fine_leather_gloves", "ho_small_key",
                                               "ho_police_badge"};

void openCompartmentWithKnife(const ObjectRef& picture) {
    // The step is written before the clip, unlike in openCompartment: a rebuild during the clip
    // finds the compartment already forced. The knife is not removed from the inventory, and the
    // baker and the homeless man have answers for it.
    Sequence()
        .write(state::zoom_car, step::zoom_car::open_compartment)
        .play([picture] {
            game::platform().sounds.play("open_ompartment_with_knife");
            return scenekit::clip({.video = "StreetEnd/open_compartment_with_knife",
                                   .parent = picture.get(),
                                   .z_order = 10,
                                   .pause_below_alpha = 1});
        })
        .unlockAndReset();
}

// A stand-in of a find, still hidden in its layout, that swings out with the door;
// `swing` for the gloves and the badge, which lie further in.
void swingOut(const ObjectRef& picture, const platform::Object& find, int z_order, bool swing) {
    // The gloves and the badge start 20 to the left, and a quarter of a sine wave of amplitude 20
    // brings them back: a find at x 300 starts at 280 and ends at 300, where the real one appears
    // after the rebuild.
    Table params{{"parent", Value(picture)},
                 {"image", find.text("image")},
                 {"x", find.x() - (swing ? 20 : 0)},
                 {"y", find.y()},
                 {"w", find.w()},
                 {"h", find.h()},
                 {"hit_test", "disabled"},
                 {"z_order", z_order}};
    ObjectRef copy = ImageBox(params);
    if (!swing || !copy) return;
    // With the pivot on the left edge the width grows to the right. The scale runs from 0.8 to 0.8
    // + 0.2 = 1 over the same quarter wave as the move, so both end together at full size.
    copy->set("pivot_x", 0);
    copy->setScale(0.8, copy->scaleY());
    Table move{
        {1, Value(copy)}, {"func", "sine"}, {"periods", 0.25}, {"amplitude", 20}, {"speed", 1}};
    attachMoverX(move);
    Table scale{{1, Value(copy)}, {"func", "sine"},   {"periods", 0.25},
                {"offset", 0.8},  {"amplitude", 0.2}, {"speed", 1}};
    attachScalerX(scale);
}

// The three finds may be empty and are tested before use; the picture and the two doors are used
// untested and must exist.
struct Compartment {
    ObjectRef picture, gloves, key, badge, closed, opened;
};

void openCompartment(const Compartment& c) {
    Sequence()
        .play([c] {
            game::platform().sounds.play("open_ompartment");
            if (c.key) swingOut(c.picture, *c.key, 1, false);
            if (c.gloves) swingOut(c.picture, *c.gloves, 2, true);
            if (c.badge) swingOut(c.picture, *c.badge, 3, true);
            c.closed->set("z_order", 4);
            sinFader(*c.closed, 0, 3);
            c.opened->set("z_order", 1);
            return sinFader(*c.opened, 255, 3);
        })
        .write(state::zoom_car, step::zoom_car::take_items)
        .unlockAndReset();
}

}  // namespace

void zoomCarInside(scenekit::ZoomBody& zoom) {
    const int car = state::zoom_car.number();
    // Compared by number, so a step added before `open_compartment` also counts as closed. The
    // finds are hidden along with the open door, or they would show through the shut compartment.
    if (car <= number(step::zoom_car::open_compartment)) {
        zoom.obj("compartment_door_opened")->setAlpha(0);
        for (const char* name : kFinds)
            if (ObjectRef find = zoom.find(name)) find->setAlpha(0);
    } else {
        zoom.obj("compartment_door_closed")->setAlpha(0);
    }
    // The gloves lie under the key and the badge.
    if (number(var::ho_small_key_taken) == 0 || number(var::ho_police_badge_taken) == 0)
        if (ObjectRef gloves = zoom.find("ho_fine_leather_gloves"))
            gloves->set("hit_test", "disabled");

    // Checked at each build, so taking the last find ends the step at the next rebuild.
    if (car == number(step::zoom_car::take_items) &&
        scenekit::taken(var::ho_fine_leather_gloves_taken) &&
        scenekit::taken(var::ho_small_key_taken) && scenekit::taken(var::ho_police_badge_taken)) {
        // The new step makes the test above fail on the rebuild, so this reset happens once. The
        // return keeps spots from being bound on a close-up about to be rebuilt.
        state::zoom_car.write(step::zoom_car::done);
        game::platform().scenes.reset();
        return;
    }
    const ObjectRef picture = zoom.picture().ref();
    if (car == number(step::zoom_car::open_compartment_with_knife)) {
        zoom.on(color::car_compartment,
                genItemAction({{"noitem", Words::say("COMMENT_SE_ZC_NEED_POCKET_KNIFE")},
                               {"pocket_knife",
                                Words::run([picture] { openCompartmentWithKnife(picture); })}}));
    } else if (car == number(step::zoom_car::open_compartment)) {
        // Filled in the order of the fields, which share one type. The finds come from `find` and
        // may be empty, the doors from `obj`.
        const Compartment c{picture,
                            zoom.find("ho_fine_leather_gloves"),
                            zoom.find("ho_small_key"),
                            zoom.find("ho_police_badge"),
                            zoom.obj("compartment_door_closed"),
                            zoom.obj("compartment_door_opened")};
        zoom.on(color::car_compartment, scene_actions::useAction([c] { openCompartment(c); }));
    }
}

}  // namespace prologue::street_end
