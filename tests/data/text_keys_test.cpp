// Every text key that the code, the layouts and the dialogue scripts use has an English
// text in data/texts/en/, so that the game shows words, not keys. A missing one is named
// with the file and line that use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/code_names.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/strings.h"
#include "game/gameplay/achievements.h"
#include "game/runtime/dialogue_runner_script.h"
#include "game/runtime/game_helpers_time.h"
#include "platform/data_folder.h"
#include "platform/json_file.h"
#include "platform/texts.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using source_scan::Literal;

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A use of a key. A key without a dot belongs to the chapter that is current where it is
// shown: `chapters` are those it must have a text in (all of them for the code and the
// interface's layouts, which do not know the chapter).
struct Use {
    std::string key;
    std::string where;
    std::vector<std::string> chapters = code_names::gameChapters();
};

// The game's data folder, its English texts and what its files name besides keys.
class GameData {
public:
    GameData() : data_(HOPA_DATA_DIR), texts_(data_) {}

    // Whether the key has a text where it is used; the key of every failure otherwise.
    std::vector<std::string> missing(const Use& use) {
        if (use.key.find('.') != std::string::npos) {
            if (texts_.exists(use.key, "")) return {};
            return {use.key};
        }
        std::vector<std::string> out;
        for (const std::string& chapter : use.chapters)
            if (!texts_.exists(use.key, chapter)) out.push_back(chapter + "." + use.key);
        return out;
    }

    const platform::DataFolder& folder() const { return data_; }

private:
    platform::DataFolder data_;
    platform::Texts texts_;
};

void expectTexts(GameData& data, const std::vector<Use>& uses) {
    for (const Use& use : uses)
        for (const std::string& key : data.missing(use))
            ADD_FAILURE() << "no English text for \"" << key << "\", used at " << use.where;
}

// --- What the data names --------------------------------------------------------------

// Names that keys are built from, each with the first place that names it.
using Names = std::map<std::string, std::string>;

struct DataNames {
    std::vector<Use> keys;  // the layouts' text_key values and the dialogue lines' keys
    Names scenes, items, characters;
};

std::string chapterOf(const fs::path& relative) {
    auto it = relative.begin();
    if (it != relative.end() && *it == "chapters" && ++it != relative.end()) return it->string();
    return "";
}

// A layout being walked: its file, its text and its chapter ("" for the interface's).
struct LayoutFile {
    std::string file, text, chapter;
    std::map<std::string, std::size_t> searched;  // where the next search for a value starts

    // "file:line" of the value's next occurrence (values come in file order).
    std::string where(const std::string& value) {
        const std::string quoted = "\"" + value + "\"";
        std::size_t& from = searched[quoted];
        std::size_t at = text.find(quoted, from);
        if (at == std::string::npos) return file;
        from = at + quoted.size();
        auto line = std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
        return file + ":" + std::to_string(line + 1);
    }
};

void walkLayout(const platform::Json& json, LayoutFile& layout, DataNames& out) {
    if (json.is_array())
        for (const platform::Json& value : json) walkLayout(value, layout, out);
    if (!json.is_object()) return;
    // A label's key, and an action-map region's fixed comment.
    for (const char* field : {"text_key", "say"}) {
        auto key = json.find(field);
        if (key == json.end() || !key->is_string()) continue;
        if (std::string_view(field) == "say" && !json.contains("color")) continue;
        Use use{key->get<std::string>(), layout.where(key->get<std::string>())};
        if (!layout.chapter.empty()) use.chapters = {layout.chapter};
        out.keys.push_back(use);
    }
    if (json.value("type", "") == "HiddenObject")
        if (auto item = json.find("item"); item != json.end() && item->is_string())
            out.items.try_emplace(item->get<std::string>(), layout.where(item->get<std::string>()));
    for (const auto& [name, value] : json.items()) walkLayout(value, layout, out);
}

