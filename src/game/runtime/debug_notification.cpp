/*
 * Shows developer messages in one reused banner and keeps their history in a panel that stays
 * hidden until it is opened. Both kinds of message go through show(), which builds banner and
 * panel for the first message and restyles the same banner for later ones. After its hold time the
 * banner fades to alpha 0 but is not destroyed, and that alpha tells show() to start a new
 * history. The buttons and the message calls meet only in DebugNotificationState, which
 * dismissDebugNotification() resets as a whole.
 */
#include "game/runtime/debug_notification.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/foundation/objects/delayed_destroy.h"
#include "platform/animator.h"
#include "platform/text_metrics.h"
#include "platform/tweens.h"

namespace ui {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;

constexpr const char* kHighlightColor = "0xFFFF00DD";
constexpr const char* kFlashColor = "0xFF0000DD";
constexpr double kFlashSeconds = 0.25;
// Above kDebugBannerZOrder, so the flash also covers a banner that sits in the root.
constexpr int kFlashZOrder = 9999;
constexpr const char* kHistoryFont = "default:1.0";
constexpr double kButtonSize = 44;
constexpr double kScrollBarWidth = 20;

platform::ObjectTree& tree() {
    return game::platform().tree;
}

bool debugOn() {
    return game::platform().log.debug();
}

// A banner that has faded to alpha 0 still counts as active; show() tells the two cases apart by
// the alpha.
bool active(const DebugNotificationState& s) {
    return static_cast<bool>(s.banner);
}

// An animator of the kind on the object: offset, amplitude, speed, periods, delay.
void animate(Object& object, const char* kind, double offset, double amplitude, double speed,
             double periods = 1, double delay = 0) {
    // A quarter period takes the sine from 0 to 1, so the value runs from offset to offset +
    // amplitude: 0.5 and 0.5 grow from half to full size, 1 and -1 shrink from full size to
    // nothing.
    tree().create(kind, object,
                  Table{{"func", "sine"},
                        {"offset", offset},
                        {"amplitude", amplitude},
                        {"speed", speed},
                        {"periods", periods},
                        {"delay", delay}});
}
// The alpha ends at offset + amplitude: 220 and -220 end at 0.
void fade(Object& object, double offset, double amplitude, double speed, double delay = 0) {
    tree().create(
        "AlphaChanger", object,
        Table{{"offset", offset}, {"amplitude", amplitude}, {"speed", speed}, {"delay", delay}});
}

// The parent's rectangle as it shows on the screen.
platform::Rect shownRect(Object& parent) {
    return parent.transformRect({0, 0, parent.w(), parent.h()}, tree().root());
}

// The action is a plain function without captured data, so a click works on the state as it is at
// that moment.
ObjectRef smallButton(Object& panel, double x, double y, const std::string& text,
                      void (*action)()) {
    Object& button = tree().create("TextImageButton", panel,
                                   Table{{"image", "0x404040FF"},
                                         {"text", text},
                                         {"x", x},
                                         {"y", y},
                                         {"w", kButtonSize},
                                         {"h", kButtonSize},
                                         {"anchors", "right,bottom"}});
    button.bind("Click", [action](Object&, const platform::Args&) { action(); });
    return button.ref();
}

// Collapsing comes first because dismissing resets the state that it reads.
void dismissFromButton() {
    collapseDebugHistory();
    dismissDebugNotification();
}

// The panel starts with no height and alpha 0, while its background has the full height from the
// start. Opening and collapsing read that height from the background, as the panel's own changes.
void buildPanel(DebugNotificationState& s, Object& parent, const platform::Rect& shown) {
    Object& panel = tree().create("Container", parent,
                                  Table{{"name", "debug_notification_history"},
                                        {"w", shown.w},
                                        {"h", 0},
                                        {"alpha", 0},
                                        {"z_order", kDebugBannerZOrder}});
    s.panel = panel.ref();
    s.background = tree()
                       .create("FilledRect", panel,
                               Table{{"color", "0x000000DD"}, {"w", shown.w}, {"h", shown.h}})
                       .ref();
    const double area_w = shown.w - kScrollBarWidth;
    Object& area =
        tree().create("ScrollArea", panel,
                      Table{{"w", area_w}, {"h", shown.h}, {"draggable", true}, {"clip", true}});
    s.scrollArea = area.ref();
    s.label = tree()
                  .create("Label", area,
                          Table{{"w", area_w},
                                {"font", kHistoryFont},
                                {"horz_formatting", "left_wrapped"},
                                {"vert_formatting", "top"},
                                {"hit_test", "disabled"}})
                  .ref();
    tree().create("ScrollBarV", panel,
                  Table{{"x", area_w}, {"w", kScrollBarWidth}, {"h", shown.h}});
    const double y = shown.h - kButtonSize - 10;
    // Four slots of 50 end at the scroll bar. With a width of 1000 the buttons start at 780, 830,
    // 880 and 930; the last ends at 974, 6 before the bar at 980.
    double x = shown.w - kScrollBarWidth - 4 * (kButtonSize + 6);
    smallButton(panel, x, y, "X", dismissFromButton);
    smallButton(panel, x += kButtonSize + 6, y, "\xE2\x80\x93", collapseDebugHistory);
    smallButton(panel, x += kButtonSize + 6, y, "CLR", clearDebugHistory);
    // Only this button is remembered, because its text changes with the follow flag.
    s.followButton = smallButton(panel, x + kButtonSize + 6, y, "[F]", toggleDebugHistoryFollow);
}

// The dismissal must come before the fields are filled, since it resets the same state that s
// refers to. It also removes a panel left without its banner.
void makeRecord(DebugNotificationState& s, Object& parent, const std::string& message) {
    dismissDebugNotification();
    const platform::Rect shown = shownRect(parent);
    s.parent = parent.ref();
    Object& banner = tree().create("TextImageButton", parent,
                                   Table{{"name", "debug_notification"},
                                         {"image", kDebugBannerColor},
                                         {"w", shown.w},
                                         {"h", kDebugBannerHeight},
                                         {"anchors", "left,right,top"},
                                         {"z_order", kDebugBannerZOrder},
                                         {"alpha", 1}});
    banner.bind("Click", [](Object&, const platform::Args&) { openDebugHistory(true); });
    s.banner = banner.ref();
    s.history = {message};
    s.historyOpen = false;
    s.follow = true;
    buildPanel(s, parent, shown);
    animate(banner, "ScalerY", 0.5, 0.5, 1, 0.25);
    fade(banner, 1, kDebugBannerAlpha - 1, 10);  // ends at the banner's alpha, not one above
}

// The line lies on the banner's last 2 units, at y 48 for a height of 50, and is removed after the
// hold time even though its fade ends at alpha 0.
void highlight(Object& banner) {
    Object& line = tree().create("FilledRect", banner,
                                 Table{{"color", kHighlightColor},
                                       {"y", banner.h() - 2},
                                       {"w", banner.w()},
                                       {"h", 2},
                                       {"hit_test", "disabled"}});
    animate(line, "ScalerX", 0.5, 0.5, 1, 0.25);
    fade(line, line.alpha(), -line.alpha(), 1);
    delayedDestroy(line, kDebugHoldSeconds);
}

// Readies a banner in use for another message. The animators go first, or a waiting fade-out from
// the previous message would still run and change the values set here. Green and blue return to
// 255 because debugCritical() animates them.
void restyle(Object& banner, bool critical) {
    platform::destroyAnimators(banner);
    platform::stopTweens(banner);
    banner.setAlpha(kDebugBannerAlpha);
    banner.setScale(banner.scaleX(), 1);
    banner.set("image", critical ? kDebugCriticalColor : kDebugBannerColor);
    banner.set("green", 255);
    banner.set("blue", 255);
}

// The parent matters only when a banner is built; a reused one stays where it is. Three messages
// in quick succession give no count, then 2, then 3.
void show(const std::string& message, Object* parent, double hold, bool critical) {
    DebugNotificationState& s = debugNotificationState();
    std::optional<std::size_t> count;
    if (!active(s)) {
        makeRecord(s, parent ? *parent : tree().root(), message);
        if (critical) s.banner->set("image", kDebugCriticalColor);
    } else {
        // This must be read before restyle(), which sets the alpha back to kDebugBannerAlpha.
        if (s.banner->alpha() == 0) {
            s.history = {message};
        } else {
            s.history.push_back(message);
            count = s.history.size();
            highlight(*s.banner);
        }
        restyle(*s.banner, critical);
        // Rebuilds the open history at once, so the new message appears in it without replaying
        // the opening.
        if (s.historyOpen) openDebugHistory(false);
    }
    Object& banner = *s.banner;
    const std::string marker = count ? "([c:FFFF00]" + std::to_string(*count) + "[/c]" : "";
    banner.set("text", std::string(critical ? "//// Warning " : "//// Debug ") + marker +
                           " ////\n[c:FFFFFF]" + message + "[/c]");
    // Both animators wait for the hold time and then close the banner. As restyle() removed the
    // earlier pair, each message starts its own full hold.
    animate(banner, "ScalerY", 1, -1, 1, 0.25, hold);
    fade(banner, kDebugBannerAlpha, -kDebugBannerAlpha, 10, hold);
}

}  // namespace

