/*
 * Darkens a scene with four black rectangles fitted around a light image, so that moving the light
 * means fitting them again. The builder makes the container, the light, its glow and the
 * rectangles, then gives their shared handles to an update event. On each update the event reads
 * the pointer, leaves the light alone while a finger works the inventory bar, and otherwise moves
 * it. It ends when the returned container is gone.
 */
#include "game/chapters/common/flashlight_overlay.h"

#include <algorithm>
#include <array>
#include <memory>

#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/util/device.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/debug_notification.h"
#include "game/scenekit/kit.h"
#include "platform/inventory_pane.h"

namespace {

// The handles the update event works on. The order of the dark rectangles matters, since
// fitDarkness addresses them by index.
struct Flashlight {
    std::string idiom;
    platform::ObjectRef container, light;
    std::array<platform::ObjectRef, 4> dark;  // left, right, top, bottom
};

bool endsWith(const std::string& s, const std::string& tail) {
    // The length is compared first, because the subtraction is unsigned and would wrap round for a
    // name shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isInventoryControl(const platform::Object& o) {
    const std::string& n = o.name();
    if (n == "invpane" || n == "invpane/container" || endsWith(n, "paneImage") ||
        endsWith(n, "inventory_container"))
        return true;
    // The pane's own item container ("invpane_items").
    if (auto* pane = dynamic_cast<const platform::InventoryPane*>(o.parent());
        pane && pane->itemContainer() == &o)
        return true;
    if (o.parent() && o.parent()->kind() == "ScrollArea") return true;
    return o.kind() == "ImageButton" || o.kind() == "TextImageButton" || o.kind() == "ScrollArea";
}

// Made without a size or position; fitDarkness gives it both.
platform::ObjectRef rect(platform::Object& parent) {
    platform::Table p{{"color", "000000"}, {"parent", platform::Value(&parent)}};
    return FilledRect(p);
}

// The top and bottom rectangles span the whole viewport and so cover the corners; the side ones
// are only as high as the light. Take a 1000 by 700 view and a 400 by 300 light at (300, 200). The
// left one is 301 wide, the right one starts at 699 and is 303 wide, the top one is 201 high, and
// the bottom one starts at 499 and is 203 high.
void fitDarkness(Flashlight& f) {
    platform::Object& l = *f.light.get();
    const platform::Object& view = game::platform().tree.viewport();
    double vw = view.w(), vh = view.h();
    // One pixel inside the light's edge, so that the darkness overlaps the image and leaves no
    // bright seam.
    double right_x = l.x() + l.w() - 1, bottom_y = l.y() + l.h() - 1;
    f.dark[0]->setPosition(0, l.y());
    f.dark[0]->setSize(l.x() + 1, l.h());
    f.dark[1]->setPosition(right_x, l.y());
    // The min keeps the width from going negative when the light's edge is past the view: it is
    // then 2.
    f.dark[1]->setSize(vw - std::min(vw, right_x) + 2, l.h());
    f.dark[2]->setPosition(0, 0);
    f.dark[2]->setSize(vw, l.y() + 1);
    f.dark[3]->setPosition(0, bottom_y);
    f.dark[3]->setSize(vw, vh - std::min(vh, bottom_y) + 2);
}

void placeAt(Flashlight& f, platform::Point top) {
    // The pointer comes in top-level coordinates and is carried into the container's space. Taking
    // off the pivot puts the light's pivot, not its corner, under the pointer.
    platform::Point at = f.container->fromTop(top);
    platform::Object& l = *f.light.get();
    l.setPosition(at.x - l.pivotX(), at.y - l.pivotY());
    fitDarkness(f);
}

// Whether the finger works a control of the inventory bar (while the bar stands); another
// object of the bar under it is named on the debug banner.
bool onBarControl(platform::Point pointer) {
    platform::ObjectRef bar = ui::hopaUI::root();
    if (!bar) return false;
    platform::Object* under = bar->hitTestAt(pointer);
    if (!under) return false;
    if (isInventoryControl(*under)) return true;
    dn(under->name());
    return false;
}

void follow(Flashlight& f) {
    platform::Platform& p = game::platform();
    if (p.scenes.isPaused() || !f.light.exists()) return;
    platform::Point pointer = p.pointer.position();
    // A mouse on a pc moves the light even over the bar; only touch makes the bar's controls hold
    // it still.
    bool touch = f.idiom != "pc" || getWrappedInputMode() == "touch";
    if (touch && onBarControl(pointer)) return;
    placeAt(f, pointer);
}

}  // namespace

platform::ObjectRef createDynamicFlashlightOverlay(platform::Object& parent,
                                                   const std::string& flashlight_image) {
    // Shared with the event's closures, which keep it alive after this function returns.
    auto f = std::make_shared<Flashlight>();
    f->idiom = game::platform().device.idiom();
    const platform::Object& root = defaultParent();
    // Sized from the default parent, though it hangs under the given one. Hit tests are disabled
    // recursively so that the overlay does not take clicks meant for the scene beneath.
    platform::Table c{{"w", root.w()},
                      {"h", root.h()},
                      {"hit_test", "disabled_recursive"},
                      {"anchors", "all"},
                      {"parent", platform::Value(&parent)}};
    f->container = Container(c);
    platform::Table l{{"image", flashlight_image}, {"parent", platform::Value(f->container)}};
    f->light = ImageBox(l);
    // A child of the light, so it moves along and needs no placing of its own.
    platform::Table glow{
        {"image", flashlight_image}, {"blend_mode", "add"}, {"parent", platform::Value(f->light)}};
    platform::ObjectRef add = ImageBox(glow);
    // The sine swings by 100 around 155, so the glow's alpha runs between 55 and 255.
    platform::Table pulse{{1, platform::Value(add)},
                          {"name", "imgFlashlightAdd__retain"},
                          {"func", "sine"},
                          {"periods", -1},
                          {"offset", 155},
                          {"amplitude", 100},
                          {"speed", 0.25}};
    attachAlphaChanger(pulse);
    for (platform::ObjectRef& d : f->dark) d = rect(*f->container);
    // First centred on the viewport, then under the pointer from the next frame on.
    const platform::Object& view = game::platform().tree.viewport();
    platform::Point centre = f->container->fromTop(view.toTop({view.w() / 2, view.h() / 2}));
    f->light->setPosition(centre.x - f->light->w() / 2, centre.y - f->light->h() / 2);
    // Fitted once here, so that the rectangles have their sizes before the first update.
    fitDarkness(*f);
    event::EventRecord record;
    record.f = [f](event::Params&) { follow(*f); };
    record.kill_condition = [f](event::Params&) { return !f->container.exists(); };
    record.type = event::EventType::scene;
    record.pausable = true;
    event::addUpdateEvent(std::move(record));
    return f->container;
}
