/*
 * Classifies string literals of the game's source by where they stand. Each question but the scene
 * one tests the code before a literal against regular expressions that end at the literal; scenes
 * and interface keys are told from the literal's own text. The chapter names come from the game's
 * manifest and feed both the scene patterns and the lookup of a source file's chapter. A literal
 * that fits no place gives nullopt, and the questions are independent of each other, each with its
 * own patterns, compiled once on first use.
 */
#include "data/code_names.h"

#include <regex>

#include "game/foundation/state/chapter_manifest.h"
#include "game/foundation/state/vars.h"
#include "platform/data_folder.h"

namespace code_names {

const std::vector<std::string>& gameChapters() {
    // Read once, on the first call, and kept for the whole process. A manifest that gives no value
    // leaves the list empty: chapterOfSource then finds nothing and sceneName knows only "menu".
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        const platform::DataFolder data(HOPA_DATA_DIR);
        for (const auto& chapter :
             chapter_manifest::read(data).value_or(std::vector<chapter_manifest::Chapter>{}))
            out.push_back(chapter.name);
        return out;
    }();
    return names;
}

namespace {

using std::regex;

// Whether the code before the literal ends as one of `contexts` says. The regular
// expressions run only when the code names one of `words` (they are slow, the test runs
// them on every literal of the game).
bool anyContext(const Literal& lit, std::initializer_list<const char*> words,
                std::initializer_list<const regex*> contexts) {
    // The words are a plain substring filter, so every name a pattern can match must contain one
    // of them. A name added to a pattern but not covered here would be passed over silently.
    bool named = false;
    for (const char* word : words) named = named || lit.before.find(word) != std::string::npos;
    if (!named) return false;
    for (const regex* context : contexts)
        if (lit.after(*context)) return true;
    return false;
}

// "(menu|prologue|chapter1|...)": the front end's scenes and the chapters of the game.
std::string chapterAlternatives() {
    // The names go into the pattern unescaped, and the whole is one capture group, which is why
    // sceneName reads the scene from group 2.
    std::string out = "(menu";
    for (const std::string& chapter : gameChapters()) out += std::string("|") + chapter;
    return out + ")";
}

}  // namespace

std::optional<std::string> textKey(const Literal& lit) {
    static const regex ui_key(R"re(ui\.[A-Z][A-Z0-9_]*)re");
    static const regex assigned(R"re(\b\w*text_key\s*=\s*$)re");
    static const regex entry(R"re([{(]\s*"\w*text_key"\s*,\s*$)re");
    static const regex first_argument(
        R"re(\b(say|genSay|sayOnce|isSayTextKeyDisplayed|getTextKey|getMaxFontSize|)re"
        R"re(fittingText|resetVANTREL)\s*\(\s*$)re");
    // The arguments before the literal may hold no parenthesis, brace or semicolon, which keeps
    // the match inside one call: cSingleLine(label, "K") fits, cSingleLine(make(label), "K") does
    // not.
    static const regex later_argument(
        R"re(\b(cSingleLine|createPickupLabel|commentOnTapAnywhereUntilException|)re"
        R"re(adjustTitleLabelSize)\s*\([^;(){}]*,\s*$)re");
    // Entries before the literal must be plain quoted strings, so in genMultiSay({"A", "B"}) the
    // code before "B" ends with one passed entry and a comma.
    static const regex listed(R"re(\bgenMultiSay\s*\(\s*\{\s*("[^"]*"\s*,\s*)*$)re");
    static const regex looked_up(R"re(\btexts\s*\.\s*(get|exists)\s*\(\s*$)re");
    // Must come before the place checks, since such a text stands in the same places as a key, as
    // in say("{%s} {...}").
    if (lit.text.starts_with("{%s} {")) return std::nullopt;
    if (std::regex_match(lit.text, ui_key)) return lit.text;
    if (anyContext(lit,
                   {"text_key", "say", "Say", "TextKey", "FontSize", "fittingText", "VANTREL",
                    "cSingleLine", "PickupLabel", "commentOnTap", "TitleLabel", "texts"},
                   {&assigned, &entry, &first_argument, &later_argument, &listed, &looked_up}))
        return lit.text;
    return std::nullopt;
}

