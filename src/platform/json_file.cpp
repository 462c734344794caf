#include "platform/json_file.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/data_folder.h"
#include "platform/error.h"

namespace platform {

namespace {

int lineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The library's message without its "[json.exception...] parse error at line L, column C: "
// lead, since DataError reports the line itself, and with the text it quotes cut short.
std::string parseDetail(std::string message) {
    if (message.starts_with("[")) {
        std::size_t end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    if (message.starts_with("parse error")) {
        std::size_t colon = message.find(": ");
        if (colon != std::string::npos) message.erase(0, colon + 2);
    }
    for (const char* marker : {"last read: '", "parsing '"}) {
        std::size_t at = message.find(marker);
        if (at == std::string::npos || !message.ends_with('\'')) continue;
        std::size_t from = at + std::string_view(marker).size();
        if (from > message.size() - 1) continue;
        std::string quoted = message.substr(from, message.size() - 1 - from);
        return message.substr(0, from) + quoteCut(quoted) + "'";
    }
    return quoteCut(message, 2 * kQuoteLimit);
}

// A character iterator that tells how far the parser has read, so that a position is known
// for the events of a walk, which the library gives none.
class TrackingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator() = default;
    TrackingIterator(const char* at, const char** seen) : at_(at), seen_(seen) {}
    reference operator*() const {
        *seen_ = at_;
        return *at_;
    }
    TrackingIterator& operator++() {
        ++at_;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++at_;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_ = nullptr;
    const char** seen_ = nullptr;
};

// The part every walk over a text shares: where it has read to.
class Walk : public nlohmann::json_sax<Json> {
public:
    explicit Walk(std::string_view text) : text_(text), seen_(text.data()) {}

    // Runs the walk over the whole text; false when it stopped early.
    bool run() {
        const TrackingIterator first(text_.data(), &seen_),
            last(text_.data() + text_.size(), &seen_);
        return Json::sax_parse(first, last, this);
    }

protected:
    // The line of the character read last; a number is known only once the one after it
    // is read, so `read_past` steps back over that one.
    int line(bool read_past = false) const {
        std::size_t offset = static_cast<std::size_t>(seen_ - text_.data());
        if (read_past && offset > 0) --offset;
        return lineAt(text_, offset);
    }
    std::string_view text_;
    const char* seen_;
};

// Builds the document. Keys go straight to the end of their object: a look-up through the
// object (what the library's own builder does for every key) would make an object of many
// keys cost the square of their number, so larger objects keep an index of their keys.
class Builder : public Walk {
public:
    Builder(std::string_view text, Json& root) : Walk(text), root_(root) {}

    struct Fault {
        int line;
        std::string what;
    };
    const std::optional<Fault>& fault() const { return fault_; }

    bool null() override { return value(nullptr); }
    bool boolean(bool v) override { return value(v); }
    bool number_integer(number_integer_t v) override { return value(v); }
    bool number_unsigned(number_unsigned_t v) override { return value(v); }
    bool number_float(number_float_t v, const string_t&) override { return value(v); }
    bool string(string_t& v) override { return value(std::move(v)); }
    bool binary(binary_t&) override { return value(nullptr); }  // never in a JSON text
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(string_t& name) override;
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) override {
        fault_ = Fault{lineAt(text_, position > 0 ? position - 1 : 0), parseDetail(e.what())};
        return false;
    }

private:
    static constexpr std::size_t kIndexFrom = 16;  // keys an object has before its index
    using Members = Json::object_t::Container;
    struct Open {
        Json* json;
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> keys;
    };

    bool value(Json json) {
        add(std::move(json));
        return true;
    }
    Json* add(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& top = *open_.back().json;
        if (top.is_array()) {
            auto& items = top.get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *member_ = std::move(value);
        return member_;
    }
    bool open(Json container) {
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            fault_ = Fault{line(), "lists and objects nested deeper than " +
                                       std::to_string(kMaxJsonDepth) + " levels"};
            return false;
        }
        open_.push_back({add(std::move(container)), nullptr});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Open> open_;
    Json* member_ = nullptr;  // where the value of the key just read goes
    std::optional<Fault> fault_;
};

bool Builder::key(string_t& name) {
    Open& top = open_.back();
    // As the plain list it is: the object's own look-ups go through all of it.
    Members& members = top.json->get_ref<Json::object_t&>();
    if (members.size() < kIndexFrom) {
        for (auto& member : members) {
            if (member.first != name) continue;
            member_ = &member.second;
            return true;
        }
    } else {
        if (!top.keys) {
            top.keys = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            for (std::size_t i = 0; i < members.size(); ++i) top.keys->emplace(members[i].first, i);
        }
        auto [known, fresh] = top.keys->try_emplace(name, members.size());
        if (!fresh) {
            member_ = &members[known->second].second;
            return true;
        }
    }
    members.emplace_back(std::move(name), nullptr);
    member_ = &members.back().second;
    return true;
}

// Finds the line of one member, following only the containers on its path: each event
// costs the same whatever the depth, so the search is as cheap as the parse.
class PathFinder : public Walk {
public:
    PathFinder(std::string_view text, const std::vector<std::string>& path)
        : Walk(text), path_(path) {}
    int found() const { return found_; }

    bool null() override { return scalar(false); }
    bool boolean(bool) override { return scalar(false); }
    bool number_integer(number_integer_t) override { return scalar(true); }
    bool number_unsigned(number_unsigned_t) override { return scalar(true); }
    bool number_float(number_float_t, const string_t&) override { return scalar(true); }
    bool string(string_t&) override { return scalar(false); }
    bool binary(binary_t&) override { return scalar(false); }
    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t& name) override {
        if (depth_ == on_path_.size() && !on_path_.back().list)
            return match(name == path_[on_path_.size() - 1], false);
        next_on_path_ = false;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    struct Container {
        bool list;
        std::size_t next = 0;  // a list's position of its next element
    };

    // A list element in a container on the path: is it the member looked for, or on the way?
    bool element(bool read_past) {
        if (on_path_.empty() || depth_ != on_path_.size() || !on_path_.back().list) return true;
        const std::size_t position = on_path_.back().next++;
        return match(path_[on_path_.size() - 1] == std::to_string(position), read_past);
    }
    // The line is counted only for the member found: counting at every event would cost
    // the square of the text.
    bool match(bool same, bool read_past) {
        next_on_path_ = same && on_path_.size() < path_.size();
        if (!same || on_path_.size() < path_.size()) return true;
        found_ = line(read_past);
        return false;  // found: no need to read on
    }
    bool scalar(bool read_past) {
        if (!element(read_past)) return false;
        next_on_path_ = false;
        return true;
    }
    bool open(bool list) {
        if (!element(false)) return false;
        if (depth_++ == 0 || next_on_path_) on_path_.push_back({list});
        next_on_path_ = false;
        return true;
    }
    bool close() {
        if (depth_-- == on_path_.size()) on_path_.pop_back();
        return true;
    }

    const std::vector<std::string>& path_;
    std::vector<Container> on_path_;  // the open containers on the path, from the top
    std::size_t depth_ = 0;           // every open container
    bool next_on_path_ = false;       // the value about to be read is on the path
    int found_ = 0;
};

}  // namespace

Json parseJson(std::string_view text, const std::string& file) {
    Json root;
    Builder builder(text, root);
    if (!builder.run()) {
        const auto& fault = builder.fault();
        throw DataError(file, fault ? fault->line : 0,
                        "invalid JSON: " + (fault ? fault->what : std::string("unreadable")));
    }
    return root;
}

Json readJsonFile(const DataFolder& data, const std::string& relative) {
    return parseJson(data.readText(relative), data.resolve(relative).string());
}

int jsonLineOf(std::string_view text, const std::vector<std::string>& path) {
    if (path.empty()) return 0;
    PathFinder finder(text, path);
    finder.run();
    return finder.found();
}

Value jsonToValue(const Json& json) {
    switch (json.type()) {
        case Json::value_t::boolean:
            return Value(json.get<bool>());
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return Value(json.get<double>());
        case Json::value_t::string:
            return Value(json.get<std::string>());
        case Json::value_t::array: {
            TablePtr list = Table::make();
            for (std::size_t i = 0; i < json.size(); ++i)
                list->set(Value(static_cast<double>(i + 1)), jsonToValue(json[i]));
            return Value(list);
        }
        case Json::value_t::object: {
            TablePtr table = Table::make();
            for (const auto& [key, item] : json.items()) table->set(Value(key), jsonToValue(item));
            return Value(table);
        }
        default:
            return Value();
    }
}

std::string jsonPointerPart(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

const Json* numberBeyond(const Json& value, double limit, std::string& pointer) {
    if (value.is_number()) {
        const double n = value.get<double>();
        return std::isfinite(n) && std::fabs(n) <= limit ? nullptr : &value;
    }
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (const Json* bad = numberBeyond(value[i], limit, pointer)) {
                pointer.insert(0, std::to_string(i)).insert(0, 1, '/');
                return bad;
            }
        }
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            if (const Json* bad = numberBeyond(item, limit, pointer)) {
                pointer.insert(0, quoteCut(jsonPointerPart(key))).insert(0, 1, '/');
                return bad;
            }
        }
    }
    return nullptr;
}

}  // namespace platform
