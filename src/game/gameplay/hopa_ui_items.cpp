// The item objects of the bar's pane, the overlays of interactive items and the bar's
// frame step.
#include <cmath>
#include <string>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/device.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/game_helpers_images.h"
#include "game/runtime/game_helpers_inventory_items.h"

namespace ui {

// The copy is a child of the item at 0, 0 with its size and picture, so it moves along with it.
// Its z order of -1 puts it behind, and with its hit test disabled it takes no clicks from the
// item.
void onCreatedInventoryItemObject(platform::Object& obj) {
    platform::Table params{{"parent", platform::Value(obj.ref())},
                           {"x", 0},
                           {"y", 0},
                           {"w", obj.w()},
                           {"h", obj.h()},
                           {"image", obj.get("image")},
                           {"hit_test", "disabled"},
                           {"z_order", -1}};
    platform::ObjectRef copy = ImageBox(params);
    game::createObjectShadow(*copy);
    listener::register_(listener::uiLists(), "onUpdate",
                        [item = obj.ref(), copy](const platform::Value&) {
                            // Once the item or its copy is gone the handler touches neither and
                            // answers false.
                            if (!item || !copy) return platform::Value(false);
                            // An item at alpha 200 already hides its copy, which would otherwise
                            // show through it.
                            copy->setAlpha(item->alpha() == 255 ? 255 : 0);
                            return platform::Value();
                        },
                        {.functionName = "hopaUI.updateInventoryObjectAlpha"});
}

}  // namespace ui

namespace ui::hopaUI {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Value;

constexpr double kOverlayZ = 100;
constexpr double kMobileIconScale = 0.6;
constexpr double kWobbleDegrees = 5;
constexpr double kWobbleDegreesMobile = 3;

std::string iconImage(bool active) {
    return getHopaUiTexturePrefix() +
           (active ? "invpane_interactivebutton_active" : "invpane_interactivebutton_inactive");
}

// Writes a property only when it changes.
void put(Object& object, std::string_view name, const Value& value) {
    // The overlays are gone over every frame, and mostly nothing about them has changed, so the
    // comparison saves needless writes.
    if (object.get(name) != value) object.set(name, value);
}

// The overlay has the full size of the button and lies above it, so a click on the item reaches
// the hook. Only the small icon in the corner shows the item's state.
void addOverlay(Object& button, const std::string& item,
                const game::inventoryItems::InteractiveItemHook& hook) {
    platform::Table overlay_params{{"name", button.name() + "__info"},
                                   {"parent", Value(button.ref())},
                                   {"w", button.w()},
                                   {"h", button.h()},
                                   {"z_order", kOverlayZ}};
    ObjectRef overlay = ImageBox(overlay_params);
    platform::Table icon_params{
        {"parent", Value(overlay)}, {"image", iconImage(true)}, {"hit_test", "disabled"}};
    ObjectRef icon = ImageBox(icon_params);
    // Scaling comes before placing, because the position depends on the final size: an icon 50
    // wide becomes 30 and sits at x 70 in an overlay 100 wide.
    if (isMobile()) icon->setSize(icon->w() * kMobileIconScale, icon->h() * kMobileIconScale);
    icon->setPosition(overlay->w() - icon->w(), overlay->h() - icon->h());
    // The hook called with true carries out the press; updateOverlays() calls it with false to ask
    // for the state.
    overlay->bind("Click", [hook](Object&, const platform::Args&) { hook(true); });
    state().activeInvPaneOverlays.push_back({item, overlay, icon});
}

}  // namespace

namespace detail {

void rebuildOverlays() {
    State& s = state();
    // The clock starts again at 0, where the wobble's angle is 0 too, so new icons begin upright.
    s.overlay_timer = 0;
    // An overlay is a child of an item button and can vanish with it, so each reference is tested
    // first.
    for (const InvPaneOverlay& old : s.activeInvPaneOverlays)
        if (old.overlay) old.overlay->destroy();
    s.activeInvPaneOverlays.clear();
    if (!s.invpane) return;
    platform::Platform& p = game::platform();
    p.log.info("items var changed, modifying inventory item objects");
    Object* container = p.tree.find(s.invpane->text("item_container"));
    if (!container) return;
    // The loop walks a copy of the child list, which also keeps the buttons alive, so changes to
    // the container cannot upset it.
    for (const auto& child : std::vector<std::shared_ptr<Object>>(container->children())) {
        if (child->kind() != "ImageButton") continue;
        const std::string image = child->text("image");
        // The item's name is what follows the first slash of the picture: "folder/lamp" gives
        // "lamp". A picture without a slash is passed over, as is an item with no hook.
        const std::size_t slash = image.find('/');
        if (slash == std::string::npos) continue;
        const std::string item = image.substr(slash + 1);
        if (auto hook = game::inventoryItems::find(item)) addOverlay(*child, item, hook);
    }
    // Gives the new overlays their visibility and picture at once, without moving the clock.
    updateOverlays(0);
}

// The hook's answer has three cases: nothing hides the overlay, true shows the active icon
// wobbling, false shows the inactive one upright.
void updateOverlays(double dt) {
    State& s = state();
    if (!s.activeInvPaneOverlays.empty()) s.overlay_timer += dt;
    const double wobble = isMobile() ? kWobbleDegreesMobile : kWobbleDegrees;
    for (const InvPaneOverlay& entry : s.activeInvPaneOverlays) {
        if (!entry.overlay || !entry.icon) continue;
        // The hook is looked up again by name on each step; an item that no longer has one gets
        // its overlay hidden.
        auto hook = game::inventoryItems::find(entry.item);
        std::optional<bool> shown = hook ? hook(false) : std::nullopt;
        put(*entry.overlay, "visible", shown.has_value());
        if (!shown) continue;
        put(*entry.icon, "image", iconImage(*shown));
        // The sine runs at twice the clock: after about 0.79 s the icon leans the full 5 degrees,
        // or 3 on mobile, and one swing to both sides takes about 3.14 s.
        const double angle = *shown ? wobble * std::sin(2 * s.overlay_timer) : 0;
        if (entry.icon->angle() != angle) entry.icon->setAngle(angle);
    }
}

}  // namespace detail

void update(double timeDelta) {
    platform::Platform& p = game::platform();
    // A scene change stops the whole step; a set flag stays set and is dealt with afterwards.
    if (p.scenes.inTransition()) return;
    State& s = state();
    // A pause stops only the charge; the overlays go on moving and following their hooks.
    if (!p.scenes.isPaused()) detail::updateHintCharge(timeDelta);
    // A rebuild already ends with an overlay step of 0 seconds, so this frame needs no second one.
    if (s.invPaneModificationsOutOfDate) {
        detail::rebuildOverlays();
        s.invPaneModificationsOutOfDate = false;
    } else {
        detail::updateOverlays(timeDelta);
    }
}

}  // namespace ui::hopaUI
