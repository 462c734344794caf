#pragma once
// Chapter 1's guided hints: the map of its scenes with the walk arrows on their exits, and
// its objective tests in story order, each quiet until its objective is the earliest one
// still open. The tests are split over three files in story order (the earring to the back
// alley's ground, the cabaret, Henry's office to the getaway); hints.cpp joins them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/chapters/common/hint_answers.h"
#include "game/gameplay/hint_content.h"
#include "game/gameplay/hint_guided.h"
#include "game/scenekit/story.h"

namespace chapter1 {

// Hands the chapter's map and tests to the running game.
void registerHintContent();

namespace hints {

using Answer = std::optional<hint::GuidedAnswer>;

// The chapter's map: every scene the hints walk through, with its exits.
std::vector<hint::MapScene> chapterMap();

// The tests of each part of the story, in order.
std::vector<hint::GuidedTest> bridgeTests();   // the earring to the back alley's ground
std::vector<hint::GuidedTest> cabaretTests();  // the dancer to Henry's office door
std::vector<hint::GuidedTest> getawayTests();  // Henry's office to the motorboat
// All of them in story order.
std::vector<hint::GuidedTest> allTests();

// --- What the tests answer with, and what they read (chapters/common/hint_answers.h) ---
using chapter_hints::firstHeld;
using chapter_hints::spark;
using chapter_hints::zoom;

// Whether the player stands on the back alley, and whether its view is panned up there.
bool inBackAlley();
bool backAlleyUp();
// An objective on the back alley's ground: elsewhere a walk there; with the view panned up,
// sparkles at the way down first.
Answer onGround(const std::function<hint::GuidedAnswer()>& objective);
// An objective up on the balcony: elsewhere a walk to the alley; with the view down,
// sparkles at `way_up` first.
Answer onBalcony(scenekit::Color way_up, const std::function<hint::GuidedAnswer()>& objective);

}  // namespace hints

}  // namespace chapter1
