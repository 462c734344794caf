#include "game/foundation/state/table_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "game/core/number_text.h"
#include "platform/error.h"

namespace table_text {

namespace {

constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Letters, digits and "_", by a table: names are read a character at a time.
constexpr auto kNameChars = [] {
    std::array<bool, 256> chars{};
    for (int c = 0; c < 256; ++c)
        chars[c] = isLetter(static_cast<char>(c)) || isDigit(static_cast<char>(c));
    return chars;
}();
bool isNameChar(char c) {
    return kNameChars[static_cast<unsigned char>(c)];
}

// The characters that count when entries are counted ahead of the reading.
constexpr auto kAheadMarks = [] {
    std::array<bool, 256> marks{};
    for (char c : {'\'', '{', '}', ',', '#'}) marks[static_cast<unsigned char>(c)] = true;
    return marks;
}();
bool isAheadMark(char c) {
    return kAheadMarks[static_cast<unsigned char>(c)];
}

// --- Writer ---

// Writes straight into the text's own characters, made larger as they fill: each piece
// asks for its room once, so that its characters go in without a check each.
class Writer {
public:
    Writer(std::string& out, std::size_t room) : out_(out) {
        out_.resize(std::max<std::size_t>(room, 64));
        at_ = out_.data();
        end_ = at_ + out_.size();
    }
    // Cuts the text to what was written.
    void finish() { out_.resize(static_cast<std::size_t>(at_ - out_.data())); }

    void value(const platform::Value& v) {
        if (v.isText()) {
            text(v.asText());
        } else if (v.isNumber() && std::isfinite(v.asNumber())) {
            at_ = writeNumberText(room(kNumberTextRoom), v.asNumber());
        } else if (v.isTable()) {
            table(*v.asTable());
        } else if (v.isBool()) {
            put(v.asBool() ? std::string_view("true") : std::string_view("false"));
        } else {
            refuseValue(v);
        }
    }

    void table(const platform::Table& t) {
        const int level = open_;  // the tables around this one
        if (level >= kMaxDepth) refuseTable(true);
        for (int i = 0; i < level; ++i)
            if (open_tables_[i] == &t) refuseTable(false);
        open_tables_[open_++] = &t;
        putChar('{');
        bool first = true;
        for (const auto& [k, v] : t.entries()) {
            if (!first) putChar(',');
            first = false;
            named_ = level;  // a fault in the key is the table's own
            key(k);
            keys_[level] = &k;
            named_ = level + 1;
            value(v);
        }
        putChar('}');
        --open_;
    }

private:
    void key(const platform::Value& k) {
        if (k.isText() && isName(k.asText())) {
            const std::string_view name = k.asText();
            char* at = std::copy(name.begin(), name.end(), room(name.size() + 1));
            *at++ = '=';
            at_ = at;
        } else if (k.isNumber() && isWholeKey(k.asNumber())) {
            char* at = room(kNumberTextRoom + 3);
            *at++ = '[';
            at = std::to_chars(at, at + kNumberTextRoom, static_cast<long long>(k.asNumber())).ptr;
            *at++ = ']';
            *at++ = '=';
            at_ = at;
        } else {
            refuseKey(k);
        }
    }

    // Quoted, each quote with a backslash before it.
    void text(std::string_view s) {
        if (!isWritableText(s)) refuseText();
        char* at = room(2 * s.size() + 2);
        *at++ = '\'';
        for (char c : s) {
            if (c == '\'') *at++ = '\\';
            *at++ = c;
        }
        *at++ = '\'';
        at_ = at;
    }

    void putChar(char c) {
        room(1);
        *at_++ = c;
    }
    void put(std::string_view word) {
        at_ = std::copy(word.begin(), word.end(), room(word.size()));
    }

    // The writing place, with room for `n` more characters after it.
    char* room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n) [[unlikely]]
            grow(n);
        return at_;
    }
    [[gnu::noinline]] void grow(std::size_t n) {
        const std::size_t used = static_cast<std::size_t>(at_ - out_.data());
        out_.resize(std::max(out_.size() * 2, used + n));
        at_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }

