// The scene lifecycle over the fixture garden: the callback lists and their payloads, the
// scene roots through resets, resume_scene and visited_scenes, the tutorial offer and the
// pause release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/fixture_chapter.h"
#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/module_manager.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/minigame_ui.h"
#include "support/boxes.h"
#include "support/frames.h"
#include "support/game_test.h"
#include "support/scenes.h"
#include "support/temp_dir.h"

namespace {

using platform::Value;

using testing_support::EmptyScene;

// A started game over the fixture chapter plus some empty scenes. Tests move it by hand with
// enter() and settle(), then read what the scene hooks left in the variables, the current scene's
// namespace, the box queue and log_.
class SceneLifecycle : public ::testing::Test {
protected:
    SceneLifecycle() : game_(testing_support::fixtureConfig(saves_)) {
        game::platform().log.setQuiet(true);
        fixture::registerChapter(game_);
        // These scenes build nothing, so what a test sees after entering one comes from the
        // lifecycle hooks and the scene's name.
        for (const char* name : kExtraScenes)
            game_.registerScene(name, [] { return std::make_unique<EmptyScene>(); });
        // The entry points go in before start(), so that the start already runs through them.
        game::installEntryPoints();
        game::platform().start();
    }

    static constexpr const char* kExtraScenes[] = {
        "menu.MainMenu",         "chapter1.RiversideMinigame", "prologue.IntroVideo",
        "introStory.Opening",    "chapter1.ParkHOG",           "chapter1.Fennock",
        "minigame_match3.Board", "chapter1.Riverside"};

    // Switches at once and runs one frame.
    void enter(const std::string& scene, bool debug = false) {
        game::platform().scenes.switchTo(scene, "none", 0, debug);
        // A zero-length frame runs the per-frame work without moving time forward, so later waits
        // measure from here.
        game::platform().step(0);
    }
    // Frames of a tenth of a second until nothing moves any more (at most ten seconds).
    void settle() {
        // The bound keeps a scene that stays locked from hanging the run; the loop then just ends,
        // and the caller's expectations have to notice.
        for (int i = 0; i < 100 && (game::platform().scenes.inTransition() ||
                                    game::platform().scenes.isLocked());
             ++i)
            game::platform().step(0.1);
        // One more frame after the scene has come to rest, for work that waits for that state,
        // such as the tutorial question.
        game::platform().step(0.1);
    }

    // Reads whichever scene is current at the call, so the same field can give another object
    // after enter().
    Value ns(const char* field) { return game::platform().scenes.current()->ns().get(field); }
    std::string var(const char* name) { return game::platform().variables.get(name).toString(); }
    std::vector<ui::MessageBoxParams> boxes() { return testing_support::queuedBoxes(); }

    // Notes each call of a ui list as the list's name followed by the shape of its payload. The
    // callback keeps the bare pointer, so the name has to outlive the registration; the test
    // passes string literals.
    void recordList(const char* list) {
        listener::register_(listener::uiLists(), list, [this, list](const Value& param) {
            std::string entry = list;
            // The empty table is told apart first, because a reset's payload names no scenes.
            if (param.isTable() && param.asTable()->empty()) {
                entry += " {}";
            } else if (param.isTable()) {
                const platform::Table& t = *param.asTable();
                entry += " {" + t.get("newScene").toString() + " <" +
                         t.get("prevScene").toString() + ">}";
            } else {
                entry += std::string(" ") + param.typeName();
            }
            log_.push_back(entry);
            return Value();
        });
    }

    // Declared before game_, whose configuration is made from it: members are built in this order
    // and destroyed in reverse, so the folder outlasts the game.
    testing_support::TempDir saves_;
    Game game_;
    std::vector<std::string> log_;
};

TEST_F(SceneLifecycle, ListsFollowTheModulesInOrderWithTheirPayloads) {
    // Entered before anything records, so the log starts with a change that has a real previous
    // scene.
    enter("lifecycle.Shed");
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "witness";
    module->onSceneChanging = [this](const std::string&, const std::string&) {
        log_.push_back("module changing");
    };
    module->onSceneReset = [this] { log_.push_back("module reset"); };
    mmng::register_(module);
    for (const char* list : {"onSceneTransitionBegan", "onSceneChanging", "onSceneChanged",
                             "onSceneTransitionEnded", "onSceneResetting", "onSceneReset"})
        recordList(list);

    // Half a second takes several of settle()'s 0.1 s frames, so the transition begins and ends at
    // separate moments.
    game::platform().scenes.switchTo("lifecycle.Garden", "fade", 0.5);
    settle();
    game::platform().scenes.reset();
    // For changing and reset, the module's hook comes before the ui list. The end of a transition
    // passes nil, and both reset lists pass an empty table.
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "onSceneTransitionBegan {lifecycle.Garden <lifecycle.Shed>}",
                        "module changing",
                        "onSceneChanging {lifecycle.Garden <lifecycle.Shed>}",
                        "onSceneChanged {lifecycle.Garden <lifecycle.Shed>}",
                        "onSceneTransitionEnded nil",
                        "onSceneResetting {}",
                        "module reset",
                        "onSceneReset {}",
                    }));
    // A reset changes neither the place to resume from nor the visited record.
    EXPECT_EQ(var("resume_scene"), "lifecycle.Garden");
    // Names stand in order of first entry; the shed is there from the enter() at the top.
    EXPECT_EQ(var("visited_scenes"), "lifecycle.Shed,lifecycle.Garden");
}

