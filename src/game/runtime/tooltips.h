#pragma once
// Tooltips `tooltips`: small text boxes beside the pointer while it rests on the interface
// object they belong to. A component attaches one to an object once, when it builds the
// object; the cursor shows and hides them each time it works out the cursor under the
// pointer. Nothing is shown by a timer.
//
// Decisions:
// - A tooltip belongs to its object itself, not to the object's name: two live objects
//   of one name keep their own tooltips, and attaching to an object replaces only the
//   tooltip of that very object. A rebuilt dialog's new object gets its own; the old
//   one's tooltip goes at the next display pass, its object being gone.
// - The tooltip is built in code: a container under the interface root (z-order 10000,
//   hit testing off) holding the label "text" at the inner margins 12, 8 in the font
//   "default".
// - Positions are in interface-root units.

#include <functional>
#include <string>
#include <vector>

#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace tooltips {

inline constexpr double TOOLTIP_OFFSET_HARDWARE_X = 26, TOOLTIP_OFFSET_HARDWARE_Y = 26;
inline constexpr double TOOLTIP_OFFSET_GAME_X = 56, TOOLTIP_OFFSET_GAME_Y = 58;
inline constexpr double TOOLTIP_MAX_WIDTH = 700;
inline constexpr double TOOLTIP_UPDATE_ANTISHIMMER_THRESHOLD = 3;

struct Tooltip;
using UpdateCallback = std::function<void(Tooltip&)>;

struct TooltipParams {
    std::string text_key{};  // preferred
    std::string text{};      // when no key is given
    // Called each time the tooltip shows, once opaque: a live text may refresh itself.
    UpdateCallback visibleSingleLineUpdateCallback{};
};

struct Tooltip {
    platform::ObjectRef target;  // the object that shows it
    platform::ObjectRef tooltipContainer;
    platform::ObjectRef tooltipLabel;
    TooltipParams params;
};

// Module state (held by the Game).
struct State {
    std::vector<Tooltip> registeredTooltips;  // in attach order
};
// The attached tooltips of the running game.
State& state();

// Creates the tooltip, hidden, replacing the one of that object.
void attachTooltip(platform::Object& targetObj, const TooltipParams& params);
// Shows the tooltip of the object beside the pointer and hides the others; nothing when
// no object is given.
void displayTooltip(platform::Object* queryObj, double mouse_x, double mouse_y);
void hideAll();
// A wrapped text, the tooltip sized to it.
void updateTooltipText(Tooltip& t, const std::string& text);
// A one-line text; the width follows only beyond the threshold, at most the widest.
void updateTooltipSingleLineText(Tooltip& t, const std::string& text);

}  // namespace tooltips
