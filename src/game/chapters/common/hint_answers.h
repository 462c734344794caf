#pragma once
// The answers that the chapters' objective tests give, in the words of their tables: a walk
// toward a scene, sparkles at a hotspot colour or a point of a scene (by way of an item's
// slot when one is named), sparkles at a colour inside a close-up, and the first held of
// the items a step takes.

#include <initializer_list>
#include <optional>
#include <string>

#include "game/gameplay/hint_content.h"
#include "game/scenekit/names.h"
#include "platform/geometry.h"

namespace chapter_hints {

// A walk arrow toward the scene.
hint::GuidedAnswer walk(const std::string& scene);
// On the colour's scene, sparkles at its centre (by way of the item's slot when one is
// given); elsewhere a walk toward that scene.
hint::GuidedAnswer spark(scenekit::Color at, std::optional<std::string> item = std::nullopt);
// The same for a point of the scene's layout.
hint::GuidedAnswer sparkAt(const std::string& scene, platform::Point at,
                           std::optional<std::string> item = std::nullopt);
// On the scene of `opener` with the zoom open, sparkles at `inside` (from the item when
// given); on that scene without it, sparkles at `opener`; elsewhere a walk toward it.
hint::GuidedAnswer zoom(scenekit::Color opener, const char* zoom_image,
                        std::optional<std::string> item, scenekit::Color inside);
// The first of the items that the inventory holds.
std::optional<std::string> firstHeld(std::initializer_list<const char*> items);
// The scene a colour belongs to: its layout's folder ("Riverside/zoomScenes/zoomHatch").
std::string sceneOf(scenekit::Color colour);

}  // namespace chapter_hints