std::optional<std::string> chapterOfSource(const std::string& file) {
    // The slashes on both sides keep chapter1 from matching a file under chapters/chapter10/.
    for (const std::string& chapter : gameChapters())
        if (file.find(std::string("/chapters/") + chapter + "/") != std::string::npos)
            return chapter;
    return std::nullopt;
}

std::optional<std::string> soundName(const Literal& lit) {
    static const regex played(
        R"re(\bsounds\s*\.\s*(play|isPlaying|exists|duration|stop)\s*\(\s*$)re");
    static const regex helper(R"re(\b(delayedSound|playSoundFocused|genPlaySound)\s*\(\s*$)re");
    static const regex entry(R"re([{(]\s*"(sound|sound_name)"\s*,\s*$)re");
    // Only a single equals sign may stand between the name and the literal, so a comparison such
    // as sound == "x" is not taken.
    static const regex assigned(R"re(\b\w*sound\w*\s*=\s*$)re", regex::icase);
    if (anyContext(lit, {"sound", "Sound", "SOUND"}, {&played, &helper, &entry, &assigned}))
        return lit.text;
    return std::nullopt;
}

std::optional<std::string> videoName(const Literal& lit) {
    static const regex entry(R"re([{(]\s*"(video|video_clip_name)"\s*,\s*$)re");
    static const regex assigned(R"re(\b\w*video\w*\s*=\s*$)re", regex::icase);
    static const regex asked(
        R"re(\bmedia\s*\.\s*(videoExists|videoDuration|videoLoads)\s*\(\s*$)re");
    if (anyContext(lit, {"video", "Video", "VIDEO"}, {&entry, &assigned, &asked})) return lit.text;
    return std::nullopt;
}

std::optional<std::string> variableName(const Literal& lit) {
    static const regex accessor(
        R"re(\b(getVarValue|setVarValue|setVarValueSilent|incVarValue|incVarValueSilent|)re"
        R"re(genSetVarValue|genSetVarValueSilent|genIncVarValue|genIncVarValueSilent|)re"
        R"re(createTableVar|createTableVarEx|TableVar|readTable|isOne)\s*\(\s*$)re");
    static const regex store(
        R"re(\b(variables|vars)\s*\.\s*(get|getNumber|getText|set|isDeclared|addListener|declare)\s*\(\s*$)re");
    static const regex constant(R"re(\bkVariable\s*=\s*$)re");
    // The optional group lets the literal be the second or third string of the row: in Tool{"a",
    // "b", "c"} both "b" and "c" fit, while "a" is left to itemName.
    static const regex tool_flag(R"re(\bTool\s*\{\s*"[^"]*"\s*,\s*("[^"]*"\s*,\s*)?$)re");
    if (anyContext(lit,
                   {"VarValue", "TableVar", "readTable", "isOne", "vars", "variables", "kVariable",
                    "Tool"},
                   {&accessor, &store, &constant, &tool_flag}))
        return lit.text;
    return std::nullopt;
}

std::optional<std::string> sceneName(const Literal& lit) {
    // A scene is named in upper camel case; "chapter1.COMMENT_X" is a chapter's text key.
    static const regex full_name(chapterAlternatives() + R"re(\.([A-Z]\w*[a-z]\w*))re");
    static const regex named_states(R"re(chapters/)re" + chapterAlternatives() +
                                    R"re(/lib/namedStates_([A-Z]\w*))re");
    std::smatch m;
    // The whole literal must match: "menu.MainMenu" gives "MainMenu".
    if (std::regex_match(lit.text, m, full_name) || std::regex_match(lit.text, m, named_states))
        return m[2].str();
    return std::nullopt;
}

std::optional<std::string> itemName(const Literal& lit) {
    static const regex given(
        R"re(\b(addItem|addItemOnce|genAddItem|genRemoveItem|genTake|removeItemIfNoLongerNeeded|)re"
        R"re(cAddItem|cRemoveItem)\s*\(\s*$)re");
    static const regex held(R"re(\binventory\s*\.\s*(add|remove|has|count|select)\s*\(\s*$)re");
    static const regex tool(R"re(\bTool\s*\{\s*$)re");
    if (anyContext(lit, {"Item", "genTake", "inventory", "Tool"}, {&given, &held, &tool}))
        return lit.text;
    return std::nullopt;
}

}  // namespace code_names
