/*
 * Sets up a started game in "test.Room" before each journal test and offers short ways to open the
 * book and read its objects. The constructor copies the needed data files, registers two empty
 * scenes, installs the entry points and only then starts the platform, so a new layout has to join
 * the list before the start. Tests open the book with openBook(), which also plays out the
 * opening, or call ui::journal::open() themselves to watch the transition, and then advance time
 * with settle().
 */
#pragma once
// A running game with the journal's layouts, the diary's entry pool and the game's texts,
// on a plain current scene.

#include <string>

#include "game/conductor/entry_points.h"
#include "game/gameplay/journal.h"
#include "support/boxes.h"
#include "support/game_test.h"

namespace journal_test {

class JournalTest : public testing_support::GameTest {
protected:
    JournalTest() {
        for (const char* file :
             {"ui/layout/journal/journalBase.layout",
              "ui/layout/journal/journalCategory_help.layout",
              "ui/layout/journal/journalCategory_help.mobile.layout",
              "ui/layout/journal/journalCategory_achievements.layout",
              "ui/layout/journal/journalCategory_collectibles.layout",
              "ui/layout/journal/journalCategory_info.layout",
              "ui/layout/notifications/notification_achievementUnlocked.layout",
              "ui/layout/notifications/notification_collectibleItemTaken.layout",
              "ui/layout/journal/diaryEntryTemplates/leftTitleBody_rightImage.layout",
              "ui/layout/journal/diaryEntryTemplates/leftTitleBody_rightLetter.layout",
              "ui/journal/diaryEntryPool.json", "texts/en/ui.json"})
            testing_support::copyGameData(dir_, file);
        game_.registerScene("test.Room",
                            [] { return std::make_unique<testing_support::EmptyScene>(); });
        // A second scene, so that a test can leave the first one while the book is open.
        game_.registerScene("test.Next",
                            [] { return std::make_unique<testing_support::EmptyScene>(); });
        game::installEntryPoints();
        platform().start();
        enter("test.Room");
    }
    // Frames of simulated time, enough for the book's fades and page flips to end.
    void settle(double seconds = 2) {
        // Time moves only through these steps, about 40 of them for the default 2 seconds, so
        // tests don't depend on the machine's speed.
        for (double t = 0; t < seconds; t += 0.05) platform().step(0.05);
    }
    // A default Location leaves the choice of category and page to the journal, which then takes
    // the place it remembers.
    void openBook(ui::journal::Location at = {}) {
        ui::journal::open(platform().tree.root(), std::move(at));
        settle();
    }
    // The result can be empty, for instance when no book is open. text() and shown() check for
    // that; a test that uses the reference directly has to be sure of the object.
    platform::ObjectRef book(const std::string& name) { return ui::journal::objGetter(name, true); }
    std::string text(const std::string& name) {
        platform::ObjectRef object = book(name);
        return object ? object->text("text") : "<none>";
    }
    bool shown(const std::string& name) {
        platform::ObjectRef object = book(name);
        // False for a hidden object and for a missing one alike.
        return object && object->visible();
    }
};

}  // namespace journal_test
