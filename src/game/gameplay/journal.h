#pragma once
// The journal `ui.journal`: what the runtime asks of it so far. The book itself comes with
// the gameplay systems; until then `open` records where it was asked to open, and the
// diary keeps its unlocked entries in the persisted table `diaryUnlockedEntries`.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace ui::journal {

struct Location {
    std::string category;       // "diary", "achievements", "collectibles", ...
    std::optional<int> page{};  // absent: the category's first page
    friend bool operator==(const Location&, const Location&) = default;
};

// Module state (held by the Game).
struct State {
    std::vector<Location> opened;  // every open asked for, in order
    // Set by a letter entry once shown; clicks its letter open.
    std::function<void()> openAttachmentCallbackHook;
};

// Records the location (the book is built by the gameplay systems).
void open(platform::Object& parent, Location location);
// The open book's object of that plain name; nothing while no book stands (allowFail), or
// ScriptError "journal is not open" without it.
platform::ObjectRef objGetter(std::string_view name, bool allowFail = false);
// Appends {id, seen} to `diaryUnlockedEntries` and raises onDiaryEntryAdded {id, silent};
// an entry unlocked already is logged ("Attempted to add an already-unlocked diary entry
// "<id>", ignored.") and nothing else happens.
void addDiaryEntry(const std::string& id, bool silent = false);

namespace diary {
// The entries of `diaryUnlockedEntries`; 0 when it does not read.
int getUnlockedEntriesCount();
}  // namespace diary

namespace achievements {
// 1 for the first eight achievement ids, else 2; "Unknown achievement ID: <id>" otherwise.
int getAchievementPage(const std::string& id);
}  // namespace achievements

}  // namespace ui::journal

namespace collectibles {

inline constexpr int TOTAL_COLLECTIBLES = 10;
// The entries of the persisted table `takenCollectibles`; 0 when it does not read.
int getTakenCollectiblesCount();

}  // namespace collectibles
