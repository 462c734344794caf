// The police bag zoom: a lock of linked digit discs keeps the bag shut (its minigame scene
// opens it), and the lunch box beside it holds a cheese sandwich.
#include "game/chapters/chapter1/scenes/murder_scene.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace chapter1::murder_scene {

using platform::ObjectRef;
using scenekit::fadeIn;
using scenekit::fadeOut;
using scenekit::number;
using scenekit::taken;
using Words = scenekit::SceneWords;

namespace {

// The lunch box and the bag at their steps.
namespace lunch = step::zoom_police_bag_lunch_box;
// The ranges are hiding ranges and complement each other: at each of the three steps exactly one
// of the two pictures shows.
const scenekit::LayerState<lunch::Machine> kLunchLayers[] = {
    {"lunch_box_opened", {{lunch::open_the_lunch_box, lunch::open_the_lunch_box}}},
    {"lunch_box_closed", {{lunch::take_cheese_sandwich, lunch::done}}},
};
namespace bag = step::zoom_police_bag;
// The lock shares the closed bag's range, so the two disappear together once the bag is open.
const scenekit::LayerState<bag::Machine> kBagLayers[] = {
    {"police_bag_opened", {{bag::open_police_bag, bag::open_police_bag}}},
    {"police_bag_closed", {{bag::take_items, bag::done}}},
    {"lock", {{bag::take_items, bag::done}}},
};

// The two pictures cross-fade at the same speed. The step is written after the closed one's fade,
// so the next build shows the open box without a jump.
SceneActionPtr openTheLunchBox(scenekit::ZoomBody& zoom) {
    return Words::run(
        [opened = zoom.obj("lunch_box_opened"), closed = zoom.obj("lunch_box_closed")] {
            scenekit::Sequence()
                .then([opened] {
                    game::platform().sounds.play("open_lunchbox");
                    fadeIn(opened, 3);
                })
                .play([closed] { return fadeOut(closed, 3); })
                .then([] {
                    state::zoom_police_bag_lunch_box.write(
                        step::zoom_police_bag_lunch_box::take_cheese_sandwich);
                })
                .unlockAndReset();
        },
        "use");
}

// Once the lock is open the bag opens by itself: the screwdriver shows and the police club
// swings in from its bottom right corner.
void openPoliceBag(scenekit::ZoomBody& zoom) {
    // The layers come from obj and the two items from find, because an item is gone once it has
    // been found.
    ObjectRef closed = zoom.obj("police_bag_closed"), lock = zoom.obj("lock");
    ObjectRef opened = zoom.obj("police_bag_opened"), screwdriver = zoom.find("ho_screwdriver");
    ObjectRef club = zoom.find("ho_police_club");
    scenekit::Sequence()
        .then([] { game::platform().sounds.play("open_policebag"); })
        .wait(0.5)
        .then([=] {
            // The refs are copied into the step, which runs after this function has returned. The
            // four fades run together and are not waited for.
            fadeOut(closed, 3);
            fadeOut(lock, 3);
            fadeIn(opened, 3);
            fadeIn(screwdriver, 3);
        })
        .play([club] {
            if (!club) return club;
            club->setPosition(club->x(), club->y() - 60);
            // The pivot is moved to the corner before the turn. The club starts at 90 degrees and
            // is eased by -90, so it ends at 0, upright as in the layout.
            club->set("pivot_x", club->w());
            club->set("pivot_y", club->h());
            club->setAngle(90);
            // The fade, the turn and the drop share the delay of 0.5 so that they start together;
            // change one and the others have to follow.
            fadeIn(club, 3, 0.5);
            scenekit::easeBy("Rotator", club, -90, 0.25, 0.5);
            scenekit::easeBy("MoverY", club, 50, 0.2, 0.5);
            return club;
        })
        .then([] { state::zoom_police_bag.write(step::zoom_police_bag::take_items); })
        .unlockAndReset();
}

// The items show while they wait to be found, and take no clicks before.
void showBagItems(scenekit::ZoomBody& zoom) {
    // True only between the opening of the bag and the finding of both items.
    const bool items_wait = state::zoom_police_bag.at(bag::take_items);
    for (const char* name : {"ho_screwdriver", "ho_police_club"}) {
        ObjectRef item = zoom.find(name);  // gone once found
        if (!item) continue;
        if (items_wait) {
            item->setAlpha(255);
            item->set("z_order", 110);
        } else {
            item->set("hit_test", "disabled");
        }
    }
}

// Goes by the minigame first: unsolved, the lock gives a comment until the policeman's code is
// taken, then leads to the minigame. Solved, the bag opens during the build, without a click.
// openPoliceBag then writes take_items, so later builds pass that branch by. With one item of two
// taken, nothing happens here.
void bindBagLock(scenekit::ZoomBody& zoom) {
    if (number(var::murder_scene_minigame_solved) == 0) {
        zoom.on(color::police_bag_lock, number(var::policeman_code_taken) == 0
                                            ? zoom.say("COMMENT_MSZPB_NEED_CODE_TO_PLAY")
                                            : zoom.walk("MurderSceneMinigame", "", ""));
    } else if (state::zoom_police_bag.at(bag::open_police_bag)) {
        openPoliceBag(zoom);
    } else if (state::zoom_police_bag.at(bag::take_items) && taken(var::ho_screwdriver_taken) &&
               taken(var::ho_police_club_taken)) {
        state::zoom_police_bag.finish(step::zoom_police_bag::done);
    }
}

}  // namespace

// The lookup is a parameter so that a caller without a ZoomBody can apply the same layers.
void setLunchBoxLayers(const std::function<platform::ObjectRef(std::string_view)>& lookup) {
    scenekit::setLayerStates(state::zoom_police_bag_lunch_box, kLunchLayers, lookup);
}

void zoomPoliceBag(scenekit::ZoomBody& zoom) {
    const auto lookup = [&zoom](std::string_view name) { return zoom.obj(name); };
    setLunchBoxLayers(lookup);
    scenekit::setLayerStates(state::zoom_police_bag, kBagLayers, lookup);
    const bool lunch_closed = state::zoom_police_bag_lunch_box.at(lunch::open_the_lunch_box);
    // The sandwich is looked up only while it has not been taken, since the result is used
    // unchecked.
    if (!lunch_closed && !taken(var::ho_cheese_sandwich_taken))
        zoom.obj("ho_cheese_sandwich")->set("z_order", 110);
    // Has to come before bindBagLock, which may start the opening: the items then already refuse
    // clicks while they fade in.
    showBagItems(zoom);
    bindBagLock(zoom);
    // An open box with the sandwich still in it matches neither branch and waits; the first build
    // after the sandwich is taken finishes the step.
    if (lunch_closed)
        zoom.on(color::police_bag_lunch_box, openTheLunchBox(zoom));
    else if (state::zoom_police_bag_lunch_box.at(lunch::take_cheese_sandwich) &&
             taken(var::ho_cheese_sandwich_taken))
        state::zoom_police_bag_lunch_box.finish(step::zoom_police_bag_lunch_box::done);
}

}  // namespace chapter1::murder_scene
