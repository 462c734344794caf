#include "game/scenekit/scene_preview.h"

#include "game/core/event_helpers.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/runtime/scene_switch.h"
#include "game/scenekit/scene_helpers.h"

namespace {}  // namespace

void scenePreview(const std::string& switch_scene, double duration,
                  std::optional<double> swap_duration, std::string return_scene) {
    platform::Platform& p = game::platform();
    const double swap = swap_duration.value_or(const_::TWO_SECONDS);
    if (return_scene.empty()) return_scene = p.scenes.currentName();
    p.device.setInterfaceBarsHidden(true);
    event::safeLock(duration + swap);

    event::EventPtr back = event::genDelayedEvent({.f =
                                                       [return_scene, swap](event::Params&) {
                                                           platform::Device& device =
                                                               game::platform().device;
                                                           if (device.interfaceBarsMayShow())
                                                               device.setInterfaceBarsHidden(false);
                                                           switchSceneEx(return_scene, swap);
                                                       },
                                                   .delay = duration,
                                                   .name = "scene_preview_event"});
    back->type = event::EventType::system;
    // Each frame of the wait names the way back as the scene to resume.
    back->f = [count_down = back->f, return_scene](event::Params& params) {
        count_down(params);
        game::platform().variables.set("resume_scene", return_scene);
    };
    back->kill_condition = [due = back->kill_condition](event::Params& params) {
        if (game::platform().scenes.currentChapter() == "menu") return true;
        return due(params);
    };
    event::addUpdateEvent(back);
    switchSceneEx(switch_scene, swap);
}
