/*
 * Turns short requests for a hint into calls on the hint system's guides. A colour carries its
 * layout as well as its hex, so spark and zoom find the scene through sceneOf, while sparkAt has
 * only a point and must be told its scene.
 */
#include "game/chapters/common/hint_answers.h"

#include "game/core/game.h"
#include "game/gameplay/hint_guided.h"
#include "game/gameplay/hint_pointers.h"

namespace chapter_hints {

using hint::GuidedAnswer;

GuidedAnswer walk(const std::string& scene) {
    return hint::guideTo(scene);
}

GuidedAnswer spark(scenekit::Color at, std::optional<std::string> item) {
    hint::SparkleHintParams params{.amp_color = std::string(at.hex), .inv_item = std::move(item)};
    // The parameters are captured by value, so the callback does not depend on this function's
    // locals.
    return hint::guideToObjective(sceneOf(at),
                                  [params] { return GuidedAnswer(hint::shootSparklesTo(params)); });
}

GuidedAnswer sparkAt(const std::string& scene, platform::Point at,
                     std::optional<std::string> item) {
    hint::SparkleHintParams params{.x = at.x, .y = at.y, .inv_item = std::move(item)};
    return hint::guideToObjective(scene,
                                  [params] { return GuidedAnswer(hint::shootSparklesTo(params)); });
}

GuidedAnswer zoom(scenekit::Color opener, const char* zoom_image, std::optional<std::string> item,
                  scenekit::Color inside) {
    return hint::guideToObjectiveOnZoomSceneByShootingSparkles(
        sceneOf(opener), zoom_image, std::move(item), std::string(opener.hex),
        std::string(inside.hex));
}

std::optional<std::string> firstHeld(std::initializer_list<const char*> items) {
    // The order of the list is the order of preference.
    for (const char* item : items)
        if (game::platform().inventory.has(item)) return item;
    return std::nullopt;
}

std::string sceneOf(scenekit::Color colour) {
    const std::string_view layout = colour.layout;
    // In "Riverside/zoomScenes/zoomHatch" the first slash is at 9, which leaves "Riverside"; a
    // layout without a slash is returned whole.
    return std::string(layout.substr(0, layout.find('/')));
}

}  // namespace chapter_hints
