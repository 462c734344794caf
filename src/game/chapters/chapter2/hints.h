#pragma once
// Chapter 2's guided hints: the map of its eight scenes with the walk arrows on their exits,
// and its twelve objective tests in story order, each quiet until its objective is the
// earliest one still open. The tests are split over three files in story order (the
// harbour and the pier, the old ship, the dive); hints.cpp joins them.

#include <optional>
#include <vector>

#include "game/chapters/chapter2/chapter2.h"
#include "game/chapters/common/hint_answers.h"
#include "game/gameplay/hint_content.h"

namespace chapter2 {

// Hands the chapter's map and tests to the running game.
void registerHintContent();

namespace hints {

using Answer = std::optional<hint::GuidedAnswer>;
using chapter_hints::firstHeld;
using chapter_hints::spark;
using chapter_hints::sparkAt;
using chapter_hints::walk;
using chapter_hints::zoom;

// The chapter's map: every scene the hints walk through, with its exits. The dark and the
// lit deck are one scene, the puzzles none.
std::vector<hint::MapScene> chapterMap();

// The tests of each part of the story, in order.
std::vector<hint::GuidedTest> harborTests();  // the fence to the dog in its cage
std::vector<hint::GuidedTest> shipTests();    // the power on the deck to the chamber's key
std::vector<hint::GuidedTest> diveTests();    // the diving suit to the bag under water
// All of them in story order.
std::vector<hint::GuidedTest> allTests();

// A step flag or a found flag still at 0 (a step that plays writes -1 on its way to 1).
inline bool notYet(scenekit::Var flag) {
    return scenekit::number(flag) == 0;
}

}  // namespace hints

}  // namespace chapter2
