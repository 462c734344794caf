#pragma once
// A started game standing in an empty scene "test.Room" (with its scene roots), for the
// tests of the game helpers.

#include <memory>
#include <string>

#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"
#include "support/game_test.h"

namespace testing_support {

class HelpersGame : public GameTest {
protected:
    HelpersGame() {
        for (const char* name : {"test.Room", "test.Hall"})
            game_.registerScene(name, [] { return std::make_unique<EmptyScene>(); });
        game::installEntryPoints();
        platform().start();
        enter("test.Room");
    }

    platform::Object* root() {
        return platform().scenes.current()->ns().get("root_object").asObject().get();
    }
    platform::Object* find(const std::string& full_name) { return platform().tree.find(full_name); }
};

}  // namespace testing_support
