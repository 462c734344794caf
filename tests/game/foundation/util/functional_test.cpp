/*
 * Checks a set of small helpers: a wrapping counter, table predicates, text search, a table proxy
 * that raises on access, cross-fades, button states, text keys per input device, chapter folder
 * lists and a tap repeater. The plain TEST cases need no game, while those on FunctionalGameTest
 * have one. Cross-fades and the repeater advance with platform().step, so their tests step the
 * game and look at the state in between; the fades also need start() first.
 */
#include "game/foundation/util/functional.h"
#include "game/conductor/entry_points.h"
#include "game/conductor/input_callbacks.h"
#include "game/conductor/ui.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "support/game_test.h"

namespace {

using platform::Table;
using platform::Value;

TEST(Functional, CyclicCounterWrapsBothWays) {
    CyclicCounter counter = makeCyclicCounter(1, 3);
    // The first call gives the start value 1. A step up from 3 wraps to 1, and a step down from 1
    // wraps to 3. A braced list evaluates its calls from left to right, so their order is fixed.
    std::vector<double> got{counter(), counter(1), counter(1), counter(1), counter(-1)};
    EXPECT_EQ(got, (std::vector<double>{1, 2, 3, 1, 3}));
}

TEST(Functional, PredicatesWantExactlyTrue) {
    Table values{Value(1), Value(2)};
    // Returns the number 1 and not the truth value true, so allOf does not accept it.
    auto one = [](const Value&) { return Value(1); };
    auto isTwo = [](const Value& v) { return Value(v == Value(2)); };
    EXPECT_FALSE(allOf(values, one));
    // With no entries allOf and noneOf hold, and anyOf does not.
    EXPECT_TRUE(allOf(Table(), one));
    EXPECT_TRUE(anyOf(values, isTwo));
    EXPECT_FALSE(anyOf(Table(), isTwo));
    EXPECT_TRUE(noneOf(Table(), isTwo));
    // The search is by value and the result is the key; a value that is absent gives nil.
    EXPECT_EQ(find(Table{{"k", 5}}, 5), Value("k"));
    EXPECT_TRUE(find(values, 9).isNil());
    EXPECT_EQ(countTableSize(Table{{1, 1}, {"a", 2}, {5, 3}}), 3u);
}

TEST(Functional, FindLastAndCartesian) {
    // Positions count from 0, so the last "_" of "AB_CD_03" is at 5.
    EXPECT_EQ(findLast("AB_CD_03", "_"), 5u);
    EXPECT_FALSE(findLast("ABCD", "_"));
    auto [x, y] = cartesian(Table{{"x", 10}, {"y", 20}}, 2, 0);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 20);
}

TEST(Functional, TrackedTableBreaksOnEveryReadAndStoresBeforeBreakingOnAWrite) {
    auto tracked = platform::Table::make();
    tracked->set("k", 1);
    TrackedTable proxy = trackTable(tracked);
    std::string read = testing_support::errorOf([&] { proxy.get("k"); });
    EXPECT_EQ(read.rfind("MEMORY BREAKPOINT: ACCESSING: table: ", 0), 0u);
    EXPECT_NE(read.find(" Key: k Value = 1"), std::string::npos);
    // The new value is stored before the error is raised, so the caller gets an error although the
    // change is made. The proxy works on the shared table itself, which is why tracked holds 2
    // afterwards.
    std::string write = testing_support::errorOf([&] { proxy.set("k", 2); });
    EXPECT_NE(write.find("MEMORY BREAKPOINT: ASSIGNING value to: table: "), std::string::npos);
    EXPECT_NE(write.find(". Key: k. Value = 2"), std::string::npos);
    EXPECT_EQ(tracked->get("k"), Value(2));
}

class FunctionalGameTest : public testing_support::GameTest {
protected:
    // The frame runs the event manager only once the game is started.
    void start() {
        game::installEntryPoints();
        platform().start();
    }
    platform::Object& make(const std::string& name) {
        return platform().tree.create("ImageBox", platform().tree.root(), Table{{"name", name}});
    }
};

TEST_F(FunctionalGameTest, CrossFadeEndsAFrameAfterItsTime) {
    start();
    platform::Object& from = make("from");
    platform::Object& to = make("to");
    // The 2 is a speed and not a length: 0.25 seconds move t by 0.5, so the whole fade takes half
    // a second.
    event::EventPtr fade = crossFade(from.ref(), to.ref(), 2);
    EXPECT_EQ(from.alpha(), 255);
    EXPECT_EQ(to.alpha(), 0);
    platform().step(0.25);  // t = 0.5
    // Halfway, each object has half of 255, which is 127.5 and is rounded down.
    EXPECT_EQ(from.alpha(), 127);
    EXPECT_EQ(to.alpha(), 127);
    platform().step(0.25);  // t = 1
    EXPECT_EQ(from.alpha(), 0);
    EXPECT_EQ(to.alpha(), 255);
    // The final alphas are set while the event still exists; it takes one more frame to end.
    EXPECT_TRUE(event::exists(fade));
    platform().step(1.0 / 60);
    EXPECT_FALSE(event::exists(fade));
}