    // The faults, out of the way of the writing.
    [[noreturn]] [[gnu::cold]] [[gnu::noinline]] void refuseValue(const platform::Value& v) const {
        if (v.isNumber()) fail("the number " + numberText(v.asNumber()) + " is not finite");
        fail(std::string("a ") + v.typeName() + " value cannot be written");
    }
    [[noreturn]] [[gnu::cold]] [[gnu::noinline]] void refuseText() const {
        fail("a text that ends in a backslash cannot be written");
    }
    [[noreturn]] [[gnu::cold]] [[gnu::noinline]] void refuseKey(const platform::Value& k) const {
        if (k.isNumber())
            fail("the number key " + numberText(k.asNumber()) +
                 " is not a whole number within 2^53");
        if (k.isText())
            fail("the key '" + std::string(k.asText()) +
                 "' is not a name (a letter or \"_\", then letters, digits or \"_\")");
        fail(std::string("a ") + k.typeName() + " key cannot be written");
    }
    [[noreturn]] [[gnu::cold]] [[gnu::noinline]] void refuseTable(bool too_deep) const {
        if (too_deep) fail("tables nested deeper than " + std::to_string(kMaxDepth) + " levels");
        fail("the table holds itself");
    }

    // Names the entry by its keys from the top ("1.id") when there is one.
    [[noreturn]] void fail(const std::string& what) const {
        std::string where;
        for (int i = 0; i < named_; ++i) {
            if (!where.empty()) where += '.';
            const platform::Value& k = *keys_[i];
            where += k.isNumber() ? numberText(k.asNumber()) : k.toString();
        }
        throw platform::ScriptError("table text" + (where.empty() ? "" : " at '" + where + "'") +
                                    ": " + what);
    }

    std::string& out_;
    char* at_;
    char* end_;
    int open_ = 0;   // tables being written, the outermost first in open_tables_
    int named_ = 0;  // keys_ that name the entry being written
    const platform::Table* open_tables_[kMaxDepth];
    const platform::Value* keys_[kMaxDepth];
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
    int line() const { return lineAt(pos_); }
    // Where the entries of the next top-level table note their keys and lines (none: nowhere).
    void noteEntriesIn(std::vector<EntryLine>* into) { entry_lines_ = into; }

