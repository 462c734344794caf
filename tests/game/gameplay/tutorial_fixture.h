#pragma once
// A running game on the game's own data folder (its texts, variables and interface
// layouts), with the prologue's and chapter 1's scenes, the stand-ins of the other scenes it
// leads to and a plain scene of another chapter.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fixtures/standins/standins.h"
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/prologue/prologue.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/scenekit/scene_table.h"
#include "support/game_test.h"
#include "support/scenes.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"

namespace tutorial_test {

inline platform::PlatformConfig gameDataIn(const testing_support::TempDir& saves) {
    platform::PlatformConfig c;
    c.data_dir = HOPA_DATA_DIR;
    c.save_dir = saves.path();
    return c;
}

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() : game_(gameDataIn(saves_)) {
        game_.platform().log.setQuiet(true);
        scenekit::registerChapter(game_, chapter1::sceneTable());
        scenekit::registerChapter(game_, prologue::sceneTable());
        for (const scenekit::ChapterTable& table : standins::sceneTables())
            scenekit::registerChapter(game_, table);
        for (const char* name : {"menu.MainMenu", "chapter2.Harbor"})
            game_.registerScene(name,
                                [] { return std::make_unique<testing_support::EmptyScene>(); });
        game::installEntryPoints();
        game_.platform().start();
        // The riverside as the tutorial's map steps find it: its intro (which opens the map
        // by itself) has been seen.
        game_.platform().variables.set("riverside_intro_done", 1);
    }

    platform::Platform& p() { return game_.platform(); }
    double var(const char* name) { return p().variables.getNumber(name); }
    // Runs frames of 1/60 s for that long.
    void advance(double seconds) { testing_support::advance(p(), seconds); }
    void enter(const std::string& scene) { testing_support::enter(scene); }
    // The tutorial accepted: every scene change starts a run.
    void optIn() {
        p().variables.set("tutorial_enabled", 1);
        p().variables.set("tutorial_opted_in", 1);
    }
    // A step that activates while `*relevant` holds and ends once `*done` holds.
    static hopaTutorial::TutorialStep stepWhile(const bool* relevant, const bool* done,
                                                int* activations = nullptr) {
        return [=]() -> std::optional<int> {
            if (!*relevant) return hopaTutorial::STEP_NOT_RELEVANT;
            if (activations) ++*activations;
            hopaTutorial::state().stepEndCondition = [done] { return *done; };
            return hopaTutorial::STEP_ACTIVATED;
        };
    }
    platform::Object* message() { return hopaTutorial::state().popup.get(); }

    testing_support::TempDir saves_;
    Game game_;
};

}  // namespace tutorial_test
