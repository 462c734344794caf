// The developer's tools: the debug banner with its count and history, the stopwatch and
// the colour mixer.
#include <gtest/gtest.h>

#include <string>

#include "game/conductor/entry_points.h"
#include "game/frontend/debug_stopwatch.h"
#include "game/runtime/debug_notification.h"
#include "support/game_test.h"

namespace {

using platform::Object;

class DebugToolsTest : public testing_support::GameTest {
protected:
    DebugToolsTest() {
        game_.registerScene("test.Room",
                            [] { return std::make_unique<testing_support::EmptyScene>(); });
        game::installEntryPoints();
        platform().start();
        enter("test.Room");
        run(1.5);  // the chapter's loading screen goes
        // Debug output is switched on only after the start, so the banner begins each test without
        // messages.
        platform().log.setDebug(true);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) platform().step(0.05);
    }
    Object* banner() { return platform().tree.find("ui.debug_notification"); }
    // The label has to exist already: this reads through the reference without a check, as do the
    // stopwatch's two text helpers.
    std::string history() { return ui::debugNotificationState().label->text("text"); }
    std::string lapText() { return ui::stopwatchState().lapLabel->text("text"); }
    std::string mainText() { return ui::stopwatchState().mainLabel->text("text"); }
    Object* stopwatch() { return platform().tree.find(ui::kDebugStopwatch); }
};

// A message that arrives while the banner is still up raises the count and restarts the hold; one
// that arrives after the fade starts from one again. The count is shown only from the second
// message on.
TEST_F(DebugToolsTest, MessagesWithinTheHoldAreCountedOnOneBannerWithTheirHistory) {
    ui::debugNotification("first");
    run(0.5);
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(banner()->text("text"), "//// Debug  ////\n[c:FFFFFF]first[/c]");
    EXPECT_EQ(banner()->alpha(), ui::kDebugBannerAlpha);
    EXPECT_EQ(banner()->w(), 1820);
    ui::debugNotification("100% done");
    EXPECT_EQ(banner()->text("text"), "//// Debug ([c:FFFF00]2[/c] ////\n[c:FFFFFF]100% done[/c]");
    // This is 3 s after the first message but 2.5 s after the second; one second later the banner
    // has faded out completely.
    run(2.5);
    EXPECT_EQ(banner()->alpha(), ui::kDebugBannerAlpha) << "the hold starts again";
    run(1);
    EXPECT_EQ(banner()->alpha(), 0);

    // After a full fade the count and the history start again.
    ui::debugNotification("again");
    EXPECT_EQ(banner()->text("text"), "//// Debug  ////\n[c:FFFFFF]again[/c]");
    EXPECT_EQ(ui::debugNotificationState().history, std::vector<std::string>{"again"});

    ui::testDebugNotification();
    // The call posts 100 messages on top of "again", which makes 101.
    EXPECT_NE(banner()->text("text").find("([c:FFFF00]101[/c]"), std::string::npos);
    banner()->click();
    run(1);
    EXPECT_TRUE(ui::debugNotificationState().historyOpen);
    EXPECT_EQ(ui::debugNotificationState().panel->alpha(), ui::kDebugBannerAlpha);
    // Fifteen characters reach just into the third entry, enough to show that the oldest message
    // comes first.
    EXPECT_EQ(history().substr(0, 15), "\nagain\ntest 1\nt");

    ui::clearDebugHistory();
    ui::debugNotification("after");  // redraws the open view
    // The 101 cleared entries leave one marker line in their place, and new messages follow below
    // it.
    EXPECT_EQ(history(), "\n[l][c:FFFF00]--- Cleared 101 previous entries ---[/c][/l]\nafter");
    ui::toggleDebugHistoryFollow();
    EXPECT_EQ(ui::debugNotificationState().followButton->text("text"), "[ ]");
    ui::collapseDebugHistory();
    run(1);
    EXPECT_EQ(ui::debugNotificationState().panel->alpha(), 0);
    ui::dismissDebugNotification();
    EXPECT_EQ(banner(), nullptr);
}

TEST_F(DebugToolsTest, ACriticalMessageFlashesAndHoldsItsRedBannerThirtySeconds) {
    auto flashes = [this] {
        int n = 0;
        // A flash is recognised by its z order among the root's children; each match adds one to
        // the count.
        for (const auto& child : platform().tree.root().children()) n += child->zOrder() == 9999;
        return n;
    };
    ui::debugCritical("bad");
    EXPECT_EQ(flashes(), 1);
    run(0.1);
    EXPECT_EQ(banner()->text("text"), "//// Warning  ////\n[c:FFFFFF]bad[/c]");
    EXPECT_EQ(banner()->text("image"), ui::kDebugCriticalColor);
    run(0.3);
    EXPECT_EQ(flashes(), 0);
    // 20.4 s have passed by now, far beyond the hold of an ordinary message, and the next 11 s go
    // past the thirty.
    run(20);
    EXPECT_EQ(banner()->alpha(), ui::kDebugBannerAlpha);
    run(11);
    EXPECT_EQ(banner()->alpha(), 0);
}

