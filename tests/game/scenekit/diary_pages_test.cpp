// A diary page in the fixture attic: a click takes it into the journal, the flag and the
// entry written before the flight, the page hidden and the scene held until the journal it
// opens has closed; a page already taken is hidden, and a page drawn apart flies as its own
// picture.
#include "game/scenekit/diary_pages.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/script.h"
#include "app/script_runner.h"
#include "fixtures/fixture_chapter.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/gameplay/item_pickup_animation.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/journal_diary.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace {

using platform::Object;
using platform::ObjectRef;
using testing_support::frames;

constexpr scenekit::Var kTaken{"attic_page_taken"};

class DiaryPages : public ::testing::Test {
protected:
    DiaryPages() : game_(testing_support::fixtureConfig(saves_)) {
        p().log.setQuiet(true);
        fixture::registerChapter(game_);
        game::installEntryPoints();
        p().start();
        p().variables.declare("attic_page_taken", 0);
        app::ScriptRunner runner(p(), out_);
        EXPECT_EQ(runner.run(app::parseScript("goto fixture.Attic\n", "test.script")), 0)
            << out_.str();
    }
    platform::Platform& p() { return game::platform(); }
    ObjectRef picture(const char* name, double x) {
        return p()
            .tree
            .create("ImageBox", p().tree.root(),
                    {{"name", name}, {"image", "ui.items/note"}, {"x", x}, {"y", 60}})
            .ref();
    }
    std::size_t flights() { return itemPickupAnimation::state().flights.size(); }

    testing_support::TempDir saves_;
    Game game_;
    std::ostringstream out_;
};

TEST_F(DiaryPages, AClickTakesThePageIntoTheJournalWithTheSceneHeldTillItIsRead) {
    const ObjectRef page = picture("page", 50);
    scenekit::offerDiaryPage(page, kTaken, "note");
    ASSERT_EQ(page->hitTest(), platform::HitTest::Enabled);
    page->raise("Click");
    EXPECT_EQ(p().variables.getNumber("attic_page_taken"), 1);
    EXPECT_TRUE(ui::journal::isDiaryEntryUnlocked("note")) << "written before the flight";
    EXPECT_EQ(page->alpha(), 0);
    EXPECT_EQ(page->hitTest(), platform::HitTest::Disabled);
    EXPECT_EQ(flights(), 1u);
    EXPECT_TRUE(p().scenes.isLocked());
    page->raise("Click");
    EXPECT_EQ(flights(), 1u) << "a second click takes nothing more";
    frames(180);
    EXPECT_EQ(flights(), 0u);
    ASSERT_EQ(ui::journal::state().opens.size(), 1u);
    EXPECT_EQ(ui::journal::state().opens[0].category, "diary");
    frames(180);  // the page shown in the open book
    // The fixture's note is a letter: the first click folds it, the second closes the book.
    for (int click = 0; click < 2; ++click) {
        Object* close = p().tree.find("ui.journalBase_btn_close");
        ASSERT_TRUE(close);
        close->raise("Click");
        frames(60);
    }
    ASSERT_FALSE(ui::journal::isOpened());
    EXPECT_FALSE(p().scenes.isLocked()) << "given back once the journal has closed";
}

TEST_F(DiaryPages, APageTakenIsHiddenAndAPageDrawnApartFliesAsItsOwnPicture) {
    p().variables.set("attic_page_taken", 1);
    const ObjectRef taken = picture("taken", 50);
    scenekit::offerDiaryPage(taken, kTaken, "note");
    EXPECT_EQ(taken->alpha(), 0);
    EXPECT_EQ(taken->hitTest(), platform::HitTest::Disabled);

    p().variables.set("attic_page_taken", 0);
    const ObjectRef page = picture("page", 50), flying = picture("flying", 400);
    flying->setAlpha(0);
    scenekit::collectDiaryPage(page, kTaken, "note", flying).unlock();
    EXPECT_EQ(page->alpha(), 0);
    EXPECT_EQ(flying->alpha(), 255) << "shown as it leaves";
    ASSERT_EQ(flights(), 1u);
    EXPECT_GT(itemPickupAnimation::state().flights.front()->spline.start().x, 300)
        << "from the picture drawn apart (x 400), not the page (x 50)";
    frames(180);
    EXPECT_FALSE(p().scenes.isLocked());
}

}  // namespace
