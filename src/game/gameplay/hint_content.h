#pragma once
// The hint content every chapter fills: its scene graph with the walk arrows on each exit
// (`chapter_map`), its objective tests in story order (`GH_functions`), and the map query
// that runs those tests to name the objective's scene (`getGuidedHintDestination`).
// Chapters live on a higher floor, so each hands its content down when it registers its
// scenes with the game; the content is held by that game.
//
// The guided calls that objective tests answer with are in hint_guided.h.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hint {

// Result codes of a hint press.
inline constexpr int HINT_TASK_DISCHARGE = 1;     // a pointer at the objective: the charge is used
inline constexpr int HINT_TASK_NODISCHARGE = -1;  // a walk arrow: the charge stays full
inline constexpr int HINT_TASK_DEFAULT = 0;       // nothing to show

// What a guided call answers: a result code, or in map query mode a scene's bare name.
using GuidedAnswer = std::variant<int, std::string>;

// Where the walk arrow toward one neighbour stands on a scene: at the bottom centre
// ("back"), at the centre of an action-map colour's region, or at a point. `direction` is
// one of "n", "s", "e", "w", "ne", "nw", "se", "sw" and names the arrow's image.
struct ArrowData {
    enum class Kind { Back, Colour, Point };
    Kind kind = Kind::Back;
    std::string colour;  // six upper-case hexadecimal digits, for Kind::Colour
    double x = 0;
    double y = 0;
    std::string direction = "s";

    static ArrowData back() { return {}; }
    static ArrowData atColour(std::string colour, std::string direction) {
        return {Kind::Colour, std::move(colour), 0, 0, std::move(direction)};
    }
    static ArrowData atPoint(double x, double y, std::string direction) {
        return {Kind::Point, {}, x, y, std::move(direction)};
    }
};

// A directed edge of the chapter map: the neighbour's bare name and the arrow toward it,
// computed when the arrow is shown.
struct MapEdge {
    std::string neighbour;
    std::function<ArrowData()> arrow;
};

// One scene of the chapter map with its exits, in the order the chapter declares them (the
// route search tries them in that order). An empty list is a dead end.
struct MapScene {
    std::string scene;
    std::vector<MapEdge> exits;
};

// An objective test: its name ("GH_" and the task) and the test, which answers nothing
// when its step is not the current one.
struct GuidedTest {
    std::string name;
    std::function<std::optional<GuidedAnswer>()> test;
};

struct ChapterHintContent {
    std::vector<MapScene> chapter_map;
    std::vector<GuidedTest> GH_functions;
};

// The content of the running game, by chapter; map query mode (held by the Game).
struct ContentState {
    std::map<std::string, ChapterHintContent> by_chapter;
    bool map_query = false;
};
ContentState& contentState();

// Registers a chapter's content under its chapter name ("prologue"), replacing any before.
void setChapterHintContent(const std::string& chapter, ChapterHintContent content);
void clearChapterHintContent(const std::string& chapter);
// The content of a chapter, or nullptr: such a chapter has no guided hints.
const ChapterHintContent* chapterHintContent(const std::string& chapter);

// Map query mode is on only while a map query runs its tests; it ends however they end.
bool isMapQuery();

// The map query of the current chapter: its tests run in map query mode and the first
// answer is returned: a scene's bare name, 1 when a test shot sparkles itself, 0 when none
// answered (or the chapter has no scene graph). Nothing when the current chapter has no
// hint content. An error of a test is raised after map query mode has ended.
std::optional<GuidedAnswer> getGuidedHintDestination();

}  // namespace hint