    // Blanks (and, in files, comments), line breaks included.
    void skipBlanks() {
        while (pos_ < s_.size()) {
            const auto c = static_cast<unsigned char>(s_[pos_]);
            if (c > ' ') {  // every blank is at or below the space
                if (c != '#' || !file_) return;
                while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
                continue;
            }
            if (c != ' ' && c != '\n' && c != '\t' && c != '\r' && c != '\v' && c != '\f') return;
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
        const char c = s_[pos_];
        if (c == '{') return table(depth + 1);
        if (c == '\'') {
            std::string_view plain;
            if (plainText(plain)) return platform::Value(plain);
            return platform::Value(escapedText());
        }
        if (c == '-' || isDigit(c)) return platform::Value(number());
        return platform::Value(truth());
    }

    std::string name() { return std::string(nameView()); }
    // The name at the reading place, as it stands in the text.
    std::string_view nameView() {
        std::size_t start = pos_;
        if (atEnd() || !isLetter(s_[pos_])) fail("a name is missing");
        while (pos_ < s_.size() && isNameChar(s_[pos_])) ++pos_;
        return s_.substr(start, pos_ - start);
    }

    void expect(char c) {
        if (atEnd() || s_[pos_] != c) [[unlikely]]
            missing(c);
        ++pos_;
    }

private:
    // A table starts with room for as many entries as the last of its depth had (records of
    // one list mostly have the same entries), up to kLikeRoom. One that outgrows it counts
    // the entries still ahead and takes room for them all at once: a long list is neither
    // copied as it grows (which costs more than linearly, once the copies leave the caches)
    // nor left with room it never uses.
    static constexpr std::size_t kLikeRoom = 16;

    // "{" entries "}": an entry is `key = value` or a value alone, which takes the next
    // list position (counted among such entries); one "," may follow the last entry. Each
    // value is made in its entry's place in the table, which is settled once it closes.
    platform::TablePtr table(int depth) {
        if (depth > kMaxDepth)
            fail("tables nested deeper than " + std::to_string(kMaxDepth) + " levels");
        ++pos_;  // "{"
        skipBlanks();
        if (!atEnd() && s_[pos_] == '}') {
            ++pos_;
            return platform::Table::make();
        }
        // last_ grows here only: a table nested below may move it, so each is reached by its
        // depth, never held across an entry.
        const auto at = static_cast<std::size_t>(depth);
        if (last_.size() <= at) last_.resize(at + 1);
        platform::TablePtr made = platform::Table::make();
        platform::Table& t = *made;
        t.reserve(std::min(last_[at], kLikeRoom));
        bool counted = false;
        double position = 0;
        for (;;) {
            if (t.size() == t.room() && !counted) {
                t.reserve(t.size() + entriesAhead());
                counted = true;
            }
            entry(t, position, depth);
            skipBlanks();
            if (!atEnd() && s_[pos_] == ',') {
                ++pos_;
                skipBlanks();
                if (atEnd() || s_[pos_] != '}') continue;
            }
            expect('}');
            break;
        }
        last_[at] = t.size();
        t.settle();
        return made;
    }

    // The entries from the reading place to the end of the table open there (one more when a
    // "," closes them): its own commas, counted past quoted texts, nested tables and, in
    // files, comments. Nothing is read; a fault is left for the reading to find.
    std::size_t entriesAhead() const {
        std::size_t commas = 0;
        int nested = 0;
        for (std::size_t i = pos_; i < s_.size(); ++i) {
            if (!isAheadMark(s_[i])) continue;
            switch (s_[i]) {
                case '\'':
                    i = closingQuote(i + 1);
                    if (i == std::string_view::npos) return commas + 1;
                    break;
                case '{':
                    ++nested;
                    break;
                case '}':
                    if (nested-- == 0) return commas + 1;
                    break;
                case ',':
                    if (nested == 0) ++commas;
                    break;
                case '#':
                    if (file_) i = std::min(s_.find('\n', i), s_.size());
                    break;
                default:
                    break;
            }
        }
        return commas + 1;
    }

    void entry(platform::Table& t, double& position, int depth) {
        const std::size_t start = pos_;
        if (!atEnd() && s_[pos_] == '[') {
            const double key = numberKey();
            keyed(t, key, depth);
        } else if (!atEnd() && isLetter(s_[pos_])) {
            const std::string_view key = nameView();
            skipBlanks();
            // A word with no "=" after it can only be a truth value taking a position.
            if ((atEnd() || s_[pos_] != '=') && (key == "true" || key == "false")) {
                t.fill(++position, key == "true");
                noted(position, start, depth);
                return;
            }
            keyed(t, key, depth);
        } else {
            entryValue(t, ++position, depth);
            noted(position, start, depth);
        }
    }

    // `= value` after the key.
    template <class Key>
    void keyed(platform::Table& t, Key key, int depth) {
        skipBlanks();
        expect('=');
        skipBlanks();
        const std::size_t start = pos_;
        entryValue(t, key, depth);
        noted(key, start, depth);
    }

    // The value at the reading place, made straight in a new entry of the table (a name key
    // straight from the text).
    template <class Key>
    void entryValue(platform::Table& t, Key key, int depth) {
        if (atEnd()) fail("a value is missing");
        const char c = s_[pos_];
        if (c == '\'') {
            std::string_view plain;
            if (plainText(plain))
                t.fill(key, plain);
            else
                t.fill(key, escapedText());
        } else if (c == '{') {
            t.fill(key, table(depth + 1));
        } else if (c == '-' || isDigit(c)) {
            const double n = number();
            t.fill(key, n);
        } else {
            const bool truth_value = truth();
            t.fill(key, truth_value);
        }
    }

    // The entries of an assigned table note the line their value opens on (at `start`).
    template <class Key>
    void noted(Key key, std::size_t start, int depth) {
        if (depth == 1 && entry_lines_)
            entry_lines_->push_back(EntryLine{platform::Value(key), lineAt(start)});
    }

    bool truth() {
        if (isLetter(s_[pos_])) {
            std::string_view word = nameView();
            if (word == "true") return true;
            if (word == "false") return false;
            fail("unexpected word '" + platform::quoteCut(word) + "' where a value belongs");
        }
        fail("unexpected " + shown() + " where a value belongs");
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
    // A text without an escaped quote, the common case, is read as the view of it (false
    // for any other, with nothing read).
    bool plainText(std::string_view& inside) {
        const std::size_t run = pos_ + 1;  // after the opening quote
        const std::size_t quote = s_.find('\'', run);
        if (quote == std::string_view::npos || (quote > run && s_[quote - 1] == '\\')) return false;
        inside = s_.substr(run, quote - run);
        pos_ = quote + 1;
        return true;
    }
    // The place of the quote that closes a text whose characters begin at `run` (npos:
    // none), by the rule above.
    std::size_t closingQuote(std::size_t run) const {
        for (std::size_t from = run;;) {
            const std::size_t quote = s_.find('\'', from);
            if (quote == std::string_view::npos || quote == run || s_[quote - 1] != '\\')
                return quote;
            run = from = quote + 1;
        }
    }
    std::string escapedText() {
        ++pos_;  // opening quote
        std::size_t run = pos_;
        std::string out;
        for (;;) {
            std::size_t quote = s_.find('\'', pos_);
            if (quote == std::string_view::npos) fail("a quoted text is not closed");
            pos_ = quote + 1;
            if (quote > run && s_[quote - 1] == '\\') {
                out.append(s_.data() + run, quote - 1 - run);
                out += '\'';
                run = pos_;
                continue;
            }
            out.append(s_.data() + run, quote - run);
            return out;
        }
    }

    double number() {
        const std::size_t start = pos_;
        const bool negative = s_[pos_] == '-';
        if (negative) ++pos_;
        // The digits make a whole number on the way: short whole numbers, the most common,
        // need no other conversion.
        const std::size_t digits = pos_;
        std::uint64_t whole = 0;
        while (pos_ < s_.size() && isDigit(s_[pos_]))
            whole = whole * 10 + static_cast<unsigned>(s_[pos_++] - '0');
        if (pos_ == digits) fail("a number needs digits");
        const bool more =
            pos_ < s_.size() && (s_[pos_] == '.' || s_[pos_] == 'e' || s_[pos_] == 'E');
        if (!more && pos_ - digits <= 15 && (whole != 0 || !negative)) {
            const auto n = static_cast<double>(whole);
            return negative ? -n : n;
        }
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            if (!digitsAt()) fail("a number needs digits after its \".\"");
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            if (!digitsAt()) fail("a number's exponent needs digits");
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

    // The line of a place in the text, counted on from the place asked before (places are
    // asked in the text's order: the entries noted, then a fault).
    int lineAt(std::size_t at) const {
        if (at < counted_to_) {
            counted_to_ = 0;
            counted_line_ = 1;
        }
        counted_line_ +=
            static_cast<int>(std::count(s_.begin() + static_cast<std::ptrdiff_t>(counted_to_),
                                        s_.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
        counted_to_ = at;
        return counted_line_;
    }

    [[noreturn]] void fail(const std::string& what) const { throw Failure{what, lineAt(pos_)}; }
    [[noreturn]] [[gnu::noinline]] void missing(char c) const {
        fail(std::string("\"") + c + "\" expected, found " + shown());
    }

    std::string_view s_;
    bool file_;
    std::vector<EntryLine>* entry_lines_ = nullptr;
    std::vector<std::size_t> last_;  // by depth: the entries of the last table of that depth
    std::size_t pos_ = 0;
    mutable std::size_t counted_to_ = 0;  // where lineAt() last counted to
    mutable int counted_line_ = 1;        // and the line there
};

}  // namespace

bool isName(std::string_view text) {
    if (text.empty() || !isLetter(text.front())) return false;
    for (char c : text)
        if (!isNameChar(c)) return false;
    return true;
}

bool isWholeKey(double key) {
    // Within the size first (which no NaN is), so that the whole part fits a long long.
    return std::fabs(key) <= kMaxKey && static_cast<double>(static_cast<long long>(key)) == key;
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
    Writer writer(out, 0);
    writer.value(value);
    writer.finish();
    return out;
}

std::string write(const platform::Table& table) {
    std::string out;
    Writer writer(out, table.size() * kRoomPerEntry);
    writer.table(table);
    writer.finish();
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
