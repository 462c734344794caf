/*
 * Turns script text into a flat list of typed commands. parseScript cuts the text into lines and
 * words; parseWords finds the rows of the verb table that begin a line and tries to fit the
 * arguments to each in turn. Inside a line, errors travel as LineError without a place, and
 * parseScript adds file and line to make a platform::DataError. loadScript reads from disk and
 * puts the commands of a played file where its `play` line stood, so its result holds no Play
 * command, while parseScript leaves them in.
 */
#include "app/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/error.h"

namespace app {

namespace {

// --- The verb table ---

enum class ArgKind {
    Seconds,  // a number, 0 or more
    Number,   // any finite number
    Count,    // a whole number, 0 or more
    Key,      // a key code or a key name
    Color,    // six hex digits
    Name,     // any word
    Text,     // any word, "" included
    Value,    // a number, or else a text
    Flag,     // 0 or 1
};

// The kind decides how readArg checks the word and which type of value it yields; the label also
// opens its error messages.
struct ArgRule {
    ArgKind kind;
    const char* label;  // as shown in usage lines
    bool optional = false;
};

struct VerbRule {
    const char* words;  // one or two words: "wait", "expect var"
    Verb kind;
    std::vector<ArgRule> args;  // required ones first
    // A verb whose arguments depend on each other checks (and normalises) them here;
    // it raises LineError.
    void (*check)(ScriptCommand&) = nullptr;
};

void checkHintTarget(ScriptCommand& command);
void checkObjectState(ScriptCommand& command);

// Rows with the same words are tried in order; the first whose arguments fit wins.
const std::vector<VerbRule>& verbTable() {
    // Built at the first call and kept, so the row pointers that matchingRows hands out stay
    // valid. The order of rows with the same words matters: "click FFAA00" fits the colour row,
    // "click Door" fails there and falls to NAME. An object named "facade" is six hex digits too,
    // so that word is read as a colour.
    static const std::vector<VerbRule> table = {
        {"wait", Verb::Wait, {{ArgKind::Seconds, "SECONDS"}}},
        {"settle", Verb::Settle, {{ArgKind::Seconds, "SECONDS", true}}},
        {"click", Verb::ClickColor, {{ArgKind::Color, "RRGGBB"}}},
        {"click", Verb::ClickObject, {{ArgKind::Name, "NAME"}}},
        {"click-at", Verb::ClickAt, {{ArgKind::Number, "X"}, {ArgKind::Number, "Y"}}},
        {"move", Verb::Move, {{ArgKind::Number, "X"}, {ArgKind::Number, "Y"}}},
        {"press", Verb::Press, {{ArgKind::Number, "X"}, {ArgKind::Number, "Y"}}},
        {"release", Verb::Release, {{ArgKind::Number, "X"}, {ArgKind::Number, "Y"}}},
        {"release", Verb::Release, {}},
        {"drag",
         Verb::Drag,
         {{ArgKind::Name, "NAME"}, {ArgKind::Number, "X"}, {ArgKind::Number, "Y"}}},
        {"select", Verb::Select, {{ArgKind::Name, "ITEM", true}}},
        {"key", Verb::Key, {{ArgKind::Key, "KEY"}}},
        {"type", Verb::Type, {{ArgKind::Text, "TEXT"}}},
        {"goto", Verb::Goto, {{ArgKind::Name, "SCENE"}}},
        {"set", Verb::Set, {{ArgKind::Name, "VAR"}, {ArgKind::Value, "VALUE"}}},
        {"expect scene", Verb::ExpectScene, {{ArgKind::Name, "NAME"}}},
        {"expect var", Verb::ExpectVar, {{ArgKind::Name, "NAME"}, {ArgKind::Value, "VALUE"}}},
        {"expect item",
         Verb::ExpectItem,
         {{ArgKind::Name, "ITEM"}, {ArgKind::Count, "COUNT", true}}},
        {"expect no-item", Verb::ExpectNoItem, {{ArgKind::Name, "ITEM"}}},
        {"expect says", Verb::ExpectSays, {{ArgKind::Name, "KEY"}}},
        {"next", Verb::Next, {}},
        {"talk", Verb::Talk, {}},
        {"skip", Verb::Skip, {}},
        {"expect dialogue", Verb::ExpectDialogue, {{ArgKind::Name, "ID"}}},
        {"expect zoom", Verb::ExpectZoom, {{ArgKind::Name, "NAME"}}},
        {"expect cursor", Verb::ExpectCursor, {{ArgKind::Name, "KEY"}}},
        {"expect box", Verb::ExpectBox, {{ArgKind::Text, "TYPE"}}},
        {"expect paused", Verb::ExpectPaused, {{ArgKind::Flag, "0|1"}}},
        {"expect object",
         Verb::ExpectObject,
         {{ArgKind::Name, "NAME"}, {ArgKind::Name, "shown|hidden|disabled|none"}},
         checkObjectState},
        {"expect text", Verb::ExpectText, {{ArgKind::Name, "NAME"}, {ArgKind::Text, "TEXT"}}},
        {"expect tooltip", Verb::ExpectTooltip, {{ArgKind::Name, "KEY"}}},
        {"expect at",
         Verb::ExpectAt,
         {{ArgKind::Name, "NAME"}, {ArgKind::Number, "X"}, {ArgKind::Number, "Y"}}},
        {"expect hint",
         Verb::ExpectHint,
         {{ArgKind::Name, "none|color|zoom|item|arrow|object|point"},
          {ArgKind::Name, "TARGET", true},
          {ArgKind::Name, "TARGET", true},
          {ArgKind::Name, "TARGET", true}},
         checkHintTarget},
        {"play", Verb::Play, {{ArgKind::Name, "FILE"}}},
    };
    return table;
}

struct KeyName {
    const char* name;
    int code;  // Windows virtual-key code
};
// readKey compares these with the upper-cased word, so a name added here must be in upper case.
constexpr KeyName kKeyNames[] = {{"ESC", 27}, {"ENTER", 13}, {"F7", 118},
                                 {"F9", 120}, {"F10", 121},  {"F11", 122}};

// An error in one line; the parser adds the file and line.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Too few or too many arguments: reported with the verb's usage.
struct CountError : LineError {
    using LineError::LineError;
};

// --- Words ---

struct Word {
    std::string text;
    // Keeps what the quotes meant after they are removed: a quoted word never matches a verb, and
    // for a Value argument "5" in quotes stays a text where a bare 5 is a number.
    bool quoted = false;
};

// Quoted text has no escapes, so it cannot hold a quote character, but blanks and '#' in it are
// kept. Outside quotes '#' starts a comment even inside a word: abc#d gives abc. Counting '\r' as
// a blank lets files with Windows line ends parse.
std::vector<Word> splitWords(std::string_view line) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) throw LineError("unterminated quoted text");
            words.push_back({std::string(line.substr(i + 1, end - i - 1)), true});
            i = end + 1;
            // The search starts at i, so a result other than i means the next character is neither
            // a blank nor '#'. "a"b is refused, "a"#note is fine.
            if (i < line.size() && line.find_first_of(" \t\r#", i) != i)
                throw LineError("quoted text must be followed by a blank");
        } else {
            // The quote is among the stops so that a"b" is found and refused, and not silently
            // read as two words or as one with quotes in it.
            std::size_t end = line.find_first_of(" \t\r#\"", i);
            if (end == std::string_view::npos) end = line.size();
            if (end < line.size() && line[end] == '"')
                throw LineError("quoted text must follow a blank");
            words.push_back({std::string(line.substr(i, end - i)), false});
            i = end;
        }
    }
    return words;
}

