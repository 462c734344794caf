/*
 * Joins the chapter's hint data and hands it over under the name "chapter2". The map lists each
 * scene with its exits, every exit pairing a target scene with a function that yields its arrow.
 * The tests come from three separate lists that are appended in story order, and registration
 * builds both map and tests afresh.
 */
#include "game/chapters/chapter2/hints.h"

#include "game/gameplay/hint_guided.h"

namespace chapter2 {

namespace hints {

namespace {

using hint::ArrowData;

hint::MapEdge exit(const char* to, scenekit::Color colour, const char* direction) {
    // The arrow is worked out once, while the map is built, and the lambda returns copies of it.
    // The colour is copied into a string first.
    const ArrowData arrow = ArrowData::atColour(std::string(colour.hex), direction);
    return {to, [arrow] { return arrow; }};
}

hint::MapEdge back(const char* to) {
    return {to, [] { return ArrowData::back(); }};
}

}  // namespace

std::vector<hint::MapScene> chapterMap() {
    return {
        {"Harbor",
         {exit("PierEleven", color::harbor_gates, "n"),
          exit("Office", color::harbor_to_office, "ne")}},
        {"Office", {back("Harbor")}},
        {"PierEleven", {exit("OldShip", color::pier_crossing, "nw"), back("Harbor")}},
        {"OldShip",
         {exit("Bridge", color::os_bridge_door, "n"),
          exit("CaptainsCabin", color::os_captain_door, "nw"),
          exit("Chamber", color::os_valve_door, "ne"), back("PierEleven")}},
        {"Bridge", {back("OldShip")}},
        {"CaptainsCabin", {back("OldShip")}},
        {"Chamber",
         {exit("Underwater", color::chamber_decompression_chamber, "se"), back("OldShip")}},
        {"Underwater", {exit("Chamber", color::uw_to_chamber, "n")}},
    };
}

std::vector<hint::GuidedTest> allTests() {
    std::vector<hint::GuidedTest> tests = harborTests();
    // The harbour's tests are already in the list, so the ship and then the dive must follow to
    // keep story order. Moving is fine because each list is a temporary of this loop.
    for (auto part : {shipTests, diveTests})
        for (hint::GuidedTest& test : part()) tests.push_back(std::move(test));
    return tests;
}

}  // namespace hints

void registerHintContent() {
    hint::setChapterHintContent("chapter2", {hints::chapterMap(), hints::allTests()});
}

}  // namespace chapter2
