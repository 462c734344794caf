/*
 * Keeps a parsed table in memory for one persisted text variable and hands out handles that read
 * and change it. The handles of one variable share a Root, which holds the content and its
 * generation number. Reads and changes on a Node pass through enter(), which brings the content up
 * to date, then work on table(); changes end in writeBack(), which serialises the root's whole
 * content. Changes from outside arrive through the variable listener, the load count or
 * onFocusChanged() and go to reread(), which swaps the content and runs the callback. The debug
 * dumps at the end stand apart and work on plain tables.
 */
#include "game/foundation/state/table_var.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/state/table_text.h"
#include "game/foundation/state/table_var_checks.h"
#include "game/foundation/util/numbers.h"
#include "platform/error.h"

namespace tablevar {

namespace detail {

// Held by shared_ptr from the TableVar and from the handles made from it, so it outlives the
// TableVar while a handle remains. `alive` and `owner` then show that the TableVar is gone.
struct Root {
    platform::Variables* variables = nullptr;
    platform::Log* log = nullptr;
    State* state = nullptr;
    std::string var_name;
    platform::TablePtr content = platform::Table::make();
    // Compared with a handle's own number to tell whether the handle belongs to the current
    // content. Numbers come from one counter shared by the game's table variables, so they need
    // not be consecutive for one variable: with the counter at 1, reading A, B and A again takes A
    // from 1 to 3.
    std::uint64_t generation = 0;
    // Raised around our own set() call so that the listener lets that one notice pass.
    bool ignore_next_change = false;
    ChangeCallback callback;
    TableVar* owner = nullptr;
    bool alive = true;
    std::uint64_t loads = 0;  // the store's load count at the last read
    platform::Variables::ListenerId listener = 0;
};

}  // namespace detail

namespace {

using detail::checkGetKey;
using detail::checkSetKey;
using detail::checkValue;
using detail::keyText;
using detail::Root;
using platform::Table;
using platform::TablePtr;
using platform::Value;

void trace(const Root& r, const std::string& line) {
    if (r.state->debug) r.log->info("TableVar trace: " + line);
}

// A table gets its own copy, since a shared one would let a caller change the content without a
// write back.
Value deepCopy(const Value& v) {
    return v.isTable() ? Value(std::make_shared<Table>(v.asTable()->deepCopy())) : v;
}

// --- Reading and writing the variable ---

// The content a default gives: its table, or an empty one.
TablePtr defaultContent(const Root& r) {
    // A default that is not a text is read through its printed form. One that does not read, or
    // reads as something other than a table, gives an empty table.
    Value d = r.variables->defaultOf(r.var_name);
    if (auto v = table_text::read(d.isText() ? d.asText() : d.toString()); v && v->isTable())
        return v->asTable();
    return Table::make();
}

// Takes the value as an argument because the listener already has the new one in hand. The new
// content and its generation are in place before the callback runs, so the callback can look up
// nested nodes in the new content.
void reread(Root& r, const Value& stored) {
    if (stored.isNil())
        error("TableVar: variable \"%s\" doesn't exist; declare it first", r.var_name);
    // Noted before the callback runs: its own operations go through enter(), which would otherwise
    // still see a differing count, read again and call it again.
    r.loads = r.variables->loads();
    std::string text =
        stored.isText() ? std::string(stored.asText()) : numberText(stored.asNumber());
    trace(r, "reading " + r.var_name + " from " + text);
    r.state->filling = true;
    TablePtr content;
    if (auto v = table_text::read(text); !v) {
        r.log->warning(
            messages::format("unserializeTableVar failed! var: %s value: %s", r.var_name, text));
    } else if (!v->isTable()) {
        r.log->warning(
            messages::format("unserializeTableVar failed, value is not a table! var: %s value: %s",
                             r.var_name, text));
    } else {
        content = v->asTable();
    }
    if (!content) {
        r.log->warning(messages::format(
            "TableVar '%s' goes on with its declared default; the variable keeps its text until "
            "the next change",
            r.var_name));
        content = defaultContent(r);
    }
    // The new number is what makes older nested handles stale: one made at 1 fails the comparison
    // once this gives 2. Their old table lives on through their own pointer to it.
    r.generation = r.state->generation++;
    r.content = std::move(content);
    r.state->filling = false;
    if (r.callback && r.owner) r.callback(*r.owner);
}

void rereadVariable(Root& r) {
    reread(r, r.variables->get(r.var_name));
}

// Serialises from the root whichever node was changed, as the variable holds one text for the
// whole table. Equal text ends here, with no write and no change notice.
void writeBack(Root& r) {
    std::string text = table_text::write(*r.content);
    Value stored = r.variables->get(r.var_name);
    if (stored.isText() && stored.asText() == text) return;
    trace(r, "writing " + r.var_name + " = " + text);
    // Without the flag, our own write would come back through the listener as a re-read, and the
    // new generation would make nested handles stale, including the one that made the change.
    r.ignore_next_change = true;
    try {
        r.variables->set(r.var_name, Value(std::move(text)));
    } catch (...) {
        // Left raised, the flag would make the listener swallow the next change made from
        // elsewhere.
        r.ignore_next_change = false;
        throw;
    }
    r.ignore_next_change = false;  // in case no change notice came
}

}  // namespace

// --- Node ---

Node::Node(std::shared_ptr<Root> root, TablePtr table, std::uint64_t generation, Value name,
           std::string path, int depth)
    : root_(std::move(root)),
      table_(std::move(table)),
      generation_(generation),
      name_(std::move(name)),
      path_(std::move(path)),
      depth_(depth) {}

const std::string& Node::varName() const {
    return root_->var_name;
}

// A root handle has no table of its own and follows the current content, so it does not become
// stale.
bool Node::invalidated() const {
    return table_ && generation_ != root_->generation;
}

// For a root handle the reference belongs to the current content. Fetch it after enter(), which
// may swap that content, and do not use it past a re-read.
Table& Node::table() const {
    return table_ ? *table_ : *root_->content;
}

// Runs before an operation touches the table. A dead root throws, but a stale handle merely logs a
// warning and the operation goes on with the old table.
void Node::enter(const char* kind) const {
    if (!root_->alive)
        throw platform::ScriptError("TableVar '" + root_->var_name +
                                    "' is gone; its handles are dead");
    // This re-read can itself make the handle stale, so the test for invalidation has to come
    // after it.
    if (root_->variables->loads() != root_->loads) rereadVariable(*root_);
    if (!invalidated()) return;
    if (kind[0] == 'w')
        root_->log->warning(messages::format(
            "attempting to write to invalidated TableVar data (var: '%s')! You can fix this by "
            "registering a callback when creating a TableVar instance that adjust stored "
            "instances.",
            root_->var_name));
    else
        root_->log->warning(messages::format(
            "accessing invalidated TableVar data (var: '%s')! You can fix this by registering a "
            "callback when creating a TableVar instance that adjust stored instances.",
            root_->var_name));
}

// A nested parent passes on its own generation, not the root's current one, so a node made from a
// stale handle is stale too. The table pointer is shared, which is how a change through the child
// reaches the root's content.
Node Node::child(const Value& key, const TablePtr& table) const {
    std::uint64_t generation = table_ ? generation_ : root_->generation;
    return Node(root_, table, generation, key, path_ + "." + keyText(key), depth_ + 1);
}

Value Node::get(const Value& key) const {
    checkGetKey(key);
    enter("read");
    return deepCopy(table().get(key));
}

Node Node::node(const Value& key) const {
    checkGetKey(key);
    enter("read");
    Value v = table().get(key);
    if (!v.isTable())
        throw platform::ScriptError("TableVar '" + root_->var_name + "': no table under '" + path_ +
                                    "." + keyText(key) + "'");
    return child(key, v.asTable());
}

bool Node::isNode(const Value& key) const {
    checkGetKey(key);
    enter("read");
    return table().get(key).isTable();
}

std::size_t Node::len() const {
    enter("read");
    return table().length();
}

std::vector<std::pair<Value, Element>> Node::entries() const {
    enter("read");
    std::vector<std::pair<Value, Element>> out;
    for (const auto& [k, v] : table().entries()) {
        // One side of an Element is filled: a nested table goes out as a live node with an empty
        // value, a scalar as a value without a node.
        if (v.isTable())
            out.push_back({k, Element{Value(), child(k, v.asTable())}});
        else
            out.push_back({k, Element{v, std::nullopt}});
    }
    return out;
}

std::vector<Element> Node::list() const {
    enter("read");
    const Table& t = table();
    std::vector<Element> out;
    for (std::size_t i = 1, n = t.length(); i <= n; ++i) {
        Value v = t.get(i);
        if (v.isTable())
            out.push_back(Element{Value(), child(Value(i), v.asTable())});
        else
            out.push_back(Element{v, std::nullopt});
    }
    return out;
}

Table Node::content() const {
    enter("read");
    return table().deepCopy();
}

// Key and value are checked before enter(), so a refused call changes nothing. The value is
// checked one level below this node: a table put into the root, which is level 1, counts as level
// 2.
bool Node::set(const Value& key, const Value& value, bool silent) {
    checkSetKey(key);
    checkValue(key, value, depth_ + 1);
    enter("write");
    Table& t = table();
    Value old = t.get(key);
    // An equal scalar stops here, before the log line and the write. A table goes on regardless,
    // and writeBack() finds out whether the text differs.
    if (!value.isTable() && old == value) return false;
    bool structure = old.isTable();
    if (value.isTable()) {
        t.set(key, deepCopy(value));
    } else {
        if (!silent && !root_->state->filling)
            root_->log->info(
                messages::format("$%s: '%s' (%s)", path_ + "." + keyText(key),
                                 value.isNumber() ? numberText(value.asNumber()) : value.toString(),
                                 value.typeName()));
        t.set(key, value);
    }
    Root& r = *root_;
    writeBack(r);
    // Handles to the replaced or removed table now point outside the content. The re-read lets the
    // callback fetch new ones, but also makes the other nested handles stale; without a callback
    // it is skipped and those stay valid. Do not use `t` after it.
    if (structure && r.callback) {
        r.log->info(messages::format(
            "TableVar '%s' structure change detected, unserialising var to propagate change",
            r.var_name));
        rereadVariable(r);
    }
    return structure;
}

void Node::insert(const Value& value) {
    insertAt(std::nullopt, value);
}

void Node::insert(std::int64_t pos, const Value& value) {
    insertAt(pos, value);
}

// The value and position checks come after enter(), unlike in set(), because an append takes its
// position from the current length. They still precede the first move, so a refused insert leaves
// the list as it was.
void Node::insertAt(std::optional<std::int64_t> at, const Value& value) {
    if (value.isNil())
        throw platform::ScriptError("Trying to insert nothing into a TableVar object");
    enter("write");
    Table& t = table();
    auto n = static_cast<std::int64_t>(t.length());
    std::int64_t pos = at.value_or(n + 1);
    checkValue(Value(pos), value, depth_ + 1);
    if (pos < 1 || pos > n + 1)
        error("TableVar insert position %d is out of bounds (1 to %d)", pos, n + 1);
    // Works from the end down so that no entry is overwritten before it has moved: inserting at 2
    // in a list of 3 moves 3 to 4, then 2 to 3. For an append the loop does not run.
    for (std::int64_t i = n; i >= pos; --i) t.set(i + 1, t.get(i));
    t.set(pos, deepCopy(value));
    writeBack(*root_);
}

void Node::remove(std::int64_t index) {
    enter("write");
    removeAt(index);
}

// Expects the caller to have run enter(), so that removeKey() does not log the stale warning
// twice. An index outside the list returns without a write.
void Node::removeAt(std::int64_t index) {
    Table& t = table();
    auto n = static_cast<std::int64_t>(t.length());
    if (index < 1 || index > n) return;
    // Closes the gap upwards: removing 2 from a list of 4 copies 3 to 2 and 4 to 3, then take()
    // drops the doubled entry at 4.
    for (std::int64_t i = index; i < n; ++i) t.set(i, t.get(i + 1));
    t.take(n);
    writeBack(*root_);
}

void Node::removeKey(const Value& value) {
    enter("write");
    const Table& t = table();
    for (std::size_t i = 1, n = t.length(); i <= n; ++i) {
        if (t.get(i) == value) {
            // The search has to stop after this, as the entries have moved and `n` is out of date.
            removeAt(static_cast<std::int64_t>(i));
            return;
        }
    }
}

void Node::clear() {
    enter("write");
    Root& r = *root_;
    r.log->info("Clearing tableVar: " + keyText(name_));
    Table& t = table();
    if (t.empty()) return;  // nothing changes, so nothing is written
    t.clear();
    writeBack(r);
    // Emptying the root drops its nested tables, so a registered callback gets a re-read, as after
    // a structure change in set(). Emptying a nested table does not cause one.
    if (!table_ && r.callback) {
        r.log->info(messages::format(
            "Cleared TableVar with registered varDataChange callback ('%s'), unserialising var "
            "to propagate change",
            r.var_name));
        rereadVariable(r);
    }
}

// --- TableVar ---

TableVar::TableVar(const std::string& var_name, ChangeCallback callback, bool refresh_on_focus)
    : Node(std::make_shared<Root>(), nullptr, 0, Value(var_name), var_name, 1) {
    Game& game = game::current();
    Root& r = *root_;
    r.variables = &game.platform().variables;
    r.log = &game.platform().log;
    r.state = &tablevar::state();
    r.var_name = var_name;
    r.owner = this;
    // Comes before anything is registered: an undeclared variable throws here, and the destructor
    // that would undo the registrations does not run for a constructor that throws.
    rereadVariable(r);
    // The lambda keeps a plain reference to the Root, so the listener must be removed before the
    // Root is freed.
    r.listener = r.variables->addListener(var_name, [&r](const std::string&, const Value& value) {
        if (r.ignore_next_change) {
            r.ignore_next_change = false;
            return;
        }
        reread(r, value);
    });
    // Stored after the first read, so the callback does not run before the caller has the
    // TableVar.
    r.callback = std::move(callback);
    if (refresh_on_focus) r.state->focus_roots.push_back(&r);
}

// Handles may keep the Root after this, so it is marked dead for enter() to refuse them. The
// listener and the focus list hold plain pointers to it and must both let go here.
TableVar::~TableVar() {
    Root& r = *root_;
    r.alive = false;
    r.owner = nullptr;
    r.variables->removeListener(r.listener);
    std::erase(r.state->focus_roots, &r);
}

void TableVar::refresh() {
    if (!root_->alive) throw platform::ScriptError("TableVar '" + root_->var_name + "' is gone");
    rereadVariable(*root_);
}

std::uint64_t TableVar::generation() const {
    return root_->generation;
}

void onFocusChanged(bool focused) {
    if (!focused) return;
    Game& game = game::current();
    // By copy: a callback may make or drop table variables.
    std::vector<Root*> roots = tablevar::state().focus_roots;
    for (Root* r : roots) {
        // A callback run for an earlier root may have destroyed this one, so the copied pointer is
        // looked up in the live list before it is followed.
        if (std::find(tablevar::state().focus_roots.begin(), tablevar::state().focus_roots.end(),
                      r) == tablevar::state().focus_roots.end())
            continue;
        game.platform().log.info("Window Focus restored, unserializing TableVar " + r->var_name);
        rereadVariable(*r);
    }
}

std::size_t getTableVarSize(const Node& vt) {
    return vt.len();
}

std::vector<Element> getShallowContentsFromTableVar(const Node& vt) {
    return vt.list();
}

}  // namespace tablevar

