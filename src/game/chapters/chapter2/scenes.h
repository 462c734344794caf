#pragma once
// Chapter 2's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

#include "game/scenekit/chapter_scene.h"

namespace chapter2 {

// The harbour office: the guard shut in the toilet on the first visit, the diving suit, the
// lockers, the wall safe, the guard's table and the toilet (scenes/office*.cpp). It starts
// and ends the guard's time skip.
class Office : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void setLayers();
    void bindSuit();
    void bindHotspots();
};

}  // namespace chapter2
