/*
 * Joins the platform's calls to ui: frames pass through a start-up check, input events go to their
 * callbacks, and ui's State is fetched from the current Game, which holds it instead of a global.
 */
#include "game/conductor/ui.h"

#include "game/conductor/input_callbacks.h"
#include "game/conductor/key_callbacks.h"
#include "game/core/game.h"

namespace ui {

void update(double timeDelta) {
    // Frames that arrive before init has set the flag do nothing.
    if (ui::state().frame_installed) _update(timeDelta);
}

void installInputCallbacks(platform::Platform& platform) {
    platform::EntryPoints& e = platform.entryPoints();
    e.onKeyDown = OnKeyDown;
    e.onKeyUp = OnKeyUp;
    e.onPointerPressed = OnPointerPressed;
    e.onPointerReleased = OnPointerReleased;
    e.onWindowSizeChanged = OnWindowSizeChanged;
    e.onFocusChanged = OnFocusChanged;
    e.onWindowClose = OnWindowClose;
    platform.pointer.setInputModeListener(OnInputModeChanged);
}

}  // namespace ui

namespace ui {

State& state() {
    return game::current().state<State>();
}

}  // namespace ui
