#pragma once
// Chapter 3's guided hints: the map of its scenes with the walk arrows on their exits, and
// its objective tests in story order, each quiet until its objective is the earliest one
// still open. The tests are split over four files by stretch of the story (out of the
// prison cell and into the sewer; the mansion's gates and its door; the hall's doors to the
// trophy room; the poison and the way to the Cell); hints.cpp joins them.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/hint_content.h"
#include "game/gameplay/hint_guided.h"
#include "game/scenekit/story.h"
#include "platform/geometry.h"

namespace chapter3 {

// Hands the chapter's map and tests to the running game.
void registerHintContent();

namespace hints {

using Answer = std::optional<hint::GuidedAnswer>;

// The chapter's map: every scene the hints walk through, with its exits.
std::vector<hint::MapScene> chapterMap();

// The tests of each stretch of the story, in order.
std::vector<hint::GuidedTest> escapeTests();   // the prison cell to the sewer
std::vector<hint::GuidedTest> gatesTests();    // the mansion's gates to its front door
std::vector<hint::GuidedTest> mansionTests();  // the hall's doors to the puppet stage's bottle
std::vector<hint::GuidedTest> endingTests();   // the poison and the way to the Cell
// All of them in story order.
std::vector<hint::GuidedTest> allTests();

// --- What the tests answer with ---
// On the colour's scene, sparkles at its centre (by way of the item's slot when one is
// given); elsewhere a walk toward that scene.
hint::GuidedAnswer spark(scenekit::Color at, std::optional<std::string> item = std::nullopt);
// The same at a point of the scene's layout.
hint::GuidedAnswer sparkAt(const char* scene, platform::Point at,
                           std::optional<std::string> item = std::nullopt);
// On the scene of `opener` with the zoom open, sparkles at `inside` (from the item when
// given); on that scene without it, sparkles at `opener`; elsewhere a walk toward it. With
// `keep_open` an open zoom whose own maps lack the opener is not closed for it.
hint::GuidedAnswer zoom(scenekit::Color opener, const char* zoom_image,
                        std::optional<std::string> item, const hint::Destination& inside,
                        bool keep_open = false);
hint::GuidedAnswer zoom(scenekit::Color opener, const char* zoom_image,
                        std::optional<std::string> item, scenekit::Color inside);
// The key picker of the hall's door zooms: its key highlighted, and sparkles at its centre
// in the open zoom (in a map query: 1, which marks no scene).
hint::GuidedAnswer keySparkles(const char* key);

// --- What the tests read ---
// The first of the items that the inventory holds.
std::optional<std::string> firstHeld(std::initializer_list<const char*> items);
// The current scene's hook of that name, called without arguments; nothing when the scene
// has none.
std::optional<platform::Value> askScene(const char* hook,
                                        const platform::Args& args = platform::Args{});

}  // namespace hints

}  // namespace chapter3