namespace util {

std::unique_ptr<tablevar::TableVar> createTableVar(const std::string& var_name,
                                                   tablevar::ChangeCallback varValueChangeCallback,
                                                   bool allowUnserialiseOnFocusChanged) {
    return std::make_unique<tablevar::TableVar>(var_name, std::move(varValueChangeCallback),
                                                allowUnserialiseOnFocusChanged);
}

}  // namespace util

// --- Debug dumps ---

namespace {

// The game-level debug mode: the variable `debugMode` at 1 with the platform's debug switch.
bool debugModeOn() {
    platform::Platform& p = game::platform();
    return p.log.debug() && p.variables.getNumber("debugMode") == 1;
}

std::string indent(int depth) {
    std::string out;
    for (int i = 0; i < depth; ++i) out += "|---";
    return out;
}

// Writes out a nested table while `depth` is below `maxDepth`: starting at 0 with a limit of 2,
// tables at depths 1 and 2 are expanded and one inside depth 2 becomes "table ...". The limit also
// ends the recursion for a table that holds itself.
void dump(std::string& out, const platform::Table& t, int maxDepth, const std::string& name,
          int depth) {
    out += indent(depth) + name + " = {\n";
    for (const auto& [k, v] : t.entries()) {
        std::string key;
        // The brackets keep the number 1, shown as <1>, apart from the text key "1".
        if (k.isNumber())
            key.append("<").append(numberText(k.asNumber())).append(">");
        else
            key = k.toString();
        if (v.isTable() && depth < maxDepth)
            dump(out, *v.asTable(), maxDepth, key, depth + 1);
        else if (v.isTable())
            out += indent(depth + 1) + key + " = table ...\n";
        else if (v.isObject())
            out += indent(depth + 1) + key + " = userdata ...\n";
        else
            out += indent(depth + 1) + key + " = " +
                   (v.isNumber() ? numberText(v.asNumber()) : v.toString()) + "\n";
    }
    out += indent(depth) + "}\n";
}

}  // namespace

std::string getTableAsString(const platform::Value& table, int maxDepth,
                             const std::string& tableName, int currentDepth) {
    if (!debugModeOn()) return "";
    if (!table.isTable())
        return std::string(table.typeName()) +
               " IS NOT A TABLE! (btw, it's value is:" + table.toString() + " )";
    std::string out;
    dump(out, *table.asTable(), maxDepth, tableName, currentDepth);
    return out;
}

void logTable(const platform::Value& table, int maxDepth, const std::string& tableName,
              int currentDepth) {
    warning(getTableAsString(table, maxDepth, tableName, currentDepth));
}

namespace tablevar {

// A TableVar keeps this address in its Root and uses it again in its destructor, so the State must
// outlive the table variables made under it.
State& state() {
    return game::current().state<State>();
}

}  // namespace tablevar
