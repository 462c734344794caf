/*
 * Plays a short film inside a story scene and checks its layout, subtitles, skipping, borrowed
 * hooks, music volume and end. Most tests go through playFilm, which stores a scene builder and
 * enters the scene; the builder calls cut_scene::setup and then play. Time moves only through
 * advance, so a test picks a moment in the film by adding up seconds. The end or a skip runs a
 * callback that writes to a shared list, and tests compare that list to see which one ran and with
 * which parameter.
 */
#include "game/runtime/cut_scene.h"

#include "game/frontend/game_ui.h"
#include "game/runtime/say.h"
#include "game/runtime/story_fixture.h"
#include "game/runtime/ui_predicates.h"
#include "support/game_test.h"

namespace {

using platform::Value;
using story_test::StoryTest;
using testing_support::advance;

// Adds the film and short ways to reach its objects to the story fixture. The finders look the
// object up by name on each call, so a test sees when it has gone.
class CutSceneTest : public StoryTest {
protected:
    // Plays the hall's 10 s film with subtitles 1-3 s and 6-8 s; the callbacks that are
    // left in record into `ends`.
    void playFilm(std::function<void(cut_scene::CutSceneSetup&)> change = {}) {
        // The builder keeps its own copy of `change`, so it does not depend on the argument living
        // on. The change runs after the defaults, so it can override them, and before setup, so
        // hooks it gives the scene are in place when the film starts.
        build = [this, change](platform::Scene&) {
            cut_scene::CutSceneSetup s;
            s.video_path = "Hall/film";
            s.subtitles = {{"ONE", 1, 3}, {"TWO", 6, 8}};
            s.done_callback = [this](const Value& p) { ends.push_back("done " + p.toString()); };
            s.skip_callback = [this](const Value& p) { ends.push_back("skip " + p.toString()); };
            s.done_params = "d";
            s.skip_params = "s";
            if (change) change(s);
            cut_scene::setup(std::move(s));
            cut_scene::play();
        };
        enter();
    }
    platform::Object* skipButton() { return find("ui.cut_scene_skip_btn"); }
    platform::Object* label() { return find("test.cut_scene_subtitles"); }
    // Calls the hook directly, so a hook has to be installed at that moment, by the film or by the
    // scene.
    void esc() { scene().hooks.OnEsc(); }
    std::vector<std::string> ends;
};

TEST_F(CutSceneTest, TheFilmFillsTheSceneWidthCentredWithItsOwnAspect) {
    playFilm();
    platform::Object* video = find("test.cut_scene_player");
    ASSERT_NE(video, nullptr);
    // A 16:9 picture 1820 wide is 1820 * 9 / 16 = 1023.75 high. In a scene 1024 high that leaves
    // 0.25, half of it above: y 0.125.
    EXPECT_DOUBLE_EQ(video->w(), 1820);
    EXPECT_DOUBLE_EQ(video->h(), 1023.75);
    EXPECT_DOUBLE_EQ(video->y(), 0.125);
    EXPECT_EQ(video->parent()->fullName(), "test.cut_scene_background");
    // The subtitle label is laid out under the names the platform draws by.
    EXPECT_EQ(label()->text("horz_formatting"), "center_wrapped");
    EXPECT_EQ(label()->text("vert_formatting"), "bottom");
    EXPECT_EQ(label()->text("text_color"), "E6E6E6");
}

// Headless "default" text: 10.5 units a character, lines 22 high. The label stands at y 50
// of its parent, 200 high, at z-order 10.
TEST_F(CutSceneTest, ASubtitleBackgroundFramesTheTextWithItsPadding) {
    enter();
    // The parent's own offset of 30, 40 shows in none of the expected numbers, because the
    // background is placed in the parent's space, like the label.
    platform::Object& parent = platform().tree.create(
        "Container", platform().tree.sceneRoot(), {{"x", 30}, {"y", 40}, {"w", 800}, {"h", 600}});
    struct Case {
        const char* what;
        const char* text;
        const char* horz;
        const char* vert;
        double label_x, label_w;
        cut_scene::SubtitleBackground params;
        double x, y, w, h;
    };
    // Worked through for the right-aligned row: the text starts at x 100 + 400 - 42 = 458 and y 50
    // + 200 - 22 = 228. The frame then stands at 458 - 1 = 457 and 228 - 2 = 226, and measures 42
    // + 2 * 3 = 48 by 22 + 2 * 4 = 30.
    const cut_scene::SubtitleBackground red{"0xFF000080", {1, 2, 3, 4}};
    // "abcd" is 42 x 22: centred in 400 at 179, at the bottom of 200 at 178.
    const std::vector<Case> cases{
        {"the defaults", "abcd", "center_wrapped", "bottom", 100, 400, {}, 273, 220, 54, 34},
        {"centred upright, at the left", "abcd", "left", "center", 100, 400, {}, 94, 131, 54, 34},
        {"own colour and padding, at the right", "abcd", "right", "bottom", 100, 400, red,  //
         457, 226, 48, 30},
        {"two lines wrapped at 60",
         "abcd efgh",
         "center_wrapped",
         "bottom",
         270,
         60,
         {},  //
         273,
         198,
         54,
         56},
    };
    // In the wrapped row "abcd efgh" would be 94.5 wide, more than 60, so it takes two lines of
    // 42. The text starts at 270 + 9 = 279 and 250 - 44 = 206, and the frame is 44 + 12 = 56 high.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Object& label = platform().tree.create("Label", parent,
                                                         {{"name", "subtitle"},
                                                          {"text", c.text},
                                                          {"font", "default:1"},
                                                          {"horz_formatting", c.horz},
                                                          {"vert_formatting", c.vert},
                                                          {"x", c.label_x},
                                                          {"y", 50},
                                                          {"w", c.label_w},
                                                          {"h", 200},
                                                          {"z_order", 10}});
        platform::ObjectRef back = cut_scene::createSubtitleBackground(label, c.params);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->parent(), &parent);
        EXPECT_EQ(back->text("image"), c.params.color);
        EXPECT_NEAR(back->x(), c.x, 1e-9);
        EXPECT_NEAR(back->y(), c.y, 1e-9);
        EXPECT_NEAR(back->w(), c.w, 1e-9);
        EXPECT_NEAR(back->h(), c.h, 1e-9);
        // The background takes over the label's z-order of 10 and the label moves up to 11.
        EXPECT_EQ(back->zOrder(), 10);
        EXPECT_EQ(label.zOrder(), 11) << "the text stays in front";
        // Both are removed so that the next row starts with an empty parent.
        label.destroy();
        back->destroy();
    }
    // Top alignment is refused with an error, whose whole text is compared.
    platform::Object& top =
        platform().tree.create("Label", parent, {{"text", "abcd"}, {"vert_formatting", "top"}});
    EXPECT_EQ(testing_support::errorOf([&] { cut_scene::createSubtitleBackground(top); }),
              "createSubtitleBackground only implemented for bottom and center vertical "
              "formating!");
}

