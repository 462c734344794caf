/*
 * Keeps small name=value entries inside one persisted text variable and edits that text in place.
 * Calls that read or change entries get the State from current(), which subscribes to the variable
 * on first use and parses its text again when the kept copy is stale. Entries hold positions into
 * State::text, so text, entries and index must change together. append() and _setSerializedVar()
 * bring all three up to date and then let write() store the whole text.
 */
#include "game/foundation/state/var_stash.h"

#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/foundation/util/numbers.h"

namespace varstash {

namespace {

bool fitsFormat(const std::string& text) {
    return !text.empty() && text.find_first_of(",=") == std::string::npos;
}

void checkName(const char* who, const std::string& name) {
    if (!fitsFormat(name))
        functionError(who,
                      "Variable name \"" + name + "\" must not be empty nor hold \",\" or \"=\".");
}

// The value's text, checked for the format; the report for nothing and for bad texts.
std::string checkedValue(const char* who, const std::string& name, const platform::Value& value) {
    if (value.isNil()) functionError(who, "Variable value is nil.");
    if (!value.isNumber() && !value.isText() && !value.isBool())
        functionError(who, "Variable \"" + name +
                               "\" takes a number, a text or a truth value, not a " +
                               value.typeName() + ".");
    std::string text = valueText(value);
    if (!fitsFormat(text))
        functionError(who, "Value \"" + text + "\" of variable \"" + name +
                               "\" must not be empty nor hold \",\" or \"=\".");
    return text;
}

// Cuts the text at its commas and records where each value lies. For ",A=0,B=1" the first piece is
// empty and skipped, A gets value_pos 3 and B gets 7, both with length 1.
void parse(State& s) {
    s.entries.clear();
    s.index.clear();
    std::size_t start = 0;
    while (start <= s.text.size()) {
        std::size_t end = s.text.find(',', start);
        if (end == std::string::npos) end = s.text.size();
        std::size_t len = end - start;
        // The name ends at the piece's last "=" that has a character after it.
        if (len >= 3) {
            // Starting at end - 2 leaves at least one character for the value, so "A==" splits
            // into the name "A" and the value "=". The search can run back into an earlier piece;
            // the eq > start test rejects that, and an empty name too.
            std::size_t eq = s.text.rfind('=', end - 2);
            if (eq != std::string::npos && eq > start) {
                std::string name = s.text.substr(start, eq - start);
                // emplace refuses a name already seen, so of two entries with one name the first
                // counts and the other stays in the text without an index.
                if (s.index.emplace(std::move(name), s.entries.size()).second)
                    s.entries.push_back({eq + 1, end - eq - 1});
            }
        }
        start = end + 1;
    }
}

// The store as the variable holds it now, parsed when it changed since.
State& current() {
    Game& game = game::current();
    State& s = varstash::state();
    platform::Variables& vars = game.platform().variables;
    if (!s.variables) {
        s.variables = &vars;
        s.listener = vars.addListener(kVariable, [&s](const std::string&, const platform::Value&) {
            if (!s.writing) s.valid = false;
        });
    }
    if (!s.valid || s.loads != vars.loads()) {
        s.text = vars.getText(kVariable);
        s.loads = vars.loads();
        parse(s);
        s.valid = true;
    }
    return s;
}

void write(State& s) {
    s.writing = true;
    try {
        s.variables->set(kVariable, platform::Value(s.text));
    } catch (...) {
        // The kept text was changed before the failed set, so it may no longer match the variable.
        // Marking it invalid makes the next current() read the variable again.
        s.writing = false;
        s.valid = false;
        throw;
    }
    s.writing = false;
}

// The name must not be in the index yet, which both callers check first; otherwise emplace would
// keep the old place while entries grew.
void append(State& s, const std::string& name, const std::string& value) {
    if (s.text == "empty")
        s.text.clear();
    else
        s.text += ',';
    s.text += name;
    s.text += '=';
    s.index.emplace(name, s.entries.size());
    // Taken before the value is added, when the text's size is exactly where the value will begin.
    s.entries.push_back({s.text.size(), value.size()});
    s.text += value;
    write(s);
}

}  // namespace

std::string valueText(const platform::Value& value) {
    if (value.isNumber()) return numberText(value.asNumber());
    return value.toString();
}

void _initializeSerializedVar(const std::string& name, const platform::Value& value) {
    const char* who = "_initializeSerializedVar";
    checkName(who, name);
    std::string text = checkedValue(who, name, value);
    State& s = current();
    if (s.index.count(name)) return;
    append(s, name, text);
}

void _setSerializedVar(const std::string& name, const platform::Value& value) {
    const char* who = "_setSerializedVar";
    if (value.isNil()) functionError(who, "Variable value is nil.");
    checkName(who, name);
    std::string text = checkedValue(who, name, value);
    State& s = current();
    auto it = s.index.find(name);
    if (it == s.index.end()) {
        append(s, name, text);
        return;
    }
    State::Entry& e = s.entries[it->second];
    if (s.text.compare(e.value_pos, e.value_len, text) == 0) return;
    s.text.replace(e.value_pos, e.value_len, text);
    // Signed, because a shorter value moves the later entries back. Setting A to 10 in ",A=0,B=1"
    // gives a shift of 1, and B's value_pos goes from 7 to 8.
    std::ptrdiff_t shift =
        static_cast<std::ptrdiff_t>(text.size()) - static_cast<std::ptrdiff_t>(e.value_len);
    e.value_len = text.size();
    if (shift != 0)
        for (std::size_t i = it->second + 1; i < s.entries.size(); ++i)
            s.entries[i].value_pos = static_cast<std::size_t>(
                static_cast<std::ptrdiff_t>(s.entries[i].value_pos) + shift);
    write(s);
}

std::string _getSerializedVar(const std::string& name) {
    State& s = current();
    auto it = s.index.find(name);
    if (it == s.index.end())
        functionError("_getSerializedVar",
                      "Serialization table entry \"" + name +
                          "\" not initialized before access.\nYou must manually use "
                          "_initializeSerializedVar() in this case.\nSee function "
                          "_internalGenMultiSay() for example.");
    const State::Entry& e = s.entries[it->second];
    return s.text.substr(e.value_pos, e.value_len);
}

}  // namespace varstash

namespace varstash {

State& state() {
    return game::current().state<State>();
}

}  // namespace varstash
