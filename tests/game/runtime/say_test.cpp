// The comment bar on the simulated clock: hold time, the wait through a scene transition,
// the pulse on the same key, the roll-up of the old bar, the voice-over and dismissal.
#include "game/runtime/say.h"

#include <gtest/gtest.h>

#include <string>

#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"
#include "game/core/event_manager.h"
#include "game/frontend/message_box.h"
#include "platform/animator.h"
#include "support/boxes.h"
#include "support/game_test.h"
#include "support/scenes.h"

namespace {

using platform::tbl;
using platform::Value;
using testing_support::advance;

using testing_support::EmptyScene;

// Headless metrics: the comment font ":1.4" is "default" at 1.4, a line 30.8 high; the bar
// is the interface root's width (16:9 at 1024 high), so short texts stay on one line.
constexpr double kLine = 22 * 1.4;
// One frame at 60 a second, for checks that have to catch the bar before an animation ends.
constexpr double kFrame = 1.0 / 60;

// Sets up the texts, the sound lengths and two empty scenes, then enters test.Room with no
// transition, so that a comment shows at once. The helpers look up bar, label and timer by name at
// each call, because a new comment, a dismissal or a scene change can replace or remove them.
class SayTest : public testing_support::GameTest {
protected:
    SayTest() {
        dir_.write("data/texts/en/ui.json",
                   R"({"ui.A": "first", "ui.B": "second", "ui.TWO": "one\ntwo",
                       "ui.MANY": "1\n2\n3\n4\n5"})");
        dir_.write("data/texts/en/test.json", R"({"HELLO": "hello there"})");
        // The two lengths lie on either side of the 5.75 s that a line of text is held: the voice
        // of 6 s decides the hold time, the one of 0.5 s does not.
        dir_.write("data/media.json", R"({"sounds": {"test.voice": 6, "test.short": 0.5}})");
        platform().media.load(platform().data);
        for (const char* name : {"test.Room", "test.Hall"})
            game_.registerScene(name, [] { return std::make_unique<EmptyScene>(); });
        game::installEntryPoints();
        platform().start();
        platform().scenes.switchTo("test.Room", "none");
        platform().step(0);
    }
    platform::Object* bar() { return platform().tree.find(ui::kSayBarName); }
    platform::Object* label() { return platform().tree.find(ui::kSayLabelName); }
    // Gives -1 when there is no timer, a value that no expected hold time can equal.
    double timerLeft() {
        event::EventPtr timer = event::get(ui::kSayTimerName);
        return timer ? timer->params.time_remaining : -1;
    }
    // Four seconds a line, then 1.5 s and a further 0.25 s: one line gives 5.75 s. The height is
    // clamped at 100, so five lines (154 high) give 100 / 30.8 * 4 + 1.75, about 14.74 s.
    static double hold(double label_h) { return label_h * 4 / kLine + 1.5 + 0.25; }
};

TEST_F(SayTest, HoldTimeCountsLinesAndVoice) {
    struct Case {
        const char* key;
        Value extra;
        double hold;
    };
    const Case cases[] = {
        {"ui.A", {}, hold(kLine)},                          // one line: 4 s + 1.75 s
        {"ui.TWO", {}, hold(2 * kLine)},                    // two lines
        {"ui.MANY", {}, hold(100)},                         // five lines, clamped to 100 high
        {"HELLO", tbl({{"sound", "voice"}}), 6.25},         // the 6 s voice is longer
        {"HELLO", Value("voice"), 6.25},                    // the name of the voice alone
        {"HELLO", tbl({{"sound", "short"}}), hold(kLine)},  // the text is longer
    };
    for (const Case& c : cases) {
        // Several rows use the same key. With the old bar still up, they would take the path that
        // pulses it instead of starting a new comment.
        ui::dismissSay();
        ui::say(c.key, c.extra);
        EXPECT_NEAR(timerLeft(), c.hold, 1e-9) << c.key;
    }
    // Called directly, the voice may be a name and the line height is that of the font.
    EXPECT_NEAR(ui::getSayHoldDuration(":1.4", 1000, kLine), 5.5, 1e-9);
    EXPECT_NEAR(ui::getSayHoldDuration("default:1", 1000, 44), 9.5, 1e-9);
    EXPECT_NEAR(ui::getSayHoldDuration(":1.4", 1000, kLine, "test.voice"), 6, 1e-9);
}

