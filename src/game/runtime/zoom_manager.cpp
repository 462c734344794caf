/*
 * Keeps the current scene's zoom hook in step with the device and the moment. A scene change or
 * reset calls set, which settles the "pc" and phone cases itself and leaves the rest to setBase;
 * both end in write. Nothing is cached, so code that changes one of the conditions has to call set
 * again.
 */
#include "game/runtime/zoom_manager.h"

#include <memory>
#include <optional>
#include <string>

#include "game/core/game.h"
#include "game/core/module_manager.h"
#include "game/core/ui_state.h"
#include "game/foundation/util/device.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/game_helpers.h"

namespace zoomManager {

namespace {

void write(std::optional<double> limit) {
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return;
    scene->hooks.max_zoom_scale = limit;
}

}  // namespace

void init() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "zoomManager";
    module->onSceneChanged = [](const std::string&, const std::string&) { set(); };
    module->onSceneReset = [] { set(); };
    mmng::register_(std::move(module));
}

void set() {
    platform::Platform& p = game::platform();
    if (p.device.idiom() == "pc") return write(std::nullopt);
    const std::string& chapter = p.scenes.currentChapter();
    // An empty chapter name goes on to the base rule, so the "mobile" idiom can get 2.4 there
    // instead of 1.5.
    if (!chapter.empty() && chapter != "menu" && ui::isMobile())
        return write(game::isLowEndDevice() ? 1.35 : 1.5);
    setBase();
}

void setBase() {
    platform::Platform& p = game::platform();
    const std::string& idiom = p.device.idiom();
    double limit = kDefaultLimit;
    // The "pc" test matters to direct callers, as set returns before it gets here.
    if (idiom == "tablet" || idiom == "pc") limit = kTabletLimit;
    if (idiom == "mobile") limit = kMobileLimit;
    const bool zoom =
        !zoomManager::state().forceSceneZoomDisable && !ui_state::minigameFrameStands();
    const std::string& chapter = p.scenes.currentChapter();
    if (zoom && chapter != "menu" && !dlg::isActive() && !chapter.starts_with("minigame_"))
        return write(limit);
    write(std::nullopt);
}

}  // namespace zoomManager

namespace zoomManager {

State& state() {
    return game::current().state<State>();
}

}  // namespace zoomManager
