/*
 * Loads the step tables of every chapter in the manifest into the Game's State and answers lookups
 * in them. load reads the files in manifest order, and readFile and checkTable reject malformed
 * entries before anything is stored. find, step and getState only read State and load nothing
 * themselves, so loadOnce has to run before them.
 */
#include "game/foundation/state/named_states.h"

#include <cmath>
#include <set>
#include <string_view>

#include "game/core/game.h"
#include "game/foundation/state/chapter_manifest.h"
#include "game/foundation/state/table_text.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/log.h"

namespace named_states {

namespace {

constexpr const char* kPrefix = "namedState_";
constexpr std::string_view kStateVarPrefix = "stateVar_";

// Steps are small whole numbers (0 to 100 in every chapter); the bound keeps any step a
// whole number of the machine before step() converts it.
constexpr double kMaxStep = 1e9;

void checkTable(const table_text::Assignment& a, const std::string& file) {
    if (a.name.rfind(kPrefix, 0) != 0)
        throw platform::DataError(file, a.line,
                                  "unexpected name '" + platform::quoteCut(a.name) + "'");
    if (!a.value.isTable())
        throw platform::DataError(file, a.line, a.name + " is not a table of steps");
    for (const auto& [key, value] : a.value.asTable()->entries()) {
        // 2 and -3 pass, 2.5 does not. NaN fails the comparison with itself, and infinity, which
        // equals its own floor, is stopped by the bound.
        bool whole = value.isNumber() && std::floor(value.asNumber()) == value.asNumber() &&
                     std::fabs(value.asNumber()) <= kMaxStep;
        if (!key.isText() || !whole)
            throw platform::DataError(
                file, a.line, a.name + ": a step maps a name to a whole number within +-1e9");
    }
    // The table keeps one value of a repeated name: the other would be lost unseen.
    std::set<std::string> names;
    // `entries` lists the steps as written, so a repeated name still shows here.
    for (const table_text::EntryLine& entry : a.entries)
        if (!names.insert(entry.key.toString()).second)
            throw platform::DataError(
                file, entry.line,
                a.name + ": the step " + entry.key.toString() + " is given twice");
}

// The tables of one file, checked, added to `into`.
void readFile(const std::string& text, const std::string& file,
              std::map<std::string, platform::Table>& into) {
    for (const table_text::Assignment& a : table_text::readAssignments(text, file)) {
        // The flag is checked but not stored; State has its own `loaded`.
        if (a.name == "named_states_loaded") {
            if (!a.value.isBool() || !a.value.asBool())
                throw platform::DataError(file, a.line, "named_states_loaded must be true");
            continue;
        }
        // The variable that holds a machine's step: read by the names generator, checked
        // here for its form only.
        if (a.name.rfind(kStateVarPrefix, 0) == 0) {
            if (!a.value.isText() || a.value.asText().empty())
                throw platform::DataError(file, a.line, a.name + " must name a variable");
            continue;
        }
        checkTable(a, file);
        // `into` gathers the tables of all files, so a name repeated in another file is caught
        // too, and emplace leaves the first table untouched.
        if (!into.emplace(a.name, *a.value.asTable()).second)
            throw platform::DataError(file, a.line, a.name + " is defined twice");
    }
}

}  // namespace

void load(State& state, const platform::DataFolder& data, platform::Log& log) {
    if (state.loaded) return;
    // The work is done on a copy: if a file throws halfway, State keeps its old tables and
    // `loaded` stays false, so a later call tries again from the start.
    std::map<std::string, platform::Table> tables = state.tables;
    const auto chapters = chapter_manifest::read(data);
    // A missing manifest is no error: the file list is empty, and `loaded` still becomes true, so
    // the warning is not repeated on the next call.
    if (!chapters)
        log.warning(std::string("no named states: ") +
                    data.resolve(chapter_manifest::kFile).string() + " is missing");
    const std::vector<std::string> files =
        chapters ? chapter_manifest::namedStatesFiles(*chapters) : std::vector<std::string>{};
    for (const std::string& file : files) {
        // One missing file is skipped and the rest are still read.
        if (!data.exists(file)) {
            log.warning("named states file missing: " + file);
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

// The pointer leads into the map held by State, so it must not outlive that map.
const platform::Table* find(const std::string& table_name) {
    const auto& tables = named_states::state().tables;
    auto it = tables.find(table_name);
    return it == tables.end() ? nullptr : &it->second;
}

int step(const std::string& table_name, const std::string& step_name) {
    const platform::Table* table = find(table_name);
    // An unknown table gives an empty Value, so it ends in the same error as an unknown step. The
    // bound set by kMaxStep is what makes the later cast to int fit.
    platform::Value number = table ? table->get(step_name) : platform::Value();
    if (!number.isNumber())
        throw platform::ScriptError("unknown named state " + table_name + "." + step_name);
    return static_cast<int>(number.asNumber());
}

// Describes the step that comes next, not the current one: with chapter1_scene_states at 4 in
// "chapter1", it looks for the entry whose number is 5 and returns its name and number joined by "
// = ". The result is empty when the chapter has no table, the variable is not a number, or no
// entry follows, as after the last step.
std::string getState() {
    platform::Platform& p = game::platform();
    const std::string chapter = p.scenes.currentChapter();
    const platform::Table* table = find("namedState_" + chapter);
    platform::Value current = p.variables.get(chapter + "_scene_states");
    if (!table || !current.isNumber()) return "";
    // If two names share the number, the first in the table's order is returned.
    for (const auto& [key, value] : table->entries())
        if (value.isNumber() && value.asNumber() == current.asNumber() + 1)
            return key.toString() + " = " + value.toString();
    return "";
}

}  // namespace named_states

namespace named_states {

// The tables belong to the running Game, so another Game starts with none loaded.
State& state() {
    return game::current().state<State>();
}

}  // namespace named_states
