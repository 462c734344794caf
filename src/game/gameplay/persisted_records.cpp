/*
 * Keeps no copy between calls: read parses the variable's text and write replaces all of it, so a
 * change means reading, editing the copy and writing it back.
 */
#include "game/gameplay/persisted_records.h"

#include "game/core/game.h"
#include "game/foundation/state/table_text.h"

namespace persisted_records {

platform::Table read(const std::string& variable) {
    std::optional<platform::Value> read =
        table_text::read(game::platform().variables.getText(variable));
    if (read && read->isTable()) return *read->asTable();
    return {};
}

void write(const std::string& variable, const platform::Table& list) {
    game::platform().variables.set(variable, table_text::write(list));
}

std::size_t find(const platform::Table& list, const std::string& id) {
    // Positions start at 1, which leaves 0 for "not found". An empty id matches the first record
    // without one.
    for (std::size_t i = 1; i <= list.length(); ++i)
        if (field(list.get(i), "id") == id) return i;
    return 0;
}

std::string field(const platform::Value& record, const char* name) {
    if (!record.isTable()) return "";
    const platform::Value value = record.asTable()->get(name);
    return std::string(value.asText());
}

}  // namespace persisted_records
