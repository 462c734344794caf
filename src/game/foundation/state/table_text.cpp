#include "game/foundation/state/table_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/core/number_text.h"
#include "platform/error.h"

namespace table_text {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// --- Writer ---

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void value(const platform::Value& v) {
        switch (v.type()) {
            case platform::Value::Type::Table:
                table(*v.asTable());
                return;
            case platform::Value::Type::Text:
                text(v.asText());
                return;
            case platform::Value::Type::Number:
                if (!std::isfinite(v.asNumber()))
                    fail("the number " + numberText(v.asNumber()) + " is not finite");
                appendNumberText(out_, v.asNumber());
                return;
            case platform::Value::Type::Boolean:
                out_ += v.asBool() ? "true" : "false";
                return;
            default:
                fail(std::string("a ") + v.typeName() + " value cannot be written");
        }
    }

    void table(const platform::Table& t) {
        if (ancestors_.size() >= static_cast<std::size_t>(kMaxDepth))
            fail("tables nested deeper than " + std::to_string(kMaxDepth) + " levels");
        for (const platform::Table* a : ancestors_)
            if (a == &t) fail("the table holds itself");
        ancestors_.push_back(&t);
        out_ += '{';
        bool first = true;
        for (const auto& [k, v] : t.entries()) {
            if (!first) out_ += ',';
            first = false;
            key(k);
            path_.push_back(&k);
            value(v);
            path_.pop_back();
        }
        out_ += '}';
        ancestors_.pop_back();
    }

private:
    void key(const platform::Value& k) {
        if (k.isNumber()) {
            if (!isWholeKey(k.asNumber()))
                fail("the number key " + numberText(k.asNumber()) +
                     " is not a whole number within 2^53");
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(k.asNumber()));
            out_ += '[';
            out_.append(buf, res.ptr);
            out_ += "]=";
        } else if (k.isText()) {
            if (!isName(k.asText()))
                fail("the key '" + k.asText() +
                     "' is not a name (a letter or \"_\", then letters, digits or \"_\")");
            out_ += k.asText();
            out_ += '=';
        } else {
            fail(std::string("a ") + k.typeName() + " key cannot be written");
        }
    }

    void text(const std::string& s) {
        if (!isWritableText(s)) fail("a text that ends in a backslash cannot be written");
        out_ += '\'';
        std::size_t run = 0;
        for (std::size_t q = s.find('\''); q != std::string::npos; q = s.find('\'', q + 1)) {
            out_.append(s, run, q - run);
            out_ += "\\'";
            run = q + 1;
        }
        out_.append(s, run, std::string::npos);
        out_ += '\'';
    }

    // Names the entry by its keys from the top ("1.id") when there is one.
    [[noreturn]] void fail(const std::string& what) const {
        std::string where;
        for (const platform::Value* k : path_) {
            if (!where.empty()) where += '.';
            where += k->isNumber() ? numberText(k->asNumber()) : k->toString();
        }
        throw platform::ScriptError("table text" + (where.empty() ? "" : " at '" + where + "'") +
                                    ": " + what);
    }

    std::string& out_;
    std::vector<const platform::Table*> ancestors_;
    std::vector<const platform::Value*> path_;
};

// --- Reader ---

struct Failure {
    std::string what;
    int line;
};

class Reader {
public:
    Reader(std::string_view text, bool file) : s_(text), file_(file) {}

    bool atEnd() const { return pos_ >= s_.size(); }
    int line() const { return line_; }
    // Where the entries of the next top-level table note their keys and lines (none: nowhere).
    void noteEntriesIn(std::vector<EntryLine>* into) { entry_lines_ = into; }

