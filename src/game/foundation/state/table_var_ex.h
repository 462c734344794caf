#pragma once
// The second form of table variable: a table kept in one persisted text variable, with no
// copy of its own. Every read parses the variable's text and every change parses it,
// changes it and writes the whole text back (only when it differs). What it accepts, and
// its log lines, are those of TableVar (table_var.h).
//
// A handle is the path of keys from the root: it always sees the variable's present text,
// so nothing of it is ever invalidated by a re-read; a handle whose path no longer leads to
// a table raises ScriptError "TableVar '<var>': no table under '<path>'".
//
// Decisions:
// - A text that does not read back (or reads as something else than a table) warns as a
//   TableVar's re-read does and counts as the variable's declared default; the variable
//   keeps its text until the next change is written.
// - The change callback runs with the root after every change of the variable made
//   elsewhere (a write of the platform's store); its own writes do not call it. A profile
//   load tells no listener, so it calls nothing, but the next read sees the loaded text.
// - Handles outlive their TableVarEx safely: using one afterwards raises ScriptError.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value.h"

namespace tablevar {

class TableVarEx;
using ExChangeCallback = std::function<void(TableVarEx& root)>;

namespace detail {
struct ExRoot;
}

// A handle to the root of a TableVarEx or to a table inside it.
class NodeEx {
public:
    // --- Reading (keys are texts or numbers) ---
    // The value under the key: a scalar, a plain copy of a nested table, or nothing.
    platform::Value get(const platform::Value& key) const;
    // The nested table under the key; ScriptError when there is none.
    NodeEx node(const platform::Value& key) const;
    bool isNode(const platform::Value& key) const;
    // The length of the list part (1 to the first gap).
    std::size_t len() const;
    // A plain copy of this table.
    platform::Table content() const;
    const std::string& varName() const;

    // --- Changing (each writes the whole variable) ---
    // Sets or (with nothing) removes a key; `silent` skips the log line. Returns whether a
    // nested table was replaced.
    bool set(const platform::Value& key, const platform::Value& value, bool silent = false);
    // Appends to the list part, or inserts at a position from 1 to len() + 1.
    void insert(const platform::Value& value);
    void insert(std::int64_t pos, const platform::Value& value);
    // Removes the list entry at the index (later ones move down); nothing outside the list.
    void remove(std::int64_t index);
    // Removes the first list entry equal to the value.
    void removeKey(const platform::Value& value);
    // Empties this table.
    void clear();

protected:
    NodeEx(std::shared_ptr<detail::ExRoot> root, std::vector<platform::Value> path);
    std::shared_ptr<detail::ExRoot> root_;

private:
    // The variable's content as it is now, and this handle's table in it.
    struct Reading {
        platform::TablePtr content;
        platform::Table* table = nullptr;
    };
    Reading read() const;
    void write(const platform::Table& content) const;
    std::string pathText() const;

    std::vector<platform::Value> path_;  // keys from the root down; empty for the root
};

class TableVarEx : public NodeEx {
public:
    // Over the declared variable `var_name` (ScriptError when it is not declared).
    explicit TableVarEx(const std::string& var_name, ExChangeCallback callback = {});
    ~TableVarEx();
    TableVarEx(const TableVarEx&) = delete;
    TableVarEx& operator=(const TableVarEx&) = delete;
};

}  // namespace tablevar

namespace util {
// A TableVarEx over a declared variable; no component uses it.
std::unique_ptr<tablevar::TableVarEx> createTableVarEx(
    const std::string& var_name, tablevar::ExChangeCallback varOnChangedCallback = {});
}  // namespace util
