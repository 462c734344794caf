/*
 * Joins the chapter's walking map with its ordered objective tests and registers both under
 * "chapter1". The map gives the arrow that leads from a scene to its neighbour, and the tests
 * decide what to point at now. onGround and onBalcony put the steps that must come first ahead of
 * a test's own answer: reach the alley, then pan the view. They read the current scene on each
 * call, so one test answers differently as the player moves.
 */
#include "game/chapters/chapter1/hints.h"

#include "game/chapters/chapter1/chapter1.h"
#include "game/core/game.h"
#include "game/gameplay/hint_guided.h"
#include "game/gameplay/hint_pointers.h"

namespace chapter1 {

namespace hints {

namespace {

using hint::ArrowData;
using hint::GuidedAnswer;

// The arrow is captured by value, so the edge can still produce it after this call has returned.
hint::MapEdge exit(const char* to, ArrowData arrow) {
    return {to, [arrow] { return arrow; }};
}

hint::MapEdge exit(const char* to, scenekit::Color colour, const char* direction) {
    return exit(to, ArrowData::atColour(std::string(colour.hex), direction));
}

hint::MapEdge back(const char* to) {
    return exit(to, ArrowData::back());
}

}  // namespace

// Edges run one way: Riverside's exit to MurderScene does not lead back, so MurderScene lists its
// own back edge.
std::vector<hint::MapScene> chapterMap() {
    return {
        {"Riverside",
         {exit("MurderScene", color::riverside_to_murder_scene, "n"),
          exit("BackAlley", color::riverside_to_back_alley, "nw"),
          exit("RiversideDlgKioskLady", color::riverside_kiosk_lady, "ne")}},
        {"RiversideDlgKioskLady", {back("Riverside")}},
        {"MurderScene",
         {exit("Underbridge", color::ms_way_north, "n"),
          exit("MurderSceneDeadBody", color::ms_dead_body, "n"), back("Riverside")}},
        // The close-up of the body returns to the murder scene by itself.
        {"MurderSceneDeadBody", {}},
        {"Underbridge", {back("MurderScene")}},
        // The way back lies along the bottom of the tall alley: from up there the view pans
        // down to it first.
        {"BackAlley", {exit("DressingRoom", color::ba_gate, "ne"), back("Riverside")}},
        {"DressingRoom", {exit("Stage", color::dressing_room_stage_door, "n"), back("BackAlley")}},
        {"Stage", {exit("HenrysOffice", color::stage_office_door, "n"), back("DressingRoom")}},
        {"HenrysOffice", {back("Stage")}},
    };
}

std::vector<hint::GuidedTest> allTests() {
    std::vector<hint::GuidedTest> tests = bridgeTests();
    for (auto part : {cabaretTests, getawayTests})
        for (hint::GuidedTest& test : part()) tests.push_back(std::move(test));
    return tests;
}

bool inBackAlley() {
    return hint::getCurrentSceneName() == "BackAlley";
}

// The scene itself answers, through the isBackAlleyUp function in its namespace; with no scene,
// another scene or no such function the view counts as down.
bool backAlleyUp() {
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene || !inBackAlley()) return false;
    const platform::Value ask = scene->ns().get("isBackAlleyUp");
    return ask.isFunction() && ask.call({}).truthy();
}

Answer onGround(const std::function<GuidedAnswer()>& objective) {
    if (!inBackAlley()) return hint::guideTo("BackAlley");
    if (backAlleyUp()) return spark(color::ba_pan_down);
    return objective();
}

// The place is checked first because backAlleyUp is also false outside the alley, where way_up
// would otherwise be the answer.
Answer onBalcony(scenekit::Color way_up, const std::function<GuidedAnswer()>& objective) {
    if (!inBackAlley()) return hint::guideTo("BackAlley");
    if (!backAlleyUp()) return spark(way_up);
    return objective();
}

}  // namespace hints

void registerHintContent() {
    hint::setChapterHintContent("chapter1", {hints::chapterMap(), hints::allTests()});
}

}  // namespace chapter1
