/*
 * Builds the tall street from the story's state and ties its clickable spots to the sequences in
 * the street namespace. build() places the view and the layers, starts the policeman's loop and
 * then calls bindHotspots(), which ends in bindFinishedZooms(). That order matters, because
 * bindHotspots() copies the loop's reference into the bundle of objects that the click actions
 * keep. What is bound depends on two things throughout: the street's step and whether the upper
 * view is showing.
 */
#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes.h"
#include "game/chapters/prologue/scenes/street_parts.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace prologue {

using platform::tbl;
using scenekit::number;
using street::StreetObjects;

namespace {

// The height of the visible part of the street, used to line up its lower edge.
constexpr double kViewportH = 1024;

namespace cat = step::street;
namespace garbage = step::garbage_can;

// The cat waits until it is fed the can, then eats from it.
const scenekit::LayerState<cat::Machine> kCatLayers[] = {
    {"tuna_fish_can", {{cat::play_the_intro, cat::feed_kitty_with_tuna}}},
    {"cat_idle", {{cat::distract_the_policeman, cat::done}}},
    {"cat_eating", {{cat::play_the_intro, cat::feed_kitty_with_tuna}}},
};
// The street's rubbish goes with the garbage can's second layer.
const scenekit::LayerState<garbage::Machine> kTrashLayers[] = {
    {"trash", {{garbage::pick_rest_of_ho, garbage::done}}},
};

// The strip of the pan: one shown for the view the street stands at.
SceneActionPtr panStrip(const StreetObjects& objects, bool to_top) {
    // The objects are captured by value, since the action runs at a later click, when
    // bindHotspots() has long returned. Going up moves by +kPan and going down by the same amount
    // negated, so the two cancel out.
    ActionList pan{scenekit::SceneWords::run([objects, to_top] {
        street::panBy(objects, to_top ? street::kPan : -street::kPan, to_top);
    })};
    SceneActionPtr action = genMultiple(pan, tbl({{"cursor", to_top ? "walk_n" : "walk_s"}}));
    action->no_walk = true;
    return action;
}

// The pebble on the policeman: locked at the click, thrown half a second later.
SceneActionPtr pebbleOn(const StreetObjects& objects) {
    return scenekit::SceneWords::run([objects] { street::throwThePebble(objects); });
}

}  // namespace

// The close-ups stand in the layout; the build places the view, shows the layers of the
// story's state, binds the cat, the pan and the policeman, and says which close-ups are
// done.
void Street::build() {
    ui::hopaUI::create();
    scenekit::dust(
        {.parent = container().get(), .name = "street_dust_particle__retain", .z_order = 700});
    // Kept as a number because bindHotspots() needs to know whether the story is before, at or
    // past a step.
    const int street_step = state::street.number();
    const bool top = state::pan_scene.at(step::pan_scene::top);

    platform::ObjectRef main = obj("main_container");
    // The lower view puts the container's bottom edge at 1024: a height of 1500 would give y =
    // -1500 + 1024 = -476. The upper view adds kPan, the same distance panBy() is given, so a
    // rebuild lands where the pan ended.
    main->setPosition(main->x(), -main->h() + kViewportH + (top ? street::kPan : 0));

    const auto lookup = [this](std::string_view name) { return obj(name); };
    // The ranges in the tables are the steps at which a layer is hidden, both ends included. At
    // feed_kitty_with_tuna the idle cat shows while the can and the eating cat do not; at
    // distract_the_policeman this is reversed.
    scenekit::setLayerStates(state::street, kCatLayers, lookup);
    scenekit::setLayerStates(state::garbage_can, kTrashLayers, lookup);
    show("cat_amp", !state::street.at(step::street::feed_kitty_with_tuna));
    // Drops the reference of an earlier build. From clog_the_second_car_exhaust on no loop is
    // made, and the sequences then receive an empty reference.
    policeman_idle_ = {};
    if (state::street.before(step::street::clog_the_second_car_exhaust))
        policeman_idle_ = scenekit::loop({.video = "Street/policeman_idle",
                                          .parent = obj("videos_hardpoint").get(),
                                          .name = "policeman_idle__retain",
                                          .x = 829,
                                          .y = 628,
                                          .w = 160,
                                          .h = 320,
                                          .fill_parent = false,
                                          .pause_below_alpha = 1});
    bindHotspots(street_step, top);
}

