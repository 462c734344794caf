#include "game/chapters/prologue/prologue.h"

#include <vector>

#include "game/chapters/prologue/scenes.h"

namespace prologue {

// Every name the chapter's header gives, for the check against its data. Each scene group
// adds its names under its own line.
scenekit::ChapterNames names() {
    static const std::vector<scenekit::Var> kVars = {
        // the painting canvas (TutorialRoomCanvas) and its paint box

        // the tutorial room and its close-ups

        // the street and the street end

    };
    static const std::vector<scenekit::Color> kColors = {
        // the painting canvas (TutorialRoomCanvas) and its paint box

        // the tutorial room and its close-ups

        // the street and the street end

    };
    static const std::vector<scenekit::Step> kSteps = {
        // the painting canvas (TutorialRoomCanvas) and its paint box

        // the tutorial room and its close-ups

        // the street and the street end

    };
    return {"prologue", kVars, kColors, kSteps};
}

scenekit::ChapterTable sceneTable() {
    using scenekit::scene;
    return {"prologue",
            {
                // the painting canvas (TutorialRoomCanvas) and its paint box

                // the tutorial room and its close-ups

                // the street and the street end

            }};
}

}  // namespace prologue
