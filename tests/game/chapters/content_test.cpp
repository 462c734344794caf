// The content rules of every chapter the game registers, checked against the game's data:
// every colour a scene binds is painted in an action map of that layout, every object a
// scene looks up is in its layout, every item a scene or a dialogue takes has a producer
// (a hidden object of a layout, an action or a step of the chapters' code that gives it,
// or a dialogue that gives it) and every variable a scene reads or writes is declared.
//
// What a scene uses is what the scene kit reports while the scene is built
// (foundation/util/content_uses.h): each chapter scene with a layout of its own is built on
// the game's start values, then with each variable its builds read set in turn to every
// step number of the chapter's named states (and 0, 1, 2), then with all of them set to
// one such number at once; each of these is built again with each zoom that its build
// offered standing open, so that the zooms' bodies are built too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/chapters/chapters.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/foundation/state/chapter_manifest.h"
#include "game/foundation/state/table_text.h"
#include "game/foundation/util/content_uses.h"
#include "game/runtime/dialogue_runner_script.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/scene_table.h"
#include "platform/data_folder.h"
#include "platform/images.h"
#include "platform/json_file.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using content_uses::Kind;
using platform::Json;
using platform::Value;

// Items that the chapter's scenes take and that scenes not written yet will give (a stand-in
// of tests/fixtures/standins stands for each such scene meanwhile). An item leaves the list
// once something gives it.
const std::map<std::string, std::set<std::string>> kGivenByScenesToCome = {};

// What the builds of a chapter's scenes used.
struct Uses {
    std::set<std::pair<std::string, std::string>> colors, objects;  // layout, name
    std::set<std::string> taken, given, variables, zooms;
};

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The object names and action-map colours of a layout's objects, at any depth.
void collect(const Json& objects, std::set<std::string>& names, std::set<std::string>& colors,
             std::set<std::string>& items) {
    if (!objects.is_array()) return;
    for (const Json& o : objects) {
        if (!o.is_object()) continue;
        if (o.contains("name") && o["name"].is_string()) names.insert(o["name"].get<std::string>());
        if (o.value("type", "") == "ActionMap") {
            if (o.contains("color") && o["color"].is_string()) colors.insert(upper(o["color"]));
            for (const Json& r : o.value("regions", Json::array()))
                if (r.is_object() && r.contains("color") && r["color"].is_string())
                    colors.insert(upper(r["color"]));
        }
        if (o.value("type", "") == "HiddenObject" && o.contains("item") && o["item"].is_string())
            items.insert(o["item"].get<std::string>());
        if (o.contains("children")) collect(o["children"], names, colors, items);
    }
}

struct Layout {
    bool exists = false;
    std::set<std::string> names, colors, items;
};

// The pictures that objects of a layout show without a width and a height of their own,
// at any depth: these take their size from the picture.
void unsizedPictures(const Json& objects, std::set<std::string>& out) {
    if (!objects.is_array()) return;
    for (const Json& o : objects) {
        if (!o.is_object()) continue;
        if (o.contains("image") && o["image"].is_string() &&
            !o["image"].get<std::string>().empty() && !(o.contains("w") && o.contains("h")))
            out.insert(o["image"].get<std::string>());
        if (o.contains("children")) unsizedPictures(o["children"], out);
    }
}
// "TutorialRoomCanvas" or "TutorialRoomCanvas/zoomScenes/zoomPaintBox" of the chapter.
Layout readLayout(const fs::path& root, const std::string& chapter, const std::string& layout) {
    const std::string file = layout.find('/') == std::string::npos
                                 ? layout + "/" + layout + ".layout"
                                 : layout + ".layout";
    const std::string relative = "chapters/" + chapter + "/layout/" + file;
    Layout out;
    platform::DataFolder data(root);
    if (!data.exists(relative)) return out;
    out.exists = true;
    collect(platform::readJsonFile(data, relative).value("objects", Json()), out.names, out.colors,
            out.items);
    return out;
}