TEST_F(FunctionalGameTest, CrossFadeStopsWhenItsSourceIsGone) {
    start();
    platform::Object& from = make("from");
    platform::Object& to = make("to");
    event::EventPtr fade = crossFade(from.ref(), to.ref(), 1, 200);
    platform().step(0.5);
    double halfway = to.alpha();
    // The exact value is 100, but floating point may land just below it and round down to 99, so
    // both are accepted.
    EXPECT_NEAR(halfway, 99.5, 0.5);  // 200 * sin^2(pi / 4), rounded down
    from.destroy();
    platform().step(0.1);
    EXPECT_FALSE(event::exists(fade));
    // The fade ends without touching the target again, which keeps the alpha it had when the
    // source went.
    EXPECT_EQ(to.alpha(), halfway);
}

TEST_F(FunctionalGameTest, ButtonStates) {
    platform::Object& btn = make("btn");
    // The disabled look comes from darker colour channels, with use_disabled_alpha turned off;
    // enabling brings the channel back to 255.
    setButtonState(btn, "disabled");
    EXPECT_FALSE(btn.enabled());
    EXPECT_EQ(btn.get("red"), Value(100));
    EXPECT_EQ(btn.get("use_disabled_alpha"), Value(false));
    setButtonState(btn, "enabled");
    EXPECT_TRUE(btn.enabled());
    EXPECT_EQ(btn.get("blue"), Value(255));
}

TEST_F(FunctionalGameTest, TextKeyForTheInputDevice) {
    // ui.TAP has a partner ending in _MOUSE and ui.OTHER has none, so ui.OTHER comes back
    // unchanged even with a mouse.
    dir_.write("data/texts/en/ui.json", R"({"ui.TAP": "Tap", "ui.TAP_MOUSE": "Click"})");
    struct Case {
        const char* idiom;
        const char* device;  // as ui last heard it; "" before any report
        const char* key;
        const char* expected;
        const char* device_after;
    };
    // With no device reported, the idiom decides, pc for mouse and tablet for touch, and the
    // choice is stored in INPUT_DEVICE. A reported device wins over the idiom: a mobile with a
    // mouse gets the mouse text, and a pc with touch keeps the plain one.
    const Case cases[] = {
        {"pc", "", "ui.TAP", "ui.TAP_MOUSE", "mouse"},
        {"pc", "mouse", "ui.OTHER", "ui.OTHER", "mouse"},
        {"pc", "touch", "ui.TAP", "ui.TAP", "touch"},
        {"tablet", "", "ui.TAP", "ui.TAP", "touch"},
        {"mobile", "mouse", "ui.TAP", "ui.TAP_MOUSE", "mouse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.idiom) + " " + c.device);
        platform().device.setIdiom(c.idiom);
        ui::inputState().INPUT_DEVICE = c.device;
        EXPECT_EQ(getTextKey(c.key), c.expected);
        EXPECT_EQ(ui::inputState().INPUT_DEVICE, c.device_after);
    }
}

TEST_F(FunctionalGameTest, ChapterFoldersWithoutTheExcluded) {
    for (const char* name : {"chapter1", "common", "minigame_pegs", "minigame_rings"})
        dir_.write(std::string("data/chapters/") + name + "/keep", "");
    // Scenes are all the folders but the excluded ones, minigames included, while the second list
    // leaves out chapter1 and common as well.
    EXPECT_EQ(getFilteredScenes({"common"}),
              (std::vector<std::string>{"chapter1", "minigame_pegs", "minigame_rings"}));
    EXPECT_EQ(getFilteredMinigames({"minigame_rings"}),
              (std::vector<std::string>{"minigame_pegs"}));
}

TEST_F(FunctionalGameTest, TapstormTapsEachFrameUntilStopped) {
    int presses = 0;
    platform().entryPoints().onPointerPressed = [&] { ++presses; };
    tapstorm();
    platform().step(0.1);
    platform().step(0.1);
    EXPECT_EQ(presses, 3);
    // The flag is a request that the next frame picks up: it stops without another press and
    // clears the flag, so a later tapstorm does not find it still set.
    functional::state().stopstorm = true;
    platform().step(0.1);
    platform().step(0.1);
    EXPECT_EQ(presses, 3);
    EXPECT_FALSE(functional::state().stopstorm);
    EXPECT_TRUE(logged("tapstorm deactivated"));
}

}  // namespace
