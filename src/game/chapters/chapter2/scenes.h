#pragma once
// Chapter 2's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

#include <string>

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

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

// The old ship's deck, dark until its fuse box is repaired and lit from then on: one scene
// on two layouts, the lit one lying unseen in front of the dark one until the power comes
// back (scenes/old_ship*.cpp).
class OldShip : public scenekit::ChapterScene {
    std::string layoutFile() const override;
    std::string frontLayoutFile() const override;
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void buildDark();
    void showDarkness();
    void bindDarkDeck();
    void buildLit();

    bool dark_ = true;
    platform::ObjectRef light_;  // the dark deck's light window
};

}  // namespace chapter2
