#pragma once
// The checks that both forms of table variable make before anything changes, so that
// only what the serialised text can hold back is ever written (table_var.h, Decisions).

#include <string>

#include "platform/value.h"

namespace tablevar::detail {

// A key as the log lines and messages show it.
std::string keyText(const platform::Value& key);
// ScriptError unless the key is a text or a number.
void checkGetKey(const platform::Value& key);
// ScriptError unless the key is a name or a whole number within 2^53.
void checkSetKey(const platform::Value& key);
// ScriptError unless the value (at nesting `depth`, the root's content being 1) is a text,
// number, truth value, nothing, or a table of them that the text can hold.
void checkValue(const platform::Value& key, const platform::Value& value, int depth);

}  // namespace tablevar::detail