// Returns a reference to the one state of the running game, so a reset through it is seen by
// callers that hold it too.
DebugNotificationState& debugNotificationState() {
    return game::current().state<DebugNotificationState>();
}

void debugNotification(const std::string& message, Object* parent,
                       std::optional<double> hold_seconds) {
    if (!debugOn()) return;
    game::platform().log.info("//// Debug: " + message);
    show(message, parent, hold_seconds.value_or(kDebugHoldSeconds), false);
}

void debugCritical(const std::string& message, Object* parent) {
    if (!debugOn()) return;
    game::platform().log.warning("//// Warning: " + message);
    Object& root = tree().root();
    Object& flash = tree().create("FilledRect", root,
                                  Table{{"color", kFlashColor},
                                        {"w", root.w()},
                                        {"h", root.h()},
                                        {"z_order", kFlashZOrder},
                                        {"hit_test", "disabled_recursive"}});
    // The flash is brief and takes no clicks, and it is separate from the banner, which stays for
    // the longer critical hold.
    delayedDestroy(flash, kFlashSeconds);
    show(message, parent, kDebugCriticalHoldSeconds, true);
    // show() leaves a banner in place on both of its paths, so the reference can be used. The
    // colour animators must be added after it, because restyle() would destroy them.
    Object& banner = *debugNotificationState().banner;
    for (const char* kind : {"GreenChanger", "BlueChanger"})
        animate(banner, kind, 255, -255, 1, -1);
}

