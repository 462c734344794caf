#pragma once
// The chapter map screen as the chapters' map tests open and read it: the visited scenes
// written as the story would write them, the map opened and closed, and the spots whose
// objective marker or player's-place marker shows.

#include <string>
#include <vector>

#include "game/gameplay/chapter_map.h"
#include "platform/platform.h"

namespace testing_support {

// Story is the chapter's story fixture (a PuzzleSceneTest underneath).
template <class Story>
class MapScreenTest : public Story {
protected:
    // The chapter ("chapter2") and its spots in the map's order.
    virtual std::string chapter() const = 0;
    virtual const std::vector<std::string>& spots() const = 0;

    // The visited scenes as the story has taken the player there.
    void visited(const std::vector<std::string>& scenes) {
        std::string record;
        for (const std::string& scene : scenes)
            record += (record.empty() ? "" : ",") + chapter() + "." + scene;
        this->set("visited_scenes", record);
    }
    void openMap() {
        ui::map::open(this->platform().tree.root());
        this->until([] { return ui::map::isOpened() && !ui::map::isMapInTransition(); }, 3);
        ASSERT_TRUE(ui::map::isOpened());
    }
    void closeMap() {
        ui::map::close();
        this->until([] { return !ui::map::isOpened(); }, 3);
    }
    bool shown(const std::string& name) {
        platform::Object* o = this->platform().tree.find("ui." + name);
        return o && o->derivedVisible();
    }
    // The spots whose marker of that look ("_here", "_objective") shows.
    std::vector<std::string> marked(const std::string& look) {
        std::vector<std::string> found;
        for (const std::string& spot : spots())
            if (shown("spot_" + spot + look)) found.push_back(spot);
        return found;
    }
    // The spots whose objective marker shows, on their locked or their unlocked look.
    std::vector<std::string> markedObjectives() {
        std::vector<std::string> found;
        for (const std::string& spot : spots())
            if (shown("spot_" + spot + "_objective") || shown("spot_" + spot + "_locked_objective"))
                found.push_back(spot);
        return found;
    }
    std::vector<std::string> markedHere() { return marked("_here"); }
};

}  // namespace testing_support
