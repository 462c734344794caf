#include <cmath>

#include "game/chapters/chapter1/scenes/back_alley.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/gameplay/hint_guided.h"
#include "game/gameplay/hint_system.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/sequence.h"
#include "platform/animator.h"

namespace chapter1::back_alley {

namespace {

using platform::ObjectRef;

constexpr const char* kLeftUp = "backalley_scene_up";  // chapter namespace
constexpr const char* kBottom = "backalley_bottom_y";  // scene namespace
constexpr double kPanSpeed = 0.5;
// A pan may end a fraction off its position; the question allows half a unit.
constexpr double kTolerance = 0.5;

platform::Table* sceneNs() {
    platform::Scene* scene = game::platform().scenes.current();
    return scene ? &scene->ns() : nullptr;
}

platform::Object* panned() {
    platform::Table* ns = sceneNs();
    return ns ? ns->get("scene_root_container").asObject().get() : nullptr;
}

double bottomY() {
    platform::Table* ns = sceneNs();
    return ns ? ns->get(kBottom).asNumber() : 0;
}

bool standsAt(double y) {
    platform::Object* container = panned();
    return container && !platform::isAnimating(*container) &&
           std::abs(container->y() - y) <= kTolerance;
}

// The pan regions and the flag: the view is going up (or down).
void markPan(bool up) {
    game::platform().scenes.chapterNamespace("chapter1").set(kLeftUp, up);
    platform::ObjectTree& tree = game::platform().tree;
    if (ObjectRef amp_up = tree.findRef("chapter1.amp_up")) amp_up->set("visible", !up);
    if (ObjectRef amp_down = tree.findRef("chapter1.amp_down")) amp_down->set("visible", up);
}

}  // namespace

void setUpPan(platform::Object& container, double bottom_y) {
    if (platform::Table* ns = sceneNs()) ns->set(kBottom, bottom_y);
    container.setPosition(container.x(), bottom_y);
    if (leftUp())
        panUp(true);
    else
        markPan(false);
}

bool leftUp() {
    return game::platform().scenes.chapterNamespace("chapter1").get(kLeftUp).truthy();
}

bool isUp() {
    return standsAt(kTopY);
}

bool isAtBottom() {
    return standsAt(bottomY());
}

ObjectRef startPan(bool up) {
    hint::hideAnyHintArrows();
    hint::cancelHintAnimation();
    if (zoom_scene::isZoomActive()) zoom_scene::close();
    markPan(up);
    platform::Object* container = panned();
    if (!container || standsAt(up ? kTopY : bottomY())) return {};
    return sinMoveY(*container, up ? kTopY : bottomY(), kPanSpeed);
}

void settlePan(bool up) {
    if (platform::Object* container = panned())
        container->setPosition(container->x(), up ? kTopY : bottomY());
}

void panUp(bool immediate) {
    if (immediate) {
        hint::hideAnyHintArrows();
        hint::cancelHintAnimation();
        markPan(true);
        settlePan(true);
        return;
    }
    scenekit::Sequence().play([] { return startPan(true); }).then([] { settlePan(true); }).unlock();
}

void panDown() {
    scenekit::Sequence()
        .play([] { return startPan(false); })
        .then([] { settlePan(false); })
        .unlock();
}

}  // namespace chapter1::back_alley
