#include "game/chapters/prologue/hints.h"

#include "game/chapters/prologue/hints_calls.h"
#include "game/core/game.h"
#include "game/gameplay/hint_guided.h"
#include "game/gameplay/hint_pointers.h"

namespace prologue {

namespace hints {

bool holds(const char* item) {
    return game::platform().inventory.has(item);
}

hint::GuidedAnswer walk(const char* scene) {
    return hint::guideTo(scene);
}

hint::GuidedAnswer sparkles(const char* scene, const char* colour,
                            std::optional<std::string> item) {
    return hint::guideToObjective(scene, [colour, item] {
        return hint::GuidedAnswer{hint::shootSparklesTo({.amp_color = colour, .inv_item = item})};
    });
}

hint::GuidedAnswer zoom(const char* scene, const char* image, std::optional<std::string> item,
                        const char* opener, const char* in_zoom) {
    return hint::guideToObjectiveOnZoomSceneByShootingSparkles(
        scene, image, std::move(item), std::string(opener), std::string(in_zoom));
}

}  // namespace hints

namespace {

hint::MapEdge exit(const char* to, hint::ArrowData arrow) {
    return {to, [arrow] { return arrow; }};
}

// Only these scenes have exits that a walk hint may point at: the canvas is left through
// its ending alone, but its way back names the room; every other scene has its objectives
// on itself or in its close-ups.
std::vector<hint::MapScene> chapterMap() {
    using hint::ArrowData;
    return {
        {"TutorialRoomCanvas", {exit("TutorialRoom", ArrowData::back())}},
        {"StreetEnd", {exit("StreetEndHomelessGuy", ArrowData::atColour("E57817", "ne"))}},
        {"StreetEndHomelessGuy", {exit("StreetEnd", ArrowData::back())}},
    };
}

}  // namespace

hint::ChapterHintContent hintContent() {
    std::vector<hint::GuidedTest> tests = hints::canvasAndRoomTests();
    for (hint::GuidedTest& test : hints::streetTests()) tests.push_back(std::move(test));
    return {chapterMap(), std::move(tests)};
}

void registerHintContent() {
    hint::setChapterHintContent("prologue", hintContent());
}

}  // namespace prologue
