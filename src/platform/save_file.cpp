#include "platform/save_file.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/error.h"

namespace platform {

namespace {

int lineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// nlohmann's messages begin with their kind in brackets; keep what follows.
std::string errorReason(const nlohmann::json::exception& e) {
    std::string what = e.what();
    std::size_t end = what[0] == '[' ? what.find("] ") : std::string::npos;
    return end == std::string::npos ? what : what.substr(end + 2);
}

// A parse error's message carries its own position too; keep the reason after it.
std::string parseReason(const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    std::size_t start = what.find("parse error");
    std::size_t colon = start == std::string::npos ? start : what.find(": ", start);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// A character iterator that tells how far the parser has read, so that the line of each
// member is known while the document is walked.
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

// Records the line of every object member and list element of a well-formed document.
class LineRecorder : public nlohmann::json_sax<SaveJson> {
public:
    LineRecorder(std::string_view text, std::map<SavePath, int>& lines)
        : text_(text), seen_(text.data()), lines_(lines) {}
    const char** seen() { return &seen_; }
    int lineRead() const { return line(false); }

    bool null() override { return element(false); }
    bool boolean(bool) override { return element(false); }
    // A number is known only once the character after it is read.
    bool number_integer(number_integer_t) override { return element(true); }
    bool number_unsigned(number_unsigned_t) override { return element(true); }
    bool number_float(number_float_t, const string_t&) override { return element(true); }
    bool string(string_t&) override { return element(false); }
    bool binary(binary_t&) override { return element(false); }
    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t& name) override {
        path_.back() = name;
        lines_[path_] = line(false);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    int line(bool read_past) const {
        std::size_t offset = static_cast<std::size_t>(seen_ - text_.data());
        if (read_past && offset > 0) --offset;
        return lineAt(text_, offset);
    }
    bool element(bool read_past) {
        if (!in_list_.empty() && in_list_.back()) {
            path_.back() = std::to_string(next_index_.back()++);
            lines_[path_] = line(read_past);
        }
        return true;
    }
    bool open(bool list) {
        element(false);
        in_list_.push_back(list);
        next_index_.push_back(0);
        path_.emplace_back();
        return true;
    }
    bool close() {
        in_list_.pop_back();
        next_index_.pop_back();
        path_.pop_back();
        return true;
    }

    std::string_view text_;
    const char* seen_;
    std::map<SavePath, int>& lines_;
    SavePath path_;
    std::vector<bool> in_list_;
    std::vector<std::size_t> next_index_;
};

}  // namespace

SaveDocument::SaveDocument(std::filesystem::path file, std::string_view text,
                           std::string_view format, int version)
    : file_(std::move(file)) {
    LineRecorder recorder(text, lines_);
    const char* begin = text.data();
    const TrackingIterator first(begin, recorder.seen()),
        last(begin + text.size(), recorder.seen());
    try {
        root_ = SaveJson::parse(first, last);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(file_.string(), lineAt(text, e.byte > 0 ? e.byte - 1 : 0), parseReason(e));
    } catch (const nlohmann::json::exception& e) {
        // Other faults found while reading (a number beyond a double) carry no position:
        // the line is where the reading stopped.
        throw DataError(file_.string(), recorder.lineRead(), errorReason(e));
    }
    SaveJson::sax_parse(first, last, &recorder);

    const std::string kind(format);
    if (!root_.is_object()) fail({}, "not a " + kind + " file: its top is not an object");
    auto signature = root_.find("format");
    if (signature == root_.end()) fail({}, "not a " + kind + " file: it has no \"format\"");
    if (*signature != kind)
        fail({"format"}, "not a " + kind + " file: its format is " + signature->dump());
    auto found = root_.find("version");
    if (found == root_.end() || !found->is_number_integer())
        fail(found == root_.end() ? SavePath{} : SavePath{"version"},
             "the " + kind + " file has no whole-number \"version\"");
    if (*found != version)
        fail({"version"}, "unsupported " + kind + " version " + found->dump() +
                              " (this build reads version " + std::to_string(version) + ")");
}

SaveDocument SaveDocument::read(const std::filesystem::path& file, std::string_view format,
                                int version) {
    return SaveDocument(file, readFile(file), format, version);
}

const SaveJson& SaveDocument::section(const std::string& name) const {
    return member(name, SaveJson::value_t::object, "an object");
}

const SaveJson& SaveDocument::list(const std::string& name) const {
    return member(name, SaveJson::value_t::array, "a list");
}

const SaveJson& SaveDocument::member(const std::string& name, SaveJson::value_t type,
                                     const char* type_name) const {
    auto found = root_.find(name);
    if (found == root_.end()) fail({}, "no section \"" + name + "\"");
    if (found->type() != type) fail({name}, "section \"" + name + "\" is not " + type_name);
    return *found;
}

int SaveDocument::lineOf(const SavePath& path) const {
    auto found = lines_.find(path);
    return found == lines_.end() ? 0 : found->second;
}

void SaveDocument::fail(const SavePath& path, const std::string& what) const {
    throw DataError(file_.string(), path.empty() ? 1 : lineOf(path), what);
}

std::string saveText(std::string_view format, int version, const SaveJson& sections) {
    SaveJson doc = SaveJson::object();
    doc["format"] = format;
    doc["version"] = version;
    for (const auto& [name, section] : sections.items()) doc[name] = section;
    return doc.dump(2, ' ', false, SaveJson::error_handler_t::replace) + "\n";
}

SaveJson toSaveJson(const Value& value) {
    if (value.isText()) return value.asText();
    double n = value.asNumber();
    // Whole numbers within the exact range of a double read back as the same number.
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 9007199254740992.0 &&
        !(n == 0 && std::signbit(n)))
        return static_cast<std::int64_t>(n);
    return n;
}

Value fromSaveJson(const SaveJson& json) {
    if (json.is_string()) return Value(json.get<std::string>());
    // A literal too large for a double reads as infinity, which no save could write back.
    if (json.is_number() && std::isfinite(json.get<double>())) return Value(json.get<double>());
    return Value();
}

}  // namespace platform
