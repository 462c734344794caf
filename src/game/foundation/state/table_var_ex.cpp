/*
 * Provides table variable handles that keep no parsed content: an operation parses the variable's
 * text, follows the handle's path of keys and works on that fresh table. A change is made in the
 * fresh table, and write() then stores the whole content. With nothing cached there are no
 * generations and no stale handles, at the price of parsing for each operation. The handles share
 * an ExRoot, whose flag keeps their own writes from reaching the change callback.
 */
#include "game/foundation/state/table_var_ex.h"

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/state/table_text.h"
#include "game/foundation/state/table_var_checks.h"
#include "game/foundation/util/numbers.h"
#include "platform/error.h"

namespace tablevar {

namespace detail {

// Shared by the TableVarEx and its handles, so it may outlive the TableVarEx; parse() tests
// `alive` before it reads the variable.
struct ExRoot {
    platform::Variables* variables = nullptr;
    platform::Log* log = nullptr;
    std::string var_name;
    bool ignore_next_change = false;
    bool alive = true;
    ExChangeCallback callback;
    TableVarEx* owner = nullptr;
    platform::Variables::ListenerId listener = 0;
};

}  // namespace detail

namespace {

using detail::checkGetKey;
using detail::checkSetKey;
using detail::checkValue;
using detail::ExRoot;
using detail::keyText;
using platform::Table;
using platform::TablePtr;
using platform::Value;

// The content a default gives: its table, or an empty one.
TablePtr defaultContent(const ExRoot& r) {
    Value d = r.variables->defaultOf(r.var_name);
    if (auto v = table_text::read(d.isText() ? d.asText() : d.toString()); v && v->isTable())
        return v->asTable();
    return Table::make();
}

// The variable's text read as a table (see Decisions for a text that does not read).
TablePtr parse(const ExRoot& r) {
    if (!r.alive) throw platform::ScriptError("TableVar '" + r.var_name + "' is gone");
    Value stored = r.variables->get(r.var_name);
    if (stored.isNil())
        error("TableVar: variable \"%s\" doesn't exist; declare it first", r.var_name);
    std::string text =
        stored.isText() ? std::string(stored.asText()) : numberText(stored.asNumber());
    std::optional<Value> v = table_text::read(text);
    // The table was made for this call, so the caller may change it freely; nothing reaches the
    // variable until write().
    if (v && v->isTable()) return v->asTable();
    if (!v)
        r.log->warning(
            messages::format("unserializeTableVar failed! var: %s value: %s", r.var_name, text));
    else
        r.log->warning(
            messages::format("unserializeTableVar failed, value is not a table! var: %s value: %s",
                             r.var_name, text));
    // The variable keeps its text for now. A later change is applied to this default, and writing
    // it replaces that text.
    return defaultContent(r);
}

Value copyOf(const Value& v) {
    return v.isTable() ? Value(std::make_shared<Table>(v.asTable()->deepCopy())) : v;
}

}  // namespace

NodeEx::NodeEx(std::shared_ptr<ExRoot> root, std::vector<Value> path)
    : root_(std::move(root)), path_(std::move(path)) {}

const std::string& NodeEx::varName() const {
    return root_->var_name;
}

// For messages: the keys "a" and 2 in a variable named v give "v.a.2".
std::string NodeEx::pathText() const {
    std::string out = root_->var_name;
    for (const Value& key : path_) out += "." + keyText(key);
    return out;
}

// `table` is a plain pointer into `content`, so the Reading must be kept for as long as its table
// is in use. The keys are followed from the top, and an empty path ends at the content itself. A
// key that holds no table raises ScriptError, even if it held one when the handle was made.
NodeEx::Reading NodeEx::read() const {
    Reading reading{parse(*root_), nullptr};
    Table* table = reading.content.get();
    for (const Value& key : path_) {
        Value next = table->get(key);
        if (!next.isTable())
            throw platform::ScriptError("TableVar '" + root_->var_name + "': no table under '" +
                                        pathText() + "'");
        table = next.asTable().get();
    }
    reading.table = table;
    return reading;
}

// Expects the root content of a Reading; passing a node's own table would store that part as the
// entire variable.
void NodeEx::write(const Table& content) const {
    ExRoot& r = *root_;
    std::string text = table_text::write(content);
    Value stored = r.variables->get(r.var_name);
    if (stored.isText() && stored.asText() == text) return;
    // Keeps the listener from running the callback for our own write. The notice lowers the flag;
    // the lines below do so when set() throws or no notice comes.
    r.ignore_next_change = true;
    try {
        r.variables->set(r.var_name, Value(std::move(text)));
    } catch (...) {
        r.ignore_next_change = false;
        throw;
    }
    r.ignore_next_change = false;  // in case no change notice came
}

Value NodeEx::get(const Value& key) const {
    checkGetKey(key);
    // The temporary Reading lives to the end of this expression, long enough for copyOf() to
    // detach the result from it.
    return copyOf(read().table->get(key));
}

NodeEx NodeEx::node(const Value& key) const {
    checkGetKey(key);
    std::vector<Value> path = path_;
    path.push_back(key);
    NodeEx child(root_, std::move(path));
    child.read();  // fails now when there is no table under the key
    return child;
}

bool NodeEx::isNode(const Value& key) const {
    checkGetKey(key);
    return read().table->get(key).isTable();
}

std::size_t NodeEx::len() const {
    return read().table->length();
}

Table NodeEx::content() const {
    return read().table->deepCopy();
}

bool NodeEx::set(const Value& key, const Value& value, bool silent) {
    checkSetKey(key);
    // The content is level 1 and a path key adds one level, so a value set in the node at path "a"
    // sits at level 1 + 2 = 3.
    checkValue(key, value, static_cast<int>(path_.size()) + 2);
    Reading now = read();
    Value old = now.table->get(key);
    if (!value.isTable() && old == value) return false;
    if (!value.isTable() && !silent)
        root_->log->info(messages::format(
            "$%s: '%s' (%s)", pathText() + "." + keyText(key),
            value.isNumber() ? numberText(value.asNumber()) : value.toString(), value.typeName()));
    now.table->set(key, copyOf(value));
    write(*now.content);
    // Reports a replaced or removed nested table but, unlike Node::set(), does not run the
    // callback for it.
    return old.isTable();
}

void NodeEx::insert(const Value& value) {
    // Parses the variable twice, once for the length and once for the insert, which checks the
    // position against its own reading.
    insert(static_cast<std::int64_t>(len()) + 1, value);
}

void NodeEx::insert(std::int64_t pos, const Value& value) {
    if (value.isNil())
        throw platform::ScriptError("Trying to insert nothing into a TableVar object");
    checkValue(Value(pos), value, static_cast<int>(path_.size()) + 2);
    Reading now = read();
    Table& t = *now.table;
    auto n = static_cast<std::int64_t>(t.length());
    if (pos < 1 || pos > n + 1)
        error("TableVar insert position %d is out of bounds (1 to %d)", pos, n + 1);
    // Goes down from the end so that an entry is moved on before its place is taken.
    for (std::int64_t i = n; i >= pos; --i) t.set(i + 1, t.get(i));
    t.set(pos, copyOf(value));
    write(*now.content);
}

void NodeEx::remove(std::int64_t index) {
    Reading now = read();
    Table& t = *now.table;
    auto n = static_cast<std::int64_t>(t.length());
    if (index < 1 || index > n) return;
    for (std::int64_t i = index; i < n; ++i) t.set(i, t.get(i + 1));
    t.take(n);
    write(*now.content);
}

void NodeEx::removeKey(const Value& value) {
    // Searches a copy and hands the index to remove(), which parses again. The index still fits
    // because nothing here writes in between.
    const Table list = content();
    for (std::size_t i = 1, n = list.length(); i <= n; ++i) {
        if (list.get(i) == value) {
            remove(static_cast<std::int64_t>(i));
            return;
        }
    }
}

void NodeEx::clear() {
    Reading now = read();
    root_->log->info("Clearing tableVar: " +
                     (path_.empty() ? root_->var_name : keyText(path_.back())));
    // An empty table ends here without a write, though the log line has already gone out.
    if (now.table->empty()) return;
    now.table->clear();
    write(*now.content);
}

TableVarEx::TableVarEx(const std::string& var_name, ExChangeCallback callback)
    : NodeEx(std::make_shared<ExRoot>(), {}) {
    Game& game = game::current();
    ExRoot& r = *root_;
    r.variables = &game.platform().variables;
    r.log = &game.platform().log;
    r.var_name = var_name;
    r.owner = this;
    r.callback = std::move(callback);
    // Throws before the listener is added, since the destructor that removes it does not run when
    // the constructor fails. The text is not parsed here, so a bad one shows up at the first
    // operation.
    if (r.variables->get(var_name).isNil())
        error("TableVar: variable \"%s\" doesn't exist; declare it first", var_name);
    r.listener = r.variables->addListener(var_name, [&r](const std::string&, const Value&) {
        if (r.ignore_next_change) {
            r.ignore_next_change = false;
            return;
        }
        // There is nothing to re-read first: reads made inside the callback parse the new text
        // themselves.
        if (r.callback && r.owner) r.callback(*r.owner);
    });
}

// The listener refers to the ExRoot by plain reference, and the last handle to go frees it, so the
// listener has to be removed here.
TableVarEx::~TableVarEx() {
    ExRoot& r = *root_;
    r.alive = false;
    r.owner = nullptr;
    r.variables->removeListener(r.listener);
}

}  // namespace tablevar

namespace util {

std::unique_ptr<tablevar::TableVarEx> createTableVarEx(
    const std::string& var_name, tablevar::ExChangeCallback varOnChangedCallback) {
    return std::make_unique<tablevar::TableVarEx>(var_name, std::move(varOnChangedCallback));
}

}  // namespace util