void Street::bindHotspots(int street_step, bool top) {
    // The references are matched by position, so their order must follow the one StreetObjects
    // expects.
    const StreetObjects objects{obj("main_container"),   obj("tuna_fish_can"), obj("cat_idle"),
                                obj("cat_eating"),       obj("cat_hissing"),   obj("vignette"),
                                obj("videos_hardpoint"), policeman_idle_};
    const int distract = number(step::street::distract_the_policeman);
    // The action is chosen by the item in hand: the tuna feeds the cat, and "noitem" is the answer
    // to a bare click.
    if (state::street.at(step::street::feed_kitty_with_tuna)) {
        ActionList feeding{run([objects] { street::feedTheCat(objects); })};
        on(color::street_cat_to_feed,
           genItemAction({{"tuna_fish_can", genMultiple(feeding)},
                          {"noitem", say("COMMENT_S_CAT_PLEASE_STAHP")}}));
    } else {
        on(color::street_cat, say("COMMENT_S_CAT_EATING_THE_CAN"));
    }

    show("amp_pan_down", top);
    show("amp_pan_up", !top);
    if (top)
        on(color::street_pan_down, panStrip(objects, false));
    else
        on(color::street_pan_up, panStrip(objects, true));

    // Past the distracting step neither branch binds anything, which leaves the second car to its
    // close-up; bindFinishedZooms() opens that at the exhaust step.
    if (street_step < distract) {
        on(color::street_second_police_car, say("COMMENT_S_POLICEMAN_WILL_SEE_ME"));
    } else if (street_step == distract) {
        on(color::street_second_police_car,
           genItemAction({{"pebble", pebbleOn(objects)},
                          {"noitem", say("COMMENT_S_POLICEMAN_WILL_SEE_ME")}}));
        // The policeman takes clicks only at this step. The pebble works on him and on the car
        // alike, through the same action.
        obj("amp_policeman")->set("hit_test", "enabled");
        on(color::street_policeman, genItemAction({{"pebble", pebbleOn(objects)}}, "game"));
    }
    const bool second_car_done = state::second_police_car.at(step::second_police_car::done);
    if (!second_car_done && top)
        on(color::street_first_police_car, say("COMMENT_S_CANT_DRIVE_YET"));
    // The cat hisses over the tree plot only in the lower view and before the policeman is to be
    // distracted; later steps bind no hiss here.
    if (!top && street_step < distract) {
        ActionList hiss{run([objects] { street::catHisses(objects); })};
        on(color::street_tree_plot, genMultiple(hiss, tbl({{"cursor", "look"}})));
    }

    if (state::street.at(step::street::play_the_intro)) street::introSequence();
    bindFinishedZooms(top);
}

// The close-ups of the layout open only in the view and at the story's step that show
// them; a finished one opens no more.
void Street::bindFinishedZooms(bool top) {
    const bool second_car_done = state::second_police_car.at(step::second_police_car::done);
    finished(color::street_garbage_can, state::garbage_can.at(step::garbage_can::done));
    // True means closed. The first car opens only when the second is done, the upper view is
    // showing and its inside is not done: false || false || false.
    finished(
        color::street_first_police_car,
        !second_car_done || !top || state::police_car_inside.at(step::police_car_inside::done));
    finished(color::street_second_police_car,
             !state::street.at(step::street::clog_the_second_car_exhaust) || second_car_done);
    // The tree plot belongs to the lower view, so the upper one closes it whatever its step. The
    // garbage can above depends on its own step alone.
    finished(color::street_tree_plot, top || state::tree_plot.at(step::tree_plot::done));
}

scenekit::ZoomBodies Street::zoomBodies() const {
    return {{"zoomGarbageCan", street::zoomGarbageCan},
            {"zoomPoliceCarInside", street::zoomPoliceCarInside},
            {"zoomSecondPoliceCar", street::zoomSecondPoliceCar},
            {"zoomTreePlot", street::zoomTreePlot}};
}

}  // namespace prologue