TEST_F(SceneLifecycle, SceneRootsAreMadeOncePerEntryAndStayThroughResets) {
    enter("lifecycle.Garden");
    platform::Object& scene_root = game::platform().tree.sceneRoot();
    // These references turn false once their object is gone, which the end of the test uses to see
    // the garden's root die.
    platform::ObjectRef primary = ns("root_object").asObject();
    platform::ObjectRef secondary = ns("secondary_root_object").asObject();
    ASSERT_TRUE(primary && secondary);
    EXPECT_EQ(ns("parent_root_object").asObject().get(), &scene_root);
    EXPECT_EQ(primary->fullName(), "lifecycle.primary_scene_root");
    EXPECT_EQ(primary->kind(), "ImageBox");
    EXPECT_EQ(primary->parent(), &scene_root);
    EXPECT_EQ(primary->zOrder(), 1);
    EXPECT_EQ(secondary->fullName(), "lifecycle.secondary_scene_root");
    EXPECT_EQ(secondary->kind(), "Container");
    EXPECT_EQ(secondary->zOrder(), 100);
    EXPECT_EQ(secondary->hitTest(), platform::HitTest::Disabled);
    EXPECT_EQ(secondary->w(), scene_root.w());
    // The garden has no picture in its chapter's images: the primary root shows none.
    EXPECT_EQ(primary->text("image"), "");
    // What the scene builds lands in the primary root.
    EXPECT_EQ(game::platform().tree.find("lifecycle.Garden")->parent(), primary.get());

    game::platform().scenes.reset();
    EXPECT_EQ(ns("root_object").asObject(), primary);
    EXPECT_EQ(ns("secondary_root_object").asObject(), secondary);
    // The two children are the primary and the secondary root.
    EXPECT_EQ(scene_root.children().size(), 2u) << "a reset made the roots again";
    EXPECT_EQ(game::platform().tree.find("lifecycle.Garden")->parent(), primary.get());

    enter("lifecycle.Shed");
    EXPECT_FALSE(primary) << "the garden's roots outlived the garden";
    // The shed has its own pair by now: two children again, not four.
    EXPECT_EQ(scene_root.children().size(), 2u);
}

TEST_F(SceneLifecycle, ResumeSceneAndRootsFollowTheSceneNames) {
    struct Case {
        const char* scene;
        bool resumes;
        bool roots;
    };
    // The two flags are independent: chapter1.RiversideMinigame gets roots but is no place to
    // resume from, chapter1.Fennock is the reverse, and chapter1.ParkHOG has neither.
    const Case cases[] = {
        {"chapter1.Riverside", true, true},  {"chapter1.RiversideMinigame", false, true},
        {"menu.MainMenu", false, false},     {"prologue.IntroVideo", true, true},
        {"introStory.Opening", false, true}, {"chapter1.ParkHOG", false, false},
        {"chapter1.Fennock", true, false},   {"minigame_match3.Board", true, false},
    };
    for (const Case& c : cases) {
        // A marker that is no scene's name, set anew for each case, so an untouched variable can
        // be told from one written for the previous scene.
        game::platform().variables.set("resume_scene", "before");
        enter(c.scene);
        EXPECT_EQ(var("resume_scene"), c.resumes ? c.scene : "before") << c.scene;
        EXPECT_EQ(ns("secondary_root_object").isNil(), !c.roots) << c.scene;
        // Without the made roots, root_object is still an object under another name, so the name
        // is compared here, while the secondary root is checked for nil.
        EXPECT_EQ(ns("root_object").asObject()->name() == "primary_scene_root", c.roots) << c.scene;
    }
    // Nor while the minigame frame is up, whatever the scene's name.
    testing_support::standInMinigameFrame(true);
    // chapter1.Riverside did become the place to resume in the table above, so the marker
    // surviving here is the minigame frame's doing.
    game::platform().variables.set("resume_scene", "before");
    enter("chapter1.Riverside");
    EXPECT_EQ(var("resume_scene"), "before");
    testing_support::standInMinigameFrame(false);
    // A switch by the debug scene switcher leaves the place to resume as it was.
    game::platform().variables.set("resume_scene", "before");
    enter("lifecycle.Shed", true);
    EXPECT_EQ(var("resume_scene"), "before");
    // Shows that the debug switch did happen, so the variable was not left alone by a failed
    // change.
    EXPECT_EQ(game::platform().scenes.currentName(), "lifecycle.Shed");
}

