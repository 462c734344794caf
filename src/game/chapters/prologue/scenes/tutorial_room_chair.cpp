// The chair dragged against the door: a draggable container over the chair, a strip that
// points from the chair to the door while it is held, the door lit when the chair is near
// it, and the chair jammed under the handle when it is let go there.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/chapters/prologue/scenes/tutorial_room.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace prologue {

using platform::ObjectRef;
using platform::Point;
using platform::Table;
using platform::Value;

namespace {

constexpr double kSnapDistance = 100;   // the door lights and takes the chair below this
constexpr double kScrapeStep = 50;      // the pointer's travel between two scrapes
constexpr Point kChairHome{185, 339};   // where a chair let go elsewhere goes back to
constexpr double kDoorHighlight = 100;  // the door's alpha while the chair is near

Point doorCentre(const platform::Object& door) {
    return {door.x() + door.w() / 2, door.y() + door.h() / 2};
}

}  // namespace

void TutorialRoom::snapChairToDoor() {
    ChairDrag& drag = chair_;
    drag = {};
    drag.door = obj("door");
    drag.chair = obj("chair");
    drag.indicator = obj("tiled_chair_indicator");
    Table scroll{{1, Value(drag.indicator)},
                 {"func", "saw"},
                 {"periods", -1},
                 {"amplitude", -drag.indicator->h()},
                 {"speed", 1}};
    attachTiledScrollerX(scroll);
    drag.indicator->setAlpha(0);

    const platform::Object& chair = *drag.chair;
    Table box{{"name", "chair_draggable_container"},
              {"x", chair.x()},
              {"y", chair.y()},
              {"w", chair.w()},
              {"h", chair.h()},
              {"draggable", true},
              {"z_order", 200},
              {"parent", Value(container())}};
    drag.container = DraggableContainer(box);
    reparentObject(*drag.chair, drag.container.get());
    // The strip starts at the chair's middle and goes along with it.
    platform::Object& strip = *drag.indicator;
    strip.reparent(*drag.container);
    strip.setPosition(chair.w() / 2, (chair.h() - strip.h()) / 2);

    drag.container->bind(
        "BeginDrag", [this](platform::Object&, const platform::Args&) { chair_.dragging = true; });
    drag.container->bind("EndDrag",
                         [this](platform::Object&, const platform::Args&) { releaseChair(); });
    drag.chair->bind("MouseDown", [this](platform::Object&, const platform::Args&) {
        chair_.indicator->setAlpha(255);
        followChair();
    });
    drag.chair->bind("MouseUp", [this](platform::Object&, const platform::Args&) {
        if (platform::Object* strip = chair_.indicator.get()) strip->setAlpha(0);
    });
    hooks.update = [this](double) {
        if (chair_.dragging) followChair();
    };
}

// One frame of the drag: the distance to the door, its light, the scrape, the chair's
// perspective and the strip towards the door.
void TutorialRoom::followChair() {
    ChairDrag& drag = chair_;
    platform::Object* door = drag.door.get();
    platform::Object* chair = drag.chair.get();
    platform::Object* strip = drag.indicator.get();
    if (!door || !chair || !strip || !drag.container) return;
    const Point centre = doorCentre(*door);
    const Point pointer = door->parent()->fromTop(game::platform().pointer.position());
    const double distance = std::hypot(pointer.x - centre.x, pointer.y - centre.y);
    drag.distance = distance;
    door->setAlpha(distance < kSnapDistance ? kDoorHighlight : 0);

    if (!drag.scraped) {
        drag.scraped = distance;
    } else if (std::fabs(distance - *drag.scraped) > kScrapeStep) {
        scenekit::sound("chair_moving");
        drag.scraped = distance;
    }
    const double scale = std::min(1.0, std::fabs(distance / centre.x + 0.6));
    chair->setScale(scale, scale);

    platform::Object& layout = *container();
    const Point from =
        drag.container->transformPoint({strip->x(), strip->y() + strip->h() / 2}, layout);
    const Point to = door->parent()->transformPoint(centre, layout);
    const double dx = to.x - from.x, dy = to.y - from.y;
    strip->setAngle(-std::atan2(dy, dx) * 180 / std::numbers::pi);
    strip->setSize(std::hypot(dx, dy), strip->h());
    strip->setAlpha(door->alpha() == 0 ? 255 : 0);
}

void TutorialRoom::releaseChair() {
    ChairDrag& drag = chair_;
    if (platform::Object* strip = drag.indicator.get()) strip->setAlpha(0);
    drag.dragging = false;
    if (drag.distance && *drag.distance < kSnapDistance) {
        if (platform::Object* box = drag.container.get()) box->destroy();
        if (platform::Object* door = drag.door.get()) door->setAlpha(0);
        obj("chair_door")->setAlpha(255);
        scenekit::sound("chair_snapped_to_door");
        ui::say("prologue.COMMENT_PLAYER_TR_DOOR_JAMED_WITH_CHAIR_VO");
        state::tutorial_room.finish(step::tutorial_room::next_step);
        return;
    }
    if (platform::Object* chair = drag.chair.get()) chair->setScale(1, 1);
    if (platform::Object* box = drag.container.get()) box->setPosition(kChairHome.x, kChairHome.y);
    if (platform::Object* door = drag.door.get()) door->setAlpha(0);
}

}  // namespace prologue