TEST_F(SayTest, BarUnrollsHoldsThenFadesAndGoes) {
    platform::ObjectRef shown = ui::say("HELLO");
    ASSERT_TRUE(shown.exists());
    EXPECT_EQ(bar(), shown.get());
    EXPECT_EQ(ui::barKey(), "test.HELLO");  // a key without a dot belongs to the chapter
    EXPECT_EQ(label()->text("text_key"), "test.HELLO");
    EXPECT_EQ(bar()->zOrder(), 750);
    // The bar is 10 higher than its one line of text.
    EXPECT_DOUBLE_EQ(bar()->h(), kLine + 10);
    advance(0.5);
    EXPECT_DOUBLE_EQ(bar()->scaleY(), 1) << "unrolled";
    // Reaches 5.65 s, just short of the 5.75 s hold. The next 0.2 s pass it, and the bar is caught
    // while it fades, with its timer already gone.
    advance(hold(kLine) - 0.6);
    EXPECT_DOUBLE_EQ(bar()->alpha(), 255) << "still held";
    advance(0.2);
    ASSERT_NE(bar(), nullptr);
    EXPECT_LT(bar()->alpha(), 255) << "fading out";
    EXPECT_FALSE(event::get(ui::kSayTimerName));
    advance(1);
    EXPECT_EQ(bar(), nullptr);
    EXPECT_EQ(ui::barKey(), "");
    EXPECT_EQ(ui::lastSaid(), "test.HELLO");  // the last key stays
}

TEST_F(SayTest, CommentDuringATransitionWaitsForItsEnd) {
    platform().scenes.switchTo("test.Hall", "fade", 1);
    // The reference is empty because no bar exists yet; the key and its arguments are kept until
    // the transition is over.
    EXPECT_FALSE(ui::say("HELLO", tbl({{"sound", "voice"}})).exists());
    EXPECT_EQ(bar(), nullptr);
    advance(0.9);
    EXPECT_EQ(bar(), nullptr) << "shown during the fade";
    advance(0.3);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(ui::barKey(), "test.HELLO");
    EXPECT_EQ(platform().sounds.count("test.voice"), 1u) << "with the call's arguments";
    // The bar appears in some frame between the end of the fade at 1 s and now at 1.2 s, so up to
    // 0.2 s of the hold may already have passed.
    EXPECT_NEAR(timerLeft(), 6.25, 0.2);
}

TEST_F(SayTest, SameKeyPulsesTheBarAndRestartsTheTimer) {
    platform::ObjectRef first = ui::say("HELLO", tbl({{"sound", "voice"}}));
    advance(2);
    platform::ObjectRef again = ui::say("HELLO", tbl({{"sound", "voice"}}));
    EXPECT_EQ(first.get(), again.get()) << "one bar";
    EXPECT_EQ(platform().sounds.count("test.voice"), 1u) << "the voice restarted";
    // After 2 s there were 4.25 s left. Saying the same key sets the timer to 6.25 s again, where
    // adding would give 10.5 s.
    EXPECT_NEAR(timerLeft(), 6.25, 1e-9) << "the timer restarts, not added to";
    // The pulse scales the label, one animator for each axis, and leaves the bar as it is.
    std::vector<platform::Animator*> scalers = platform::animatorsOf(*label());
    ASSERT_EQ(scalers.size(), 2u);
    EXPECT_EQ(scalers[0]->kind(), "ScalerX");
    EXPECT_EQ(scalers[1]->kind(), "ScalerY");
    // Near the peak of the pulse; at 0.55 s it has ended and the label must be back at exactly its
    // own size.
    advance(0.25);
    EXPECT_GT(label()->scaleX(), 1.04) << "half a sine period: up by 0.05 and back";
    advance(0.3);
    EXPECT_NEAR(label()->scaleX(), 1, 1e-9);
}

TEST_F(SayTest, NewKeyRollsTheOldBarUp) {
    platform::ObjectRef first = ui::say("ui.A");
    advance(0.5);
    platform::ObjectRef second = ui::say("ui.TWO");
    // The old bar is destroyed at once and a copy rolls up in its place, so a reference to the
    // first bar does not follow it.
    EXPECT_FALSE(first.exists());
    EXPECT_EQ(bar(), second.get());
    EXPECT_DOUBLE_EQ(second->scaleY(), 0) << "the new bar unrolls from the top";
    EXPECT_NEAR(timerLeft(), hold(2 * kLine), 1e-9) << "the new hold time replaces the old";
    // The copy of the old bar: same size, shrinking towards its bottom edge.
    platform::Object* copy = nullptr;
    // The copy is told from the new bar by identity, since both are of the same kind under the
    // same root.
    for (const auto& child : platform().tree.root().children())
        if (child->kind() == "ImageButton" && child.get() != bar()) copy = child.get();
    ASSERT_NE(copy, nullptr);
    // With the pivot at the full height, the copy shrinks towards its bottom edge while the new
    // bar opens from the top.
    EXPECT_DOUBLE_EQ(copy->pivotY(), copy->h());
    EXPECT_EQ(platform::animatorsOf(*copy).size(), 1u)
        << "only the roll-up: the old unroll stays behind";
    // A reference can still be asked whether the object exists after the roll-up has destroyed it;
    // the plain pointer would dangle.
    platform::ObjectRef rolled(copy);
    advance(0.15);
    EXPECT_LT(rolled->scaleY(), 1);
    EXPECT_GT(second->scaleY(), 0);
    advance(0.3);
    EXPECT_FALSE(rolled.exists()) << "the old bar went when it had rolled up";
    EXPECT_DOUBLE_EQ(second->scaleY(), 1);
}

