/*
 * Builds chapter 3's hint content, a map of scenes joined by arrows and a list of tests in story
 * order, and registers both under the chapter's name. The tests call the helpers here to turn a
 * colour or a point into an answer. A colour serves twice, as its layout path names the scene and
 * its hex value the target on it. The hint module then chooses between walking there and shooting
 * sparkles.
 */
#include "game/chapters/chapter3/hints.h"

#include "game/chapters/chapter3/chapter3.h"
#include "game/core/game.h"
#include "game/gameplay/hint_pointers.h"
#include "game/runtime/zoom_scene.h"

namespace chapter3 {

namespace hints {

namespace {

using hint::ArrowData;
using hint::GuidedAnswer;

// The arrow is built once, with its own copy of the colour's text, and the edge's function hands
// out copies of it.
hint::MapEdge exit(const char* to, scenekit::Color colour, const char* direction) {
    return {to,
            [arrow = ArrowData::atColour(std::string(colour.hex), direction)] { return arrow; }};
}

// Takes no colour: the way back isn't tied to a spot painted in the layout.
hint::MapEdge back(const char* to) {
    return {to, [] { return ArrowData::back(); }};
}

// The scene a colour belongs to: its layout's folder ("Garden/zoomScenes/zoomRock").
std::string sceneOf(scenekit::Color colour) {
    // Keeps what precedes the first slash. A layout without one is returned whole, since find then
    // gives npos.
    const std::string_view layout = colour.layout;
    return std::string(layout.substr(0, layout.find('/')));
}

}  // namespace

// Edges run one way, so each way back needs its own entry. From LivingRoom to Cell the route is
// MansionHall, Basement, TrophyRoom, Cell.
std::vector<hint::MapScene> chapterMap() {
    return {
        // The alley leads on only: the cell is never entered again.
        {"PrisonCell", {exit("Alleyway", color::pc_window, "n")}},
        {"Alleyway", {exit("AlleywaySewer", color::aw_sewer_gate, "n")}},
        {"AlleywaySewer", {exit("AbandonedMansion", color::as_to_mansion, "nw"), back("Alleyway")}},
        {"AbandonedMansion", {exit("Garden", color::am_gates, "n"), back("AlleywaySewer")}},
        {"Garden", {exit("MansionHall", color::garden_entrance, "ne"), back("AbandonedMansion")}},
        {"MansionHall",
         {exit("LivingRoom", color::mh_living_room_door, "nw"),
          exit("MasterBedroom", color::mh_bedroom_door, "n"),
          exit("Basement", color::mh_basement_door, "ne"), back("Garden")}},
        {"LivingRoom", {back("MansionHall")}},
        {"MasterBedroom", {back("MansionHall")}},
        {"Basement", {exit("TrophyRoom", color::bm_trophy_door, "n"), back("MansionHall")}},
        {"TrophyRoom",
         {exit("Cell", color::tr_cell_door, "nw"),
          exit("TrophyRoomChemistryTable", color::tr_chemistry_table, "n"), back("Basement")}},
        {"TrophyRoomChemistryTable", {back("TrophyRoom")}},
        {"Cell", {back("TrophyRoom")}},
    };
}

std::vector<hint::GuidedTest> allTests() {
    std::vector<hint::GuidedTest> tests = escapeTests();
    // The order of this list is the story order the tests depend on. Each part returns a fresh
    // vector, so its tests can be moved out.
    for (auto part : {gatesTests, mansionTests, endingTests})
        for (hint::GuidedTest& test : part()) tests.push_back(std::move(test));
    return tests;
}

GuidedAnswer spark(scenekit::Color at, std::optional<std::string> item) {
    hint::SparkleHintParams params{.amp_color = std::string(at.hex), .inv_item = std::move(item)};
    return hint::guideToObjective(sceneOf(at),
                                  [params] { return GuidedAnswer(hint::shootSparklesTo(params)); });
}

// A bare point doesn't say which scene it lies on, so the caller names it.
GuidedAnswer sparkAt(const char* scene, platform::Point at, std::optional<std::string> item) {
    hint::SparkleHintParams params{.x = at.x, .y = at.y, .inv_item = std::move(item)};
    return hint::guideToObjective(scene,
                                  [params] { return GuidedAnswer(hint::shootSparklesTo(params)); });
}

GuidedAnswer zoom(scenekit::Color opener, const char* zoom_image, std::optional<std::string> item,
                  const hint::Destination& inside, bool keep_open) {
    return hint::guideToObjectiveOnZoomSceneByShootingSparkles(
        sceneOf(opener), zoom_image, std::move(item), std::string(opener.hex), inside, keep_open);
}

GuidedAnswer zoom(scenekit::Color opener, const char* zoom_image, std::optional<std::string> item,
                  scenekit::Color inside) {
    // The hex string becomes the Destination of the overload above, with keep_open left false.
    return zoom(opener, zoom_image, std::move(item), std::string(inside.hex));
}

GuidedAnswer keySparkles(const char* key) {
    // The scene's hook both highlights the key and returns its object, so it has to run before a
    // centre can be found.
    const std::optional<platform::Value> found = askScene("highlightSetOfKeys", {key});
    const platform::ObjectRef object = found ? found->asObject() : nullptr;
    const platform::ObjectRef zoom_picture = zoom_scene::getActiveZoomBackground();
    if (hint::isMapQuery()) return hint::HINT_TASK_DISCHARGE;
    if (!object || !zoom_picture) return hint::HINT_TASK_DEFAULT;
    // The centre is taken in the key's own frame and converted to the zoom picture's: a key of 40
    // by 60 gives the local point (20, 30).
    const platform::Point centre =
        object->transformPoint({object->w() / 2, object->h() / 2}, *zoom_picture);
    return hint::shootSparklesTo({.x = centre.x, .y = centre.y, .force_on_zoom = true});
}

// The order of the items is their priority: given wet_bed_sheet and bench_part with both held, the
// sheet is named. Holding none gives nullopt, on which the escape tests give no answer.
std::optional<std::string> firstHeld(std::initializer_list<const char*> items) {
    for (const char* item : items)
        if (game::platform().inventory.has(item)) return item;
    return std::nullopt;
}

std::optional<platform::Value> askScene(const char* hook, const platform::Args& args) {
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return std::nullopt;
    // Nothing is returned when there is no current scene or the name isn't a function there. A
    // hook that does run gives a filled optional whatever its value, so callers still have to
    // check the value's type.
    const platform::Value ask = scene->ns().get(hook);
    if (!ask.isFunction()) return std::nullopt;
    return ask.call(args);
}

}  // namespace hints

void registerHintContent() {
    hint::setChapterHintContent("chapter3", {hints::chapterMap(), hints::allTests()});
}

}  // namespace chapter3
