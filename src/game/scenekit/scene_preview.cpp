/*
 * Shows another scene for a while by switching there at once, after queueing a system event that
 * switches back when its delay has run out. The wrapped step of that event decides each frame
 * whether the wait is over, has been ended by the main menu, or goes on with the resume variable
 * set again.
 */
#include "game/scenekit/scene_preview.h"

#include "game/core/event_helpers.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/foundation/util/const.h"
#include "game/foundation/util/device.h"
#include "game/scenekit/scene_helpers.h"

void scenePreview(const std::string& switch_scene, double duration,
                  std::optional<double> swap_duration, std::string return_scene) {
    platform::Platform& p = game::platform();
    const double swap = swap_duration.value_or(const_::TWO_SECONDS);
    // Read before the switch below, while the current scene is still the one to come back to.
    if (return_scene.empty()) return_scene = p.scenes.currentName();
    game::hideInterfaceBars();
    // For a look of 5 seconds with the default fade this asks for 7: the way back starts at second
    // 5 and fades for 2 more.
    event::safeLock(duration + swap);

    event::EventPtr back = event::genDelayedEvent({.f =
                                                       [return_scene, swap](event::Params&) {
                                                           game::showInterfaceBarsWhereAllowed();
                                                           switchSceneEx(return_scene, swap);
                                                       },
                                                   .delay = duration,
                                                   .name = "scene_preview_event"});
    // A system event outlives the scene changes; a scene event would be lost with the switch that
    // begins the look.
    back->type = event::EventType::system;
    // The main menu ends the wait; each other frame of it names the way back as the scene
    // to resume.
    back->step = [due = back->step, return_scene](event::Params& params) {
        if (game::platform().scenes.currentChapter() == "menu" || due(params)) return true;
        game::platform().variables.set("resume_scene", return_scene);
        return false;
    };
    event::addUpdateEvent(back);
    switchSceneEx(switch_scene, swap);
}
