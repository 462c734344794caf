#pragma once
// The inventory bar `ui.hopaUI`: the HUD of the chapter scenes. It holds the platform's
// inventory pane with the player's items, the hint button, the walk-hint toggle, the
// menu, journal and map buttons and the diary's unread bubble, sits on the interface root
// and outlives scene changes within a chapter; while it stands it lays the way-back strip,
// an action map of the colour FFFF00 along the bottom of every scene.
//
// Files: hopa_ui.cpp (start-up, build and end, lookups), hopa_ui_layout.cpp (the layouts
// and the pane), hopa_ui_motion.cpp (show and hide), hopa_ui_scene.cpp (the scene
// handlers and the way-back strip), hopa_ui_items.cpp (the item objects and the
// interactive-item overlays, the frame update), hopa_ui_buttons.cpp (the buttons and the
// bubble), hopa_ui_hint.cpp (the hint button and its charge).
//
// Decisions:
// - A bar whose layout does not build (a missing or broken file, an object it lacks) is
//   taken down again and the error raised: no half bar stays on the screen.
// - The map button made transparent because `map_available` was 0 at the build also stops
//   taking clicks, and a button that is hidden, transparent or disabled does nothing.
// - The pane's slots: `items_per_page` (7) across the width of "inventoryPaneContainer",
//   each as high as it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/util/device.h"
#include "game/runtime/game_helpers.h"
#include "platform/object.h"
#include "platform/object_ref.h"

namespace ui::hopaUI {

// --- Constants ---
inline constexpr double MAX_NOTCH_WIDTH = 120;  // the right inset the inventory may lie under
inline constexpr double PLAYER_IDLE_DELAY_HOPA = 10;
inline constexpr double SCENE_BACK_BUTTON_MOBILE_SCALE = 1.5;
inline constexpr double kDragAndDropDelay = 1;  // seconds, on every idiom
inline constexpr double kWayBackHeight = 175;
inline constexpr double kWayBackHeightMobile = 240;
inline constexpr double kSlideSpeed = 4;
inline constexpr double kVerticalDimmedAlpha = 35;
inline constexpr double kVerticalOverlapTolerance = 40;
inline constexpr int kItemsPerPage = 7;
inline constexpr const char* kWayBackStrip = "return_amp_bottom";
inline constexpr const char* kWayBackColor = "FFFF00";
inline constexpr const char* kLayout = "ui/hopaUI.layout";
inline constexpr const char* kVerticalLayout = "ui/hopaUI.vertical.layout";

// One interactive item's overlay on its button.
struct InvPaneOverlay {
    std::string item;
    platform::ObjectRef overlay;
    platform::ObjectRef icon;
};

// Module state (held by the Game).
struct State {
    platform::ObjectRef root;     // "hopaUI_layout_container"; empty while no bar stands
    platform::ObjectRef wnd;      // the attached layout's container
    game::LayoutGetter getter;    // the layout's objects by name
    platform::ObjectRef pane;     // the sliding bar "pane"
    double invPane_normal_y = 0;  // its resting y
    platform::ObjectRef invpane;  // the platform's inventory pane "ui.invpane"
    bool vertical = false;        // built from the vertical layout
    std::string HINT_IMAGE_NAME;  // "" before the first build
    bool invPaneModificationsOutOfDate = false;
    std::vector<InvPaneOverlay> activeInvPaneOverlays;
    double overlay_timer = 0;          // seconds of updates since the overlays were built
    std::uint64_t items_listener = 0;  // the change listener on `items`
    int hints = 0;                     // presses of the hint button
};
// The inventory bar of the running game.
State& state();

// --- Life ---
// Once at start-up: follows `items`, the diary's onDiaryEntryAdded, the hint charge's set-up.
void init();
// Destroys a minigame frame, then builds the bar, or only shows it when it stands.
void create();
// Removes the bar with its handlers (ends auto-guide in any case).
void destroy();
void resetUI();   // destroy, then create
bool isActive();  // the root exists
// Active, the pane's alpha exactly 255 and the pane taking clicks.
bool isVisible();

// --- Motion ---
void show();                // slides (normal) or brightens (vertical) the bar in
void hide(bool immediate);  // slides it out, or at once
void forceHide();           // alpha 0 at once, nothing else

// --- Lookups ---
platform::ObjectRef root();
// The bar's object of that plain name; a miss raises "Failed getting object 'ui.<name>'
// from layout '<layout>', object not found" unless allowFail, which gives nothing.
platform::ObjectRef obj(std::string_view name, bool allowFail = false);
platform::Object* getInvPaneScrollArea();
// getHopaUiTexturePrefix (foundation/util/device.h): "ui.hopauimobile/" on the mobile UI
// idiom, "ui.hopaui/" on every other.

// --- Items ---
// Plays "ui.item_found_generic", puts the item into the inventory at once (nothing is lost
// when the program ends while the box is up) and opens the item box ("hopaItem"), whose
// click flies it into the bar.
void addItem(const std::string& item);
// The same sound and box for an item put into the inventory already (a step that gives it
// in the frame it is written and shows its box when it has played).
void showItemFound(const std::string& item);
// The per-frame step ({timeDelta}), on ui's onUpdate while the bar stands.
void update(double timeDelta);

// --- Buttons ---
void refreshWalkHintButtonState();
void updateDiaryUnreadBubble();
void onPlayerIdleHopa();  // the idle handler: does nothing

// --- Hint button and its charge (hopa_ui_hint.cpp) ---
// The charge outlives the bar and chapter changes; every start of the program begins full.
struct HintCharge {
    double hint_fill_timer = 4294967295.0;    // seconds charged since the last discharge
    std::string hint_charge_status = "full";  // "full" or "filling"
};
HintCharge& hintCharge();
// Seconds to charge by selector: "1" 90, "2" 60, "3" 30, "debug" 3 (anything else 90).
double HINT_FILL_TIME(const std::string& selector);
// The press: refused while not full, while the scene is not interactable and within a
// second of the last accepted press; else asks the hint system and uses the charge up when
// it showed a hint that costs one.
void onHint();
bool isHintCharged();
void dischargeHint();
void onHintCharged();
// 3 s in the platform's debug mode or for a cheat profile, else by `hint_skip_speed`.
double getHintFillDuration();
// Registers the magnifying glass's wobble after every executed hint.
void hopaConfigInit();

// --- Inside the bar's files ---
namespace detail {
// A field of a callback's parameter table; nothing when it is no table.
platform::Value field(const platform::Value& params, std::string_view key);
void buildLayout();      // the layout, the pane and its set-up
void followWindow();     // the bar laid out again over the resized interface root
void wireButtons();      // toggle, menu, journal, map, hint
void rebuildOverlays();  // the interactive-item overlays, from the pane's buttons
void updateOverlays(double dt);
void registerSceneHandlers(bool on);
void wireHintButton();             // the hint button and, with the mouse, its tooltip
void updateHintCharge(double dt);  // one charge step
}  // namespace detail

}  // namespace ui::hopaUI

namespace ui {
// Dresses an item object of the inventory pane: a shadowed, outlined copy of its picture
// behind it, shown while the object is fully opaque.
void onCreatedInventoryItemObject(platform::Object& obj);
}  // namespace ui
