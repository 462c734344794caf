#pragma once
// The dialogue pane `dialogueUI` of ui: the panel at the bottom of the screen in which a
// running dialogue shows the speaker's name, the line, the Next/End button and the
// progress bar. It slides in and out, stands in for the inventory bar while it is up and
// takes itself down when the scene changes.
//
// Its objects come from the interface layout "ui/layout/ui/dialogueUI.layout" (on the
// mobile idiom "dialogueUI.mobile.layout" beside it when that exists): the root
// "dialogueUI_layout_container", "pane", "paneImage", "button_next",
// "character_name_label", "dialogue_text_label", "progressbar" and its hidden child
// "progressbar_divider_template". A layout without one of them is an error naming it, and
// no pane is left.
//
// Decisions:
// - A show that ends its slide bounces only when no later show or hide came in between.

#include <string>
#include <string_view>

#include "game/foundation/objects/sliding_pane.h"
#include "platform/layout.h"
#include "platform/object_ref.h"

namespace ui::dialogueUI {

inline constexpr const char* DIALOGUE_BUTTON_NEXT_SOUND = "ui.click_old";
inline constexpr const char* kLayout = "ui/layout/ui/dialogueUI.layout";

// Module state (held by the Game).
struct State {
    platform::ObjectRef root;  // the layout's container; empty when there is no pane
    platform::ObjectRef pane;  // the sliding panel
    SlidingPane slide;         // its resting y
    platform::AttachedLayout layout;
};
// The dialogue pane of the running game.
State& state();

void create();
bool isActive();   // the root exists
bool isVisible();  // the pane exists at alpha 255
void show();
void hide(bool immediate);
// Removes the pane at once and ends a running dialogue without its end steps.
void destroy();
void hideAndDestroy();
// The layout's object of that name; a miss raises "dialogueUI: no object '<name>'" unless
// allow_missing, which gives an empty handle.
platform::ObjectRef obj(std::string_view name, bool allow_missing = false);

}  // namespace ui::dialogueUI
