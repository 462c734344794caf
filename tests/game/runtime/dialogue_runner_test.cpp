/*
 * Plays whole dialogues in a test scene and checks what the player would see and when the runner
 * moves on. A test writes a dialogue file, lets the scene's build hook start it, then drives it
 * with clicks, direct calls and simulated time from advance. Position is read through getProgress,
 * the shown line through the pane's text key. The runner and pane are reached through free
 * functions, so one dialogue is active at a time and its end or the loss of its scene must leave
 * nothing behind.
 */
#include "game/runtime/dialogue_runner.h"

#include "game/frontend/message_box.h"
#include "game/runtime/dialogue_pane.h"
#include "game/runtime/story_fixture.h"
#include "support/boxes.h"
#include "support/game_test.h"

namespace {

using story_test::StoryTest;
using testing_support::advance;
using testing_support::errorOf;

// Wraps command bodies into a script with explicit keys counted from 1, so the vector index plus
// one is the position that getProgress reports. Two bodies a and b become [1]={a}, and [2]={b},
// with no comma after the last.
std::string lines(const std::vector<std::string>& commands) {
    std::string text = "mainSequence = {\n";
    for (std::size_t i = 0; i < commands.size(); ++i)
        text += "  [" + std::to_string(i + 1) + "]={" + commands[i] + "}" +
                (i + 1 < commands.size() ? ",\n" : "\n");
    return text + "}\n";
}

std::string line(const std::string& key) {
    return "cmd='cSingleLine', char_name='baker', text_key='" + key + "'";
}

class DialogueTest : public StoryTest {
protected:
    // Enters the hall, whose entry starts the dialogue.
    void startInHall(const std::string& id, std::optional<std::string> exit = {}) {
        // The hook stays set after this function returns, so it captures copies of id and exit.
        // The check avoids a second start if the scene is built while the dialogue runs, which
        // would fail with "dialogue is already active".
        build = [id, exit](platform::Scene&) {
            if (!dlg::isActive()) dlg::start(id, exit);
        };
        enter();
        advance(0.5);  // the pane slides in
    }
    std::string textKey() { return ui::dialogueUI::obj("dialogue_text_label")->text("text_key"); }
    platform::Object* next() { return ui::dialogueUI::obj("button_next").get(); }
    // Counts only visible dividers, since the bar may hold hidden ones and other children too.
    int dividers() {
        int n = 0;
        for (const auto& child : ui::dialogueUI::obj("progressbar")->children())
            n += child->name().starts_with("progressbar_divider_") && child->visible() ? 1 : 0;
        return n;
    }
    // The half second also outlasts the short lock on Next, so clicks made through this helper in
    // a row are not swallowed.
    void clickNext() {
        click("ui.button_next");
        advance(0.5);
    }
};

TEST_F(DialogueTest, FiveLinesShowFourDividersEndOnTheLastAndSwitchToTheExit) {
    writeDialogue("talk", lines({line("L1"), line("L2"), line("L3"), line("L4"), line("L5")}));
    startInHall("talk", "test.Porch");
    EXPECT_EQ(dividers(), 4);
    EXPECT_EQ(textKey(), "test.L1");
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(next()->text("text_key"), "ui.DIALOGUE_UI_BUTTON_NEXT") << i;
        clickNext();
    }
    EXPECT_EQ(textKey(), "test.L5");
    EXPECT_EQ(next()->text("text_key"), "ui.DIALOGUE_UI_BUTTON_END");
    EXPECT_DOUBLE_EQ(ui::dialogueUI::obj("progressbar")->number("progress"), 1);
    EXPECT_EQ(dlg::getProgress().current, 5);
    build = nullptr;  // the porch starts no dialogue
    clickNext();
    EXPECT_FALSE(dlg::isActive());
    // The dialogue is already over at this point; the extra time lets the scene change finish.
    advance(1.5);
    EXPECT_EQ(platform().scenes.currentName(), "test.Porch");
    EXPECT_FALSE(ui::dialogueUI::isActive());
}

// Scenes write their own chapter's exits bare; the end switches within the current chapter.
TEST_F(DialogueTest, ABareExitIsASceneOfTheCurrentChapter) {
    writeDialogue("talk", lines({line("A"), line("B")}));
    startInHall("talk", "Porch");
    build = nullptr;
    clickNext();
    clickNext();
    advance(1.5);
    EXPECT_EQ(platform().scenes.currentName(), "test.Porch");
}

