#pragma once
// The loading screen of ui: what the frame loop calls of it so far. The screen itself
// comes with the front end.

namespace ui {

// Called first in every frame: moves an open loading screen's bar on and fades the screen
// out once loading has finished. No loading screen is ever up yet, so it does nothing.
void updateLoadingScreen(double timeDelta);

}  // namespace ui