TEST_F(CutSceneTest, SubtitlesShowStrictlyInsideTheirTimesAndTheEndCallsOnlyDone) {
    playFilm();
    struct Case {
        double at;  // seconds since the start
        bool visible;
        std::string key;
    };
    // Times count from the start of the film, and none falls exactly on a subtitle's edge. Between
    // subtitles the label is hidden and its key goes back to ui.BLANK.
    const std::vector<Case> timeline{{0.5, false, "ui.BLANK"}, {2, true, "test.ONE"},
                                     {4, false, "ui.BLANK"},   {5.9, false, "ui.BLANK"},
                                     {7, true, "test.TWO"},    {7.9, true, "test.TWO"}};
    double now = 0;
    for (const Case& c : timeline) {
        // advance takes a step, not a moment, so the time already spent is subtracted: from 0.5 to
        // 2 it moves 1.5 s.
        advance(c.at - now);
        now = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_EQ(label()->visible(), c.visible);
        EXPECT_EQ(label()->text("text_key"), c.key);
    }
    // Second 9 lies after the last subtitle, which ends at 8, and before the film's end at 10, so
    // no callback may have run yet.
    advance(9 - now);
    EXPECT_LT(label()->alpha(), 255) << "after the last subtitle the label fades";
    EXPECT_TRUE(ends.empty());
    advance(1.5);
    EXPECT_EQ(ends, std::vector<std::string>{"done d"});
    EXPECT_FALSE(cut_scene::isActive());
    EXPECT_EQ(find("test.cut_scene_root"), nullptr);
}