TEST_F(SayTest, ClickDismissesAndASameCommentFadesItBackIn) {
    ui::say("ui.A");
    advance(0.5);
    bar()->click();
    EXPECT_EQ(platform().sounds.count("ui.click_old"), 1u);
    // The click removes the timer immediately, so it cannot start a second fade on a bar that is
    // already going.
    EXPECT_FALSE(event::get(ui::kSayTimerName));
    advance(0.05);
    EXPECT_LT(bar()->alpha(), 255);
    // Said again 0.05 s into the fade-out, the comment takes over the bar that is still there. The
    // last click shows that 0.5 s would otherwise have been enough to remove it.
    ui::say("ui.A");
    advance(0.5);
    ASSERT_NE(bar(), nullptr) << "destroyed though said again";
    EXPECT_DOUBLE_EQ(bar()->alpha(), 255);
    bar()->click();
    advance(0.5);
    EXPECT_EQ(bar(), nullptr);
}

TEST_F(SayTest, MessageBoxOpensTheBarFully) {
    ui::say("ui.A");
    // A single frame leaves the unroll unfinished, which is the state the message box has to deal
    // with.
    platform().step(kFrame);
    ASSERT_LT(bar()->scaleY(), 1);
    ui::messageBox({});
    platform().step(kFrame);
    EXPECT_DOUBLE_EQ(bar()->scaleY(), 1);
    // The bar jumps to full height and its animators are removed, so no unroll is left to run on
    // behind the box.
    EXPECT_TRUE(platform::animatorsOf(*bar()).empty());
}

TEST_F(SayTest, VoiceOverPlaysOnceAndEnds) {
    ui::say("HELLO", tbl({{"sound", "voice"}}));
    platform::ObjectRef voice = ui::sayState().voice;
    ASSERT_TRUE(voice.exists());
    EXPECT_EQ(voice->text("sound"), "test.voice");
    // The voice is heard once because its repeat is put off by this huge delay.
    EXPECT_EQ(voice->number("loopDelay"), 4294967295.0 - 10);
    EXPECT_EQ(platform().sounds.count("test.voice"), 1u);
    ui::say("ui.A");  // no voice: the running one plays on
    EXPECT_TRUE(voice.exists());
    // The state lets go of a voice that does not belong to the new comment, while the sound object
    // plays to its end, at 6 s.
    EXPECT_FALSE(ui::sayState().voice.exists());
    advance(6.1);
    EXPECT_FALSE(voice.exists()) << "stopped after its duration";
    // A dismissal stops the current voice at once.
    ui::say("HELLO", tbl({{"sound", "voice"}}));
    platform::ObjectRef second = ui::sayState().voice;
    ui::dismissSay();
    // Checked without a step between: the dismissal destroys the voice itself and does not wait
    // for the bar to fade.
    EXPECT_FALSE(second.exists());
}

TEST_F(SayTest, SceneChangeTakesTheBarAndKeysCompareWithoutChapter) {
    ui::say("HELLO");
    // A key without a chapter matches the shown one by its own part. A key with a chapter has to
    // match that as well, so "other.HELLO" does not count.
    EXPECT_TRUE(ui::isSayTextKeyDisplayed("HELLO"));
    EXPECT_TRUE(ui::isSayTextKeyDisplayed("test.HELLO"));
    EXPECT_FALSE(ui::isSayTextKeyDisplayed("other.HELLO"));
    EXPECT_FALSE(ui::isSayTextKeyDisplayed("A"));
    platform().scenes.switchTo("test.Hall", "none");
    platform().step(kFrame);
    EXPECT_EQ(bar(), nullptr);
    EXPECT_FALSE(ui::isSayTextKeyDisplayed("HELLO"));
    // The scene change removes the bar but not the timer, so the timer runs out later with no bar
    // to fade and has to cope with that.
    EXPECT_TRUE(event::get(ui::kSayTimerName)) << "the system timer survives";
    advance(6);
    EXPECT_FALSE(event::get(ui::kSayTimerName));
}

TEST_F(SayTest, FailedItemUseSaysAGenericRemark) {
    platform::Object& fx =
        platform().tree.create("Container", platform().tree.root(),
                               platform::Table{{"name", "fx_cursor_invalid_combine"}});
    platform::ObjectRef fx_ref(&fx);
    // One call shows one number only; forty calls give a number outside 1 to 9 a chance to appear.
    for (int i = 0; i < 40; ++i) {
        ui::OnUseItemFail("rope");
        std::string key = ui::barKey();
        // The first 11 characters are the fixed part. This must hold before std::stoi reads the
        // rest, as stoi throws when no digits follow.
        ASSERT_EQ(key.substr(0, 11), "ui.GENERIC_");
        int n = std::stoi(key.substr(11));
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 9);
    }
    // The failed use also removes the effect object created before the loop. The reference allows
    // asking for it afterwards.
    EXPECT_FALSE(fx_ref.exists());
    ui::debugPrint("x");
    // debugPrint shows its text in the same bar, wrapped in this form where a text key would
    // otherwise stand.
    EXPECT_EQ(ui::barKey(), "{%s} {x}");
}

}  // namespace
