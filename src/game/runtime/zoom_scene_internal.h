#pragma once
// What the zoom scene's sources share: the module state and the scene's roots. Not for
// other components.

#include <string>

#include "game/runtime/zoom_scene.h"
#include "platform/object.h"
#include "platform/platform.h"

namespace zoom_scene::detail {

// A root of the current scene's namespace ("root_object", ...); null when none.
platform::Object* sceneRoot(const char* key);
// Where the zoom's container hangs: `secondary_root_object`, else the scene's panned root.
platform::Object& overlayRoot();
bool isMobile();
bool isMinizoom(const std::string& image);
// Binds the close action of the open zoom under the reserved colour.
void bindCloseAction(const ZoomSceneExtra& extra);
// Runs the bound close action's handler; false when none is bound.
bool runCloseAction();

}  // namespace zoom_scene::detail
