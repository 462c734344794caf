#include "game/foundation/state/named_states.h"

#include <cmath>

#include "game/core/game.h"
#include "game/foundation/state/table_text.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/log.h"

namespace named_states {

namespace {

constexpr const char* kPrefix = "namedState_";

void checkTable(const table_text::Assignment& a, const std::string& file) {
    if (a.name.rfind(kPrefix, 0) != 0)
        throw platform::DataError(file, a.line, "unexpected name '" + a.name + "'");
    if (!a.value.isTable())
        throw platform::DataError(file, a.line, a.name + " is not a table of steps");
    for (const auto& [key, value] : a.value.asTable()->entries()) {
        bool whole = value.isNumber() && std::floor(value.asNumber()) == value.asNumber();
        if (!key.isText() || !whole)
            throw platform::DataError(file, a.line,
                                      a.name + ": a step maps a name to a whole number");
    }
}

// The tables of one file, checked, added to `into`.
void readFile(const std::string& text, const std::string& file,
              std::map<std::string, platform::Table>& into) {
    for (const table_text::Assignment& a : table_text::readAssignments(text, file)) {
        if (a.name == "named_states_loaded") {
            if (!a.value.isBool() || !a.value.asBool())
                throw platform::DataError(file, a.line, "named_states_loaded must be true");
            continue;
        }
        checkTable(a, file);
        if (!into.emplace(a.name, *a.value.asTable()).second)
            throw platform::DataError(file, a.line, a.name + " is defined twice");
    }
}

}  // namespace

void load(State& state, const platform::DataFolder& data, platform::Log& log) {
    if (state.loaded) return;
    std::map<std::string, platform::Table> tables = state.tables;
    for (const char* file : kFiles) {
        if (!data.exists(file)) {
            log.warning(std::string("named states file missing: ") + file);
            continue;
        }
        readFile(data.readText(file), data.resolve(file).string(), tables);
    }
    state.tables = std::move(tables);
    state.loaded = true;
}

void loadOnce() {
    Game& g = game::current();
    load(named_states::state(), g.platform().data, g.platform().log);
}

const platform::Table* find(const std::string& table_name) {
    const auto& tables = named_states::state().tables;
    auto it = tables.find(table_name);
    return it == tables.end() ? nullptr : &it->second;
}

int step(const std::string& table_name, const std::string& step_name) {
    const platform::Table* table = find(table_name);
    platform::Value number = table ? table->get(step_name) : platform::Value();
    if (!number.isNumber())
        throw platform::ScriptError("unknown named state " + table_name + "." + step_name);
    return static_cast<int>(number.asNumber());
}

std::string getState() {
    platform::Platform& p = game::platform();
    const std::string chapter = p.scenes.currentChapter();
    const platform::Table* table = find("namedState_" + chapter);
    platform::Value current = p.variables.get(chapter + "_scene_states");
    if (!table || !current.isNumber()) return "";
    for (const auto& [key, value] : table->entries())
        if (value.isNumber() && value.asNumber() == current.asNumber() + 1)
            return key.toString() + " = " + value.toString();
    return "";
}

}  // namespace named_states

namespace named_states {

State& state() {
    return game::current().state<State>();
}

}  // namespace named_states