TEST_F(DebugToolsTest, WithoutTheDebugSwitchNothingShows) {
    platform().log.setDebug(false);
    const std::size_t before = platform().tree.objectCount();
    ui::debugNotification("quiet");
    ui::debugCritical("quiet");
    // An unchanged object count shows that neither a banner nor a flash was created, not even a
    // hidden one.
    EXPECT_EQ(platform().tree.objectCount(), before);
}

// The stopwatch is one running story, so each check builds on the state left by the steps before
// it: run, lap, stop, restart, reset and close.
TEST_F(DebugToolsTest, TheStopwatchCountsLapsStopsAndResetsWhereItStood) {
    ui::createDebugStopwatch(false, false);
    ASSERT_NE(stopwatch(), nullptr);
    EXPECT_EQ(stopwatch()->zOrder(), ui::kStopwatchZOrder);
    EXPECT_EQ(lapText(), "--- start #1 ---\n");
    platform().scenes.pause();
    run(1.5);
    EXPECT_EQ(mainText(), "1.50") << "it counts while paused";
    platform().scenes.unpause();
    ui::stopwatchLap();
    ui::stopwatchStartStop();  // stop: the label keeps the time
    run(1);
    EXPECT_EQ(mainText(), "1.50");
    // A lap taken while stopped writes the kept time once more, which is why 1.50 appears twice.
    ui::stopwatchLap();
    EXPECT_EQ(lapText(), "--- start #1 ---\n1.50\n1.50\n");
    ui::stopwatchStartStop();
    EXPECT_EQ(lapText(), "--- start #1 ---\n1.50\n1.50\n--- start #2 ---\n");

    // The position is changed first, so that a reset which put the stopwatch back in its starting
    // place would show.
    stopwatch()->setPosition(30, 40);
    ui::stopwatchReset();
    EXPECT_EQ(stopwatch()->x(), 30);
    EXPECT_EQ(stopwatch()->y(), 40);
    run(1);
    EXPECT_EQ(mainText(), "0.0") << "stopped";
    EXPECT_EQ(ui::stopwatchState().startButton->tag(), "start");
    ui::stopwatchStartStop();
    // The reset also cleared the laps and the numbering, so this start is #1 again.
    EXPECT_EQ(lapText(), "--- start #1 ---\n");

    ui::createDebugStopwatch(true, false);  // F11 again: closes with its animation
    // The closing animation is still running, so the object is there until some time has passed.
    EXPECT_NE(stopwatch(), nullptr);
    run(0.5);
    EXPECT_EQ(stopwatch(), nullptr);
}

TEST_F(DebugToolsTest, StopwatchTimesKeepAtLeastOneDecimal) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // Whole results show one decimal and the others two, so 59.999 rounds to 60 and shows "60.0".
    // 2.005 times 100 comes to 200.5 in doubles and rounds up to 2.01, although the stored value
    // is slightly below 2.005.
    for (const Case& c : {Case{0, "0.0"}, Case{5.1, "5.10"}, Case{12, "12.0"},
                          Case{3.14159, "3.14"}, Case{2.005, "2.01"}, Case{59.999, "60.0"}})
        EXPECT_EQ(ui::formatStopwatchTime(c.seconds), c.shown) << c.seconds;
}

TEST_F(DebugToolsTest, TheColourMixerTintsTheSceneAndASecondCallReplacesIt) {
    Object& scene = platform().tree.sceneRoot();
    Object& image = platform().tree.create("ImageBox", scene, platform::Table{{"red", 10}});
    Object& label = platform().tree.create("Label", scene, platform::Table{{"red", 10}});
    platform::ObjectRef first = ui::createDebugColorMixerPanel();
    platform::ObjectRef panel = ui::createDebugColorMixerPanel();
    // The reference to the first panel is empty once the second call has destroyed it.
    EXPECT_FALSE(first);
    Object* max_rgb = nullptr;
    // The button is found by its caption among the panel's direct children.
    for (const auto& child : panel->children())
        if (child->text("text") == "MAX RGB") max_rgb = child.get();
    ASSERT_NE(max_rgb, nullptr);
    max_rgb->click();
    for (const char* channel : {"red", "green", "blue"}) {
        EXPECT_EQ(image.number(channel), 255) << channel;
        // The scene root takes the tint itself, in addition to the image inside it.
        EXPECT_EQ(scene.number(channel), 255) << channel;
    }
    EXPECT_EQ(label.number("red"), 10) << "labels keep their colour";
}

}  // namespace