    // Blanks (and, in files, comments), line breaks included.
    void skipBlanks() {
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == '\n') {
                ++line_;
            } else if (c == '#' && file_) {
                while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
                continue;
            } else if (c != ' ' && c != '\t' && c != '\r' && c != '\v' && c != '\f') {
                return;
            }
            ++pos_;
        }
    }
    // Blanks within one line (files: between a name, its "=" and the value).
    void skipLineBlanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r'))
            ++pos_;
    }
    // After a file's value: only blanks and a comment up to the line's end.
    void endOfStatement() {
        skipLineBlanks();
        if (pos_ < s_.size() && s_[pos_] == '#')
            while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
        if (pos_ < s_.size() && s_[pos_] != '\n')
            fail("unexpected " + shown() + " after the value");
    }

    platform::Value value(int depth) {
        if (atEnd()) fail("a value is missing");
        char c = s_[pos_];
        if (c == '{') return table(depth + 1);
        if (c == '\'') return text();
        if (c == '-' || isDigit(c)) return platform::Value(number());
        if (isLetter(c)) {
            std::string_view word = nameView();
            if (word == "true") return platform::Value(true);
            if (word == "false") return platform::Value(false);
            fail("unexpected word '" + platform::quoteCut(word) + "' where a value belongs");
        }
        fail("unexpected " + shown() + " where a value belongs");
    }

    std::string name() { return std::string(nameView()); }
    // The name at the reading place, as it stands in the text.
    std::string_view nameView() {
        std::size_t start = pos_;
        if (atEnd() || !isLetter(s_[pos_])) fail("a name is missing");
        while (pos_ < s_.size() && (isLetter(s_[pos_]) || isDigit(s_[pos_]))) ++pos_;
        return s_.substr(start, pos_ - start);
    }

    void expect(char c) {
        if (atEnd() || s_[pos_] != c) [[unlikely]]
            missing(c);
        ++pos_;
    }

private:
    // "{" entries "}": an entry is `key = value` or a value alone, which takes the next
    // list position (counted among such entries); one "," may follow the last entry.
    platform::TablePtr table(int depth) {
        if (depth > kMaxDepth)
            fail("tables nested deeper than " + std::to_string(kMaxDepth) + " levels");
        ++pos_;  // "{"
        auto t = platform::Table::make();
        double position = 0;
        skipBlanks();
        if (!atEnd() && s_[pos_] == '}') {
            ++pos_;
            return t;
        }
        for (;;) {
            entry(*t, position, depth);
            skipBlanks();
            if (!atEnd() && s_[pos_] == ',') {
                ++pos_;
                skipBlanks();
                if (atEnd() || s_[pos_] != '}') continue;
            }
            expect('}');
            return t;
        }
    }

    void entry(platform::Table& t, double& position, int depth) {
        int line = line_;
        double number_key = 0;
        std::string_view name_key;  // none: the number key
        if (!atEnd() && s_[pos_] == '[') {
            number_key = numberKey();
        } else if (!atEnd() && isLetter(s_[pos_])) {
            name_key = nameView();
            skipBlanks();
            // A word with no "=" after it can only be a truth value taking a position.
            if ((atEnd() || s_[pos_] != '=') && (name_key == "true" || name_key == "false")) {
                add(t, ++position, platform::Value(name_key == "true"), line, depth);
                return;
            }
        } else {
            platform::Value v = value(depth);
            add(t, ++position, std::move(v), line, depth);
            return;
        }
        skipBlanks();
        expect('=');
        skipBlanks();
        line = line_;
        platform::Value v = value(depth);
        if (name_key.empty())
            add(t, number_key, std::move(v), line, depth);
        else
            add(t, name_key, std::move(v), line, depth);
    }

    // Sets the entry (a name key straight from the text); the entries of an assigned table
    // also note the line their value opens on.
    template <class Key>
    void add(platform::Table& t, Key key, platform::Value&& v, int line, int depth) {
        if (depth == 1 && entry_lines_)
            entry_lines_->push_back(EntryLine{platform::Value(key), line});
        t.set(key, std::move(v));
    }

    double numberKey() {
        ++pos_;  // "["
        std::size_t start = pos_;
        if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
        std::size_t digits = pos_;
        while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
        if (pos_ == digits) fail("a number key needs digits");
        double k = 0;
        if (pos_ - digits <= 15) {  // exact in a long long and in a double
            long long whole = 0;
            for (std::size_t i = digits; i < pos_; ++i) whole = whole * 10 + (s_[i] - '0');
            k = static_cast<double>(digits > start ? -whole : whole);
        } else if (auto res = std::from_chars(s_.data() + start, s_.data() + pos_, k);
                   res.ec != std::errc() || !isWholeKey(k)) {
            fail("the number key is beyond 2^53");
        }
        expect(']');
        return k;
    }

    // A quote with a backslash before it is an escaped quote (the backslash dropped); the
    // first quote without one closes the text.
    // A text without an escaped quote, the common case, is made straight from the view.
    platform::Value text() {
        ++pos_;  // opening quote
        std::size_t run = pos_;
        std::size_t quote = s_.find('\'', pos_);
        if (quote != std::string_view::npos && (quote == run || s_[quote - 1] != '\\')) {
            std::string_view inside = s_.substr(run, quote - run);
            line_ += static_cast<int>(std::count(inside.begin(), inside.end(), '\n'));
            pos_ = quote + 1;
            return platform::Value(inside);
        }
        std::string out;
        for (;;) {
            std::size_t quote = s_.find('\'', pos_);
            if (quote == std::string_view::npos) fail("a quoted text is not closed");
            line_ +=
                static_cast<int>(std::count(s_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                            s_.begin() + static_cast<std::ptrdiff_t>(quote), '\n'));
            pos_ = quote + 1;
            if (quote > run && s_[quote - 1] == '\\') {
                out.append(s_.data() + run, quote - 1 - run);
                out += '\'';
                run = pos_;
                continue;
            }
            out.append(s_.data() + run, quote - run);
            return platform::Value(std::move(out));
        }
    }

    double number() {
        std::size_t start = pos_;
        if (s_[pos_] == '-') ++pos_;
        if (!digitsAt()) fail("a number needs digits");
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            if (!digitsAt()) fail("a number needs digits after its \".\"");
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            if (!digitsAt()) fail("a number's exponent needs digits");
        }
        // Short whole numbers, the most common, without the general conversion.
        if (pos_ - start <= 15) {
            const bool negative = s_[start] == '-';
            long long whole = 0;
            std::size_t i = start + (negative ? 1 : 0);
            for (; i < pos_ && isDigit(s_[i]); ++i) whole = whole * 10 + (s_[i] - '0');
            if (i == pos_ && (whole != 0 || !negative))
                return static_cast<double>(negative ? -whole : whole);
        }
        double n = 0;
        auto res = std::from_chars(s_.data() + start, s_.data() + pos_, n);
        if (res.ec != std::errc() || res.ptr != s_.data() + pos_ || !std::isfinite(n))
            fail("the number " + platform::quoteCut(s_.substr(start, pos_ - start)) +
                 " is beyond the range of a number");
        return n;
    }

    bool digitsAt() {
        std::size_t start = pos_;
        while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
        return pos_ > start;
    }

    std::string shown() const {
        if (atEnd()) return "the end";
        char c = s_[pos_];
        if (c == '\n') return "a line break";
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return "a character " + std::to_string(static_cast<unsigned char>(c));
        return std::string("\"") + c + "\"";
    }

    [[noreturn]] void fail(const std::string& what) const { throw Failure{what, line_}; }
    [[noreturn]] [[gnu::noinline]] void missing(char c) const {
        fail(std::string("\"") + c + "\" expected, found " + shown());
    }

    std::string_view s_;
    bool file_;
    std::vector<EntryLine>* entry_lines_ = nullptr;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

