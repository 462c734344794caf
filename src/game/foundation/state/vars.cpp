/*
 * Declares the game's persisted variables and gives scenes checked access to them. Declaring runs
 * from declareAll() through the game-wide list and each chapter's file into declare(), which turns
 * tables into text. Writing runs through the silent setters, which check the name and the value
 * before touching the store; the plain setters call their silent twin and then reset the scene.
 * Both paths end in the platform's variable store, so a variable has to be declared before a
 * setter accepts it.
 */
#include "game/foundation/state/vars.h"

#include <cmath>
#include <exception>
#include <vector>

#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/foundation/state/chapter_manifest.h"
#include "game/foundation/state/table_text.h"
#include "game/foundation/state/var_stash.h"
#include "game/foundation/util/content_uses.h"
#include "game/foundation/util/numbers.h"
#include "platform/error.h"

namespace vars {

namespace {

platform::Variables& store() {
    return game::platform().variables;
}

// What a declaration stores: the value, or a table's text.
platform::Value storable(const platform::Value& value) {
    if (value.isTable()) return platform::Value(table_text::write(value));
    return value;
}

// The game-wide variables and their defaults, in order.
std::vector<std::pair<const char*, platform::Value>> gameWide() {
    using platform::tbl;
    // Tables may stand here as they are, since declare() turns them into text. The
    // varstash_serialized_values entry must keep the same spelling as varstash::kVariable, because
    // the flat store reads and writes that variable by name.
    return {
        {"resume_scene", "menu.MainMenu"},
        {"game_started", 0},
        {"game_finished", 0},
        {"postgame_achievements_given", 0},
        {"logo_screen_loaded", 0},
        {"debugMode", 0},
        {"lastGlobalTime", -1},
        {"clicks_count", 0},
        {"play_time", 0},
        {"hints_count", 0},
        {"minigames_solved_count", 0},
        {"minigames_skipped_count", 0},
        {"walk_hints_enabled", 0},
        {"gameplay_achievements_enabled", 1},
        {"gameplay_collectibles_enabled", 1},
        {"gameplay_dialogs_enabled", 1},
        {"gameplay_locations_enabled", 1},
        {"hint_skip_speed", 3},
        {"combiner_hints_enabled", 1},
        {"map_objectives_enabled", 1},
        {"sparkles_enabled", 0},
        {"tutorial_enabled", 0},
        {"tutorial_opted_in", 0},
        {"tutorial_complete", 0},
        {"debug_map_areas_unlocked", 0},
        {"map_available", 1},
        {"map_teleportation_enabled", 1},
        {"map_banned_scenes", ""},
        {"visited_scenes", ""},
        {"lastOpenedLocation_category", "diary"},
        {"lastOpenedLocation_diary_page", 1},
        {"diaryUnlockedEntries", tbl({tbl({{"id", "intro"}, {"seen", 0}})})},
        {"unlockedAchievements", tbl()},
        {"takenCollectibles", tbl()},
        {"inventory_locked", 1},
        {"varstash_combiners", ""},
        {"varstash_serialized_values", ""},
    };
}

}  // namespace

void declare(const std::string& name, const platform::Value& value) {
    // Truth values are refused here, so a flag is declared as 0 or 1.
    if (!value.isNumber() && !value.isText() && !value.isTable())
        throw platform::ScriptError("variable '" + name + "' is declared with a " +
                                    value.typeName() + "; it takes a number, a text or a table");
    store().declare(name, storable(value));
}

void declareGameWide() {
    for (const auto& [name, value] : gameWide()) declare(name, value);
}

void includeChapterVars(const std::string& chapter_name) {
    const platform::DataFolder& data = game::platform().data;
    const std::string relative = chapter_manifest::varsFile(chapter_name);
    const std::string file = data.resolve(relative).string();
    std::vector<table_text::Assignment> all =
        table_text::readAssignments(data.readText(relative), file);
    // A separate pass ahead of the declaring one. Testing inside the loop below would leave the
    // variables before a bad line declared, and here the line number is still at hand for the
    // report.
    for (const table_text::Assignment& a : all)
        if (a.value.isBool())
            throw platform::DataError(file, a.line,
                                      "'" + platform::quoteCut(a.name) +
                                          "' is a truth value; a variable takes a "
                                          "number, a text or a table");
    for (const table_text::Assignment& a : all) declare(a.name, a.value);
}

void declareAll() {
    // Comes first so that the game-wide variables exist even when reading the manifest throws or
    // finds nothing.
    declareGameWide();
    Game& game = game::current();
    const platform::DataFolder& data = game.platform().data;
    const auto chapters = chapter_manifest::read(data);
    if (!chapters) {
        game.platform().log.warning("no declarations of chapters: " +
                                    data.resolve(chapter_manifest::kFile).string() + " is missing");
        return;
    }
    // Holds the earliest failure while the loop goes on. If the second and fourth of five chapters
    // fail, the fifth is still declared and the second one's error is raised at the end.
    std::exception_ptr first;
    for (const chapter_manifest::Chapter& chapter : *chapters) {
        const std::string relative = chapter_manifest::varsFile(chapter.name);
        if (!data.exists(relative)) {
            game.platform().log.warning("no declarations of chapter " + chapter.name + ": " +
                                        data.resolve(relative).string() + " is missing");
            continue;
        }
        try {
            includeChapterVars(chapter.name);
        } catch (const platform::ScriptError&) {
            // Only ScriptError and types derived from it are held back; another kind of exception
            // leaves the loop at once.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace vars

namespace {

platform::Variables& store() {
    return game::platform().variables;
}

void resetScene() {
    game::platform().scenes.reset();
}

// The report for a value the store cannot keep.
void checkStorable(const char* who, const std::string& name, const platform::Value& value) {
    // A table is refused too: unlike declare(), the setters do not turn it into text, so the
    // caller has to write it out first.
    if (!value.isNumber() && !value.isText())
        functionError(who, "Global game variable \"" + name +
                               "\" takes a number or a text, not a " + value.typeName() + ".");
    // Infinity and NaN count as numbers and pass the test above, so they need a test of their own.
    if (value.isNumber() && !std::isfinite(value.asNumber()))
        functionError(who, "Global game variable \"" + name + "\" takes a finite number, not " +
                               numberText(value.asNumber()) + ".");
}

// Serves both operands of an increment, so the error names the variable even when the added value
// is the one at fault.
double numberIn(const std::string& name, const platform::Value& v) {
    if (v.isNumber()) return v.asNumber();
    if (v.isText())
        if (auto n = parseNumber(v.asText())) return *n;
    throw platform::ScriptError(
        "incVarValue: \"" + name + "\" cannot add " +
        (v.isText() ? "\"" + std::string(v.asText()) + "\"" : std::string(v.typeName())) +
        ", which is not a number");
}

}  // namespace

platform::Value getVarValue(const std::string& var_name_as_string) {
    // Reported before the look-up, so a name that turns out to be undeclared is recorded as well.
    // declaredVarValue() records only names it finds.
    content_uses::report(content_uses::Kind::variable, "", var_name_as_string);
    platform::Value v = store().get(var_name_as_string);
    if (v.isNil())
        functionError("getVarValue",
                      "Variable with name \"" + var_name_as_string + "\" doesn't exist.");
    return v;
}

platform::Value declaredVarValue(std::string_view var_name) {
    // A declared variable always holds a value: nothing means undeclared.
    platform::Value v = store().get(var_name);
    if (!v.isNil()) content_uses::report(content_uses::Kind::variable, "", var_name);
    return v;
}

void setVarSilent(const platform::Table& vars_values_as_table) {
    platform::Variables& vars = store();
    for (const auto& [key, value] : vars_values_as_table.entries()) {
        // A number key is turned into text only for the report. The key 1 is refused by the
        // isText() test below even if a variable called "1" were declared.
        std::string name = key.isNumber() ? numberText(key.asNumber()) : key.toString();
        content_uses::report(content_uses::Kind::variable, "", name);
        if (!key.isText() || !vars.isDeclared(name))
            functionError("setVar", "Global game variable \"" + name +
                                        "\" doesn't exist in \"vars.\" namespace.");
        checkStorable("setVar", name, value);
    }
    // Every key passed isText() in the first loop, so asText() fits here. Joining the two loops
    // would let a bad pair leave the earlier ones written.
    for (const auto& [key, value] : vars_values_as_table.entries())
        vars.set(std::string(key.asText()), value);
}

void setVar(const platform::Table& vars_values_as_table) {
    setVarSilent(vars_values_as_table);
    // One reset serves the whole table, however many variables it holds. It is not reached when a
    // check throws.
    resetScene();
}

void setVarValueSilent(const std::string& var_as_string, const platform::Value& value) {
    content_uses::report(content_uses::Kind::variable, "", var_as_string);
    platform::Variables& vars = store();
    if (!vars.isDeclared(var_as_string))
        functionError("setVarValue", "Global game variable with name \"" + var_as_string +
                                         "\" doesn't exist in \"vars.\" namespace.");
    checkStorable("setVarValue", var_as_string, value);
    vars.set(var_as_string, value);
}

void setVarValue(const std::string& var_as_string, const platform::Value& value) {
    setVarValueSilent(var_as_string, value);
    resetScene();
}

void incVarValueSilent(const std::string& var_name_as_string, const platform::Value& value) {
    platform::Value current = getVarValue(var_name_as_string);
    // With "5" held as text and 2 added, the sum is 7 and the variable holds a number from then
    // on. A sum that overflows to infinity is refused by checkStorable() in the setter, which
    // leaves the old value in place.
    double sum = numberIn(var_name_as_string, current) + numberIn(var_name_as_string, value);
    setVarValueSilent(var_name_as_string, sum);
}

void incVarValue(const std::string& var_name_as_string, const platform::Value& value) {
    incVarValueSilent(var_name_as_string, value);
    resetScene();
}

void addItemOnce(const std::string& item_name) {
    const std::string entry = "addedonce_" + item_name;
    // Creates the mark as 0 on the first call only. On later calls the entry keeps its value,
    // which is how an item already given is recognised.
    varstash::_initializeSerializedVar(entry, 0);
    if (varstash::_getSerializedVar(entry) != "0") return;
    // The item is added before the mark is set, so if add() throws, the entry stays "0" and a
    // later call tries again.
    game::platform().inventory.add(item_name);
    varstash::_setSerializedVar(entry, 1);
}

std::function<bool()> genVarGetter(const std::string& var_name) {
    // The name is captured by copy because the function may outlive the argument. The variable is
    // read at each call, so changes made later are seen, and an undeclared name is reported then
    // and not here.
    return [var_name] { return !(getVarValue(var_name) == platform::Value(0)); };
}

std::function<void(bool)> genVarSetter(const std::string& var_name) {
    // Writes 1 or 0 and not the bool itself, which checkStorable() would refuse.
    return [var_name](bool on) { setVarValueSilent(var_name, on ? 1 : 0); };
}
