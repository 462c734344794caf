/*
 * Keeps a list of hidden text boxes, each tied to one target object, and shows the one whose
 * target is under the pointer. Attaching builds and sizes the box; each display pass first drops
 * entries whose objects are gone, then places and reveals the match and hides the rest. Visibility
 * is only the container's alpha, so hiding keeps the entry and its text. The update functions
 * change text and size in place and are meant to be usable from the callback run during display.
 */
#include "game/runtime/tooltips.h"

#include <algorithm>
#include <cmath>

#include "game/core/game.h"
#include "game/foundation/util/device.h"
#include "platform/object.h"
#include "platform/text_metrics.h"

namespace tooltips {

namespace {

// They become the label's x and y; the sizing code reads them back from there.
constexpr double kMarginX = 12, kMarginY = 8;

std::vector<Tooltip>& registered() {
    return tooltips::state().registeredTooltips;
}

platform::FontRef fontOf(const platform::Object& label) {
    return platform::parseFontRef(label.text("font"));
}

// Width: the widest wrapped line plus the side margins; height: the wrapped text at the
// label's width, plus the top margin, plus 2.
void sizeToText(Tooltip& t) {
    // Both references must be alive. Lines up to 200 wide with a wrapped height of 40 give h = 40
    // + 8 + 2 = 50, a label of 200 x 42 and a box of 224 x 50.
    platform::Object& label = *t.tooltipLabel;
    const platform::TextMetrics& metrics = game::platform().textMetrics();
    const std::string text = label.text("text");
    const platform::FontRef font = fontOf(label);
    double widest = 0;
    for (const std::string& line : metrics.wrap(text, font, TOOLTIP_MAX_WIDTH))
        widest = std::max(widest, metrics.width(line, font));
    label.setSize(widest, label.h());
    double h = metrics.wrappedHeight(text, font, widest) + label.y() + 2;
    label.setSize(widest, h - label.y());
    t.tooltipContainer->setSize(widest + 2 * label.x(), h);
}

// Held inside the interface root, left and top edges first.
void placeBeside(platform::Object& box, double mouse_x, double mouse_y) {
    // The offset depends on which cursor is drawn. With the hardware cursor at x 1700, a box 224
    // wide in a root of 1820 would end at 1950, so it moves left to 1596. The box must have its
    // size before this runs.
    const bool game_cursor = ui::usesGameCursor();
    double x = mouse_x + (game_cursor ? TOOLTIP_OFFSET_GAME_X : TOOLTIP_OFFSET_HARDWARE_X);
    double y = mouse_y + (game_cursor ? TOOLTIP_OFFSET_GAME_Y : TOOLTIP_OFFSET_HARDWARE_Y);
    const platform::Object& root = game::platform().tree.root();
    if (x < 0)
        x = 0;
    else if (x + box.w() > root.w())
        x = root.w() - box.w();
    if (y < 0)
        y = 0;
    else if (y + box.h() > root.h())
        y = root.h() - box.h();
    box.setPosition(x, y);
}

}  // namespace

// The text key is resolved once, here, in the chapter current at that moment; later changes need
// an update function. The box ignores hits so that it cannot cover the object it describes.
void attachTooltip(platform::Object& targetObj, const TooltipParams& params) {
    platform::Platform& p = game::platform();
    platform::Object& box = p.tree.create(
        "Container", p.tree.root(),
        platform::Table{{"z_order", 10000}, {"hit_test", "disabled_recursive"}, {"alpha", 0}});
    platform::Object& label = p.tree.create("Label", box,
                                            platform::Table{{"name", "text"},
                                                            {"x", kMarginX},
                                                            {"y", kMarginY},
                                                            {"font", "default"},
                                                            {"horz_formatting", "left_wrapped"}});
    label.set("text", params.text_key.empty()
                          ? params.text
                          : p.texts.get(params.text_key, p.scenes.currentChapter()));
    Tooltip t{targetObj.ref(), box.ref(), label.ref(), params};
    sizeToText(t);
    std::vector<Tooltip>& list = registered();
    // Only a live entry of this very object is replaced, and its box is destroyed with it. Entries
    // with a dead target are left for the next display pass.
    std::erase_if(list, [&targetObj](Tooltip& old) {
        if (!old.target || old.target.get() != &targetObj) return false;
        if (old.tooltipContainer) old.tooltipContainer->destroy();
        return true;
    });
    list.push_back(std::move(t));
}

void displayTooltip(platform::Object* queryObj, double mouse_x, double mouse_y) {
    std::vector<Tooltip>& list = registered();
    // Without an object the pass ends before hiding anything; hideAll clears the screen.
    if (!queryObj || list.empty()) return;
    std::erase_if(list, [](Tooltip& t) {
        if (t.tooltipContainer && t.target) return false;
        if (t.tooltipContainer) t.tooltipContainer->destroy();
        return true;
    });
    // By index: a callback may attach or drop tooltips.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A callback earlier in this pass may have destroyed the box after the clean-up above.
        if (!list[i].tooltipContainer) continue;
        // Targets are compared by address, so two objects with the same name stay apart.
        if (list[i].target.get() != queryObj) {
            list[i].tooltipContainer->setAlpha(0);
            continue;
        }
        placeBeside(*list[i].tooltipContainer, mouse_x, mouse_y);
        list[i].tooltipContainer->setAlpha(255);
        if (UpdateCallback callback = list[i].params.visibleSingleLineUpdateCallback) {
            // The callback gets a copy because attaching a tooltip inside it can move the list's
            // storage and leave a reference into it dangling. Changes to the label and box reach
            // the real objects through the copied references; changes to the copy's own fields are
            // lost.
            Tooltip copy = list[i];
            callback(copy);
        }
    }
}

void hideAll() {
    for (Tooltip& t : registered())
        if (t.tooltipContainer) t.tooltipContainer->setAlpha(0);
}

void updateTooltipText(Tooltip& t, const std::string& text) {
    if (!t.tooltipLabel || !t.tooltipContainer) return;
    // Wrapping is set again because a single-line update may have switched it off.
    t.tooltipLabel->set("horz_formatting", "left_wrapped");
    t.tooltipLabel->set("text", text);
    sizeToText(t);
}

// Only the box's width can change here; its height and the label's size stay. With a box 300 wide,
// a text needing 302 leaves it alone and one needing 304 resizes it, so a live text does not make
// the box flicker. The limit of 700 includes the margins.
void updateTooltipSingleLineText(Tooltip& t, const std::string& text) {
    if (!t.tooltipLabel || !t.tooltipContainer) return;
    platform::Object& label = *t.tooltipLabel;
    label.set("horz_formatting", "left");
    label.set("text", text);
    double w = game::platform().textMetrics().width(text, fontOf(label)) + 2 * label.x();
    w = std::min(w, TOOLTIP_MAX_WIDTH);
    platform::Object& box = *t.tooltipContainer;
    if (std::fabs(w - box.w()) > TOOLTIP_UPDATE_ANTISHIMMER_THRESHOLD) box.setSize(w, box.h());
}

}  // namespace tooltips

namespace tooltips {

State& state() {
    return game::current().state<State>();
}

}  // namespace tooltips
