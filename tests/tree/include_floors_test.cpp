// The source tree keeps its floors: no #include goes up a floor or sub-floor, nor sideways
// on the top game floor, nor into the conductor from elsewhere than the program; and no file
// includes itself again through the files it includes. An include is the file the compiler
// finds, however it is written.

#include "tree/include_floors.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

using include_floors::describe;
using include_floors::describeCycle;
using include_floors::findIncludeCycles;
using include_floors::findViolations;
using include_floors::floorOf;
using include_floors::sidewaysProblem;

TEST(IncludeFloors, FoldersSitOnTheirFloors) {
    struct Case {
        const char* path;
        const char* floor;  // "": on no floor
    };
    const Case cases[] = {
        {"platform/object.h", "0"},
        {"platform/sdl/window.cpp", "0"},
        {"game/core/game.h", "1"},
        {"game/foundation/state/vars.h", "2"},
        {"game/runtime/cursor.h", "3a"},
        {"game/frontend/message_box.h", "3b"},
        {"game/gameplay/journal.h", "3c"},
        {"game/conductor/ui.h", "3d"},
        {"game/scenekit/scene_actions.h", "4"},
        {"game/minigames/minigame.h", "5"},
        {"game/chapters/common/chapter_helpers.h", "5"},
        {"app/app.h", "6"},
        {"nlohmann/json.hpp", ""},
    };
    for (const Case& c : cases) {
        const auto floor = floorOf(c.path);
        EXPECT_EQ(floor ? floor->name() : "", c.floor) << c.path;
    }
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
    // The sub-floors of the systems: the runtime below the boxes below the gameplay parts.
    src.write("game/runtime/cursor.cpp",
              "#include \"game/frontend/message_box.h\"\n"
              "#include \"game/gameplay/hopa_ui.h\"\n");
    src.write("game/frontend/pause_menu.cpp",
              "#include \"game/runtime/cursor.h\"\n"
              "#include \"game/gameplay/minigame_ui.h\"\n");
    src.write("game/gameplay/hopa_ui.cpp",
              "#include \"game/frontend/message_box.h\"\n"
              "#include \"game/conductor/ui.h\"\n");
    // The conductor: the program includes it, the scene kit (above it) does not.
    src.write("app/app.cpp", "#include \"game/conductor/entry_points.h\"\n");
    src.write("game/conductor/ui_frame.cpp", "#include \"game/conductor/ui.h\"\n");
    src.write("game/scenekit/scene_actions.cpp", "#include \"game/conductor/ui.h\"\n");
    // An include written beside its file or in angle brackets names the same file as the
    // compiler finds it; angle brackets outside the tree are the system's.
    src.write("game/gameplay/journal.h", "");
    src.write("game/gameplay/journal.cpp", "#include \"journal.h\"\n#include <vector>\n");
    src.write("game/runtime/say.cpp",
              "#include \"../gameplay/journal.h\"\n"
              "#include <game/gameplay/journal.h>\n"
              "#include <game/frontend/message_box.h>\n");
    // A folder that no row of the floor table names: on no floor, so nothing would be checked.
    src.write("game/widgets/dial.cpp", "#include \"game/conductor/ui.h\"\n");

    std::vector<std::string> found;
    for (const auto& v : findViolations(src.path())) found.push_back(describe(v));
    const std::vector<std::string> expected = {
        "game/core/game.cpp:3: includes game/runtime/ui.h (floor 1 includes floor 3a)",
        "game/frontend/pause_menu.cpp:2: includes game/gameplay/minigame_ui.h (floor 3b "
        "includes floor 3c)",
        "game/gameplay/hopa_ui.cpp:2: includes game/conductor/ui.h (floor 3c includes floor 3d)",
        "game/minigames/harbor.cpp:1: includes game/chapters/chapter2/harbor.h (a minigame "
        "includes a chapter)",
        "game/runtime/cursor.cpp:1: includes game/frontend/message_box.h (floor 3a includes "
        "floor 3b)",
        "game/runtime/cursor.cpp:2: includes game/gameplay/hopa_ui.h (floor 3a includes floor "
        "3c)",
        "game/runtime/say.cpp:1: includes ../gameplay/journal.h, that is game/gameplay/journal.h "
        "(floor 3a includes floor 3c)",
        "game/runtime/say.cpp:2: includes game/gameplay/journal.h (floor 3a includes floor 3c)",
        "game/runtime/ui.cpp:3: includes SDL.h (SDL outside the platform's SDL backend)",
        "game/scenekit/scene_actions.cpp:1: includes game/conductor/ui.h (only the program "
        "includes the conductor)",
        "game/widgets/dial.cpp: on no floor: its folder is in no row of the floor table (floorOf)",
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

TEST(IncludeFloors, AnIncludeCycleIsNamedAsItsLoop) {
    testing_support::TempDir src;
    // A loop of three headers and a header that includes itself; a source file that includes
    // a header which includes nothing back, and includes of files outside the tree, are none.
    src.write("game/runtime/a.h", "#include \"game/runtime/b.h\"\n#include <vector>\n");
    src.write("game/runtime/b.h", "#include \"game/runtime/c.h\"\n");
    src.write("game/runtime/c.h", "#include \"game/core/game.h\"\n#include \"game/runtime/a.h\"\n");
    src.write("game/runtime/a.cpp", "#include \"game/runtime/a.h\"\n");
    src.write("game/core/game.h", "#include \"platform/platform.h\"\n");
    src.write("game/core/self.h", "#include \"game/core/self.h\"\n");
    // A loop written beside its files and in angle brackets is a loop all the same.
    src.write("game/runtime/d.h", "#include \"e.h\"\n");
    src.write("game/runtime/e.h", "#include <game/runtime/d.h>\n");

    std::vector<std::string> found;
    for (const auto& cycle : findIncludeCycles(src.path())) found.push_back(describeCycle(cycle));
    const std::vector<std::string> expected = {
        "include cycle: game/core/self.h -> game/core/self.h",
        "include cycle: game/runtime/a.h -> game/runtime/b.h -> game/runtime/c.h -> "
        "game/runtime/a.h",
        "include cycle: game/runtime/d.h -> game/runtime/e.h -> game/runtime/d.h",
    };
    EXPECT_EQ(found, expected);
}

TEST(IncludeFloors, TheSourceTreeHasNoUpwardInclude) {
    std::string report;
    for (const auto& v : findViolations(HOPA_SOURCE_DIR)) report += describe(v) + "\n";
    EXPECT_EQ(report, "");
}

TEST(IncludeFloors, TheSourceTreeHasNoIncludeCycle) {
    std::string report;
    for (const auto& cycle : findIncludeCycles(HOPA_SOURCE_DIR))
        report += describeCycle(cycle) + "\n";
    EXPECT_EQ(report, "");
}

}  // namespace