TEST_F(CutSceneTest, AClickRevealsTheButtonForFourSecondsAndAClickOnItSkips) {
    playFilm();
    ASSERT_NE(skipButton(), nullptr);
    EXPECT_EQ(skipButton()->alpha(), 0);
    click("test.cut_scene_background");
    advance(1);
    EXPECT_EQ(skipButton()->alpha(), 255);
    // Five seconds after the click the four seconds are over and the button has faded out, so a
    // second click on the background is needed before the skip.
    advance(4);
    EXPECT_EQ(skipButton()->alpha(), 0) << "hidden again after its time";
    click("test.cut_scene_background");
    advance(1);
    click("ui.cut_scene_skip_btn");
    EXPECT_EQ(ends, std::vector<std::string>{"skip s"});
    EXPECT_FALSE(cut_scene::isActive());
    // Carries the clock well past the tenth second, where the film would have ended by itself.
    advance(10);
    EXPECT_EQ(ends.size(), 1u) << "the film's end after a skip calls nothing";
}

TEST_F(CutSceneTest, EscRevealsThenSkipsAndTheScenesOwnHooksComeBack) {
    int own_calls = 0;
    // The scene gets its own Esc hook before setup runs, so the film has something to put aside
    // and give back.
    playFilm([&](cut_scene::CutSceneSetup&) { scene().hooks.OnEsc = [&] { ++own_calls; }; });
    ASSERT_TRUE(scene().hooks.OnKeyUp);
    esc();
    EXPECT_EQ(own_calls, 0) << "the film takes Esc while it plays";
    advance(1);
    EXPECT_EQ(skipButton()->alpha(), 255);
    EXPECT_TRUE(ends.empty());
    esc();
    EXPECT_EQ(ends, std::vector<std::string>{"skip s"});
    // The film is gone by now, so this third Esc reaches the scene's own hook. The key hook is
    // empty again because the scene had none before.
    esc();
    EXPECT_EQ(own_calls, 1);
    EXPECT_FALSE(scene().hooks.OnKeyUp);
    EXPECT_GE(platform().sounds.count("ui.click"), 2u);
}

// At the film's own end the scene's Esc comes back; a key hook the scene set meanwhile stays.
TEST_F(CutSceneTest, TheFilmsEndPutsBackOnlyTheHooksItStillHolds) {
    std::vector<std::string> calls;
    playFilm([&](cut_scene::CutSceneSetup&) {
        scene().hooks.OnEsc = [&] { calls.push_back("own esc"); };
    });
    // Set while the film runs, so it replaces the film's key hook. Restoring blindly at the end
    // would wipe it out.
    scene().hooks.OnKeyUp = [&](int key) { calls.push_back("key " + std::to_string(key)); };
    advance(11);
    ASSERT_EQ(ends, std::vector<std::string>{"done d"});
    esc();
    scene().hooks.OnKeyUp(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"own esc", "key 5"}));
}

TEST_F(CutSceneTest, TheInstalledKeyUpHookTakesEscOnly) {
    playFilm();
    // A copy of the film's hook, called by hand with key codes: 13 must leave the button hidden,
    // and the Esc code must reveal it.
    std::function<void(int)> hook = scene().hooks.OnKeyUp;
    ASSERT_TRUE(hook);
    hook(13);
    advance(1);
    EXPECT_EQ(skipButton()->alpha(), 0);
    hook(cut_scene::kEscKey);
    advance(1);
    EXPECT_EQ(skipButton()->alpha(), 255);
}