void readDialogue(const platform::DataFolder& data, const std::string& relative,
                  const std::string& chapter, DataNames& out) {
    const std::string file = "data/" + relative;
    for (const dlg::ScriptCommand& c :
         dlg::parseDialogueScript(data.readText(relative), file).commands) {
        const std::string where = file + ":" + std::to_string(c.line);
        auto field = [&](const char* name) { return c.fields.get(name).toString(); };
        if (c.cmd == "cSingleLine") out.keys.push_back({chapter + "." + field("text_key"), where});
        if (c.cmd == "cMultiLines")
            for (int n = static_cast<int>(c.fields.get("text_start").asNumber());
                 n <= static_cast<int>(c.fields.get("text_end").asNumber()); ++n)
                out.keys.push_back(
                    {chapter + "." + field("text_base") + zfill(platform::Value(n), 2), where});
        if (c.cmd == "cSingleLine" || c.cmd == "cMultiLines")
            out.characters.try_emplace(field("char_name"), where);
        if (c.cmd == "cAddItem" || c.cmd == "cRemoveItem")
            out.items.try_emplace(field("item"), where);
    }
}

// The layouts (scene, zoom and interface ones), the dialogue scripts, and the scenes that
// the chapters' layout folders and named-state files name.
DataNames dataNames(const platform::DataFolder& data) {
    DataNames out;
    const fs::path root = data.root();
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
    std::sort(files.begin(), files.end());
    for (const fs::path& relative : files) {
        const std::string name = relative.generic_string();
        const std::string chapter = chapterOf(relative);
        if (relative.extension() == ".layout") {
            LayoutFile layout{"data/" + name, data.readText(name), chapter, {}};
            walkLayout(platform::parseJson(layout.text, layout.file), layout, out);
        }
        if (relative.extension() == ".dlg" && relative.parent_path().filename() == "dialogs")
            readDialogue(data, name, chapter, out);
        const std::string file = relative.filename().string();
        // A named-states file is named after its scene, but for the few named after a part of
        // one (the bridge's record player, the living-room table's box).
        static const std::set<std::string> kPartsOfScenes{"RecordPlayer", "TableBox"};
        if (relative.parent_path().filename() == "lib" && file.starts_with("namedStates_") &&
            !kPartsOfScenes.count(file.substr(std::string("namedStates_").size())))
            out.scenes.try_emplace(file.substr(std::string("namedStates_").size()), "data/" + name);
        auto part = relative.begin();  // chapters/<chapter>/layout/<Scene>/...
        if (!chapter.empty() && std::distance(relative.begin(), relative.end()) > 4 &&
            *std::next(part, 2) == "layout")
            out.scenes.try_emplace(std::next(part, 3)->string(), "data/" + name);
    }
    return out;
}

// --- What the code names --------------------------------------------------------------

struct CodeNames {
    std::vector<Use> keys;                        // whole keys
    std::map<std::string, std::string> prefixes;  // key beginnings, with a place of each
    Names scenes, items;
};

CodeNames codeNames(const std::set<std::string>& built_prefixes) {
    CodeNames out;
    for (const Literal& lit : source_scan::gameSourceLiterals()) {
        if (auto key = code_names::textKey(lit)) {
            if (lit.continued || key->ends_with("_") || built_prefixes.count(*key))
                out.prefixes.try_emplace(*key, lit.where());
            else if (auto chapter = code_names::chapterOfSource(lit.file))
                out.keys.push_back({*key, lit.where(), {*chapter}});
            else
                out.keys.push_back({*key, lit.where()});
        }
        if (auto scene = code_names::sceneName(lit)) out.scenes.try_emplace(*scene, lit.where());
        if (auto item = code_names::itemName(lit)) out.items.try_emplace(*item, lit.where());
    }
    return out;
}

// --- Keys built at run time -----------------------------------------------------------

// A key built from a prefix and a name; `from` says where the name comes from.
struct BuiltKey {
    std::string key;
    std::string from;
};

struct Known {
    Names scenes, items, characters;  // from the code and the data together
};

std::vector<BuiltKey> eachName(const std::string& prefix, const Names& names,
                               const std::function<std::string(const std::string&)>& spelt) {
    std::vector<BuiltKey> out;
    for (const auto& [name, where] : names)
        out.push_back({prefix + spelt(name), "\"" + name + "\" named at " + where});
    return out;
}