// The dialogue has three commands but two lines to show. The button says END on the second line
// although a command still follows, and that command runs on the same click.
TEST_F(DialogueTest, TwoLinesShowNoBarAndWithoutExitTheSceneIsRebuilt) {
    writeDialogue("short", lines({line("A"), line("B"), "cmd='cExternal', callback='onDone'"}));
    int builds = 0, external_at = 0;
    build = [&](platform::Scene& s) {
        ++builds;
        // Registered before start, because start refuses a cExternal whose function the scene
        // lacks. The callback's first argument is the position of the command, here 3.
        s.ns().set("onDone", platform::Value([&](const platform::Args& a) {
                       external_at = static_cast<int>(a.at(0).asNumber());
                       return platform::Value();
                   }));
        // The end builds the scene a second time; starting only on the first build keeps the
        // dialogue from beginning over.
        if (builds == 1) dlg::start("short");
    };
    enter();
    advance(0.5);
    EXPECT_FALSE(ui::dialogueUI::obj("progressbar")->visible());
    EXPECT_EQ(scene().hotspot("FFFF00"), nullptr) << "the way back is cleared";
    clickNext();
    EXPECT_EQ(next()->text("text_key"), "ui.DIALOGUE_UI_BUTTON_END");
    clickNext();
    EXPECT_EQ(external_at, 3);
    EXPECT_EQ(builds, 2) << "the end rebuilds the current scene";
    EXPECT_FALSE(dlg::isActive());
}

// One command stands for several lines: 1 to 3, both ends included, gives B01, B02 and B03 with
// two-digit numbers. The speaker's label key is built from the name in capitals.
TEST_F(DialogueTest, MultiLinesNumberTheirKeysAndNameTheSpeaker) {
    writeDialogue("multi", lines({"cmd='cMultiLines', char_name='baker', text_base='B', "
                                  "text_start=1, text_end=3"}));
    startInHall("multi");
    for (const char* key : {"test.B01", "test.B02", "test.B03"}) {
        EXPECT_EQ(textKey(), key);
        EXPECT_EQ(ui::dialogueUI::obj("character_name_label")->text("text_key"),
                  "ui.CHR_NAME_BAKER");
        clickNext();
    }
    // Equal bounds are refused too, so a range holds at least two lines. Called directly, the
    // function gives the same message as the parser does for a file.
    EXPECT_EQ(errorOf([] { dlg::cMultiLines("baker", "B", 3, 3); }),
              "cMultiLines: text_start parameter must be lesser than text_end parameter.");
    EXPECT_EQ(errorOf([] { dlg::cExternal(platform::Value(3)); }),
              "cExternal accepts functions only, but got: number");
}

TEST_F(DialogueTest, TwoNextsWithinTheLockAdvanceOnce) {
    writeDialogue("talk", lines({line("L1"), line("L2"), line("L3")}));
    startInHall("talk");
    // The lock sits in triggerNext itself, not just in the button. The first call moves from 1 to
    // 2 and the second is dropped; after 0.2 s a third call gets through.
    dlg::triggerNext();
    dlg::triggerNext();
    EXPECT_EQ(dlg::getProgress().current, 2);
    advance(0.2);
    dlg::triggerNext();
    EXPECT_EQ(dlg::getProgress().current, 3);
}

TEST_F(DialogueTest, AVoicedLineGoesOnASecondAfterItsVoiceUnlessTurnedOffOrLast) {
    writeDialogue("voiced", lines({line("GREET"), line("GREET"), line("L3")}));
    startInHall("voiced");  // 0.5 s of the 2 s voice gone
    EXPECT_EQ(platform().sounds.count("voice_greet"), 1u);
    advance(2.4);
    EXPECT_EQ(dlg::getProgress().current, 1);
    advance(0.2);
    EXPECT_EQ(dlg::getProgress().current, 2) << "1 s after the voice ended";
    platform().variables.set("gameplay_dialogs_enabled", 0);
    advance(4);
    EXPECT_EQ(dlg::getProgress().current, 2) << "waits for Next when turned off";
}

TEST_F(DialogueTest, AWaitHidesThePaneAndLocksTheSceneThenGoesOn) {
    writeDialogue("pause", lines({line("L1"), "cmd='cWaitSeconds', seconds=2", line("L2")}));
    startInHall("pause");
    clickNext();
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(ui::dialogueUI::isVisible());
    EXPECT_FALSE(next()->enabled());
    // clickNext has used 0.5 s of the 2 s wait; 1.7 s more makes 2.2 s, just past its end.
    advance(1.7);
    EXPECT_EQ(dlg::getProgress().current, 3);
    EXPECT_EQ(textKey(), "test.L2");
    EXPECT_FALSE(platform().scenes.isLocked());
    EXPECT_TRUE(next()->enabled());
}

