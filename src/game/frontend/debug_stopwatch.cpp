/*
 * Builds a small stopwatch window and runs it from one shared StopwatchState, which holds
 * references to the window's parts, the running count and the number of starts. Creating the
 * window resets that state and fills in the references; the buttons then act through the state,
 * with no data of their own. While the watch runs, an update event adds to the count and writes it
 * to the main label, and Lap copies that label's text into the list. Starting, stopping and
 * closing all go through removeCountingEvent first, so one counting event at most is alive. Reset
 * is a close followed by a new build at the same place.
 */
#include "game/frontend/debug_stopwatch.h"

#include <cmath>

#include "game/core/event_helpers.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "platform/animator.h"
#include "platform/text_metrics.h"

namespace ui {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;

// The lap label draws with this font and addLapLine measures with it; if the two differed, the
// computed height would not fit the text.
constexpr const char* kLapFont = "default:1.0";
constexpr double kButtonW = 110;
constexpr double kButtonH = 44;

platform::ObjectTree& tree() {
    return game::platform().tree;
}

// Places a button in the bottom row: y = 400 - 44 - 15 = 341, so 15 units stay free below it. The
// action is a plain function without captures, so it has to find the stopwatch through
// stopwatchState() when it is clicked.
ObjectRef button(Object& window, double x, const std::string& text, void (*action)()) {
    Object& b = tree().create("TextImageButton", window,
                              Table{{"image", "0x404040FF"},
                                    {"text", text},
                                    {"x", x},
                                    {"y", kStopwatchSize - kButtonH - 15},
                                    {"w", kButtonW},
                                    {"h", kButtonH}});
    b.bind("Click", [action](Object&, const platform::Args&) { action(); });
    return b.ref();
}

// May be called with nothing running, hence the test before destroy. The count goes back to zero
// here, but the main label keeps its text, so a stopped watch still shows its last time.
void removeCountingEvent() {
    if (event::exists(kStopwatchEvent)) event::destroy(kStopwatchEvent);
    stopwatchState().count = 0;
}

// Expects removeCountingEvent to have run just before, which frees the event's name and zeroes the
// count.
void startCounting() {
    auto record = std::make_shared<event::EventRecord>();
    record->name = kStopwatchEvent;
    record->type = event::EventType::system;
    record->pausable = false;
    // The event ends by itself once the main label is gone, as the update function below writes to
    // that label.
    record->kill_condition = [](event::Params&) { return !stopwatchState().mainLabel; };
    record->f = [](event::Params& params) {
        StopwatchState& s = stopwatchState();
        s.count += params.k;
        s.mainLabel->set("text", formatStopwatchTime(s.count));
    };
    event::addUpdateEvent(record);
}

// Adds the line to the single lap label, then sizes the label and its scroll area to the wrapped
// text so that the list can scroll over its full length.
void addLapLine(const std::string& line) {
    StopwatchState& s = stopwatchState();
    Object& label = *s.lapLabel;
    const std::string text = label.text("text") + line + "\n";
    label.set("text", text);
    const double height = game::platform().textMetrics().wrappedHeight(
        text, platform::parseFontRef(kLapFont), label.w());
    label.setSize(label.w(), height);
    Object& area = *s.lapArea;
    area.setSize(area.w(), height);
    const double view = area.parent()->h();
    // Keeps the newest line in view. With a view of 200 and a text height of 260 the area moves to
    // y = -60; with a height of 120 the minimum is 0 and the list stays at the top.
    area.setPosition(area.x(), std::min(0.0, view - height));
}

// Creates the window stopped and showing "0.0". The pivot is the window's middle, so the opening
// and closing scalers work around the centre.
Object& buildWindow(platform::Point at) {
    StopwatchState& s = stopwatchState();
    Object& root = tree().root();
    Object& window = tree().create("DraggableContainer", root,
                                   Table{{"name", "debug_stopwatch"},
                                         {"x", at.x},
                                         {"y", at.y},
                                         {"w", kStopwatchSize},
                                         {"h", kStopwatchSize},
                                         {"pivot_x", kStopwatchSize / 2},
                                         {"pivot_y", kStopwatchSize / 2},
                                         {"draggable", true},
                                         {"z_order", kStopwatchZOrder}});
    // Clears the old references, the count and the run number before the new references are stored
    // below, so the start lines of a new window number from 1 again.
    s = StopwatchState{};
    s.window = window.ref();
    tree().create("FilledRect", window,
                  Table{{"color", "0x000000C0"}, {"w", kStopwatchSize}, {"h", kStopwatchSize}});
    tree().create("Label", window,
                  Table{{"text", "Stopwatch"}, {"x", 10}, {"y", 10}, {"w", 330}, {"h", 30}});
    Object& close = tree().create("TextImageButton", window,
                                  Table{{"image", "0x404040FF"},
                                        {"text", "X"},
                                        {"x", kStopwatchSize - 50},
                                        {"y", 6},
                                        {"w", 40},
                                        {"h", 40}});
    close.bind("Click", [](Object&, const platform::Args&) { closeDebugStopwatch(true); });
    s.mainLabel = tree()
                      .create("Label", window,
                              Table{{"text", "0.0"},
                                    {"font", "default:2"},
                                    {"horz_formatting", "center"},
                                    {"y", 50},
                                    {"w", kStopwatchSize},
                                    {"h", 60}})
                      .ref();
    Object& lap_view = tree().create(
        "Container", window, Table{{"x", 20}, {"y", 120}, {"w", 340}, {"h", 200}, {"clip", true}});
    // Starts with no height; addLapLine makes it grow with the text.
    s.lapArea =
        tree()
            .create("ScrollArea", lap_view, Table{{"w", 340}, {"h", 0}, {"draggable", true}})
            .ref();
    s.lapLabel = tree()
                     .create("Label", *s.lapArea,
                             Table{{"text", ""},
                                   {"font", kLapFont},
                                   {"horz_formatting", "left_wrapped"},
                                   {"w", 340},
                                   {"hit_test", "disabled"}})
                     .ref();
    tree().create("ScrollBarV", window, Table{{"x", 365}, {"y", 120}, {"w", 15}, {"h", 200}});
    s.startButton = button(window, 20, "Start", stopwatchStartStop);
    // The tag, not the caption, tells stopwatchStartStop what the next click does: "start" means
    // the watch is standing still.
    s.startButton->set("tag", "start");
    button(window, 145, "Lap", stopwatchLap);
    button(window, 270, "Reset", stopwatchReset);
    return window;
}

}  // namespace

