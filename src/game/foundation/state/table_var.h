#pragma once
// Table variables: a table kept in one persisted text variable as serialised table text
// (table_text.h), used through explicit operations. Every change writes the whole table
// back (only when its text differs from the variable's); the content is read again when
// the variable is written from elsewhere, when a profile is loaded and when the window
// regains focus (unless turned off).
//
// A TableVar is the root node; node(key) gives a handle to a nested table. Each re-read
// replaces the whole content and gives the root a new generation: a nested handle made
// before belongs to the replaced content, is invalidated, warns on every read and write,
// and its writes no longer reach the variable. Owners look records up again after a
// re-read, or register a change callback, which runs after every re-read.
//
// Decisions (beyond the reading and writing rules):
// - Only what the text can hold back is accepted, checked before anything changes: a
//   text key must be a name and a number key a whole number within 2^53; numbers must be
//   finite; a text must not end in a backslash; values are texts, numbers, truth values
//   or tables of them, not holding themselves and nested at most table_text::kMaxDepth.
// - A table given to set or insert is copied into the content and is a nested node at
//   once; get() of a nested table gives a plain copy, node() the handle to change it.
// - A re-read that fails (a text that does not read, or not a table) warns and falls back
//   to the variable's declared default; the variable keeps its text until the next change
//   is written, so a bad or foreign text is never replaced by what was in memory before.
// - A TableVar's handles outlive it safely: using one afterwards raises ScriptError.
// - A profile load tells no listener: every operation first compares the store's load
//   count and reads the variable again when it moved.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/value.h"

namespace tablevar {

class TableVar;
struct Element;
using ChangeCallback = std::function<void(TableVar& root)>;

namespace detail {
struct Root;
}

// The registry of the running game (a member of Game).
struct State {
    std::uint64_t generation = 1;  // the generation the next re-read gives
    bool filling = false;          // a re-read is filling a content: assignments log nothing
    bool debug = false;            // trace lines in the log
    std::vector<detail::Root*> focus_roots;  // read again when the window regains focus
};
// The table variables of the running game.
State& state();

// A handle to the root of a table variable or to a table inside it.
class Node {
public:
    // --- Reading (keys are texts or numbers) ---
    // The value under the key: a scalar, a plain copy of a nested table, or nothing.
    platform::Value get(const platform::Value& key) const;
    // The nested table under the key; ScriptError when there is none.
    Node node(const platform::Value& key) const;
    bool isNode(const platform::Value& key) const;
    // The length of the list part (1 to the first gap).
    std::size_t len() const;
    // Every entry, in the content's order; nested tables as nodes.
    std::vector<std::pair<platform::Value, Element>> entries() const;
    // The list part's values; nested tables as nodes.
    std::vector<Element> list() const;
    // A plain deep copy of the content.
    platform::Table content() const;
    // The key this node has in its parent, or the variable's name for the root.
    const platform::Value& name() const { return name_; }
    const std::string& varName() const;
    // Whether the content this handle belongs to was replaced by a re-read.
    bool invalidated() const;

    // --- Changing (each writes the root back) ---
    // Sets or (with nothing) removes a key; `silent` skips the log line. Returns whether a
    // nested table was replaced (a structure change).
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
    Node(std::shared_ptr<detail::Root> root, platform::TablePtr table, std::uint64_t generation,
         platform::Value name, std::string path, int depth);
    std::shared_ptr<detail::Root> root_;

private:
    platform::Table& table() const;      // the content this handle works on
    void enter(const char* kind) const;  // alive check, load check, invalidation warning
    Node child(const platform::Value& key, const platform::TablePtr& table) const;
    void insertAt(std::optional<std::int64_t> pos, const platform::Value& value);  // none: append
    void removeAt(std::int64_t index);

    platform::TablePtr table_;  // null for a root handle: the root's current content
    std::uint64_t generation_ = 0;
    platform::Value name_;
    std::string path_;  // names from the root down, joined by "."
    int depth_ = 1;     // the root's content is level 1
};

// One value of a content: a scalar, or the node of a nested table.
struct Element {
    platform::Value value;     // nothing for a nested table
    std::optional<Node> node;  // set for a nested table
};

// The root of one table variable; lives as long as its owner keeps it.
class TableVar : public Node {
public:
    // Reads the declared variable `var_name` (ScriptError when it is not declared) and
    // follows its changes. The callback runs after every later re-read.
    explicit TableVar(const std::string& var_name, ChangeCallback callback = {},
                      bool refresh_on_focus = true);
    ~TableVar();
    TableVar(const TableVar&) = delete;
    TableVar& operator=(const TableVar&) = delete;

    // Reads the variable again (__refresh).
    void refresh();
    // The generation of the current content.
    std::uint64_t generation() const;
};

// Every table variable made with the focus re-read reads its variable again when the
// window regains focus; losing it does nothing.
void onFocusChanged(bool focused);

// The list part's length; a plain list of its values.
std::size_t getTableVarSize(const Node& vt);
std::vector<Element> getShallowContentsFromTableVar(const Node& vt);

}  // namespace tablevar

namespace util {
// A table variable over a declared variable (see TableVar); the focus re-read is on unless
// the third argument is false.
std::unique_ptr<tablevar::TableVar> createTableVar(
    const std::string& var_name, tablevar::ChangeCallback varValueChangeCallback = {},
    bool allowUnserialiseOnFocusChanged = true);
}  // namespace util

// --- Debug dumps (empty unless the game-level debug mode is on) ---
// The entries line by line, nested tables to maxDepth, indented with "|---".
std::string getTableAsString(const platform::Value& table, int maxDepth = 2,
                             const std::string& tableName = "", int currentDepth = 0);
// The same dump as a warning line.
void logTable(const platform::Value& table, int maxDepth = 2, const std::string& tableName = "",
              int currentDepth = 0);
