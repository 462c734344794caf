// The diary: unlocking and reading entries, the spreads of both templates, the letter's
// hooks on the book, and the entries a pool lacks.
#include "game/gameplay/journal_diary.h"

#include <gtest/gtest.h>

#include "game/core/listener.h"
#include "game/foundation/state/table_text.h"
#include "game/gameplay/journal.h"
#include "journal_fixture.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/texts.h"

namespace {

using journal_test::JournalTest;
using platform::Value;
namespace diary = ui::journal::diary;

// Reads the raw save text instead of asking the diary, so a test can tell the number 0 from the
// boolean true. Records are keyed from 1 in unlock order: after "intro", "murder" and "note",
// index 2 is "murder". Text that doesn't parse, a list that isn't a table and a missing record all
// give an empty Value.
Value storedSeen(platform::Variables& vars, std::size_t index) {
    std::optional<Value> list = table_text::read(vars.getText("diaryUnlockedEntries"));
    if (!list || !list->isTable()) return {};
    Value record = list->asTable()->get(Value(static_cast<double>(index)));
    return record.isTable() ? record.asTable()->get("seen") : Value();
}

// Entry n is shown on spread n, so {"diary", 2} is the second unlocked entry, here "murder", while
// the intro stays unread one spread to the left.
TEST_F(JournalTest, EntriesCountUnreadUntilTheirSpreadIsShown) {
    int raised = 0;
    listener::register_(listener::eventLists(), "onDiaryEntryAdded", [&raised](const Value&) {
        ++raised;
        return Value();
    });
    EXPECT_EQ(diary::getUnreadEntriesCount(), 1) << "a new profile's intro";
    // The pool holds 19 entries and a new profile has one of them, which leaves 18.
    EXPECT_EQ(diary::getRemainingLockedEntriesCount(), 18);
    ui::journal::addDiaryEntry("murder");
    ui::journal::addDiaryEntry("murder");  // logged, nothing else
    ui::journal::addDiaryEntry("note", true);
    // Three calls raise two events: the repeated "murder" raises none, while the silent "note"
    // still does.
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(logged("Attempted to add an already-unlocked diary entry \"murder\", ignored."));
    EXPECT_EQ(diary::getUnlockedEntriesCount(), 3);
    // The intro and "murder" are unread; "note" was stored as already seen, so it never enters
    // this count.
    EXPECT_EQ(diary::getUnreadEntriesCount(), 2);
    EXPECT_EQ(storedSeen(variables(), 2), Value(0)) << "unlocked normally: the number 0";
    EXPECT_EQ(storedSeen(variables(), 3), Value(true)) << "unlocked silently";

    openBook({"diary", 2});
    // Showing the spread turns the stored 0 into 1, and the unread count falls from 2 to 1 with
    // it.
    EXPECT_EQ(storedSeen(variables(), 2), Value(1));
    EXPECT_EQ(diary::getUnreadEntriesCount(), 1);
    EXPECT_EQ(text("diary_unread_bubble_label"), "1");
    EXPECT_TRUE(shown("journal_page_curl_highlight_left")) << "toward the unread intro";
    // To the right lies only "note", which counts as seen, so that curl has nothing to announce.
    EXPECT_FALSE(shown("journal_page_curl_highlight_right"));
    book("bookmark_diary")->click();  // the diary on show: turns to the first unread
    settle();
    EXPECT_EQ(variables().getNumber("lastOpenedLocation_diary_page"), 1);
    EXPECT_EQ(diary::getUnreadEntriesCount(), 0);
    // With nothing unread the bubble is hidden through its image's alpha. Its label isn't emptied
    // but falls back to "!", so the text alone doesn't tell whether the bubble is showing.
    EXPECT_EQ(text("diary_unread_bubble_label"), "!");
    EXPECT_EQ(book("diary_unread_bubble_image")->alpha(), 0);
}

// "murder" is the second of two unlocked entries, so its spread is the last one. Spread n carries
// the page numbers 2n - 1 and 2n, which makes the left label 3 and leaves no curl to the right.
TEST_F(JournalTest, APictureEntryShowsItsTitleTextAndImage) {
    ui::journal::addDiaryEntry("murder");
    openBook({"diary", 2});
    platform::Object& left = *book("container_page_left");
    platform::Object& right = *book("container_page_right");
    ASSERT_NE(left.child("template_left_page"), nullptr);
    ASSERT_NE(right.child("template_right_page"), nullptr);
    // Each half of the template is moved into its own page container. One child means that nothing
    // else of the loaded layout was left behind on this page.
    EXPECT_EQ(left.children().size(), 1u) << "the rest of the template went";
    platform::Object* image = game::platform().tree.find("ui.template_image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->text("image"), "ui.journalimages/diary_murder");
    platform::Object* title = game::platform().tree.find("ui.template_title_label");
    EXPECT_EQ(title->text("text_key"), "ui.DIARY_MURDER_TITLE");
    EXPECT_EQ(text("left_page_label"), "3");
    EXPECT_TRUE(shown("journal_page_curl_left"));
    EXPECT_FALSE(shown("journal_page_curl_right"));
}

// While the letter is lifted, a close is spent on laying it down, so leaving the book takes two
// closes.
TEST_F(JournalTest, ALiftedLetterKeepsTheBookOpenUntilItIsLaidDown) {
    ui::journal::addDiaryEntry("note", true);
    openBook({"diary", 2});
    platform::Object* letter = game::platform().tree.find("ui.template_image");
    ASSERT_NE(letter, nullptr);
    // Scale 0.9 and angle 4 are the letter's resting pose on the page. Lifting it eases to 1.5 and
    // upright, and the first close must bring the scale back to 0.9.
    EXPECT_EQ(letter->scaleX(), 0.9);
    EXPECT_EQ(letter->angle(), 4);
    // The hook has to be there once the letter's spread is shown, since calling an empty
    // std::function would throw.
    ASSERT_TRUE(ui::journal::state().openAttachmentCallbackHook);
    ui::journal::state().openAttachmentCallbackHook();  // as the pickup flight does
    settle();
    EXPECT_NEAR(letter->scaleX(), 1.5, 1e-6);
    EXPECT_NEAR(letter->angle(), 0, 1e-6);
    ui::journal::close();
    // The pause is the sign that the book is still open: it goes only when the book itself starts
    // to close.
    EXPECT_TRUE(platform().scenes.isPaused()) << "the close laid the letter down instead";
    EXPECT_EQ(platform().sounds.count("ui.diary_attachment_close"), 1u);
    // The letter needs these frames to reach its resting pose before the second close, which then
    // closes the book.
    settle();
    EXPECT_NEAR(letter->scaleX(), 0.9, 1e-6);
    ui::journal::close();
    EXPECT_FALSE(platform().scenes.isPaused());
}

// A pool that lacks an id (a save of another version, a slip in a chapter) must not lock
// the player out of the journal.
TEST_F(JournalTest, AnIdThePoolLacksIsRefusedAndPassedOver) {
    ui::journal::addDiaryEntry("no_such_entry");
    EXPECT_TRUE(logged("Diary entry \"no_such_entry\" is not in the entry pool, not added."));
    EXPECT_FALSE(ui::journal::isDiaryEntryUnlocked("no_such_entry"));

    // The save is written as text because addDiaryEntry would refuse the unknown id. It stands
    // between two known entries, so a wrong skip would shift the spread numbers after it.
    variables().set(
        "diaryUnlockedEntries",
        "{{id='intro', seen=1}, {id='old_version_entry', seen=0}, {id='murder', seen=0}}");
    // Both counts pass over the unknown record: two known entries, of which only "murder" is
    // unread, although the unknown one also has seen=0.
    EXPECT_EQ(diary::getUnlockedEntriesCount(), 2);
    EXPECT_EQ(diary::getUnreadEntriesCount(), 1);
    // Spreads are numbered over the known entries only, so spread 2 is "murder" although it is the
    // third record in the save.
    openBook({"diary", 2});
    EXPECT_TRUE(ui::journal::isOpened());
    EXPECT_TRUE(logged("Diary entry \"old_version_entry\" of the save is not in the entry pool"));
    EXPECT_EQ(game::platform().tree.find("ui.template_image")->text("image"),
              "ui.journalimages/diary_murder");
    EXPECT_EQ(diary::getUnreadEntriesCount(), 0);
    // Passing over an id doesn't remove it. This lookup goes by the save's list, so a pool that
    // has the entry again would find it still unlocked.
    EXPECT_TRUE(ui::journal::isDiaryEntryUnlocked("old_version_entry")) << "the save keeps it";
}

TEST(DiaryEntryPool, EveryGameEntryReadsAndBadFilesNameTheirPlace) {
    // The smallest entry of the picture template: a title, a body and an image, with an angle to
    // prove that numbers are read through.
    const std::string good = R"({ "entries": [
        { "id": "a", "template": "leftTitleBody_rightImage",
          "leftPage": { "title_text_key": "ui.T", "body_text_key": "ui.B" },
          "rightPage": { "image": "ui.journalimages/a", "angle": 5 } } ] })";
    diary::EntryPool pool = diary::parseEntryPool(good, "pool.json");
    ASSERT_NE(pool.find("a"), nullptr);
    EXPECT_EQ(pool.find("a")->props.rightPage.angle, 5);
    struct Case {
        std::string text;
        // Only a part of the expected error text; the test searches for it inside what(), so the
        // rest of the wording may change freely.
        std::string message;
    } cases[] = {
        {R"({ "entries": [ { "id": "a", "template": "poster" } ] })", "\"poster\" is not a"},
        {R"({ "entries": [ { "id": "a", "template": "leftTitleBody_rightLetter",
              "leftPage": { "title_text_key": "ui.T", "body_text_key": "ui.B" },
              "rightPage": { "image": "ui.x" } } ] })",
         "collapsed_scale must be a number"},
        {R"({ "list": [] })", "a list \"entries\""},
    };
    // Each text breaks in one telling place: an unknown template, a letter without its
    // collapsed_scale, and a file without the "entries" list. The "poster" entry also lacks its
    // pages, so the template's name has to be checked before them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            diary::parseEntryPool(c.text, "pool.json");
            // Reached only if the parser accepts the text. It records a failure without throwing,
            // so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const platform::DataError& e) {
            // The parser gets text, not a path, so the file name in the error is the one passed as
            // its second argument.
            EXPECT_EQ(e.file(), "pool.json");
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// The game's pool: every entry, each text key with its English text; the walkthroughs play
// a copy of it.
TEST(DiaryEntryPool, TheGamesPoolHoldsEveryEntryWithItsTexts) {
    platform::DataFolder data(HOPA_DATA_DIR);
    const diary::EntryPool pool =
        diary::parseEntryPool(data.readText(diary::kPoolFile), diary::kPoolFile);
    // This total ties in with the 18 locked entries a new profile has, so adding an entry to the
    // pool changes both numbers.
    EXPECT_EQ(pool.ids.size(), 19u);
    platform::Texts texts(data);
    for (const std::string& id : pool.ids) {
        const diary::DiaryEntryProps& props = pool.find(id)->props;
        std::vector<std::string> keys{props.leftPage.title_text_key, props.leftPage.body_text_key};
        // A text for the right page is optional, and its key is checked only where an entry has
        // one. Title and body are checked for each entry.
        if (props.rightPage.text_key) keys.push_back(*props.rightPage.text_key);
        for (const std::string& key : keys) EXPECT_TRUE(texts.exists(key, "")) << id << ": " << key;
        EXPECT_TRUE(props.rightPage.image.starts_with("ui.journalimages/")) << id;
    }
    platform::DataFolder fixtures(std::string(HOPA_TEST_DIR) + "/fixtures/data");
    // The two files are compared as whole texts, so even a change of spacing in the game's pool
    // has to be copied to the fixtures.
    EXPECT_EQ(fixtures.readText(diary::kPoolFile), data.readText(diary::kPoolFile))
        << "the fixtures' copy drifted";
}

}  // namespace
