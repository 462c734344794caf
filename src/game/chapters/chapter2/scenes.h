#pragma once
// Chapter 2's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

#include <functional>
#include <string>
#include <string_view>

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

// The ship's bridge, dark while the deck is and lit once the power is back: the captain's
// chest, the ship's wheel and the record player with its recording (scenes/bridge*.cpp).
class Bridge : public scenekit::ChapterScene {
    std::string layoutFile() const override;
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void buildDark();
    void buildLit();

    bool dark_ = true;
};

// The captain's cabin: the bed, the picture and the strange box, each a close-up whose steps
// the cabin mirrors in its far view, and the valve lying about (scenes/captains_cabin*.cpp).
class CaptainsCabin : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void zoomStates(const std::function<platform::ObjectRef(std::string_view)>& get);
};

// The flooded chamber below the deck: the pump that drains it, the decompression chamber
// the player dives through, the pulley and weight that lift the statue under water, and
// the letter from the statue's bag that ends the chapter (scenes/chamber*.cpp).
class Chamber : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void setWater();
    void setChainLayers();
    void bindHotspots();
};

// The sea floor under the chamber, seen through the diving mask: the statue the chain is
// hooked to and lifted by, the sea weed hiding the saw, and the statue's bottom with its
// puzzle and the bag (scenes/underwater*.cpp).
class Underwater : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void placeMaskView();
    void openStatueAfterPuzzle();
};

}  // namespace chapter2
