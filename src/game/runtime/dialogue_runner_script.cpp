/*
 * Turns the text of a dialogue script into a DialogueScript whose structure and field kinds have
 * been checked. parseDialogueScript() takes the file's assignments one by one and hands setup to
 * readSetup() and mainSequence to readSequence(), which passes each entry to readCommand(). The
 * table kCommands says which fields a command takes and of what kind. The first fault raises a
 * DataError with its file and line, so a caller never receives a half-read script. Names of scene
 * functions and variables are not resolved here but in commandsOf().
 */
#include "game/runtime/dialogue_runner_script.h"

#include <cctype>
#include <cmath>
#include <map>

#include "game/foundation/state/table_text.h"
#include "platform/error.h"

namespace dlg {

namespace {

using platform::DataError;
using platform::Table;
using platform::Value;

// The numbers of a line range: its keys end in the number, and no dialogue comes near a
// thousand lines. Checked before anything converts them to a whole number of the machine.
constexpr double kMaxLineNumber = 999;
// A wait longer than a day is a slip or damage.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;
// A video rectangle lies on the screen: anything beyond this is a slip or damage.
constexpr double kMaxVideoRect = 1e6;

// The kinds of value a field can hold. fits() tests them and expected() words them for the error,
// so a new kind needs a case in both.
enum class Field { Key, Text, LineNumber, Seconds, Flag, Scalar };
struct FieldRule {
    const char* name;
    Field kind;
    bool required = true;
};
// A command absent from this table is refused, and so is a field not listed for it. A new command
// needs an entry here and a branch in commandsOf().
const std::map<std::string, std::vector<FieldRule>, std::less<>> kCommands{
    {"cSingleLine", {{"char_name", Field::Key}, {"text_key", Field::Key}}},
    {"cMultiLines",
     {{"char_name", Field::Key},
      {"text_base", Field::Key},
      {"text_start", Field::LineNumber},
      {"text_end", Field::LineNumber}}},
    {"cExternal", {{"callback", Field::Text}}},
    {"cWaitSeconds", {{"seconds", Field::Seconds}, {"keep_ui", Field::Flag, false}}},
    {"cAddItem", {{"item", Field::Text}, {"keep_ui", Field::Flag, false}}},
    {"cRemoveItem", {{"item", Field::Text}}},
    {"cSetVar", {{"variable", Field::Text}, {"value", Field::Scalar}}},
};

bool fits(Field kind, const Value& v) {
    switch (kind) {
        case Field::Key:
            return v.isText() && isMediaKey(v.asText());
        case Field::Text:
            return v.isText() && !v.asText().empty();
        case Field::LineNumber:
            // Fractions fail the floor test, as 2.5 becomes 2. Infinity passes that test but fails
            // the upper limit, and NaN fails every comparison.
            return v.isNumber() && std::floor(v.asNumber()) == v.asNumber() && v.asNumber() >= 0 &&
                   v.asNumber() <= kMaxLineNumber;
        case Field::Seconds:
            return v.isNumber() && v.asNumber() >= 0 && v.asNumber() <= kMaxWaitSeconds;
        case Field::Flag:
            return v.isBool();
        // Numbers and texts pass, while a true or false is refused as the value of a cSetVar.
        case Field::Scalar:
            return v.isNumber() || v.isText();
    }
    return false;
}

// Each wording completes "must be". The limits are written out in the text, so they have to change
// together with kMaxLineNumber and kMaxWaitSeconds.
const char* expected(Field kind) {
    switch (kind) {
        case Field::Key:
            return "a name of letters, digits and _";
        case Field::Text:
            return "a text";
        case Field::LineNumber:
            return "a whole number from 0 to 999";
        case Field::Seconds:
            return "a number of seconds from 0 to 86400 (a day)";
        case Field::Flag:
            return "true or false";
        case Field::Scalar:
            return "a number or a text";
    }
    return "";
}

ScriptCommand readCommand(const Value& element, const std::string& file, int line) {
    if (!element.isTable()) throw DataError(file, line, "a command must be a table");
    const Table& t = *element.asTable();
    if (!t.has("cmd")) throw DataError(file, line, "a command needs its cmd='<command>'");
    std::string cmd(t.get("cmd").asText());
    auto rules = kCommands.find(cmd);
    if (rules == kCommands.end())
        throw DataError(file, line,
                        "unknown command '" + platform::quoteCut(t.get("cmd").toString()) + "'");
    ScriptCommand out{cmd, {}, line};
    // Unknown fields are looked for before absent ones, so a slip in an optional field is reported
    // instead of being ignored: keep_iu in a cAddItem raises an error. A value without a name has
    // a number as its key and is refused too.
    for (const auto& [key, value] : t.entries()) {
        if (key.asText() == "cmd") continue;
        if (!key.isText())
            throw DataError(file, line,
                            cmd + ": field " + platform::quoteCut(key.toString()) +
                                " has no name (name=value)");
        bool known = false;
        for (const FieldRule& r : rules->second) known = known || key.asText() == r.name;
        if (!known)
            throw DataError(file, line,
                            cmd + ": unknown field '" + platform::quoteCut(key.toString()) + "'");
    }
    for (const FieldRule& r : rules->second) {
        Value v = t.get(r.name);
        // An optional field that is not given stays out of the result, with no default filled in.
        if (v.isNil() && !r.required) continue;
        if (v.isNil()) throw DataError(file, line, cmd + ": missing field '" + r.name + "'");
        if (!fits(r.kind, v))
            throw DataError(file, line, cmd + ": '" + r.name + "' must be " + expected(r.kind));
        out.fields.set(r.name, v);
    }
    // Compared after the loop, when both numbers are known to be present and whole. A range from 3
    // to 3 is refused. The command's constructor makes the same test, but the error here carries
    // the file and line.
    if (cmd == "cMultiLines" &&
        !(out.fields.get("text_start").asNumber() < out.fields.get("text_end").asNumber()))
        throw DataError(
            file, line,
            "cMultiLines: text_start parameter must be lesser than text_end parameter.");
    return out;
}

VideoRect readSetup(const Value& value, const std::string& file, int line) {
    const Value rect = value.isTable() ? value.asTable()->get("video_rect") : Value();
    // The order of the tests matters: rect can be a table just when value is one, so the size is
    // never asked of something else. A size of 1 means that nothing stands beside video_rect.
    if (!rect.isTable() || value.asTable()->size() != 1)
        throw DataError(file, line, "setup must be {video_rect={x=, y=, w=, h=}}");
    VideoRect out;
    const Table& r = *rect.asTable();
    // Pairs each field name with the member it fills, so the four numbers share one check.
    for (auto [name, field] :
         {std::pair{"x", &out.x}, {"y", &out.y}, {"w", &out.w}, {"h", &out.h}}) {
        const Value n = r.get(name);
        // Written as a negated "at most" so that NaN, for which the comparison is false, is
        // refused along with numbers that are too large.
        if (!n.isNumber() || !(std::fabs(n.asNumber()) <= kMaxVideoRect))
            throw DataError(file, line,
                            std::string("video_rect needs a number ") + name + " from -1e6 to 1e6");
        *field = r.get(name).asNumber();
    }
    // The parent is optional; videoParent() reads an empty one as no name given.
    Value parent = r.get("parent");
    if (!parent.isNil() && !parent.isText())
        throw DataError(file, line, "video_rect parent must be a text");
    out.parent = parent.asText();
    return out;
}

// The commands of the list in their order, each with the line its entry opens on. Every key
// must be a position 1..n given once: a gap or a repeat would drop a command unseen.
std::vector<ScriptCommand> readSequence(const table_text::Assignment& a, const std::string& file) {
    if (!a.value.isTable()) throw DataError(file, a.line, "mainSequence must be a list");
    const std::size_t count = a.entries.size();
    // Holds the line of each position, with 0 for one not seen yet, which is how a repeat is
    // noticed.
    std::vector<int> lines(count, 0);
    for (const table_text::EntryLine& e : a.entries) {
        const double k = e.key.isNumber() ? e.key.asNumber() : 0;
        // Runs before the conversion to an index, so fractions, negatives and huge numbers never
        // reach the cast; a key that is not a number was turned into 0 and fails as well. As many
        // entries as positions, with none outside and none twice, leave no gap: keys 1, 2 and 4
        // make a count of 3, and 4 is refused.
        if (!(k >= 1 && k <= static_cast<double>(count) && std::floor(k) == k)) {
            std::string shown = platform::quoteCut(e.key.toString());
            if (e.key.isNumber()) shown = std::string("[").append(shown).append("]");
            throw DataError(file, e.line,
                            "mainSequence must be a list of commands: " + shown +
                                " is not a position 1 to " + std::to_string(count));
        }
        int& line = lines[static_cast<std::size_t>(k) - 1];
        if (line != 0)
            throw DataError(file, e.line,
                            "mainSequence gives command " + e.key.toString() +
                                " twice; commands without keys are numbered 1, 2, ... "
                                "among themselves");
        line = e.line;
    }
    const Table& list = *a.value.asTable();
    std::vector<ScriptCommand> commands;
    // Reads by position, so the keys decide the order: an entry [2] written above [1] still plays
    // second.
    for (std::size_t i = 1; i <= count; ++i)
        commands.push_back(readCommand(list.get(i), file, lines[i - 1]));
    return commands;
}

}  // namespace

bool isMediaKey(std::string_view key) {
    if (key.empty()) return false;
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // may hold for bytes above 127. Dots, slashes and spaces fail, so an accepted key cannot lead
    // a media path into another folder.
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

DialogueScript parseDialogueScript(std::string_view text, const std::string& file) {
    DialogueScript script;
    script.file = file;
    bool has_sequence = false;
    for (const table_text::Assignment& a : table_text::readAssignments(text, file)) {
        if (a.name == "setup") {
            script.setup = readSetup(a.value, file, a.line);
        } else if (a.name == "mainSequence") {
            script.commands = readSequence(a, file);
            // A flag of its own is needed because an empty list is accepted too, and commands
            // would look the same without any mainSequence. An empty dialogue ends at its first
            // resume().
            has_sequence = true;
        } else {
            throw DataError(file, a.line, "unknown name '" + platform::quoteCut(a.name) + "'");
        }
    }
    if (!has_sequence) throw DataError(file, 0, "no mainSequence");
    return script;
}

// The id has to pass isMediaKey(), so it stays a single file name: chapter "ch1" and id "intro"
// give chapters/ch1/dialogs/intro.dlg.
std::string dialogueFile(const std::string& chapter, const std::string& id) {
    if (!isMediaKey(id)) throw platform::ScriptError("dialogue id '" + id + "' is not a name");
    return "chapters/" + chapter + "/dialogs/" + id + ".dlg";
}

}  // namespace dlg
