#include "game/chapters/chapter1/chapter1.h"

#include <vector>

#include "game/chapters/chapter1/scenes.h"

namespace chapter1 {

// Every name the chapter's header gives, for the check against its data. Each scene group
// adds its names under its own line.
scenekit::ChapterNames names() {
    static const std::vector<scenekit::Var> kVars = {
        // the riverside and the kiosk lady

        // the murder scene and the motorboat

        // under the bridge and the back alley

        // the dressing room, the stage and Henry's office

    };
    static const std::vector<scenekit::Color> kColors = {
        // the riverside and the kiosk lady

        // the murder scene and the motorboat

        // under the bridge and the back alley

        // the dressing room, the stage and Henry's office

    };
    static const std::vector<scenekit::Step> kSteps = {
        // the riverside and the kiosk lady

        // the murder scene and the motorboat

        // under the bridge and the back alley

        // the dressing room, the stage and Henry's office

    };
    return {"chapter1", kVars, kColors, kSteps};
}

scenekit::ChapterTable sceneTable() {
    using scenekit::scene;
    return {"chapter1",
            {
                // the riverside and the kiosk lady

                // the murder scene and the motorboat

                // under the bridge and the back alley

                // the dressing room, the stage and Henry's office

            }};
}

}  // namespace chapter1