StopwatchState& stopwatchState() {
    return game::current().state<StopwatchState>();
}

// Rounds to whole hundredths first and splits them afterwards, so a carry reaches the seconds:
// 0.999 gives 100 hundredths and "1.0". A rest below 10 gets a leading zero, so 5.05 gives 505 and
// "5.05" rather than "5.5".
std::string formatStopwatchTime(double seconds) {
    const long long hundredths = static_cast<long long>(std::floor(seconds * 100 + 0.5));
    std::string text = std::to_string(hundredths / 100);
    const long long rest = hundredths % 100;
    if (rest == 0) return text + ".0";
    return text + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void closeDebugStopwatch(bool animated) {
    StopwatchState& s = stopwatchState();
    // Comes before the window test, so counting stops even when no window is referenced.
    removeCountingEvent();
    if (!s.window) return;
    Object& window = *s.window;
    if (!animated) {
        window.destroy();
        return;
    }
    for (const char* kind : {"ScalerX", "ScalerY"})
        tree().create(kind, window, Table{{"amplitude", -0.15}, {"speed", 8}});
    tree().create("AlphaChanger", window, Table{{"amplitude", -255}, {"speed", 8}});
    // The fading window stays on screen for a moment; without hit tests its buttons can't be
    // clicked during that time.
    window.set("hit_test", "disabled_recursive");
    event::animationDestructor(s.window);
    // Cleared after the destructor has been given the reference. From here on the stopwatch counts
    // as closed, so a new one can be built while the old one is still fading.
    s.window = {};
}

void createDebugStopwatch(bool toggle, bool create_instantly,
                          std::optional<platform::Point> force_position) {
    StopwatchState& s = stopwatchState();
    if (s.window) {
        if (toggle) return closeDebugStopwatch(true);
        closeDebugStopwatch(false);
    }
    Object& root = tree().root();
    // Centres by the root's size: on a root of 1920 by 1080 the corner is at (760, 340).
    const platform::Point at = force_position.value_or(
        platform::Point{(root.w() - kStopwatchSize) / 2, (root.h() - kStopwatchSize) / 2});
    Object& window = buildWindow(at);
    if (create_instantly) return;
    // A quarter of a sine wave rises from 0.85 to 0.85 + 0.15 = 1.0, so the window ends at its
    // full size.
    for (const char* kind : {"ScalerX", "ScalerY"})
        tree().create(kind, window,
                      Table{{"func", "sine"},
                            {"offset", 0.85},
                            {"amplitude", 0.15},
                            {"periods", 0.25},
                            {"speed", 2}});
    // Goes through the button's own handler, so the caption turns to "Stop" and the first start
    // line appears as after a click.
    stopwatchStartStop();
}

// Each start counts from zero, as the old event and its count are removed before the tag is looked
// at. A stop therefore does not pause: the next start does not continue the earlier time.
void stopwatchStartStop() {
    StopwatchState& s = stopwatchState();
    if (!s.startButton) return;
    removeCountingEvent();
    Object& start = *s.startButton;
    if (start.tag() == "start") {
        start.set("text", "Stop");
        start.set("tag", "stop");
        ++s.run;
        addLapLine("--- start #" + std::to_string(s.run) + " ---");
        startCounting();
    } else {
        start.set("text", "Start");
        start.set("tag", "start");
    }
}

void stopwatchLap() {
    StopwatchState& s = stopwatchState();
    // Takes the time as the label shows it, so a lap after a stop records the final time, and one
    // before the first start records "0.0".
    if (s.mainLabel) addLapLine(s.mainLabel->text("text"));
}

void stopwatchReset() {
    StopwatchState& s = stopwatchState();
    if (!s.window) return;
    // The position is read before the close destroys the window. The new window is created
    // instantly, which also leaves it stopped.
    const platform::Point at{s.window->x(), s.window->y()};
    closeDebugStopwatch(false);
    createDebugStopwatch(false, true, at);
}

}  // namespace ui
