#include "game/runtime/zoom_scene.h"

namespace zoom_scene {

void initZoomSceneConfig() {}

}  // namespace zoom_scene
