#pragma once
// The journal `ui.journal` and the chapter map `ui.map`: what the runtime, the key callbacks
// and the pause menu ask of them so far. Both come with the gameplay systems; until then
// `open` records where the journal was asked to open, whether one is open is kept in its
// State and its closes are counted there, and the diary keeps its unlocked entries in the
// persisted table `diaryUnlockedEntries`.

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

// The number of minigames the statistics page counts.
inline constexpr int TOTAL_MINIGAMES = 13;

struct Location {
    std::string category;       // "diary", "achievements", "collectibles", ...
    std::optional<int> page{};  // absent: the category's first page
    friend bool operator==(const Location&, const Location&) = default;
};

// Module state.
struct State {
    bool opened = false;  // the book stands
    int closes = 0;
    std::vector<Location> opens;  // every open asked for, in order
    // Set by a letter entry once shown; clicks its letter open.
    std::function<void()> openAttachmentCallbackHook;
};
// The journal of the running game.
State& state();

// Records the location and counts the book as open (it is built by the gameplay systems).
void open(platform::Object& parent, Location location);
// Opens at the place the journal keeps: the category `lastOpenedLocation_category`.
void open(platform::Object& parent);
bool isOpened();
// Closes the open journal; nothing when it is closed.
void close();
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
// Those of them not seen yet.
int getUnreadEntriesCount();
}  // namespace diary

namespace achievements {
// 1 for the first eight achievement ids, else 2; "Unknown achievement ID: <id>" otherwise.
int getAchievementPage(const std::string& id);
}  // namespace achievements

}  // namespace ui::journal

namespace ui::map {

// Module state.
struct State {
    bool opened = false;  // the map's root exists
    int opens = 0;
    int closes = 0;
};
// The chapter map of the running game.
State& state();

// Counts the map as open (it is built by the gameplay systems).
void open(platform::Object& parent);
bool isOpened();
// Closes the open map; nothing when it is closed.
void close();

}  // namespace ui::map

namespace collectibles {

inline constexpr int TOTAL_COLLECTIBLES = 10;
// The entries of the persisted table `takenCollectibles`; 0 when it does not read.
int getTakenCollectiblesCount();

}  // namespace collectibles
