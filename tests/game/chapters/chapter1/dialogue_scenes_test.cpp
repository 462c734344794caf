// Chapter 1's dialogue scenes continued from a save: a game saved in one of them after its
// talk had ended comes back there with the talk's steps written and its item given. The
// scene goes by the persisted story alone: no talk is played again for nothing and nothing
// is written.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/chapters/chapter1/scenes/chapter1_scene_test.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/ui_predicates.h"

namespace {

using Vars = std::vector<std::pair<const char*, double>>;

class DialogueScenesTest : public testing_support::Chapter1SceneTest {};

TEST_F(DialogueScenesTest, AContinuedDialogueSceneAfterItsTalkPlaysNothingForNothing) {
    struct Case {
        const char* scene;
        Vars story;           // as the ended talk left it; the dialogue scene writes none
        const char* reached;  // the dialogue started, else the scene it went back to
        Vars around = {};     // the rest of the story, which the scene gone back to may move on
    };
    const Case cases[] = {
        {"StageDlgHenry", {{"stage_scene_state", 1}, {"flowers_given_to_henry", 0}}, "Stage"},
        {"StageDlgHenry", {{"stage_scene_state", 1}, {"flowers_given_to_henry", 1}}, "Stage"},
        {"UnderbridgeDlgGirl", {{"girl_scene_states", 1}}, "Underbridge"},  // no bait
        {"UnderbridgeDlgGirl", {{"girl_scene_states", 2}}, "Underbridge"},  // no sandwich
        {"UnderbridgeDlgGirl", {{"girl_scene_states", 3}}, "Underbridge"},  // no fish
        {"DressingRoomDlgDancer", {{"dancer_states", 1}}, "DressingRoom"},  // no lipstick
        {"DressingRoomDlgDancer", {{"dancer_states", 2}}, "DressingRoom"},  // no charm
        {"DressingRoomDlgDancer",
         {{"dancer_states", 3}},
         "DressingRoom",
         {{"dancer_returning", 0}}},
        {"HenrysOfficeDlgRita",
         {{"henrys_office_rita_states", 1}, {"henrys_office_henry_states", 1}},
         "HenrysOffice"},
        {"HenrysOfficeDlgHenry", {{"henrys_office_henry_states", 3}}, "HenrysOffice"},
        // the kiosk lady's talks already follow the story: hers says nothing new
        {"RiversideDlgKioskLady",
         {{"girl_scene_states", 1}, {"kiosk_lady_scene_states", 2}, {"dancer_states", 0}},
         "dlg_riverside_kiosklady_need_nothing"},
    };
    set("riverside_intro_done", 1);
    set("map_available", 1);
    for (const Case& c : cases) {
        if (dlg::isActive()) dlg::forceDestroy();
        enter("chapter1.MurderScene");  // from elsewhere, as a continued game comes
        for (const Vars& vars : {c.story, c.around})
            for (const auto& [name, value] : vars) set(name, value);
        enter(std::string("chapter1.") + c.scene);
        frames(2);
        const std::string reached =
            dlg::isActive() ? dlg::activeId() : platform().scenes.currentName().substr(9);
        EXPECT_EQ(reached, c.reached) << c.scene << " " << c.story[0].second;
        for (const auto& [name, value] : c.story)
            EXPECT_EQ(var(name), value) << c.scene << ": " << name << " stays";
    }
}

// From the end of a talk until its scene has been left, neither the autosave nor the close
// of the game may save: the save would name the dialogue scene as the place to continue.
TEST_F(DialogueScenesTest, NothingIsSavedWhileADialogueSceneSwitchesBack) {
    set("riverside_intro_done", 1);
    set("map_available", 1);
    set("stage_scene_state", -1);  // Henry's introduction has played
    enter("chapter1.Riverside");
    enter("chapter1.StageDlgHenry");
    ASSERT_TRUE(dlg::isActive()) << platform().scenes.currentName();
    for (int line = 0; line < 100 && dlg::isActive(); ++line) {
        platform().scenes.guarded("next", [] { dlg::triggerNext(); });
        frames(30);
        if (platform().scenes.inTransition()) break;
    }
    ASSERT_FALSE(dlg::isActive());
    int frame = 0;
    for (; frame < 120 && platform().scenes.inTransition(); ++frame) {
        EXPECT_FALSE(ui::canSyncProfile()) << "frame " << frame << " of the way back";
        EXPECT_FALSE(platform().autosave.maySaveProfile()) << "frame " << frame;
        frames(1);
    }
    EXPECT_GT(frame, 0) << "the way back fades";
    EXPECT_EQ(platform().scenes.currentName(), "chapter1.Stage");
    EXPECT_TRUE(ui::canSyncProfile());
}

}  // namespace
