#pragma once
// Chapter 2's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

#include "game/scenekit/chapter_scene.h"

namespace chapter2 {

// The harbour, where the chapter begins: the boxes, the fence before the office, the
// chained gates to the pier, the sea water and the cat that comes with the safe's code
// (scenes/harbor*.cpp). It is also the middle of the guard's time skip.
class Harbor : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void showCat(const platform::ObjectRef& water);
    void showGates();
    void bindHotspots();
};

}  // namespace chapter2