TEST_F(SceneLifecycle, EveryEnteredSceneIsVisitedOnce) {
    for (const char* scene :
         {"lifecycle.Garden", "menu.MainMenu", "lifecycle.Shed", "lifecycle.Garden"})
        enter(scene);
    // The garden's second entry neither repeats nor moves its name, and the menu counts although
    // it is no place to resume from.
    EXPECT_EQ(var("visited_scenes"), "lifecycle.Garden,menu.MainMenu,lifecycle.Shed");
}

TEST_F(SceneLifecycle, TutorialIsOfferedOnceTheSceneHasSettledAndOnlyOnce) {
    game::platform().variables.set("tutorial_enabled", 1);
    // The lock outlasts the fade, so the offer is still held back when the transition alone is
    // over.
    game::platform().scenes.lock();
    game::platform().scenes.switchTo("lifecycle.Shed", "fade", 0.5);
    // Stops in the middle of the fade, once the shed is current but the transition still runs.
    for (int i = 0; i < 20 && game::platform().scenes.currentName() != "lifecycle.Shed"; ++i)
        game::platform().step(0.1);
    ASSERT_TRUE(game::platform().scenes.inTransition());
    // The offer already waits as an event here; it becomes a box later, when the scene is neither
    // in transition nor locked.
    EXPECT_TRUE(event::exists(ui::kTutorialQuestionEvent));
    for (int i = 0; i < 20 && game::platform().scenes.inTransition(); ++i)
        game::platform().step(0.1);
    // Still locked; a second change while the offer waits adds no second offer. The
    // garden unlocks the scene after its one-second opening.
    enter("lifecycle.Garden");
    // Half of the garden's one-second opening, so the lock still holds.
    game::platform().step(0.5);
    EXPECT_TRUE(boxes().empty()) << "asked while the scene was in transition or locked";

    settle();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text_key, "ui.TUTORIAL_QUESTION");
    EXPECT_FALSE(event::exists(ui::kTutorialQuestionEvent));
    // A further frame would ask again if the waiting event had survived its own question.
    game::platform().step(0.1);
    EXPECT_EQ(boxes().size(), 1u);

    // Yes starts the tutorial; from then on every chapter scene starts a fresh one.
    (*boxes()[0].yes_button.asFunction())({});
    EXPECT_EQ(var("tutorial_opted_in"), "1");
    EXPECT_TRUE(hopaTutorial::isRunning());
    EXPECT_EQ(hopaTutorial::state().step_list, "hopaTutorialFlow");
    enter("lifecycle.Shed");
    // One start came from the Yes and one from entering the shed.
    EXPECT_EQ(hopaTutorial::state().starts, 2);
    EXPECT_TRUE(hopaTutorial::isRunning());
    enter("menu.MainMenu");
    EXPECT_FALSE(hopaTutorial::isRunning());
    // Calling the button's function directly left the first box queued, so a count of one means
    // that no second offer was made.
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(SceneLifecycle, DecliningTheTutorialEndsTheOffers) {
    game::platform().variables.set("tutorial_enabled", 1);
    enter("prologue.IntroVideo");
    EXPECT_FALSE(event::exists(ui::kTutorialQuestionEvent)) << "offered over the intro video";
    // The video skipped the offer without using it up: the next chapter scene brings it.
    enter("lifecycle.Shed");
    settle();
    ASSERT_EQ(boxes().size(), 1u);
    (*boxes()[0].no_button.asFunction())({});
    EXPECT_EQ(var("tutorial_enabled"), "0");
    enter("lifecycle.Garden");
    settle();
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(hopaTutorial::state().starts, 0);
}