// The keys getTimeString builds: asked of it in a game without texts, where it gives the
// key it looked up. Every unit is asked for in the singular and the plural.
std::vector<BuiltKey> timeKeys(bool shortened) {
    testing_support::TempDir dir;
    Game game(testing_support::configIn(dir));
    game.platform().log.setQuiet(true);
    std::set<std::string> keys;
    for (double days : {0, 1, 2})
        for (double hours : {0, 1, 2})
            for (double minutes : {0, 1, 2})
                for (double seconds : {1, 2}) {
                    double total = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
                    for (bool capitalized : {false, true})
                        for (bool three : {false, true})
                            keys.insert(game::getTimeString(total, shortened, capitalized, three));
                }
    std::vector<BuiltKey> out;
    for (const std::string& key : keys) out.push_back({key, "the units of getTimeString"});
    return out;
}

struct BuiltPrefix {
    const char* prefix;
    std::function<std::vector<BuiltKey>(const Known&)> keys;
};

// Every prefix the code builds keys from, and where the rest of each key comes from.
const std::vector<BuiltPrefix>& builtPrefixes() {
    static const std::vector<BuiltPrefix> table = {
        // The walk label of a scene: its short name in capitals, for every scene that the
        // code and the data name (full names, named-state files, layout folders).
        {"ui.SCENE_NAME_",
         [](const Known& k) { return eachName("ui.SCENE_NAME_", k.scenes, upper); }},
        // The exit question where nothing may be saved: its kind, MINIGAME or GENERAL.
        {"ui.EXIT_UNSAVEABLE_",
         [](const Known&) {
             std::vector<BuiltKey> out;
             for (const char* kind : {"MINIGAME", "GENERAL"})
                 out.push_back({std::string("ui.EXIT_UNSAVEABLE_") + kind + "_CONFIRMATION",
                                "warnAndExitGame's exit kind"});
             return out;
         }},
        // The generic remarks: sayGeneric draws 1 to 9.
        {"ui.GENERIC_",
         [](const Known&) {
             std::vector<BuiltKey> out;
             for (int n = 1; n <= 9; ++n)
                 out.push_back({"ui.GENERIC_" + std::to_string(n), "sayGeneric's draw"});
             return out;
         }},
        // A dialogue line's speaker: the char_name of the dialogue scripts, in capitals.
        {"ui.CHR_NAME_",
         [](const Known& k) { return eachName("ui.CHR_NAME_", k.characters, upper); }},
        // An achievement's title: its id in PascalCase, for the game's achievement ids.
        {"ui.ACHIEVEMENT_TITLE_",
         [](const Known&) {
             std::vector<BuiltKey> out;
             for (const std::string& id : gameAchievements::getAchievementIds())
                 out.push_back({"ui.ACHIEVEMENT_TITLE_" + util::strUnderscoreToPascalCase(id),
                                "the achievement id \"" + id + "\""});
             return out;
         }},
        // An unlocked achievement's story on the journal's page, by the same ids.
        {"ui.ACHIEVEMENT_UNLOCKED_",
         [](const Known&) {
             std::vector<BuiltKey> out;
             for (const std::string& id : gameAchievements::getAchievementIds())
                 out.push_back({"ui.ACHIEVEMENT_UNLOCKED_" + util::strUnderscoreToPascalCase(id),
                                "the achievement id \"" + id + "\""});
             return out;
         }},
        // A difficulty's name on the statistics page: the presets and "custom".
        {"ui.DIFFICULTY_PRESET_TITLE_",
         [](const Known&) {
             std::vector<BuiltKey> out;
             for (const char* idiom : {"EASY", "MEDIUM", "HARD", "CUSTOM"})
                 out.push_back(
                     {std::string("ui.DIFFICULTY_PRESET_TITLE_") + idiom, "a difficulty idiom"});
             return out;
         }},
        // The chapter map's title: the chapter's place among the game's chapters with a map.
        {"ui.SCENE_NAME_CHAPTER",
         [](const Known&) {
             std::vector<BuiltKey> out;
             for (int n = 1; n <= 3; ++n)
                 out.push_back({"ui.SCENE_NAME_CHAPTER" + std::to_string(n), "the map's chapters"});
             return out;
         }},
        // An item's name: every item that the code, the layouts and the dialogues name.
        {"ui.obj_",
         [](const Known& k) {
             return eachName("ui.obj_", k.items, [](const std::string& s) { return s; });
         }},
        // The custom difficulty box's title: the idiom its choice equals, in capitals.
        {"ui.DIFFICULTY_PRESET_TITLE_",
         [](const Known&) {
             std::vector<BuiltKey> out;
             for (const char* idiom : {"EASY", "MEDIUM", "HARD", "CUSTOM"})
                 out.push_back(
                     {std::string("ui.DIFFICULTY_PRESET_TITLE_") + idiom, "the difficulty idiom"});
             return out;
         }},
        // The custom difficulty box's recharge speed by its name.
        {"ui.DIFFICULTY_CUSTOM_RECHARGE_SPEED_LABEL_",
         [](const Known&) {
             std::vector<BuiltKey> out;
             for (const char* speed : {"SLOW", "NORMAL", "FAST"})
                 out.push_back({std::string("ui.DIFFICULTY_CUSTOM_RECHARGE_SPEED_LABEL_") + speed,
                                "the recharge speed's name"});
             return out;
         }},
        // Durations in words: the units that getTimeString puts behind the prefix.
        {"ui.TIME_FORMAT", [](const Known&) { return timeKeys(false); }},
        {"ui.SHORT_TIME_FORMAT", [](const Known&) { return timeKeys(true); }},
        // Nothing of its own: getMaxFontSize tries a chapter's key among ui's as well; that
        // key is checked where it is named.
        {"ui.", [](const Known&) { return std::vector<BuiltKey>{}; }},
    };
    return table;
}

