#pragma once
// The flat value store: small named values that belong to no declared variable (a
// one-time comment said, the next comment of a rotating list, a one-time item given),
// kept in the persisted text `varstash_serialized_values` as name=value entries joined by
// ",". Entries are appended with a "," before them, so a store that began as the declared
// empty text reads ",A=0,B=1"; the text "empty" also means no entries, and the first entry
// replaces it. An entry is a piece between commas made of a name, "=" and a value (the
// name ends at the piece's last "=" with something after it); other pieces are kept as
// they are. Entries are looked up from the left, names exactly.
//
// Values are written as text: numbers in their shortest form of up to 14 digits, truth
// values as true/false, texts unchanged; they are read back as texts. Every change writes
// the whole text into the variable; no scene reset follows.
//
// Decisions:
// - A name or a value text that is empty or holds "," or "=" would break the entries after
//   it, so it is refused with the scripting-error report, before anything is written.
// - The text is parsed once and kept (with the place of each entry) in the game's State;
//   it is read again only after the variable changed from elsewhere (its listener) or a
//   profile was loaded (the store's load count).

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/value.h"
#include "platform/variables.h"

namespace varstash {

inline constexpr const char* kVariable = "varstash_serialized_values";

// The parsed store of the running game (a member of Game). Its listener on the variable
// goes with the platform, which the Game destroys before its module state.
struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    struct Entry {
        std::size_t value_pos = 0;  // where the value text begins in `text`
        std::size_t value_len = 0;
    };
    bool valid = false;          // `text` and `entries` match the variable
    bool writing = false;        // our own write is being told to the listener
    std::string text;            // the store's text
    std::vector<Entry> entries;  // first entry of each name, in text order
    std::unordered_map<std::string, std::size_t> index;  // name to its place in `entries`
    std::uint64_t loads = 0;                             // the store's load count when parsed
    platform::Variables* variables = nullptr;            // set with the listener
    platform::Variables::ListenerId listener = 0;
};
// The flat store of the running game.
State& state();

// --- The store (the design names; the leading "_" is fine inside a namespace) ---
// Creates the entry with the value when it does not exist; an existing one keeps its value.
void _initializeSerializedVar(const std::string& name, const platform::Value& value);
// Sets the entry, creating it when needed; writes nothing when the text is unchanged.
void _setSerializedVar(const std::string& name, const platform::Value& value);
// The value text of the entry; the report when it was never created.
std::string _getSerializedVar(const std::string& name);

// The text a value is stored as.
std::string valueText(const platform::Value& value);

}  // namespace varstash
