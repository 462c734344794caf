// The diary's entry pool, read from its data file:
//   { "entries": [ { "id": "intro", "template": "leftTitleBody_rightImage",
//                    "leftPage": { "title_text_key": ..., "body_text_key": ... },
//                    "rightPage": { "image": ..., ... } }, ... ] }
// The letter template's right page also gives collapsed_scale, collapsed_angle,
// expanded_scale and text_margins {left, right, top, bottom}, and may give
// collapsed_scale_mobile and text_key; either template may give forced_size [w, h], the
// picture angle and image_text_key.
#include <memory>

#include "game/core/game.h"
#include "game/gameplay/journal_diary.h"
#include "platform/error.h"
#include "platform/json_file.h"

namespace ui::journal::diary {

namespace {

using platform::Json;

// The pointer is null until the pool is first asked for. The pool is const, so what entryPool
// hands out cannot be altered by its users.
struct PoolState {
    std::shared_ptr<const EntryPool> pool;
};

PoolState& poolState() {
    return game::current().state<PoolState>();
}

// Reads one entry; a missing or mistyped field names the entry's place in the file.
class EntryReader {
public:
    // Text and file name are held by reference, so a reader must not outlive the strings it was
    // made from. The index is kept as text because it serves as a step of the path in `fail`.
    EntryReader(const std::string& text, const std::string& file, std::size_t index)
        : text_(text), file_(file), index_(std::to_string(index)) {}

    // Looks up the line of the entry, not of the field, and always throws. The readers below rely
    // on that: after a failed check they never reach the access to the field.
    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        const int line = platform::jsonLineOf(text_, {"entries", index_});
        throw platform::DataError(file_, line, "diary entry " + index_ + ": " + field + " " + what);
    }
    const Json& object(const Json& parent, const char* key) const {
        if (!parent.contains(key) || !parent[key].is_object()) fail(key, "must be an object");
        return parent[key];
    }
    std::string text(const Json& parent, const char* key) const {
        if (!parent.contains(key) || !parent[key].is_string()) fail(key, "must be a text");
        return parent[key].get<std::string>();
    }
    std::optional<std::string> optionalText(const Json& parent, const char* key) const {
        // Only a missing key counts as left out. A key that is present with another type, null
        // included, is an error.
        if (!parent.contains(key)) return std::nullopt;
        return text(parent, key);
    }
    double number(const Json& parent, const char* key) const {
        if (!parent.contains(key) || !parent[key].is_number()) fail(key, "must be a number");
        return parent[key].get<double>();
    }
    std::optional<double> optionalNumber(const Json& parent, const char* key) const {
        if (!parent.contains(key)) return std::nullopt;
        return number(parent, key);
    }

private:
    const std::string& text_;
    const std::string& file_;
    std::string index_;
};

// Reads the fields common to both templates first, then those of the given one. Fields that belong
// to the other template are ignored without an error.
DiaryEntryProps::RightPage readRightPage(const EntryReader& r, const Json& page, Template kind) {
    DiaryEntryProps::RightPage right;
    right.image = r.text(page, "image");
    if (page.contains("forced_size")) {
        const Json& size = page["forced_size"];
        // The order of the tests matters: the length is checked before the two elements are
        // touched. [320, 200] passes, [320] fails.
        if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number())
            r.fail("forced_size", "must be a list of two numbers");
        right.forced_size = std::pair(size[0].get<double>(), size[1].get<double>());
    }
    // A picture page is complete here; the letter fields below are mandatory and would make every
    // picture entry fail.
    if (kind == Template::leftTitleBody_rightImage) {
        right.angle = r.optionalNumber(page, "angle");
        right.image_text_key = r.optionalText(page, "image_text_key");
        return right;
    }
    right.collapsed_scale = r.number(page, "collapsed_scale");
    right.collapsed_scale_mobile = r.optionalNumber(page, "collapsed_scale_mobile");
    right.collapsed_angle = r.number(page, "collapsed_angle");
    right.expanded_scale = r.number(page, "expanded_scale");
    const Json& margins = r.object(page, "text_margins");
    // The values are assigned by position, so they must follow the order of the fields in
    // TextMargins.
    right.text_margins = {r.number(margins, "left"), r.number(margins, "right"),
                          r.number(margins, "top"), r.number(margins, "bottom")};
    right.text_key = r.optionalText(page, "text_key");
    return right;
}

}  // namespace

// The pointer leads into the pool's own map and is valid only as long as that pool lives.
const DiaryEntry* EntryPool::find(const std::string& id) const {
    auto found = entries.find(id);
    return found == entries.end() ? nullptr : &found->second;
}

// Stops at the first faulty entry by throwing, so a caller gets either the whole pool or none of
// it.
EntryPool parseEntryPool(const std::string& text, const std::string& file) {
    const Json json = platform::parseJson(text, file);
    if (!json.is_object() || !json.contains("entries") || !json["entries"].is_array())
        throw platform::DataError(file, 1, "the pool must be an object with a list \"entries\"");
    EntryPool pool;
    pool.loaded = true;
    std::size_t index = 0;
    for (const Json& item : json["entries"]) {
        // The index counts from 0, as in the JSON list, so the first entry is reported as "diary
        // entry 0".
        const EntryReader r(text, file, index++);
        if (!item.is_object()) r.fail("the entry", "must be an object");
        const std::string id = r.text(item, "id");
        const std::string kind = r.text(item, "template");
        DiaryEntry entry;
        // The entry starts out as a picture template, so only the letter has to be set; the second
        // branch catches unknown names.
        if (kind == "leftTitleBody_rightLetter")
            entry.kind = Template::leftTitleBody_rightLetter;
        else if (kind != "leftTitleBody_rightImage")
            r.fail("template", "\"" + kind + "\" is not a diary template");
        const Json& left = r.object(item, "leftPage");
        entry.props.leftPage = {r.text(left, "title_text_key"), r.text(left, "body_text_key")};
        entry.props.rightPage = readRightPage(r, r.object(item, "rightPage"), entry.kind);
        // Refused because emplace would keep the first entry while `ids` would list the id twice
        // and count it twice among the locked ones.
        if (pool.entries.count(id)) r.fail("id", "\"" + id + "\" is given twice");
        // The map sorts by id, so the file's order is kept in this list.
        pool.ids.push_back(id);
        pool.entries.emplace(id, std::move(entry));
    }
    return pool;
}

// Reads the file on the first call and afterwards returns the stored pool. The reference belongs
// to the state of the current game.
const EntryPool& entryPool() {
    PoolState& s = poolState();
    if (s.pool) return *s.pool;
    platform::Platform& p = game::platform();
    try {
        s.pool = std::make_shared<const EntryPool>(
            parseEntryPool(p.data.readText(kPoolFile), p.data.resolve(kPoolFile)));
    } catch (const platform::ScriptError& e) {
        p.log.error(e.what());
        // The empty pool is stored as well, so a bad file is read and logged once, not at each
        // call. Its `loaded` stays false, which tells the diary not to judge ids by it.
        s.pool = std::make_shared<const EntryPool>();
    }
    return *s.pool;
}

}  // namespace ui::journal::diary
