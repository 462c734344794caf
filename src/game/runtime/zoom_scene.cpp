#include "game/runtime/zoom_scene.h"

namespace zoom_scene {

void initZoomSceneConfig() {}
void close() {}
bool isZoomActive() {
    return false;
}
bool isZoomSceneAnimating() {
    return false;
}
bool isCloseSuspended() {
    return false;
}
bool canCloseZoomScene() {
    return false;
}
platform::ObjectRef getActiveZoomBackground() {
    return {};
}
platform::ObjectRef getActiveZoomContainer() {
    return {};
}
void clearActiveZoomScene() {}

}  // namespace zoom_scene