std::vector<fs::path> filesUnder(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> out;
    if (!fs::is_directory(dir)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            out.push_back(entry.path());
    return out;
}
std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Items every chapter gives: hidden objects of its layouts, dialogues' cAddItem and the
// items its code names in a give (addItem, genAddItem, genTake, inventory.add, and the
// {"item", ...} of a pickup flight that starts from a point of a scene).
std::set<std::string> producedItems(const fs::path& root, const fs::path& source) {
    std::set<std::string> out;
    for (const fs::path& file : filesUnder(root / "chapters", ".layout")) {
        std::set<std::string> names, colors;
        collect(Json::parse(readFile(file)).value("objects", Json()), names, colors, out);
    }
    for (const fs::path& file : filesUnder(root / "chapters", ".dlg"))
        for (const dlg::ScriptCommand& c :
             dlg::parseDialogueScript(readFile(file), file.string()).commands)
            if (c.cmd == "cAddItem") out.emplace(c.fields.get("item").asText());
    const std::regex give(
        R"re((addItem|genAddItem|genTake|inventory\.add)\(\s*"([a-z0-9_]+)"|\{"item",\s*"([a-z0-9_]+)")re");
    for (const fs::path& file : filesUnder(source, ".cpp")) {
        const std::string text = readFile(file);
        for (std::sregex_iterator m(text.begin(), text.end(), give), end; m != end; ++m)
            out.insert((*m)[2].matched ? (*m)[2] : (*m)[3]);
    }
    return out;
}

// Items the chapter's dialogues take.
std::set<std::string> dialogueTakes(const fs::path& root, const std::string& chapter) {
    std::set<std::string> out;
    for (const fs::path& file : filesUnder(root / "chapters" / chapter / "dialogs", ".dlg"))
        for (const dlg::ScriptCommand& c :
             dlg::parseDialogueScript(readFile(file), file.string()).commands)
            if (c.cmd == "cRemoveItem") out.emplace(c.fields.get("item").asText());
    return out;
}

// Every step number of the chapter's named states, with 0, 1 and 2.
std::set<double> stepNumbers(const fs::path& root, const std::string& chapter) {
    std::set<double> out{0, 1, 2};
    platform::DataFolder data(root);
    for (const auto& listed :
         chapter_manifest::read(data).value_or(std::vector<chapter_manifest::Chapter>{}))
        if (listed.name == chapter)
            for (const std::string& file : chapter_manifest::namedStatesFiles({listed}))
                if (data.exists(file))  // a scene's machines may come later than its chapter
                    for (const auto& a : table_text::readAssignments(data.readText(file), file))
                        if (a.value.isTable())
                            for (const auto& [key, value] : a.value.asTable()->entries())
                                if (value.isNumber()) out.insert(value.asNumber());
    return out;
}

// The sweep of the file's note over the chapters of a running game.
class ContentSweep {
public:
    ContentSweep(Game& game, fs::path data, fs::path source)
        : game_(game), data_(std::move(data)), source_(std::move(source)) {}

    // The faults of the tables' chapters; `scenes` counts the scenes built.
    std::vector<std::string> problems(const std::vector<scenekit::ChapterTable>& tables,
                                      int& scenes) {
        std::vector<std::string> out;
        const std::set<std::string> produced = producedItems(data_, source_);
        for (const scenekit::ChapterTable& table : tables) {
            const std::string& chapter = table.chapter;
            const std::set<double> steps = stepNumbers(data_, chapter);
            Uses uses;
            for (const scenekit::SceneEntry& entry : table.scenes) {
                const std::string name = entry.full_name.substr(entry.full_name.find('.') + 1);
                if (!readLayout(data_, chapter, name).exists) continue;  // not a kit scene
                ++scenes;
                sweep(entry.full_name, steps, uses);
            }
            check(chapter, uses, produced, out);
        }
        return out;
    }

private:
    void check(const std::string& chapter, const Uses& uses, const std::set<std::string>& produced,
               std::vector<std::string>& out) {
        std::map<std::string, Layout> layouts;
        auto layout = [&](const std::string& name) -> const Layout& {
            if (!layouts.count(name)) layouts[name] = readLayout(data_, chapter, name);
            return layouts[name];
        };
        for (const auto& [in, color] : uses.colors)
            if (!layout(in).colors.count(color))
                out.push_back(chapter + ": colour " + color + " is bound but no action map of " +
                              in + " paints it");
        for (const auto& [in, object] : uses.objects)
            if (!layout(in).names.count(object))
                out.push_back(chapter + ": object " + object + " is looked up but " + in +
                              " has none");
        std::set<std::string> taken = uses.taken;
        for (const std::string& item : dialogueTakes(data_, chapter)) taken.insert(item);
        const auto waiting = kGivenByScenesToCome.find(chapter);
        const std::set<std::string> to_come =
            waiting == kGivenByScenesToCome.end() ? std::set<std::string>{} : waiting->second;
        for (const std::string& item : taken) {
            if (!produced.count(item) && !uses.given.count(item) && !to_come.count(item))
                out.push_back(chapter + ": item " + item + " is taken but nothing gives it");
        }
        for (const std::string& item : to_come)
            if (produced.count(item) || uses.given.count(item))
                out.push_back(chapter + ": item " + item +
                              " is given now: it leaves the items of scenes to come");
        for (const std::string& variable : uses.variables)
            if (!game_.platform().variables.isDeclared(variable))
                out.push_back(chapter + ": variable " + variable + " is not declared");
        // A close-up is laid out by its picture's size, as is an object without its own.
        const platform::Images& images = game_.platform().images;
        for (const std::string& zoom : uses.zooms)
            if (!images.exists(zoom))
                out.push_back(chapter + ": close-up " + zoom + " has no size");
        for (const fs::path& file :
             filesUnder(data_ / "chapters" / chapter / "layout", ".layout")) {
            std::set<std::string> pictures;
            unsizedPictures(Json::parse(readFile(file)).value("objects", Json()), pictures);
            for (const std::string& picture : pictures)
                if (!images.exists(picture))
                    out.push_back(chapter + ": layout " + file.filename().string() + " shows " +
                                  picture + " without a size");
        }
    }

    // Builds the scene with the variables set (the rest at their start values) and the
    // zoom standing open ("" for none), adding what it used.
    void build(const std::string& scene, const std::map<std::string, double>& set,
               const std::string& zoom, Uses& uses) {
        platform::Platform& p = game_.platform();
        for (const auto& [name, value] : starts_) p.variables.set(name, value);
        for (const auto& [name, value] : set) p.variables.set(name, value);
        zoom_scene::state().ACTIVE_ZOOM_SCENE = zoom;
        content_uses::Listening listening([&](const content_uses::Use& use) {
            // The first report of a variable comes before any write to it: its start value.
            if (use.kind == Kind::variable && !starts_.count(use.name) &&
                p.variables.isDeclared(use.name))
                starts_[use.name] = p.variables.get(use.name);
            switch (use.kind) {
                case Kind::color:
                    uses.colors.insert({use.layout, use.name});
                    break;
                case Kind::object:
                    uses.objects.insert({use.layout, use.name});
                    break;
                case Kind::item_taken:
                    uses.taken.insert(use.name);
                    break;
                case Kind::item_given:
                    uses.given.insert(use.name);
                    break;
                case Kind::variable:
                    uses.variables.insert(use.name);
                    break;
                case Kind::zoom:
                    if (!use.name.empty()) uses.zooms.insert(use.name);
                    break;
            }
        });
        // A switch, to the scene itself too, ends the last visit with its sequences.
        testing_support::enter(scene);
        zoom_scene::state().ACTIVE_ZOOM_SCENE.clear();
    }

    // The scene's own sweep: the variables its builds read, each zoom in the states whose
    // build offers it; what it used joins the chapter's uses.
    void sweep(const std::string& scene, const std::set<double>& steps, Uses& chapter_uses) {
        Uses uses;
        std::set<std::map<std::string, double>> built;
        std::set<std::string> offered;
        auto buildOnce = [&](const std::map<std::string, double>& state) {
            if (!built.insert(state).second) return;
            uses.zooms.clear();
            build(scene, state, "", uses);
            for (const std::string& zoom : std::set<std::string>(uses.zooms))
                build(scene, state, zoom, uses);
            offered.insert(uses.zooms.begin(), uses.zooms.end());
        };
        buildOnce({});
        for (int round = 0; round < 2; ++round) {
            const std::set<std::string> read = numericVariables(uses);
            for (const std::string& name : read)
                for (double value : steps) buildOnce({{name, value}});
            for (double value : steps) {
                std::map<std::string, double> all;
                for (const std::string& name : read) all[name] = value;
                buildOnce(all);
            }
        }
        chapter_uses.zooms.insert(offered.begin(), offered.end());
        chapter_uses.colors.insert(uses.colors.begin(), uses.colors.end());
        chapter_uses.objects.insert(uses.objects.begin(), uses.objects.end());
        for (std::set<std::string> Uses::*names : {&Uses::taken, &Uses::given, &Uses::variables})
            (chapter_uses.*names).insert((uses.*names).begin(), (uses.*names).end());
    }
    // The variables of number values that the builds touched.
    std::set<std::string> numericVariables(const Uses& uses) const {
        std::set<std::string> out;
        for (const std::string& name : uses.variables)
            if (starts_.count(name) && starts_.at(name).isNumber()) out.insert(name);
        return out;
    }

    Game& game_;
    fs::path data_, source_;
    std::map<std::string, Value> starts_;
};

platform::PlatformConfig configOn(const fs::path& data, const testing_support::TempDir& saves) {
    platform::PlatformConfig c;
    c.data_dir = data;
    c.save_dir = saves.path();
    return c;
}

TEST(ChapterContent, EveryChapterSceneUsesOnlyWhatItsDataHolds) {
    testing_support::TempDir saves;
    Game game(configOn(HOPA_DATA_DIR, saves));
    game.platform().log.setQuiet(true);
    chapters::registerAll(game);
    game::installEntryPoints();
    game.platform().start();
    int scenes = 0;
    ContentSweep sweep(game, HOPA_DATA_DIR, fs::path(HOPA_SOURCE_DIR) / "game/chapters");
    for (const std::string& problem : sweep.problems(chapters::tables(), scenes))
        ADD_FAILURE() << problem;
    EXPECT_GT(scenes, 0) << "no chapter scene was built";
}

// A chapter with one fault of each kind, each only in some state: the sweep reaches it.
class Faulty : public scenekit::ChapterScene {
    void build() override {
        on(scenekit::Color{"Hall", "AA0000"}, nullptr);
        const double step = scenekit::number(scenekit::Var{"hall_step"});
        if (step == 2) on(scenekit::Color{"Hall", "BB0000"}, nullptr);  // not painted
        if (step == 100) find("lamp");                                  // not in the layout
        if (step == 1) {
            on(scenekit::Color{"Hall", "AA0000"},
               genItemAction({{"coin", genSay("NONE")}, {"key", genSay("NONE")}}));
            on(scenekit::Color{"Hall", "CC0000"}, genTake("key"));
        }
        if (step == 2) scenekit::number(scenekit::Var{"hall_mood"});  // undeclared: raises
        if (step == 100)                                              // a close-up without a size
            on(scenekit::Color{"Hall", "CC0000"},
               zoom_scene::genZoomSceneOpen({.image = "zoomnook/zoom_nook"}, nullptr, 0, 0));
    }
};

TEST(ChapterContent, TheSweepFindsAFaultOfEachKindInTheStateThatShowsIt) {
    testing_support::TempDir dir;
    dir.write("data/chapters.json",
              R"({ "chapters": [ { "name": "test", "named_states": ["Hall"] } ] })");
    dir.write("data/lib/vars/test.vars", "hall_step = 0\nkey_taken = 0\n");
    dir.write("data/chapters/test/lib/namedStates_Hall",
              "namedState_hall = {start=0, paid=1, lit=2, done=100}\n");
    dir.write("data/chapters/test/layout/Hall/Hall.layout", R"({ "name": "Hall", "objects": [
        { "type": "ActionMap", "name": "amp_main", "w": 1820, "h": 1024, "regions": [
          { "color": "AA0000", "x": 0, "y": 0, "w": 100, "h": 100 },
          { "color": "CC0000", "x": 200, "y": 0, "w": 100, "h": 100 } ] },
        { "type": "ImageBox", "name": "rug", "image": "test.hall/rug" } ] })");
    Game game(configOn(dir.path() / "data", dir));
    game.platform().log.setQuiet(true);
    const scenekit::ChapterTable table{"test", {scenekit::scene<Faulty>("test.Hall")}};
    scenekit::registerChapter(game, table);
    game::installEntryPoints();
    game.platform().start();
    int scenes = 0;
    ContentSweep sweep(game, dir.path() / "data", dir.path() / "no_source");
    EXPECT_EQ(sweep.problems({table}, scenes),
              (std::vector<std::string>{
                  "test: colour BB0000 is bound but no action map of Hall paints it",
                  "test: object lamp is looked up but Hall has none",
                  "test: item coin is taken but nothing gives it",
                  "test: variable hall_mood is not declared",
                  "test: close-up zoomnook/zoom_nook has no size",
                  "test: layout Hall.layout shows test.hall/rug without a size"}));
    EXPECT_EQ(scenes, 1);
}

}  // namespace
