/*
 * Connects the game to the platform by filling its table of entry points with functions of ui and
 * the foundation. Installing runs little of the game: the animator functions are registered at
 * once, while variables and named states are loaded only when the platform calls setup. The input
 * callbacks are added last, through ui.
 */
#include "game/conductor/entry_points.h"

#include <any>
#include <exception>
#include <string>

#include "game/conductor/ui.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/state/named_states.h"
#include "game/foundation/state/vars.h"
#include "game/frontend/loading_screen.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/ui_predicates.h"
#include "platform/error.h"

namespace game {

void installEntryPoints() {
    registerCustomAnimatorFunctions();
    platform::EntryPoints& e = platform().entryPoints();
    // The foundation's declarations come before everything else of the game; a bad
    // declaration file is reported after set-up has run all the same.
    e.setup = [] {
        std::exception_ptr failed;
        try {
            vars::declareAll();
        } catch (const platform::ScriptError&) {
            // Only a ScriptError is held back; an exception of another type leaves setup at once,
            // before ui::setup.
            failed = std::current_exception();
        }
        try {
            named_states::loadOnce();
        } catch (const platform::ScriptError&) {
            // The first failure wins: if both loads fail, the error of the variables is the one
            // rethrown.
            if (!failed) failed = std::current_exception();
        }
        ui::setup();
        if (failed) std::rethrow_exception(failed);
    };
    e.init = ui::init;
    e.update = ui::update;
    e.onSceneTransitionBegan = ui::OnSceneTransitionBegan;
    e.onSceneChanging = ui::OnSceneChanging;
    e.onSceneActivating = ui::OnSceneActivating;
    e.onSceneActivated = ui::OnSceneActivated;
    e.onSceneChanged = ui::OnSceneChanged;
    e.onSceneTransitionEnded = ui::OnSceneTransitionEnded;
    e.onSceneResetting = ui::OnSceneResetting;
    e.onSceneReset = ui::OnSceneReset;
    e.onBeginLoading = ui::OnBeginLoading;
    e.onUpdateLoading = ui::OnUpdateLoading;
    e.onFinishLoading = ui::OnFinishLoading;
    e.createMessageBox = [](platform::Object& container, const std::string& type,
                            const std::any& params) {
        // The cast throws std::bad_any_cast unless params holds exactly a ui::MessageBoxParams, so
        // callers must pack that type.
        ui::createMessageBox(container, type, std::any_cast<const ui::MessageBoxParams&>(params));
    };
    e.onCreatedInventoryItemObject = ui::onCreatedInventoryItemObject;
    e.canSyncProfile = ui::canSyncProfile;
    ui::installInputCallbacks(platform());
}

}  // namespace game