bool isName(std::string_view text) {
    if (text.empty() || !isLetter(text.front())) return false;
    for (char c : text)
        if (!isLetter(c) && !isDigit(c)) return false;
    return true;
}

bool isWholeKey(double key) {
    return std::isfinite(key) && key == std::floor(key) && std::fabs(key) <= kMaxKey;
}

bool isWritableText(std::string_view text) {
    return text.empty() || text.back() != '\\';
}

namespace {
// Room for the text of a table of `entries` at once: a record's entry takes some 16
// characters, a list's entry a record.
constexpr std::size_t kRoomPerEntry = 32;
}  // namespace

std::string write(const platform::Value& value) {
    if (value.isTable()) return write(*value.asTable());
    std::string out;
    Writer(out).value(value);
    return out;
}

std::string write(const platform::Table& table) {
    std::string out;
    out.reserve(std::max<std::size_t>(64, table.size() * kRoomPerEntry));
    Writer(out).table(table);
    return out;
}

std::optional<platform::Value> read(std::string_view text, ReadError* error) {
    Reader r(text, false);
    try {
        r.skipBlanks();
        platform::Value v = r.value(0);
        r.skipBlanks();
        if (!r.atEnd()) throw Failure{"unexpected text after the value", r.line()};
        return v;
    } catch (const Failure& f) {
        if (error) *error = ReadError{f.what, f.line};
        return std::nullopt;
    }
}

std::vector<Assignment> readAssignments(std::string_view text, const std::string& file) {
    Reader r(text, true);
    std::vector<Assignment> out;
    try {
        for (;;) {
            r.skipBlanks();
            if (r.atEnd()) return out;
            Assignment a;
            a.line = r.line();
            a.name = r.name();
            r.skipLineBlanks();
            r.expect('=');
            r.skipLineBlanks();
            r.noteEntriesIn(&a.entries);
            a.value = r.value(0);
            r.endOfStatement();
            out.push_back(std::move(a));
        }
    } catch (const Failure& f) {
        throw platform::DataError(file, f.line, f.what);
    }
}

}  // namespace table_text

std::string recursiveSerializeTable(const platform::Table& raw_table) {
    return table_text::write(raw_table);
}
