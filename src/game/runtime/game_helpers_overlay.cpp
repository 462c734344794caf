/*
 * Lays a coloured box with a caption over the scene and chains the steps that end in a scene
 * switch or the caller's callback. The colour is checked first, then box and caption are built at
 * alpha 0 and each gets its own fade. The end of the caption's fade starts the return delay, after
 * which the parameters, carried along in the closures, decide what runs.
 */
#include "game/runtime/game_helpers_overlay.h"

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/memoisers_and_device.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/const.h"
#include "game/runtime/say.h"
#include "game/runtime/scene_switch.h"
#include "platform/images.h"

namespace game {

namespace {

constexpr double kZoomOutSpeed = 0.5;

// The fade starts at speed 0 and is driven by the acceleration alone, so a larger value makes a
// faster fade: the caption's 1 outruns the overlay's 0.2.
void fadeIn(platform::Object& object, double acceleration, double delay) {
    platform::Table p{{1, platform::Value(object.ref())},
                      {"amplitude", const_::MAX_ALPHA},
                      {"speed", 0},
                      {"acceleration", acceleration},
                      {"delay", delay}};
    attachAlphaChanger(p);
}

}  // namespace

platform::ObjectRef createSceneTransitionOverlay(SceneTransitionOverlayParams params) {
    const std::string color_image = "0x" + params.overlay_color;
    if (params.overlay_color.size() != 6 || !platform::parseColorImage(color_image))
        error("createSceneTransitionOverlay: overlay_color '%s' is not six hexadecimal digits",
              params.overlay_color);
    platform::Platform& p = current().platform();
    // Fixed now because the switch runs seconds later, when another scene could be the current
    // one.
    if (params.destination_scene.empty()) params.destination_scene = p.scenes.currentName();

    platform::Object& root = defaultParent();
    platform::Table overlay_params{
        {"image", color_image}, {"x", 0},         {"y", 0},    {"w", root.w()},
        {"h", root.h()},        {"z_order", 600}, {"alpha", 0}};
    platform::ObjectRef overlay = ImageBox(overlay_params);
    platform::Table label_params{{"parent", platform::Value(overlay)},
                                 {"text_key", params.text_key},
                                 {"font", params.font},
                                 {"color", params.text_color},
                                 {"effect", "border"},
                                 {"x", 0},
                                 {"y", 0},
                                 {"w", overlay->w()},
                                 {"h", overlay->h()},
                                 {"alpha", 0}};
    platform::ObjectRef label = Label(label_params);

    ui::dismissSay();
    zoomSceneViewOut(kZoomOutSpeed);
    fadeIn(*overlay, 0.2, params.overlay_delay);
    fadeIn(*label, 1, params.label_delay);

    // Attached after the fades, so that the caption has an animator to wait for. The overlay's own
    // fade is not awaited: a long overlay_delay does not postpone the end.
    event::animationCallback(label, [params = std::move(params)] {
        current().platform().scenes.delayedCall(params.return_delay, [params] {
            if (params.return_callback)
                params.return_callback();
            else
                switchSceneEx(params.destination_scene, params.fade_time);
        });
    });
    return overlay;
}

}  // namespace game