std::vector<std::string> splitVerbWords(const char* words) {
    std::vector<std::string> out;
    std::istringstream in(words);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// For the "expect item" row this gives: expect item ITEM [COUNT].
std::string usage(const VerbRule& rule) {
    std::string out = rule.words;
    for (const ArgRule& a : rule.args) {
        if (a.optional)
            out.append(" [").append(a.label).append("]");
        else
            out.append(" ").append(a.label);
    }
    return out;
}

// --- Arguments ---

bool readNumber(const std::string& text, double& out) {
    // The whole text must be the number: "5s", " 5" and "+5" are refused. from_chars also reads
    // "inf" and "nan", which isfinite rejects. After a refusal `out` may already be changed ("12x"
    // leaves 12), so use it only when the result is true.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty() && std::isfinite(out);
}

bool isColor(const std::string& text) {
    // isxdigit needs a value in unsigned char range; a plain negative char would be undefined
    // behaviour.
    return text.size() == 6 && std::all_of(text.begin(), text.end(),
                                           [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Names match in any case, so "esc" gives 27. Otherwise the word must be a number with a whole
// value, so "13" and "13.0" both give 13.
int readKey(const std::string& text) {
    for (const KeyName& k : kKeyNames)
        if (upper(text) == k.name) return k.code;
    double n = 0;
    // The range is tested before the cast, since casting a double too large for int is undefined.
    if (readNumber(text, n) && n == std::floor(n) && n >= 1 && n <= 254) return static_cast<int>(n);
    throw LineError("unknown key '" + text +
                    "' (a key code 1 to 254 or ESC, ENTER, F7, F9, F10, F11)");
}

// Reads one argument: its typed value, and its written form (which may be normalised).
platform::Value readArg(const ArgRule& rule, std::string& text, bool quoted) {
    // `text` goes in as written and comes out as the command will keep it. Of the kinds below,
    // Color is the one that changes it.
    const std::string what = std::string(rule.label) + " ";
    double n = 0;
    switch (rule.kind) {
        case ArgKind::Seconds:
            if (!readNumber(text, n) || n < 0)
                throw LineError(what + "must be a number of seconds (0 or more), not '" + text +
                                "'");
            if (n > kMaxCommandSeconds)
                throw LineError(what + "must be at most " +
                                platform::Value(kMaxCommandSeconds).toString() +
                                " (a day of simulated time), not '" + text + "'");
            return n;
        case ArgKind::Number:
            if (!readNumber(text, n))
                throw LineError(what + "must be a number, not '" + text + "'");
            return n;
        case ArgKind::Count:
            // The test is on the value, not the spelling: "3.0" passes as 3, "2.5" and "-1" do
            // not.
            if (!readNumber(text, n) || n < 0 || n != std::floor(n))
                throw LineError(what + "must be a whole number (0 or more), not '" + text + "'");
            return n;
        case ArgKind::Key:
            return readKey(text);
        case ArgKind::Color:
            if (!isColor(text)) throw LineError(what + "must be six hex digits");
            // Changes the caller's text as well as the returned value, so ffaa00 and FFAA00 give
            // the same command in both args and values.
            text = upper(text);
            return text;
        case ArgKind::Name:
            if (text.empty()) throw LineError(what + "must not be empty");
            return text;
        case ArgKind::Text:
            return text;
        case ArgKind::Value:
            // Quotes turn the number reading off: set x 5 stores a number, set x "5" a text. A
            // bare word that is no number is a text as well.
            if (!quoted && readNumber(text, n)) return n;
            return text;
        case ArgKind::Flag:
            if (text != "0" && text != "1")
                throw LineError(what + "must be 0 or 1, not '" + text + "'");
            return text == "1" ? 1 : 0;
    }
    return {};
}

// --- Hint targets ---

struct HintForm {
    const char* kind;
    const char* usage;
    // Targets are the arguments after the kind, so their count is args.size() - 1.
    std::size_t min_targets, max_targets;
    std::size_t colour_at;  // the argument that is a colour, 0 for none
};
// Positions count the kind as argument 0. In "expect hint zoom desk 00FF00" the zoom is argument 1
// and the colour argument 2, hence colour_at 2 with two targets. The usage texts serve both the
// error messages and scriptForms.
constexpr HintForm kHintForms[] = {
    {"none", "expect hint none", 0, 0, 0},
    {"any", "expect hint any", 0, 0, 0},
    {"color", "expect hint color RRGGBB", 1, 1, 1},
    {"zoom", "expect hint zoom ZOOM RRGGBB", 2, 2, 2},
    {"item", "expect hint item ITEM [RRGGBB [ZOOM]]", 1, 3, 2},
    {"arrow", "expect hint arrow RRGGBB|back [DIRECTION]", 1, 2, 1},
    {"object", "expect hint object [NAME]", 0, 1, 0},
    {"point", "expect hint point X Y [ITEM]", 2, 3, 0},
};
constexpr const char* kDirections[] = {"n", "s", "e", "w", "ne", "nw", "se", "sw"};

// A state word the runner never reports would make a check that cannot pass.
void checkObjectState(ScriptCommand& command) {
    // Index 1 exists: both arguments of this row are required, and fitRow runs the check after it
    // has counted and read them.
    const std::string& state = command.args[1];
    for (const char* known : {"shown", "hidden", "disabled", "none"})
        if (state == known) return;
    throw LineError("shown|hidden|disabled|none must be shown, hidden, disabled or none, not '" +
                    state + "'");
}

// The verb table can say no more than "a kind and up to three names", so the rules that depend on
// the kind are here. The targets arrive as texts; colours and coordinates are rewritten in place,
// and args and values must stay in step.
void checkHintTarget(ScriptCommand& command) {
    const std::string kind = command.args[0];
    const HintForm* form = nullptr;
    for (const HintForm& f : kHintForms)
        if (kind == f.kind) form = &f;
    if (!form)
        throw LineError("unknown hint target '" + kind +
                        "' (none, any, color, zoom, item, arrow, object or point)");
    const std::size_t targets = command.args.size() - 1;
    if (targets < form->min_targets || targets > form->max_targets)
        throw LineError(std::string(targets < form->min_targets ? "missing" : "too many") +
                        " arguments (usage: " + form->usage + ")");
    // Reading args[1] is fine because an arrow without a target was refused just above.
    const bool back = kind == "arrow" && command.args[1] == "back";
    // Skips an optional colour that was left out: "expect hint item key" has one target, and its
    // colour would be argument 2. For an arrow, the word "back" stands in the colour's place and
    // is not checked as one.
    if (form->colour_at && form->colour_at <= targets && !back) {
        std::string& colour = command.args[form->colour_at];
        if (!isColor(colour))
            throw LineError("RRGGBB must be six hex digits, not '" + colour +
                            "' (usage: " + form->usage + ")");
        colour = upper(colour);
        command.values[form->colour_at] = colour;
    }
    if (kind == "point") {
        // The table read X and Y as names, so their values are texts until they are replaced by
        // numbers here. An ITEM after them stays a text.
        for (std::size_t i : {1, 2}) {
            double n = 0;
            if (!readNumber(command.args[i], n))
                throw LineError(std::string(i == 1 ? "X" : "Y") + " must be a number, not '" +
                                command.args[i] + "' (usage: " + form->usage + ")");
            command.values[i] = n;
        }
        return;
    }
    if (kind != "arrow") return;
    // The form table lets an arrow have one target for the sake of "arrow back"; an arrow given by
    // colour still needs its direction.
    if (targets < 2) {
        if (!back) throw LineError("missing DIRECTION (usage: " + std::string(form->usage) + ")");
        return;
    }
    const std::string& direction = command.args[2];
    if (std::ranges::find(kDirections, direction) == std::end(kDirections))
        throw LineError("DIRECTION must be one of n, s, e, w, ne, nw, se, sw, not '" + direction +
                        "'");
    // "arrow back" and "arrow back s" are both accepted, any other direction with back is not.
    if (back && direction != "s") throw LineError("the way-back arrow points s");
}

// --- Lines ---

// The rows whose words begin the line, longest match first (ties keep table order).
std::vector<const VerbRule*> matchingRows(const std::vector<Word>& words, std::size_t& used) {
    std::vector<const VerbRule*> rows;
    used = 0;
    for (const VerbRule& rule : verbTable()) {
        std::vector<std::string> vw = splitVerbWords(rule.words);
        // A line shorter than the row's words cannot match, which also keeps words[i] in range
        // below. "expect" alone therefore matches no row.
        if (vw.size() > words.size()) continue;
        bool match = true;
        for (std::size_t i = 0; i < vw.size() && match; ++i)
            match = !words[i].quoted && words[i].text == vw[i];
        if (!match) continue;
        // A longer match throws away the shorter ones found before it. For "click Door" the first
        // click row sets `used` to 1 and the second, equally long, joins it; for "expect var x 1"
        // `used` becomes 2, so the arguments start at word 2.
        if (vw.size() > used) rows.clear(), used = vw.size();
        if (vw.size() == used) rows.push_back(&rule);
    }
    return rows;
}

// Needs at least one word; parseScript passes no empty lines on. "expect foo" lists the two-word
// verbs that begin with expect, while "jump" has no such verbs and is just called unknown.
[[noreturn]] void unknownVerb(const std::vector<Word>& words) {
    std::string first = words[0].text;
    std::string known;
    for (const VerbRule& rule : verbTable()) {
        std::vector<std::string> vw = splitVerbWords(rule.words);
        if (vw.size() > 1 && vw[0] == first)
            known += (known.empty() ? "" : ", ") + std::string(rule.words);
    }
    std::string written = first + (words.size() > 1 ? " " + words[1].text : "");
    if (known.empty()) throw LineError("unknown command '" + first + "'");
    throw LineError("unknown command '" + written + "' (known: " + known + ")");
}

// Fits the arguments to one row; raises the row's error when they do not fit.
ScriptCommand fitRow(const VerbRule& rule, const std::vector<Word>& words, std::size_t first) {
    // `first` is the number of verb words matched, so it is never above words.size() and the
    // subtraction cannot wrap.
    std::size_t given = words.size() - first;
    std::size_t required = 0;
    for (const ArgRule& a : rule.args) required += a.optional ? 0 : 1;
    // Since required arguments come first in a row, args[given] is the first one missing:
    // "click-at 5" gives 1 argument and reports Y. An optional argument placed before a required
    // one would break this.
    if (given < required) throw CountError("missing " + std::string(rule.args[given].label));
    if (given > rule.args.size()) throw CountError("too many arguments");
    ScriptCommand cmd;
    cmd.kind = rule.kind;
    cmd.verb = rule.words;
    for (std::size_t i = 0; i < given; ++i) {
        // A copy, because readArg may rewrite it; the rewritten form is what goes into args. The
        // two pushes keep args and values the same length.
        std::string text = words[first + i].text;
        cmd.values.push_back(readArg(rule.args[i], text, words[first + i].quoted));
        cmd.args.push_back(text);
    }
    // Runs last, when the command is filled and the counts have been checked, so a check may index
    // the required arguments.
    if (rule.check) rule.check(cmd);
    return cmd;
}

ScriptCommand parseWords(const std::vector<Word>& words) {
    std::size_t used = 0;
    std::vector<const VerbRule*> rows = matchingRows(words, used);
    if (rows.empty()) unknownVerb(words);
    // The last row's error: the most general reading (click NAME after click RRGGBB).
    std::string error;
    bool count_error = false;
    for (const VerbRule* rule : rows) {
        try {
            return fitRow(*rule, words, used);
        } catch (const CountError& e) {
            // CountError derives from LineError, so its handler must stand before the general one,
            // or wrong counts would lose their usage text.
            error = e.what(), count_error = true;
        } catch (const LineError& e) {
            error = e.what(), count_error = false;
        }
    }
    // An argument of the wrong form already has a message that explains it. A wrong count gets the
    // usages of all matching rows: "release 5" lacks Y in the first row and is too much for the
    // second, so it ends as "too many arguments (usage: release X Y or release)".
    if (!count_error) throw LineError(error);
    std::string usages;
    for (const VerbRule* rule : rows) usages += (usages.empty() ? "" : " or ") + usage(*rule);
    throw LineError(error + " (usage: " + usages + ")");
}

std::string quoteIfNeeded(const std::string& text, bool force) {
    // The blanks are those splitWords splits at.
    bool plain = !text.empty() && text.find_first_of(" \t\r#\"") == std::string::npos;
    // Adds quotes without escaping, which is enough for parsed commands, since splitWords lets no
    // quote character into a word.
    return plain && !force ? text : "\"" + text + "\"";
}

}  // namespace

// Uses the typed value, so the fallback also goes to asNumber for a value that is there.
double ScriptCommand::number(std::size_t i, double fallback) const {
    return has(i) ? values[i].asNumber(fallback) : fallback;
}

// Gives the written form from args, not the typed value; an absent argument reads as an empty
// text.
std::string ScriptCommand::text(std::size_t i) const {
    return has(i) ? args[i] : std::string();
}

// Writes the command as a line that parses back to the same command. A colour made of digits is a
// text that reads as a number, so it comes out as click "123456"; the Color kind ignores quotes,
// so it still parses as a colour.
std::string ScriptCommand::format() const {
    std::string out = verb;
    for (std::size_t i = 0; i < args.size(); ++i) {
        double n = 0;
        // A text that reads as a number keeps its quotes, so that it parses back as a text.
        out.append(" ").append(
            quoteIfNeeded(args[i], values[i].isText() && readNumber(args[i], n)));
    }
    return out;
}

std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& file) {
    std::vector<ScriptCommand> commands;
    int line_no = 0;
    std::size_t start = 0;
    // With <= a last line without a line end is read too. A text ending in '\n' gives one more,
    // empty line, which adds no command.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++line_no;
        try {
            std::vector<Word> words = splitWords(line);
            if (!words.empty()) {
                commands.push_back(parseWords(words));
                // Lines count from 1. The command's file is left alone here; loadInto fills it in.
                commands.back().line = line_no;
            }
        } catch (const LineError& e) {
            // The first bad line ends the parse, and the commands read so far are dropped.
            throw platform::DataError(file, line_no, e.what());
        }
        start = end + 1;
    }
    return commands;
}

std::vector<std::string> scriptForms() {
    std::vector<std::string> forms;
    for (const VerbRule& rule : verbTable()) {
        if (rule.kind != Verb::ExpectHint) {
            forms.push_back(usage(rule));
            continue;
        }
        // "expect hint" is one row of the verb table but has a form for each kind of target, so
        // those are listed in its place.
        for (const HintForm& form : kHintForms) forms.push_back(form.usage);
    }
    return forms;
}

namespace {

// The text of a script file; a reason ("no such script file") when it cannot be read.
std::optional<std::string> readScriptFile(const std::filesystem::path& path, std::string& reason) {
    // A folder opens as a stream and reads as nothing: it would pass as an empty script.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // A path whose status cannot be read is reported as missing too.
    if (!std::filesystem::exists(status))
        reason = "no such script file";
    else if (std::filesystem::is_directory(status))
        reason = "a folder, not a script file";
    std::ifstream in;
    // `reason` doubles as the failure flag, so the caller must pass it in empty; a leftover text
    // would stop the file from being opened.
    if (reason.empty()) in.open(path, std::ios::binary);
    if (reason.empty() && !in) reason = "cannot read the script";
    if (!reason.empty()) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The file as the same file is named however it is reached ("a/../b.script" is "b.script").
std::filesystem::path sameFile(const std::filesystem::path& path) {
    std::error_code ec;
    // Resolves links and ".." for the part of the path that exists, so it also works for a file
    // that is missing. On an error the path is tidied by its text alone.
    std::filesystem::path same = std::filesystem::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : same;
}

// The files being read, the script first: each played by the one before it.
struct PlayChain {
    // Both lists grow and shrink together, one entry for each file now being read.
    std::vector<std::filesystem::path> files;  // as the program reaches them
    std::vector<std::filesystem::path> same;   // the same files made absolute, for loops
};

// Appends the file's commands to `out`, each `play` line replaced by what it plays. `shown`
// is the file as the commands name it ("" for the script itself).
void loadInto(const std::filesystem::path& path, const std::string& shown, PlayChain& chain,
              std::vector<ScriptCommand>& out) {
    std::string reason;
    const std::optional<std::string> text = readScriptFile(path, reason);
    if (!text) throw platform::DataError(path.string(), 0, reason);
    // The file joins the chain after it was read, so an unreadable one never enters it, and before
    // its lines are handled, so that it can find itself when it is played again.
    chain.files.push_back(path);
    chain.same.push_back(sameFile(path));
    for (ScriptCommand& command : parseScript(*text, path.string())) {
        command.file = shown;
        if (command.kind != Verb::Play) {
            out.push_back(std::move(command));
            continue;
        }
        // Names are taken from the folder of the file with the `play` line, not from the working
        // directory; an absolute path replaces that folder.
        const std::filesystem::path inner = path.parent_path() / command.text(0);
        const std::string where = "play " + command.text(0) + ": ";
        const std::filesystem::path same = sameFile(inner);
        // Tested before the file is opened, which stops the recursion. If a.script plays b.script
        // and that plays a.script, the message reads "a loop (a.script plays b.script plays
        // a.script)".
        if (std::ranges::find(chain.same, same) != chain.same.end()) {
            std::string loop;
            for (const std::filesystem::path& file : chain.files)
                loop += file.filename().string() + " plays ";
            throw platform::DataError(path.string(), command.line,
                                      where + "a loop (" + loop + inner.filename().string() + ")");
        }
        // The chain already holds the current file, so the limit counts the script itself: with
        // that many files open, one more is refused.
        if (static_cast<int>(chain.files.size()) >= kMaxPlayDepth)
            throw platform::DataError(
                path.string(), command.line,
                where + "plays nested deeper than " + std::to_string(kMaxPlayDepth) + " files");
        // Names the played file relative to the script's folder. From the script, "lib/a.script"
        // stays as it is; inside that file, "b.script" becomes "lib/b.script" and "../c.script"
        // becomes "c.script".
        const std::string inner_shown =
            (std::filesystem::path(shown).parent_path() / command.text(0))
                .lexically_normal()
                .generic_string();
        try {
            loadInto(inner, inner_shown, chain, out);
        } catch (const platform::DataError& e) {
            // The played file itself is missing or unreadable: the line that plays it is wrong.
            if (e.line() != 0 || e.file() != inner.string()) throw;
            throw platform::DataError(path.string(), command.line, where + e.reason());
        }
    }
    // Leaving the chain here lets a script play the same file twice in a row; just a file played
    // from within itself is a loop. After an error the pops are skipped, which does no harm
    // because the whole load ends.
    chain.files.pop_back();
    chain.same.pop_back();
}

}  // namespace

// The empty name marks commands that stand in the script itself. An error anywhere discards the
// commands gathered so far.
std::vector<ScriptCommand> loadScript(const std::filesystem::path& path) {
    PlayChain chain;
    std::vector<ScriptCommand> commands;
    loadInto(path, "", chain, commands);
    return commands;
}

}  // namespace app