TEST_F(CutSceneTest, ASkipWithoutSkipCallbackRunsTheDoneCallback) {
    playFilm([](cut_scene::CutSceneSetup& s) { s.skip_callback = nullptr; });
    cut_scene::OnBackgroundClick();
    advance(1);
    click("ui.cut_scene_skip_btn");
    // The done callback also gets its own parameter "d", not the skip's "s".
    EXPECT_EQ(ends, std::vector<std::string>{"done d"});
    EXPECT_FALSE(cut_scene::isActive());
}

TEST_F(CutSceneTest, InstantSkipSkipsOnTheFirstClick) {
    playFilm([](cut_scene::CutSceneSetup& s) { s.instant_skip = true; });
    // No wait and no button: the click that would otherwise reveal the button ends the film.
    click("test.cut_scene_background");
    EXPECT_EQ(ends, std::vector<std::string>{"skip s"});
}

TEST_F(CutSceneTest, WithoutSkippingNeitherClickNorEscActsAndTheNextFilmMaySkipAgain) {
    playFilm([](cut_scene::CutSceneSetup& s) { s.allow_skip = false; });
    click("test.cut_scene_background");
    // With skipping off the film installs no Esc hook at all, so this checks that the hook is
    // empty instead of calling it.
    EXPECT_FALSE(scene().hooks.OnEsc);
    advance(1);
    EXPECT_EQ(skipButton()->alpha(), 0);
    advance(10);
    EXPECT_EQ(ends, std::vector<std::string>{"done d"});
    // The second film uses the default setup. A ban on skipping left over from the first would
    // keep the button hidden here.
    playFilm();
    click("test.cut_scene_background");
    advance(1);
    EXPECT_EQ(skipButton()->alpha(), 255);
}

TEST_F(CutSceneTest, TheMusicIsLoweredWhileItPlaysAndComesBack) {
    platform().sounds.setCategoryVolume("music", 0.8);
    playFilm([](cut_scene::CutSceneSetup& s) { s.music_volume = 0.2; });
    // One second leaves time for the volume to come down; the 11 s after it pass the film's end
    // and the way back to 0.8.
    advance(1);
    EXPECT_DOUBLE_EQ(platform().sounds.categoryVolume("music"), 0.2);
    advance(11);
    EXPECT_DOUBLE_EQ(platform().sounds.categoryVolume("music"), 0.8);
}

TEST_F(CutSceneTest, ASecondSetupWhileOneRunsIsRefused) {
    playFilm();
    // No time has passed since playFilm, so the first film is still running when the second setup
    // comes.
    EXPECT_EQ(testing_support::errorOf([] { cut_scene::setup({.video_path = "Hall/film"}); }),
              "Attempt to play a cut scene before previous one finished");
}

TEST_F(CutSceneTest, PlayingTakesTheCommentDownAndTheProfileWaitsForTheEnd) {
    // The scene is entered without playFilm because the comment has to be on screen before the
    // film starts.
    enter();
    ui::say("HELLO");
    ASSERT_NE(find(ui::kSayBarName), nullptr);
    ASSERT_TRUE(ui::canSyncProfile());
    cut_scene::setup({.video_path = "Hall/film"});
    cut_scene::play();
    EXPECT_FALSE(ui::canSyncProfile()) << "not while the film plays";
    advance(1);
    EXPECT_EQ(find(ui::kSayBarName), nullptr);
    advance(10);
    EXPECT_FALSE(cut_scene::isActive());
    EXPECT_TRUE(ui::canSyncProfile());
}

TEST_F(CutSceneTest, FocusLossWhileItPlaysPausesIntoThePauseMenuAtOnce) {
    playFilm();
    platform().setFocus(false);
    // Asserted before the menu's objects are read below. No time is advanced after the focus loss,
    // so full alpha and scale must already hold.
    ASSERT_TRUE(ui::gameUI::isPauseMenuVisible());
    EXPECT_EQ(ui::gameUI::state().pauseMenuObject->alpha(), 255) << "at once, without a fade";
    EXPECT_EQ(ui::gameUI::state().pauseFrame->scaleY(), 1) << "without a scale-in";
    EXPECT_TRUE(platform().scenes.isPaused());
}

}  // namespace
