/*
 * Keeps the list of unlocked diary entries in a persisted variable and shows them one per spread.
 * Each operation reads the list from its text again, and a change writes the whole list back, so
 * no copy in memory can go stale. The entry pool decides which ids are valid: adding checks
 * against it, and the counts and the spreads leave out records it lacks. Rendering a spread also
 * marks its entry as seen, which lowers the unread count.
 */
#include "game/gameplay/journal_diary.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/messages.h"
#include "game/foundation/state/table_text.h"
#include "game/runtime/debug_notification.h"
#include "platform/object.h"

namespace ui::journal {

namespace {

using platform::Table;
using platform::Value;

// Saved profiles hold the list under this name, so another name would make their entries appear
// locked.
constexpr const char* kVariable = "diaryUnlockedEntries";

// The persisted list, or an empty one when the text does not read as a table.
Table readList() {
    std::optional<Value> read = table_text::read(game::platform().variables.getText(kVariable));
    if (read && read->isTable()) return *read->asTable();
    return {};
}

void writeList(const Table& list) {
    game::platform().variables.set(kVariable, table_text::write(list));
}

std::string idOf(const Value& record) {
    // A record that is not a table yields an empty id instead of failing.
    if (!record.isTable()) return "";
    const Value id = record.asTable()->get("id");
    return std::string(id.asText());
}

// Every record as stored, unknown ids included, in unlock order.
std::vector<diary::UnlockedDiaryEntry> storedEntries() {
    const Table list = readList();
    std::vector<diary::UnlockedDiaryEntry> out;
    // The list counts from 1, and entries that are not tables are skipped.
    for (std::size_t i = 1; i <= list.length(); ++i) {
        const Value record = list.get(Value(static_cast<double>(i)));
        if (!record.isTable()) continue;
        out.push_back({idOf(record), record.asTable()->get("seen")});
    }
    return out;
}

}  // namespace

// Looks at the stored records without the pool, so an id the pool no longer holds still counts as
// unlocked.
bool isDiaryEntryUnlocked(const std::string& id) {
    const std::vector<diary::UnlockedDiaryEntry> entries = storedEntries();
    return std::any_of(entries.begin(), entries.end(),
                       [&id](const diary::UnlockedDiaryEntry& e) { return e.id == id; });
}

void addDiaryEntry(const std::string& id, bool silent) {
    if (isDiaryEntryUnlocked(id)) {
        game::platform().log.info("Attempted to add an already-unlocked diary entry \"" + id +
                                  "\", ignored.");
        return;
    }
    const diary::EntryPool& pool = diary::entryPool();
    // An id can be refused only when the pool was read; with a failed pool file every new id is
    // accepted.
    if (pool.loaded && !pool.find(id)) {
        warning("Diary entry \"%s\" is not in the entry pool, not added.", id);
        return;
    }
    Table list = readList();
    // An unread entry is 0, a silent one true (it counts as read until it is shown).
    list.push(platform::tbl({{"id", id}, {"seen", silent ? Value(true) : Value(0)}}));
    // The list is stored before the callbacks run, so a listener that asks already finds the entry
    // unlocked.
    writeList(list);
    listener::call(listener::eventLists().find("onDiaryEntryAdded"),
                   platform::tbl({{"id", id}, {"silent", silent}}));
}

namespace diary {

std::vector<UnlockedDiaryEntry> getUnlockedEntries() {
    std::vector<UnlockedDiaryEntry> entries = storedEntries();
    const EntryPool& pool = entryPool();
    if (pool.loaded)
        std::erase_if(entries, [&pool](const UnlockedDiaryEntry& e) { return !pool.find(e.id); });
    return entries;
}

int getUnlockedEntriesCount() {
    return static_cast<int>(getUnlockedEntries().size());
}

// Only a seen of 0 counts: records with 0, true and 1 give one unread entry.
int getUnreadEntriesCount() {
    const std::vector<UnlockedDiaryEntry> entries = getUnlockedEntries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [](const auto& e) { return e.seen == Value(0); }));
}

// Walks the pool, not the save, so the result is 0 when the pool is empty. The stored list is read
// again for each id.
int getRemainingLockedEntriesCount() {
    const EntryPool& pool = entryPool();
    return static_cast<int>(std::count_if(pool.ids.begin(), pool.ids.end(), [](const auto& id) {
        return !isDiaryEntryUnlocked(id);
    }));
}

int getCurrentNumberOfPages() {
    return getUnlockedEntriesCount();
}

void markEntrySeen(const std::string& id) {
    Table list = readList();
    for (std::size_t i = 1; i <= list.length(); ++i) {
        const Value record = list.get(Value(static_cast<double>(i)));
        if (idOf(record) != id) continue;
        // An entry already shown needs no write; a silent one goes from true to 1 here.
        if (record.asTable()->get("seen") == Value(1)) return;
        // This relies on the record sharing its table with `list`; changing a mere copy would
        // leave the stored text as it was.
        record.asTable()->set("seen", 1);
        writeList(list);
        return;
    }
    debugCritical("markEntrySeen failed: entry \"" + id + "\" is not unlocked!");
}

Navigation _renderCategoryContent(int page, const TargetContainers& targets) {
    platform::Platform& p = game::platform();
    const EntryPool& pool = entryPool();
    // The pool is empty both when its file failed to read and when the file lists no entries.
    if (pool.ids.empty()) {
        p.tree.create("Label", targets.leftPage,
                      platform::Table{{"text", "No entries defined in entryPool."},
                                      {"font", "default:1.6"},
                                      {"text_color", "FF0000"},
                                      {"effect", "border"},
                                      {"w", targets.leftPage.w()},
                                      {"h", targets.leftPage.h()},
                                      {"hit_test", "disabled"}});
        return {false, false};
    }
    for (const UnlockedDiaryEntry& e : storedEntries())
        if (!pool.find(e.id))
            warning("Diary entry \"%s\" of the save is not in the entry pool, passed over.", e.id);
    const std::vector<UnlockedDiaryEntry> entries = getUnlockedEntries();
    const int n = static_cast<int>(entries.size());
    if (n == 0) return {false, false};
    // Brings the page into 1..n: with three entries, page 0 becomes 1 and page 7 becomes 3. The
    // case n == 0 has to leave first, as no page would fit.
    page = std::max(page, 1);
    if (n < page) {
        warning(
            "Attempt to open page at greater index (%d) than the amount of unlocked entries "
            "(%d).",
            page, n);
        page = n;
    }
    const UnlockedDiaryEntry& shown = entries[static_cast<std::size_t>(page - 1)];
    // The lookup cannot give null: a pool with ids is a loaded one, and getUnlockedEntries has
    // then dropped the ids it lacks.
    pool.find(shown.id)->renderEntry(targets);
    // Marked only after rendering, so an entry whose rendering throws stays as it was.
    markEntrySeen(shown.id);
    // Page 2 of 3 has neighbours on both sides; page 1 of 1 has none.
    return {page > 1, page < n};
}

}  // namespace diary

}  // namespace ui::journal
