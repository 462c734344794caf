// The source tree keeps its floors: no #include goes up a floor, nor sideways on the top
// game floor.

#include "tree/include_floors.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

using include_floors::describe;
using include_floors::findViolations;
using include_floors::floorOf;
using include_floors::sidewaysProblem;

TEST(IncludeFloors, FoldersSitOnTheirFloors) {
    struct Case {
        const char* path;
        std::optional<int> floor;
    };
    const Case cases[] = {
        {"platform/object.h", 0},
        {"platform/sdl/window.cpp", 0},
        {"game/core/game.h", 1},
        {"game/foundation/state/vars.h", 2},
        {"game/conductor/ui.h", 3},
        {"game/frontend/message_box.h", 3},
        {"game/gameplay/journal.h", 3},
        {"game/scenekit/scene_actions.h", 4},
        {"game/minigames/minigame.h", 5},
        {"game/chapters/common/chapter_helpers.h", 5},
        {"app/app.h", 6},
        {"nlohmann/json.hpp", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(floorOf(c.path), c.floor) << c.path;
}

TEST(IncludeFloors, AnUpwardIncludeIsNamedWithItsFileAndLine) {
    testing_support::TempDir src;
    src.write("game/core/game.cpp",
              "#include \"game/core/game.h\"\n"
              "\n"
              "#include \"game/runtime/ui.h\"\n");
    src.write("game/runtime/ui.cpp",
              "#include \"game/core/game.h\"\n"
              "#include \"game/runtime/ui.h\"\n"
              "#include <SDL.h>\n");
    src.write("platform/sdl/window.cpp", "#include <SDL.h>\n#include \"platform/object.h\"\n");
    src.write("platform/object.cpp", "#include \"game/core/game.h\"\n");
    src.write("game/minigames/harbor.cpp", "#include \"game/chapters/chapter2/harbor.h\"\n");

    std::vector<std::string> found;
    for (const auto& v : findViolations(src.path())) found.push_back(describe(v));
    const std::vector<std::string> expected = {
        "game/core/game.cpp:3: includes game/runtime/ui.h (floor 1 includes floor 3)",
        "game/minigames/harbor.cpp:1: includes game/chapters/chapter2/harbor.h (a minigame "
        "includes a chapter)",
        "game/runtime/ui.cpp:3: includes SDL.h (SDL outside the platform's SDL backend)",
        "platform/object.cpp:1: includes game/core/game.h (floor 0 includes floor 1)",
    };
    EXPECT_EQ(found, expected);
}

TEST(IncludeFloors, TheTopGameFloorIncludesNothingSideways) {
    struct Case {
        const char* file;
        const char* included;
        const char* problem;  // "": allowed
    };
    const Case cases[] = {
        {"game/chapters/chapter1/scenes/bridge.cpp", "game/chapters/chapter1/hints.h", ""},
        {"game/chapters/chapter1/hints.cpp", "game/chapters/common/chapter_helpers.h", ""},
        {"game/chapters/chapters.cpp", "game/chapters/prologue/prologue.h", ""},
        {"game/chapters/chapter1/chapter1.cpp", "game/chapters/chapters.h", ""},
        {"game/minigames/minigames.cpp", "game/chapters/common/chapter_helpers.h", ""},
        {"game/chapters/chapter1/chapter1.cpp", "game/minigames/minigames.h", ""},
        {"game/minigames/lock_pins.cpp", "game/minigames/puzzle_content.h", ""},
        {"game/chapters/chapter1/scenes/bridge.cpp", "game/chapters/prologue/hints.h",
         "chapter chapter1 includes chapter prologue"},
        {"game/chapters/common/chapter_helpers.cpp", "game/chapters/chapter1/chapter1.h",
         "chapter common includes chapter chapter1"},
        {"game/minigames/lock_pins.cpp", "game/chapters/chapter1/chapter1.h",
         "a minigame includes a chapter"},
        {"game/minigames/minigames_extra.cpp", "game/chapters/common/chapter_helpers.h",
         "a minigame includes a chapter"},
        {"game/chapters/prologue/scenes/room.cpp", "game/minigames/wall_climb.h",
         "a chapter includes a minigame"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sidewaysProblem(c.file, c.included), c.problem) << c.file << " -> " << c.included;
}

TEST(IncludeFloors, TheSourceTreeHasNoUpwardInclude) {
    std::string report;
    for (const auto& v : findViolations(HOPA_SOURCE_DIR)) report += describe(v) + "\n";
    EXPECT_EQ(report, "");
}

}  // namespace
