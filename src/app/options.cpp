/*
 * Turns the arguments into an Options value, led by the table kOptions. parseOptions looks each
 * argument up in the table, finds its value after '=' or in the next argument, and passes both to
 * apply, which converts and stores it. The rules that span several options, and the default save
 * folder, come after the loop, when all arguments are known. Folders and files are not looked at
 * here; numbers are checked. helpText prints the same table.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

// Dir, File and Name are parsed alike and differ in the label that help and error texts show.
// Number and Numbers are checked when apply reads them.
enum class Takes { Nothing, Dir, File, Name, Number, Numbers };

struct OptionRule {
    const char* name;
    Takes takes;
    const char* help;
};

// The order here is the order of the help text. A new row also needs a line in apply, or the
// option is accepted and has no effect.
constexpr OptionRule kOptions[] = {
    {"--headless", Takes::Nothing, "run without a window (scripts always do)"},
    {"--data", Takes::Dir, "the game's data folder"},
    {"--save-dir", Takes::Dir, "where profiles and settings are kept"},
    {"--scene", Takes::Name, "start in this scene (full name, e.g. chapter1.Riverside)"},
    {"--seed", Takes::Number, "seed of the random numbers"},
    {"--frames", Takes::Number, "stop after this many frames"},
    {"--script", Takes::File, "play this script of player actions and checks"},
    {"--screenshot", Takes::File, "draw the frames and write the last one as a PNG"},
    {"--show-hotspots", Takes::Nothing, "draw the scene's hotspots with their colour codes"},
    {"--halt-at-frame", Takes::Numbers,
     "crash tests: a copy stopped to be killed before each of these frames (1,5,...)"},
    {"--halt-in-save", Takes::Numbers,
     "crash tests: a copy stopped to be killed in each of these profile saves"},
    {"--keep-saves", Takes::Dir, "crash tests: copy each profile save into DIR (1.json, ...)"},
    {"--help", Takes::Nothing, "show this text"},
};

const char* valueLabel(Takes takes) {
    switch (takes) {
        case Takes::Nothing:
            return "";
        case Takes::Dir:
            return "DIR";
        case Takes::File:
            return "FILE";
        case Takes::Name:
            return "NAME";
        case Takes::Number:
            return "N";
        case Takes::Numbers:
            return "LIST";
    }
    return "";
}

const OptionRule* findOption(std::string_view name) {
    for (const OptionRule& rule : kOptions)
        if (name == rule.name) return &rule;
    return nullptr;
}

// Reading into an unsigned type takes digits alone: "-1", "+1", " 1" and "12x" are refused, and so
// is a number above 64 bits.
std::uint64_t readNumber(const OptionRule& rule, const std::string& text) {
    std::uint64_t n = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, n);
    if (text.empty() || ec != std::errc() || ptr != end)
        throw OptionsError(std::string("option ") + rule.name + " needs a whole number, not '" +
                           text + "'");
    return n;
}

// Whole numbers with commas between.
std::vector<std::uint64_t> readNumbers(const OptionRule& rule, const std::string& text) {
    std::vector<std::uint64_t> numbers;
    std::size_t from = 0;
    // The <= makes an empty last piece count: "1,5" gives 1 and 5, while "1," goes round once more
    // with an empty text, which readNumber refuses. Without a comma left, the minimum picks the
    // text's end and the next `from` lies past it.
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        numbers.push_back(readNumber(rule, text.substr(from, comma - from)));
        from = comma + 1;
    }
    return numbers;
}

// For an option without a value, `value` is empty and unused. A list option replaces the list from
// an earlier use and does not add to it.
void apply(Options& options, const OptionRule& rule, const std::string& value) {
    std::string_view name = rule.name;
    if (name == "--headless") options.headless = true;
    if (name == "--help") options.help = true;
    if (name == "--data") options.data_dir = value;
    if (name == "--save-dir") options.save_dir = value;
    if (name == "--scene") options.scene = value;
    if (name == "--seed") options.seed = readNumber(rule, value);
    if (name == "--frames") options.frames = readNumber(rule, value);
    if (name == "--script") options.script = value;
    if (name == "--screenshot") options.screenshot = value;
    if (name == "--show-hotspots") options.show_hotspots = true;
    if (name == "--halt-at-frame") options.halt_at_frames = readNumbers(rule, value);
    if (name == "--halt-in-save") options.halt_in_saves = readNumbers(rule, value);
    if (name == "--keep-saves") options.keep_saves = value;
}

}  // namespace

std::filesystem::path defaultSaveDir(const char* xdg_data_home, const char* home) {
    if (xdg_data_home && *xdg_data_home && std::filesystem::path(xdg_data_home).is_absolute())
        return std::filesystem::path(xdg_data_home) / "hopa";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "hopa";
    return {};
}

Options parseOptions(const std::vector<std::string>& args, const char* xdg_data_home,
                     const char* home) {
    Options options;
    options.data_dir = HOPA_DEFAULT_DATA_DIR;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::size_t eq = arg.find('=');
        std::string name = arg.substr(0, eq);
        // Names need two dashes: "-h" is reported as an unknown option, "chapter1" as an
        // unexpected argument.
        const OptionRule* rule = name.rfind("--", 0) == 0 ? findOption(name) : nullptr;
        if (!rule) {
            if (arg.rfind("-", 0) == 0)
                throw OptionsError("unknown option '" + name + "' (see --help)");
            throw OptionsError("unexpected argument '" + arg + "' (see --help)");
        }
        std::string value;
        if (rule->takes == Takes::Nothing) {
            if (eq != std::string::npos) throw OptionsError("option " + name + " takes no value");
        } else {
            // A next argument that begins with "--" is taken as another option, so "--script
            // --headless" reports a missing value; "--script=--headless" does pass such a text.
            // One dash is let through: "--seed -1" reaches readNumber, which names the bad number.
            if (eq != std::string::npos)
                value = arg.substr(eq + 1);
            else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                value = args[++i];
            // Catches "--data=" as well as "--data" at the end of the line.
            if (value.empty())
                throw OptionsError("option " + name + " needs a value (" + name + " " +
                                   valueLabel(rule->takes) + ")");
        }
        apply(options, *rule, value);
    }
    if ((!options.halt_at_frames.empty() || !options.halt_in_saves.empty()) &&
        options.keep_saves.empty())
        throw OptionsError("--halt-at-frame and --halt-in-save need --keep-saves DIR");
    // The environment is consulted when no --save-dir came, so a given folder works with neither
    // variable set. With --help, a missing save folder is no error, since the run just prints the
    // text.
    if (options.save_dir.empty()) options.save_dir = defaultSaveDir(xdg_data_home, home);
    if (options.save_dir.empty() && !options.help)
        throw OptionsError(
            "no folder for saves: set HOME or XDG_DATA_HOME, or give --save-dir DIR");
    return options;
}

Options parseOptions(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Skips argv[0], the program's name. The environment values below may be null, which
    // defaultSaveDir takes as unset.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseOptions(args, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string helpText(const std::string& program) {
    std::string out = "Usage: " + program +
                      " [OPTION]...\n"
                      "Plays the game; in a window when a display is there.\n\nOptions:\n";
    for (const OptionRule& rule : kOptions) {
        std::string left = std::string("  ") + rule.name;
        if (rule.takes != Takes::Nothing) left += std::string(" ") + valueLabel(rule.takes);
        // Pads to 20 columns, with at least two blanks before the help: "  --seed N" grows from 10
        // to 20, while "  --halt-at-frame LIST" is 22 long and gets 24.
        left.resize(std::max<std::size_t>(left.size() + 2, 20), ' ');
        out += left + rule.help;
        if (std::string_view(rule.name) == "--data")
            out += std::string(" (default: ") + HOPA_DEFAULT_DATA_DIR + ")";
        out += "\n";
    }
    out +=
        "\nSaves go to $XDG_DATA_HOME/hopa, or ~/.local/share/hopa, unless --save-dir is given.\n";
    return out;
}

}  // namespace app
