/*
 * Decides whether a key or value may go into a table variable and raises an error when it may not.
 * checkValue() walks a table depth first, running checkSetKey() on the keys inside and itself on
 * the values, so one call covers a whole nested table. Nothing is changed or converted here, and
 * the caller's content stays as it was when a check fails.
 */
#include "game/foundation/state/table_var_checks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/core/messages.h"
#include "game/foundation/state/table_text.h"
#include "game/foundation/util/numbers.h"

namespace tablevar::detail {

using platform::Table;
using platform::Value;

namespace {

// `ancestors` holds the tables on the way down to this value, not those already finished, so a
// table used twice side by side passes while one inside itself is refused. Nil passes because
// set() takes it to remove a key.
void checkValue(const Value& key, const Value& value, int depth,
                std::vector<const Table*>& ancestors) {
    switch (value.type()) {
        case Value::Type::Nil:
        case Value::Type::Boolean:
            return;
        case Value::Type::Number:
            if (!std::isfinite(value.asNumber()))
                error(
                    "Invalid number (%s) set in a TableVar object, to key '%s': a number must "
                    "be finite",
                    numberText(value.asNumber()), keyText(key));
            return;
        case Value::Type::Text:
            if (!table_text::isWritableText(value.asText()))
                error(
                    "Invalid text set in a TableVar object, to key '%s': a text must not end in "
                    "a backslash",
                    keyText(key));
            return;
        case Value::Type::Table:
            break;
        default:
            error("Invalid data type ('%s') set in a TableVar object, to key '%s'",
                  value.typeName(), keyText(key));
    }
    const Table& t = *value.asTable();
    // `depth` is the level this table would have: one at kMaxDepth passes, a table inside it does
    // not.
    if (depth > table_text::kMaxDepth)
        error(
            "Invalid table set in a TableVar object, to key '%s': tables nested deeper than %d "
            "levels",
            keyText(key), table_text::kMaxDepth);
    if (std::find(ancestors.begin(), ancestors.end(), &t) != ancestors.end())
        error("Invalid table set in a TableVar object, to key '%s': the table holds itself",
              keyText(key));
    ancestors.push_back(&t);
    for (const auto& [k, v] : t.entries()) {
        checkSetKey(k);
        checkValue(k, v, depth + 1, ancestors);
    }
    ancestors.pop_back();
}

}  // namespace

std::string keyText(const Value& key) {
    return key.isNumber() ? numberText(key.asNumber()) : key.toString();
}

// Looser than checkSetKey(): a key that could not be stored, such as 1.5 or an empty text, is
// still accepted for a lookup.
void checkGetKey(const Value& key) {
    if (!key.isText() && !key.isNumber())
        error("Trying to get invalid key type ('%s') in TableVar object", key.typeName());
}

void checkSetKey(const Value& key) {
    if (!key.isText() && !key.isNumber())
        error("Trying to set invalid key type ('%s') in TableVar object", key.typeName());
    // Tested ahead of the name rule so that an empty key gets its own message.
    if (key.isText() && key.asText().empty())
        error("Trying to set invalid key (\"\") in TableVar object");
    if (key.isText() && !table_text::isName(key.asText()))
        error(
            "Trying to set invalid key ('%s') in TableVar object: a text key must be a name "
            "(a letter or \"_\", then letters, digits or \"_\")",
            key.asText());
    if (key.isNumber() && !table_text::isWholeKey(key.asNumber()))
        error(
            "Trying to set invalid key (%s) in TableVar object: a number key must be a whole "
            "number within 2^53",
            numberText(key.asNumber()));
}

void checkValue(const Value& key, const Value& value, int depth) {
    std::vector<const Table*> ancestors;
    checkValue(key, value, depth, ancestors);
}

}  // namespace tablevar::detail