TEST_F(DialogueTest, AnItemStepWaitsForTheNewItemBoxToClose) {
    writeDialogue("gift", lines({"cmd='cAddItem', item='bread', keep_ui=true", line("L2")}));
    startInHall("gift");
    // No time limit ends this step: after 2 s it is still at position 1, and only closing the box
    // moves it on.
    advance(2);
    EXPECT_EQ(dlg::getProgress().current, 1);
    EXPECT_TRUE(ui::dialogueUI::isVisible()) << "keep_ui keeps the pane up";
    EXPECT_EQ(platform().inventory.count("bread"), 1) << "in the inventory while the box is up";
    click(testing_support::boxObjectName("mainContainer"));
    advance(0.1);
    // Still 1: the item is given when the box opens and must not be given again when it closes.
    EXPECT_EQ(platform().inventory.count("bread"), 1);
    EXPECT_EQ(textKey(), "test.L2");
}

// A wait or an item box still pending when the scene changes must not reach a later
// dialogue: the one that started the wait is gone.
TEST_F(DialogueTest, ContinuationsOfADialogueThatWentWithItsSceneAreCancelled) {
    writeDialogue("pause", lines({"cmd='cWaitSeconds', seconds=2", line("L1")}));
    writeDialogue("item", lines({"cmd='cAddItem', item='bread'", line("L1")}));
    writeDialogue("later", lines({line("M1"), line("M2"), line("M3")}));
    for (const char* first : {"pause", "item"}) {
        SCOPED_TRACE(first);
        startInHall(first);
        // Replaces the hook before the change of scene. It calls start with no check, so the old
        // dialogue has to be gone by the time the new scene is built.
        build = [](platform::Scene&) { dlg::start("later"); };
        enter("test.Porch");
        ASSERT_EQ(dlg::activeId(), "later");
        advance(0.5);
        // Closing a leftover item box is what would fire the old continuation in the "item" round;
        // the 3 s that follow do the same for the 2 s wait of the "pause" round.
        testing_support::clearBoxes();
        advance(3);
        EXPECT_EQ(dlg::getProgress().current, 1) << "the old continuation advanced the new one";
        // Leaves no active dialogue for the second round, as startInHall starts one only when none
        // is active.
        dlg::forceDestroy();
    }
}

TEST_F(DialogueTest, ALineWithLipSyncShowsTheIdleClipAfterTheTalkingOne) {
    writeDialogue("lips", "setup = {video_rect={x=10, y=20, w=300, h=200}}\n" +
                              lines({line("BAKER_GREET"), line("L2")}));
    platform().variables.set("gameplay_dialogs_enabled", 0);
    startInHall("lips");
    platform::Object* talking = platform().tree.find("test.cut_scene_player");
    EXPECT_EQ(talking, nullptr);
    // Kept across the clip change: the reference stops existing later, which shows that the idle
    // clip is a new object and not the old one with another file.
    platform::ObjectRef voice = dlg::state().voice;
    ASSERT_TRUE(voice.exists());
    EXPECT_EQ(voice->text("video_clip_name"), "../video/dlg/video_baker_greet");
    EXPECT_EQ(voice->x(), 10);
    EXPECT_EQ(voice->w(), 300);
    advance(2);
    ASSERT_TRUE(dlg::state().voice.exists());
    EXPECT_EQ(dlg::state().voice->text("video_clip_name"), "../video/dlg/video_baker_idle");
    EXPECT_FALSE(voice.exists());
    clickNext();
    EXPECT_EQ(textKey(), "test.L2");
}

// The order of the checks matters. Before a first start the error says nothing was instantiated,
// during a dialogue a second start is refused, and after the end the error speaks of an expired
// instance.
TEST_F(DialogueTest, OperationsTellWhetherADialogueWasEverBuiltOrHasEnded) {
    EXPECT_EQ(errorOf([] { dlg::triggerNext(); }),
              "dialogueHandler failure: private class not instantiated. Use dlg.start(name) to "
              "activate the dialogue system.");
    writeDialogue("one", lines({line("L1")}));
    startInHall("one");
    EXPECT_EQ(errorOf([] { dlg::start("one"); }), "dlg.start: dialogue is already active.");
    clickNext();
    EXPECT_EQ(errorOf([] { dlg::pause(); }),
              "dialogueHandler failure: access denied, private class instance expired.");
}

TEST_F(DialogueTest, LeavingTheSceneEndsTheDialogueWithItsPane) {
    writeDialogue("talk", lines({line("L1"), line("L2")}));
    startInHall("talk");
    // Otherwise the hook would start "talk" again in the porch and hide whether the old dialogue
    // had ended.
    build = nullptr;
    platform().scenes.switchTo("test.Porch", "fade", 0.5);
    advance(1);
    EXPECT_FALSE(dlg::isActive());
    EXPECT_FALSE(ui::dialogueUI::isActive());
}

}  // namespace
