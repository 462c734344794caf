#pragma once
// The diary: the journal's record of the story. Scenes unlock entries of a fixed pool one
// by one; the diary category shows one unlocked entry per spread, in unlock order. The
// unlocked entries are the persisted table `diaryUnlockedEntries` of {id, seen} records:
// seen 0 is unread, true was unlocked silently (read), 1 has been shown.
//
// Decisions:
// - Every operation reads the persisted text again, so it follows the current profile.
// - An id the pool lacks is refused at addDiaryEntry with a warning, and a record of such
//   an id in a save (another version's, a slip in a chapter) is passed over when the
//   diary counts and shows its spreads, so the book still opens.
// - The pool is data: data/ui/journal/diaryEntryPool.json, a list of entries with their id,
//   template and page fields. A pool that does not read is logged with its file and the
//   diary shows "No entries defined in entryPool.".

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/journal_categories.h"
#include "platform/value.h"

namespace ui::journal {

// Unlocks the entry: appends {id, seen} (seen true when silent, else 0) and raises the
// callback list onDiaryEntryAdded {id, silent}. An entry unlocked already is logged
// ("Attempted to add an already-unlocked diary entry "<id>", ignored."), an id the pool
// lacks is warned of; neither changes anything.
void addDiaryEntry(const std::string& id, bool silent = false);
bool isDiaryEntryUnlocked(const std::string& id);

namespace diary {

inline constexpr const char* kPoolFile = "ui/journal/diaryEntryPool.json";

struct UnlockedDiaryEntry {
    std::string id;
    platform::Value seen;  // 0, 1 or true
};

// The fields of a page template; an optional one left out keeps the layout's own value.
struct DiaryEntryProps {
    struct LeftPage {
        std::string title_text_key, body_text_key;
    } leftPage;
    struct TextMargins {
        double left = 0, right = 0, top = 0, bottom = 0;
    };
    struct RightPage {
        std::string image;
        std::optional<std::pair<double, double>> forced_size;
        std::optional<double> angle;                     // picture
        std::optional<std::string> image_text_key;       // picture
        double collapsed_scale = 1;                      // letter
        std::optional<double> collapsed_scale_mobile;    // letter
        double collapsed_angle = 0, expanded_scale = 1;  // letter
        TextMargins text_margins;                        // letter
        std::optional<std::string> text_key;             // letter
    } rightPage;
};

enum class Template { leftTitleBody_rightImage, leftTitleBody_rightLetter };

struct DiaryEntry {
    Template kind = Template::leftTitleBody_rightImage;
    DiaryEntryProps props;
    // Builds the entry's spread into the book's two content containers.
    void renderEntry(const TargetContainers& targets) const;
};

// The pool by id, in the file's order; empty and not `loaded` when the pool file does not
// read. Without a pool no id can be judged: additions are kept and nothing is passed over.
struct EntryPool {
    bool loaded = false;
    std::vector<std::string> ids;
    std::map<std::string, DiaryEntry> entries;
    const DiaryEntry* find(const std::string& id) const;
};
// The pool of the running game, read from the data once.
const EntryPool& entryPool();
// Reads a pool file's text; `file` names it in the error (platform::DataError).
EntryPool parseEntryPool(const std::string& text, const std::string& file);

// The records whose id the pool holds, in unlock order.
std::vector<UnlockedDiaryEntry> getUnlockedEntries();
int getUnlockedEntriesCount();
int getUnreadEntriesCount();  // records whose seen is 0
int getRemainingLockedEntriesCount();
// Sets the record's seen to 1; the debug banner "markEntrySeen failed: entry "<id>" is not
// unlocked!" when it is not.
void markEntrySeen(const std::string& id);
Navigation _renderCategoryContent(int page, const TargetContainers& targets);
int getCurrentNumberOfPages();

}  // namespace diary

}  // namespace ui::journal
