#pragma once
// Chapter 1's guided hints: the map of its scenes with the walk arrows on their exits, and
// its objective tests in story order, each quiet until its objective is the earliest one
// still open. The tests are split over three files in story order (the earring to the back
// alley's ground, the cabaret, Henry's office to the getaway); hints.cpp joins them.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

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

// --- What the tests answer with ---
// On the colour's scene, sparkles at its centre (by way of the item's slot when one is
// given); elsewhere a walk toward that scene.
hint::GuidedAnswer spark(scenekit::Color at, std::optional<std::string> item = std::nullopt);
// On the scene of `opener` with the zoom open, sparkles at `inside` (from the item when
// given); on that scene without it, sparkles at `opener`; elsewhere a walk toward it.
hint::GuidedAnswer zoom(scenekit::Color opener, const char* zoom_image,
                        std::optional<std::string> item, scenekit::Color inside);

// --- What the tests read ---
// The first of the items that the inventory holds.
std::optional<std::string> firstHeld(std::initializer_list<const char*> items);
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
