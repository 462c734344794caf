#include "game/gameplay/journal.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/state/table_text.h"
#include "game/gameplay/achievements.h"
#include "platform/error.h"

namespace ui::journal {

namespace {

// The persisted table, or an empty one when the text does not read as a table.
platform::Table readTable(const std::string& variable) {
    std::optional<platform::Value> read =
        table_text::read(game::platform().variables.getText(variable));
    if (read && read->isTable()) return *read->asTable();
    return {};
}

}  // namespace

void open(platform::Object&, Location location) {
    State& state = ui::journal::state();
    state.opens.push_back(std::move(location));
    state.opened = true;
}

void open(platform::Object& parent) {
    open(parent, {game::platform().variables.getText("lastOpenedLocation_category")});
}

bool isOpened() {
    return ui::journal::state().opened;
}

void close() {
    State& state = ui::journal::state();
    if (!state.opened) return;
    state.opened = false;
    ++state.closes;
}

platform::ObjectRef objGetter(std::string_view name, bool allowFail) {
    if (allowFail) return {};
    throw platform::ScriptError("journal is not open (asked for '" + std::string(name) + "')");
}

void addDiaryEntry(const std::string& id, bool silent) {
    platform::Table entries = readTable("diaryUnlockedEntries");
    for (std::size_t i = 1; i <= entries.length(); ++i) {
        platform::Value entry = entries.get(platform::Value(static_cast<double>(i)));
        if (entry.isTable() && entry.asTable()->get("id").asText() == id) {
            game::platform().log.info("Attempted to add an already-unlocked diary entry \"" + id +
                                      "\", ignored.");
            return;
        }
    }
    entries.push(platform::tbl({{"id", id}, {"seen", silent ? 1 : 0}}));
    game::platform().variables.set("diaryUnlockedEntries", table_text::write(entries));
    listener::call(listener::eventLists().find("onDiaryEntryAdded"),
                   platform::tbl({{"id", id}, {"silent", silent}}));
}

namespace diary {

int getUnlockedEntriesCount() {
    return static_cast<int>(readTable("diaryUnlockedEntries").length());
}

int getUnreadEntriesCount() {
    const platform::Table entries = readTable("diaryUnlockedEntries");
    int unread = 0;
    for (std::size_t i = 1; i <= entries.length(); ++i) {
        platform::Value entry = entries.get(platform::Value(static_cast<double>(i)));
        if (entry.isTable() && entry.asTable()->get("seen").asNumber(0) == 0) ++unread;
    }
    return unread;
}

}  // namespace diary

namespace achievements {

int getAchievementPage(const std::string& id) {
    std::vector<std::string> ids = gameAchievements::getAchievementIds();
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) throw platform::ScriptError("Unknown achievement ID: " + id);
    return it - ids.begin() < 8 ? 1 : 2;
}

}  // namespace achievements

}  // namespace ui::journal

namespace ui::map {

void open(platform::Object&) {
    State& state = ui::map::state();
    ++state.opens;
    state.opened = true;
}

bool isOpened() {
    return ui::map::state().opened;
}

void close() {
    State& state = ui::map::state();
    if (!state.opened) return;
    state.opened = false;
    ++state.closes;
}

}  // namespace ui::map

namespace collectibles {

int getTakenCollectiblesCount() {
    return static_cast<int>(ui::journal::readTable("takenCollectibles").size());
}

}  // namespace collectibles

namespace ui::journal {

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::journal

namespace ui::map {

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::map
