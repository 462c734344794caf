#include "game/chapters/chapter1/hints.h"

#include "game/chapters/chapter1/chapter1.h"
#include "game/core/game.h"
#include "game/foundation/util/device.h"
#include "game/gameplay/hint_guided.h"
#include "game/gameplay/hint_pointers.h"

namespace chapter1 {

namespace hints {

namespace {

using hint::ArrowData;
using hint::GuidedAnswer;

hint::MapEdge exit(const char* to, ArrowData arrow) {
    return {to, [arrow] { return arrow; }};
}

hint::MapEdge exit(const char* to, scenekit::Color colour, const char* direction) {
    return exit(to, ArrowData::atColour(std::string(colour.hex), direction));
}

hint::MapEdge back(const char* to) {
    return exit(to, ArrowData::back());
}

// The back alley's way back lies along the bottom of its ground level, below the view while
// it is panned up: the arrow stands where the way back's arrow stands with the view down, so
// that from up there the view pans down to it first.
hint::MapEdge backAlleyWayBack() {
    return {"Riverside", [] {
                platform::Platform& p = game::platform();
                platform::Scene* scene = p.scenes.current();
                const platform::ObjectRef container =
                    scene ? scene->ns().get("scene_root_container").asObject() : nullptr;
                if (!container) return ArrowData::back();
                const double arrow_y =
                    ui::isMobile() ? hint::BACK_ARROW_Y_MOBILE : hint::BACK_ARROW_Y;
                const double above_bottom = p.tree.viewport().h() - arrow_y;
                return ArrowData::atPoint(p.tree.viewport().w() / 2, container->h() - above_bottom,
                                          "s");
            }};
}

}  // namespace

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
        {"BackAlley", {exit("DressingRoom", color::ba_gate, "ne"), backAlleyWayBack()}},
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
