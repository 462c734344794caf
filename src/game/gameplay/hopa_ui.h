#pragma once
// The inventory bar `hopaUI` of ui: what start-up and the runtime ask of it so far. The bar
// itself comes with the gameplay systems; until then `create` builds only the objects that
// other components reach: the bar's root, the inventory pane "ui.invpane" and the journal
// button "ui.btn_journal"; whether it shows is kept in its State, and its hint button, show
// and hide are recorded there.
//
// Decisions (of this least bar):
// - The root "hopaUI_layout_container" covers the interface root; the pane (seven slots of
//   90) sits centred along its bottom edge and the journal button at its right end.
// - While the bar stands, each scene change and reset makes the walk icons again (without
//   their appear animation) when `walk_hints_enabled` is 1.
// - `addItem` plays "ui.item_found_generic", keeps the item in `offered_items`, puts the item
//   into the inventory and queues the new-item box ("hopaItem"), whose click flies it in.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object_ref.h"

#include "platform/object.h"

namespace ui::hopaUI {

// Module state (held by the Game).
struct State {
    bool refresh_pane = false;         // `items` changed: the pane refreshes on its update
    std::uint64_t items_listener = 0;  // the change listener on `items`
    bool active = false;               // set by tests: the bar stands without its objects
    bool visible = false;              // its pane is fully shown
    int shows = 0;                     // show calls on an active bar
    int hints = 0;                     // hint-button presses
    bool hidden = false;               // hide() was asked last, not show()
    platform::ObjectRef root;          // the bar's root; empty before create and after destroy
    std::vector<std::string> offered_items;  // items handed to addItem, in order
    int diary_bubble = 0;                    // the count on the journal button; 0 hides it
};
// The inventory bar of the running game.
State& state();

// Registers a change listener on the persisted `items` and registers on the lists
// onDiaryEntryAdded and onHintExecuted of ui's event table. Creates no objects.
void init();
// The bar has been created and not destroyed.
bool isActive();
// The bar is active and its pane fully shown, neither hidden nor sliding.
bool isVisible();
// Hides the pane; brings it back (on an active bar only).
void hide(bool immediate);
void show();
// Shows the number of unread diary entries on the journal button's bubble (0 hides it).
void updateDiaryUnreadBubble();
// The hint button, with the bar's own refusals.
void onHint();
// "ui.hopauimobile/" on the mobile UI idiom, "ui.hopaui/" on every other.
std::string getHopaUiTexturePrefix();

// --- The bar's objects ---
void create();   // builds the bar when it does not stand (see the top)
void destroy();  // destroys the bar's root with everything in it
// The bar's root, its layout container "ui.hopaUI_layout_container"; none while the bar is
// not built.
platform::ObjectRef root();
// The bar's object of that plain name; a miss raises "Failed getting object 'ui.<name>'
// from layout 'ui/hopaUI.layout', object not found" unless allowFail, which gives nothing.
platform::ObjectRef obj(std::string_view name, bool allowFail = false);
// The new-item box for an item (see the top).
void addItem(const std::string& item);

}  // namespace ui::hopaUI