TEST_F(SceneLifecycle, TheDiaryBubbleCountsUnreadEntriesOverTheBar) {
    game::platform().variables.set("diaryUnlockedEntries", "{}");
    ui::journal::addDiaryEntry("murder");
    ui::journal::addDiaryEntry("note", true);  // silent: counted as seen
    ui::journal::addDiaryEntry("cabaret");
    enter("lifecycle.Shed");
    ui::hopaUI::create();
    // Dropping the three entries above restarts the count. With nothing unread the bubble is
    // hidden by its alpha of 0, whatever its label says.
    game::platform().variables.set("diaryUnlockedEntries", "{}");
    ui::hopaUI::updateDiaryUnreadBubble();
    EXPECT_EQ(ui::hopaUI::obj("diary_unread_bubble_label")->text("text"), "!");
    EXPECT_EQ(ui::hopaUI::obj("diary_unread_bubble_image")->alpha(), 0);
    ui::journal::addDiaryEntry("rita");
    ui::journal::addDiaryEntry("man", true);  // silent: no refresh
    EXPECT_EQ(ui::hopaUI::obj("diary_unread_bubble_label")->text("text"), "1");
    ui::journal::addDiaryEntry("harbor_office");
    enter("lifecycle.Garden");
    // rita and harbor_office are unread and man was silent, so two of the three count.
    EXPECT_EQ(ui::hopaUI::obj("diary_unread_bubble_label")->text("text"), "2");
    EXPECT_EQ(ui::hopaUI::obj("diary_unread_bubble_image")->alpha(), 255);
}

// The warning banner tells of it in debug mode, when the window has focus.
TEST_F(SceneLifecycle, SceneChangeWhilePausedUnpauses) {
    const char* banner = "//// Warning: Scene changed while VANTREL was paused!";
    game::platform().log.setDebug(true);
    for (bool focused : {true, false}) {
        // The focused pass logs the banner, so it has to be cleared before the unfocused pass can
        // show its absence.
        game::platform().log.clearRecent();
        game::platform().setFocus(focused);
        game::platform().scenes.pause();
        // Each pass enters another scene, so both are real changes.
        enter(focused ? "lifecycle.Shed" : "lifecycle.Garden");
        EXPECT_FALSE(game::platform().scenes.isPaused()) << focused;
        EXPECT_EQ(game::platform().log.contains(banner), focused);
    }
}

}  // namespace

namespace {

TEST(SceneNames, ChapterPartsAndFilteredChapterNames) {
    struct Case {
        const char* name;
        const char* chapter_part;
        const char* filtered;
    };
    // The chapter part is what stands before the first dot, or the whole name without one. The
    // filtered name is empty for the menu, for names without a dot and for these names of three
    // parts: "chapter1.Park.HOG" gives "chapter1" for the first and "" for the second.
    const Case cases[] = {
        {"chapter1.Riverside", "chapter1", "chapter1"},
        {"menu.MainMenu", "menu", ""},
        {"Riverside", "Riverside", ""},
        {"chapter1.Park.HOG", "chapter1", ""},
        {"chapter3.FennockHall", "chapter3", "chapter3"},
        {"chapter3.Hall.Fennock", "chapter3", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::chapterPart(c.name), c.chapter_part) << c.name;
        EXPECT_EQ(ui::getFilteredChapterName(c.name), c.filtered) << c.name;
    }
}

}  // namespace

namespace {

TEST_F(SceneLifecycle, FrameDuplicationFollowsTheChapterWhenTheSettingAsksForIt) {
    struct Case {
        const char* scene;
        int duplication;  // after entering it
    };
    // From menu.MainMenu with the setting on: every new chapter sets it, the same chapter
    // leaves it, the match-three chapter turns it off.
    const Case cases[] = {{"lifecycle.Shed", 1},        {"minigame_match3.Board", 0},
                          {"chapter1.Riverside", 1},    {"chapter1.ParkHOG", 1},
                          {"minigame_match3.Board", 0}, {"minigame_match3.Board", 0},
                          {"chapter1.Riverside", 1}};
    enter("menu.MainMenu");
    EXPECT_EQ(game::platform().frameDuplication(), 0) << "the setting is off";
    game::platform().settings.set("frameDuplicates", "1");
    // Each case starts from the scene the previous one entered, so the order of the rows matters.
    for (const Case& c : cases) {
        enter(c.scene);
        EXPECT_EQ(game::platform().frameDuplication(), c.duplication) << c.scene;
    }
    game::platform().settings.set("frameDuplicates", "0");
    // With the setting on, this entry would turn duplication off; now the 1 left by
    // chapter1.Riverside stays.
    enter("minigame_match3.Board");
    EXPECT_EQ(game::platform().frameDuplication(), 1) << "left as it was with the setting off";
}

}  // namespace
