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

// The pier where the old ship lies: the dog behind its fence, walked on the leash into its
// cage, the sign, the crowbar and the gangway that follows the ship (scenes/pier_eleven*.cpp).
class PierEleven : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    platform::ObjectRef placeDogs();
    SceneActionPtr cageZoom();
    void bindHotspots(const platform::ObjectRef& leashed_dog, const SceneActionPtr& cage_zoom);
};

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