std::set<std::string> builtPrefixNames() {
    std::set<std::string> out;
    for (const BuiltPrefix& b : builtPrefixes()) out.insert(b.prefix);
    return out;
}

Known known(const CodeNames& code, const DataNames& data) {
    Known k{code.scenes, code.items, data.characters};
    k.scenes.insert(data.scenes.begin(), data.scenes.end());
    k.items.insert(data.items.begin(), data.items.end());
    return k;
}

// --- The checks -----------------------------------------------------------------------

TEST(TextKeys, EveryKeyTheCodeNamesHasAnEnglishText) {
    GameData data;
    CodeNames code = codeNames(builtPrefixNames());
    ASSERT_FALSE(code.keys.empty()) << "the scan found no key in the code";
    expectTexts(data, code.keys);
}

TEST(TextKeys, EveryKeyOfTheLayoutsAndDialoguesHasAnEnglishText) {
    GameData data;
    DataNames names = dataNames(data.folder());
    ASSERT_FALSE(names.keys.empty()) << "the scan found no key in the data";
    expectTexts(data, names.keys);
}

TEST(TextKeys, EveryKeyBuiltAtRunTimeHasAnEnglishText) {
    GameData data;
    const std::set<std::string> listed = builtPrefixNames();
    CodeNames code = codeNames(listed);
    // The table follows the code: each prefix the code builds keys from is in it, and each
    // prefix in it is still in the code.
    for (const auto& [prefix, where] : code.prefixes)
        EXPECT_TRUE(listed.count(prefix))
            << "keys are built from \"" << prefix << "\" at " << where
            << ": list it in builtPrefixes() with where the rest of its keys comes from";
    for (const std::string& prefix : listed)
        EXPECT_TRUE(code.prefixes.count(prefix)) << "\"" << prefix << "\" is no longer in the code";

    const Known names = known(code, dataNames(data.folder()));
    for (const BuiltPrefix& b : builtPrefixes()) {
        auto at = code.prefixes.find(b.prefix);
        const std::string built_at = at == code.prefixes.end() ? "?" : at->second;
        for (const BuiltKey& k : b.keys(names))
            for (const std::string& key : data.missing({k.key, built_at}))
                ADD_FAILURE() << "no English text for \"" << key << "\", built at " << built_at
                              << " from " << k.from;
    }
}

}  // namespace
