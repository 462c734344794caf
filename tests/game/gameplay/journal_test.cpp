// The journal book: opening at the stored place, the pause it holds, page turns and
// bookmarks, the map bookmark, and a book that goes with its parent.
#include "game/gameplay/journal.h"

#include <gtest/gtest.h>

#include "game/runtime/tooltips.h"
#include "journal_fixture.h"
#include "platform/error.h"

namespace {

using journal_test::JournalTest;
using platform::Value;

// Returns the text key of the first tooltip registered for this very object, or an empty string
// when it has none, so a missing tooltip fails a comparison with a readable value.
std::string tooltipKeyOf(const platform::ObjectRef& object) {
    for (const tooltips::Tooltip& t : tooltips::state().registeredTooltips)
        if (t.target == object) return t.params.text_key;
    return "";
}

// An empty Location makes the book go by the stored category, here "help". Opening and closing
// each take time, and the checks before settle() look at the state at the start of the fade.
TEST_F(JournalTest, OpensAtTheStoredPlaceAndHoldsThePauseUntilTheClose) {
    variables().set("lastOpenedLocation_category", "help");
    ui::journal::open(platform().tree.root(), {});
    EXPECT_TRUE(ui::journal::isOpened());
    EXPECT_TRUE(ui::journal::isInTransition());
    EXPECT_TRUE(platform().scenes.isPaused());
    settle();
    ui::journal::open(platform().tree.root(), {"diary", 1});  // ignored: no second book
    // One opening sound and the help bookmark still active show that the second call neither
    // opened a book nor turned this one to the diary.
    EXPECT_EQ(platform().sounds.count("ui.journalOpen"), 1u);
    EXPECT_EQ(platform().sounds.count("ui.journalChangePage"), 0u)
        << "the first spread shows at once";
    EXPECT_EQ(book("bookmark_help")->text("image"), ui::journal::JOURNAL_BOOKMARK_ACTIVE_IMAGE);
    EXPECT_EQ(book("bookmark_diary")->text("image"), ui::journal::JOURNAL_BOOKMARK_INACTIVE_IMAGE);
    EXPECT_EQ(text("left_page_label"), "1");
    EXPECT_FALSE(shown("journal_page_curl_left"));
    EXPECT_TRUE(shown("journal_page_curl_right"));

    ui::journal::close();
    // The pause ends with the call to close(), while isOpened() stays true until the fade has run
    // out. Code that waits for the book to be gone can't go by the pause.
    EXPECT_FALSE(platform().scenes.isPaused()) << "the pause goes at the start of the fade";
    EXPECT_TRUE(ui::journal::isOpened());
    settle();
    EXPECT_FALSE(ui::journal::isOpened());
    EXPECT_EQ(ui::journal::state().closes, 1);
}

TEST_F(JournalTest, TheCurlsTurnTheSpreadsWithAPageFlip) {
    openBook({"help", 1});
    // No settle() follows, so the next checks run during the flip: labels, curls and the
    // remembered page change at once with the click.
    book("journal_page_curl_right")->click();
    EXPECT_EQ(platform().sounds.count("ui.journalChangePage"), 1u);
    EXPECT_EQ(ui::journal::state().tempLastOpenedCategoryPage["help_page"], 2);
    // Spread 2 holds the pages 3 and 4.
    EXPECT_EQ(text("left_page_label"), "3");
    EXPECT_EQ(text("right_page_label"), "4");
    EXPECT_TRUE(shown("journal_page_curl_left"));
    EXPECT_FALSE(shown("journal_page_curl_right"));
    platform::Object& left_container = *book("container_page_left");
    EXPECT_NE(left_container.child("leftPage_page_2"), nullptr);
    // Counts only the containers directly below the background, where the pages and the copies
    // made for a flip live; the comparison adds 1 for each match.
    auto pages = [this] {
        int n = 0;
        for (const auto& child : book("journalBase_background")->children())
            n += child->kind() == "Container";
        return n;
    };
    EXPECT_EQ(pages(), 4) << "the new pages and the old pages' copies";
    settle();
    EXPECT_EQ(pages(), 2) << "the copies go when the flip ends";
    // The flip has to leave the page at its full width, or the next spread would be drawn
    // narrowed.
    EXPECT_EQ(book("journal_page_right")->scaleX(), 1);

    ui::journal::close();
    settle();
    // No place is given, so the book returns to help and to its spread 2, whose left page is
    // number 3.
    openBook({});
    EXPECT_EQ(text("left_page_label"), "3") << "help opens at the page held in memory";
}

// An empty label is expected for collectibles and info, which have no page numbers. The clicks
// start from the diary and end on it, so each is a real change of category and the page sound
// counts 4.
TEST_F(JournalTest, BookmarksSwitchCategoriesAndNumberOnlyPagedOnes) {
    openBook({"diary", 1});
    struct Case {
        const char* bookmark;
        const char* category;
        const char* left_label;
    } cases[] = {{"bookmark_collectibles", "collectibles", ""},
                 {"bookmark_help", "help", "1"},
                 {"bookmark_info", "info", ""},
                 {"bookmark_diary", "diary", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bookmark);
        book(c.bookmark)->click();
        EXPECT_EQ(variables().getText("lastOpenedLocation_category"), c.category);
        EXPECT_EQ(text("left_page_label"), c.left_label);
        EXPECT_EQ(book(c.bookmark)->text("image"), ui::journal::JOURNAL_BOOKMARK_ACTIVE_IMAGE);
        // Lets the flip finish before the next bookmark is clicked.
        settle(1);
    }
    EXPECT_EQ(platform().sounds.count("ui.journalChangePage"), 4u);
    EXPECT_EQ(tooltipKeyOf(book("bookmark_help")), "ui.JOURNAL_BASE_TOOLTIP_HELP");
}

// The variable is set before each opening, and the book is closed and opened again between the two
// halves, so each book is built with the value under test.
TEST_F(JournalTest, TheMapBookmarkClosesTheBookForTheMapOrIsDisabled) {
    variables().set("map_available", 0);
    openBook({});
    EXPECT_FALSE(book("bookmark_map")->enabled());
    EXPECT_EQ(tooltipKeyOf(book("bookmark_map")), "ui.JOURNAL_BASE_TOOLTIP_MAP_UNAVAILABLE");
    ui::journal::close();
    settle();

    variables().set("map_available", 1);
    testing_support::copyGameData(dir_, "ui/layout/map/mapBase.layout");
    // Chapter "test" takes its layout from mapTest.layout, which is why the file below has that
    // name. It needs only the container for scenes, and no scenes in it.
    ui::map::addMapChapter({"test", {}});
    dir_.write(
        "data/ui/layout/map/mapTest.layout",
        R"({"name": "mapTest", "objects": [{"type": "Container", "name": "scenes_container"}]})");
    openBook({});
    EXPECT_EQ(tooltipKeyOf(book("bookmark_map")), "ui.JOURNAL_BASE_TOOLTIP_MAP");
    book("bookmark_map")->click();
    EXPECT_TRUE(ui::map::isOpened());
    // Checked without any frames in between: the book's pause has already been given back when the
    // map is open.
    EXPECT_FALSE(platform().scenes.isPaused()) << "the book closed";
}

TEST_F(JournalTest, OverALockedSceneTheBookHasNoBookmarks) {
    // The lock has to be in place before the book opens, so that the book is built over a locked
    // scene.
    platform().scenes.lock();
    openBook({"help", 1});
    for (const char* category : ui::journal::JOURNAL_BOOKMARK_ORDERED_CATEGORIES)
        EXPECT_FALSE(shown(std::string("bookmark_") + category)) << category;
    // Turning pages stays within the book, so the lock leaves it working: the click leads from
    // spread 1 to spread 2.
    book("journal_page_curl_right")->click();
    EXPECT_EQ(text("left_page_label"), "3") << "the curls still turn pages";
}

// A book inside a box or a scene's object goes with it, unclosed: its pause goes too.
TEST_F(JournalTest, ABookGoneWithItsParentGivesThePauseBack) {
    platform::Object& holder = platform().tree.create("Container", platform().tree.root());
    ui::journal::open(holder, {});
    settle();
    ASSERT_TRUE(platform().scenes.isPaused());
    // Removes the book's objects without a call to close(), so the journal has to find out for
    // itself.
    holder.destroy();
    // A few frames are enough for it to notice that the book is gone and to release its pause.
    settle(0.1);
    EXPECT_FALSE(ui::journal::isOpened());
    EXPECT_FALSE(platform().scenes.isPaused());

    // A new book must open normally after the lost one and take the pause again; without that, the
    // scene change below would prove nothing.
    openBook({});
    ASSERT_TRUE(platform().scenes.isPaused());
    platform().scenes.switchTo("test.Next", "none", 0);
    settle(0.5);
    EXPECT_FALSE(platform().scenes.isPaused()) << "a scene change leaves the game unpaused";
    // Closing after the scene change must neither throw nor bring the pause back.
    ui::journal::close();
    settle();
    EXPECT_FALSE(platform().scenes.isPaused());
}

TEST_F(JournalTest, AnUnknownCategoryStopsTheDisplay) {
    openBook({"help", 1});
    try {
        // Calls the display step directly, past the opening of a book, so the error for the
        // unknown name arrives here unchanged.
        ui::journal::_displayCategoryContent({"recipes", 1});
        ADD_FAILURE() << "no error";
    } catch (const platform::ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "Journal category \"recipes\" doesn't exist.");
    }
}

}  // namespace