// Banner and panel are both children of the parent, so each is destroyed on its own. The reset
// also empties the history, closes it and turns following on.
void dismissDebugNotification() {
    DebugNotificationState& s = debugNotificationState();
    if (s.banner) s.banner->destroy();
    if (s.panel) s.panel->destroy();
    s = DebugNotificationState{};
}

// With no banner at the start, the first message builds it and the other 99 reuse it, so the count
// reaches 100.
void testDebugNotification() {
    for (int i = 1; i <= 100; ++i) debugNotification("test " + std::to_string(i));
}

// Serves both a click on the banner, animated, and the refresh by show(), which is not. The text
// is rebuilt from the whole history each time, and its measured height is given to the label and
// the scroll area.
void openDebugHistory(bool animated) {
    DebugNotificationState& s = debugNotificationState();
    if (!active(s) || !s.panel) return;
    s.historyOpen = true;
    std::string text;
    for (const std::string& entry : s.history) text += "\n" + entry;
    Object& label = *s.label;
    Object& area = *s.scrollArea;
    label.set("text", text);
    const double height = game::platform().textMetrics().wrappedHeight(
        text, platform::parseFontRef(kHistoryFont), label.w());
    label.setSize(label.w(), height);
    area.setSize(area.w(), height);
    const double panel_h = s.background->h();
    // With a panel of 600 and a text of 900 the area moves to -300, which brings the end into
    // view; a text of 200 gives 0 and stays at the top. Without following, the position is kept.
    if (s.follow) area.setPosition(area.x(), std::min(0.0, panel_h - height));
    Object& panel = *s.panel;
    // A collapse still running would otherwise go on shrinking and fading the panel while it
    // opens.
    platform::destroyAnimators(panel);
    platform::stopTweens(panel);
    if (!animated) {
        panel.setAlpha(kDebugBannerAlpha);
        panel.setSize(panel.w(), panel_h);
        return;
    }
    platform::fadeTo(panel, kDebugBannerAlpha, 4);
    animate(panel, "ResizerY", 0, panel_h, 1, 0.25);
}

// The panel is hidden rather than destroyed, so it can be opened again. Clearing historyOpen keeps
// later messages from reopening it, and a second call returns without replaying the animation.
void collapseDebugHistory() {
    DebugNotificationState& s = debugNotificationState();
    if (!s.historyOpen || !s.panel) return;
    s.historyOpen = false;
    Object& panel = *s.panel;
    platform::destroyAnimators(panel);
    platform::fadeTo(panel, 0, 4);
    animate(panel, "ResizerY", s.background->h(), -s.background->h(), 1, 0.25);
}

void clearDebugHistory() {
    DebugNotificationState& s = debugNotificationState();
    // The size is taken before the list is replaced. After 12 entries the history holds one line
    // saying so, and that line counts: the next message on a showing banner is number 2.
    const std::size_t held = s.history.size();
    s.history = {"[l][c:FFFF00]--- Cleared " + std::to_string(held) +
                 " previous entries ---[/c][/l]"};
}

// Nothing scrolls here; openDebugHistory() applies the flag the next time it runs. A newly built
// banner starts with following on again.
void toggleDebugHistoryFollow() {
    DebugNotificationState& s = debugNotificationState();
    s.follow = !s.follow;
    if (s.followButton) s.followButton->set("text", s.follow ? "[F]" : "[ ]");
}

}  // namespace ui
