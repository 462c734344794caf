// The police bag zoom: a lock of linked digit discs keeps the bag shut (its minigame scene
// opens it), and the lunch box beside it holds a cheese sandwich.
#include "game/chapters/chapter1/scenes/murder_scene.h"
#include "game/core/game.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/sequence.h"

namespace chapter1::murder_scene {

using platform::ObjectRef;
using scenekit::number;

namespace {

SceneActionPtr openTheLunchBox(scenekit::ZoomBody& zoom) {
    return run([opened = zoom.obj("lunch_box_opened"), closed = zoom.obj("lunch_box_closed")] {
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
    });
}

// Once the lock is open the bag opens by itself: the screwdriver shows and the police club
// swings in from its bottom right corner.
void openPoliceBag(scenekit::ZoomBody& zoom) {
    ObjectRef closed = zoom.obj("police_bag_closed"), lock = zoom.obj("lock");
    ObjectRef opened = zoom.obj("police_bag_opened"), screwdriver = zoom.find("ho_screwdriver");
    ObjectRef club = zoom.find("ho_police_club");
    scenekit::Sequence()
        .then([] { game::platform().sounds.play("open_policebag"); })
        .wait(0.5)
        .then([=] {
            fadeOut(closed, 3);
            fadeOut(lock, 3);
            fadeIn(opened, 3);
            fadeIn(screwdriver, 3);
        })
        .play([club] {
            if (!club) return club;
            club->setPosition(club->x(), club->y() - 60);
            club->set("pivot_x", club->w());
            club->set("pivot_y", club->h());
            club->setAngle(90);
            fadeIn(club, 3, 0.5);
            easeBy("Rotator", club, -90, 0.25, 0.5);
            easeBy("MoverY", club, 50, 0.2, 0.5);
            return club;
        })
        .then([] { state::zoom_police_bag.write(step::zoom_police_bag::take_items); })
        .unlockAndReset();
}

void showBagLayers(scenekit::ZoomBody& zoom, int bag) {
    if (bag == number(step::zoom_police_bag::open_police_bag)) {
        hide(zoom.obj("police_bag_opened"));
    } else {
        hide(zoom.obj("police_bag_closed"));
        hide(zoom.obj("lock"));
    }
    const bool items_wait = bag == number(step::zoom_police_bag::take_items);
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

void bindBagLock(scenekit::ZoomBody& zoom, int bag) {
    if (number(var::murder_scene_minigame_solved) == 0) {
        zoom.on(color::police_bag_lock, number(var::policeman_code_taken) == 0
                                            ? genSay("COMMENT_MSZPB_NEED_CODE_TO_PLAY")
                                            : genSwitch("MurderSceneMinigame"));
    } else if (bag == number(step::zoom_police_bag::open_police_bag)) {
        openPoliceBag(zoom);
    } else if (bag == number(step::zoom_police_bag::take_items) &&
               taken(var::ho_screwdriver_taken) && taken(var::ho_police_club_taken)) {
        state::zoom_police_bag.finish(step::zoom_police_bag::done);
    }
}

}  // namespace

void zoomPoliceBag(scenekit::ZoomBody& zoom) {
    const int lunch = state::zoom_police_bag_lunch_box.number();
    if (lunch == number(step::zoom_police_bag_lunch_box::open_the_lunch_box)) {
        hide(zoom.obj("lunch_box_opened"));
    } else {
        hide(zoom.obj("lunch_box_closed"));
        if (!taken(var::ho_cheese_sandwich_taken))
            zoom.obj("ho_cheese_sandwich")->set("z_order", 110);
    }
    const int bag = state::zoom_police_bag.number();
    showBagLayers(zoom, bag);
    bindBagLock(zoom, bag);
    if (lunch == number(step::zoom_police_bag_lunch_box::open_the_lunch_box))
        zoom.on(color::police_bag_lunch_box, openTheLunchBox(zoom));
    else if (lunch == number(step::zoom_police_bag_lunch_box::take_cheese_sandwich) &&
             taken(var::ho_cheese_sandwich_taken))
        state::zoom_police_bag_lunch_box.finish(step::zoom_police_bag_lunch_box::done);
}

}  // namespace chapter1::murder_scene
