#pragma once
// The floors of the source tree: a folder may include its own floor and those below it,
// never above. The platform knows nothing of the game, and only its SDL backend includes
// SDL.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace include_floors {

// The floor of a path relative to src/ ("game/core/game.h" -> 1); none for a path that
// is not on a floor.
std::optional<int> floorOf(const std::string& relative_path);

struct Violation {
    std::string file;      // relative to src/
    int line = 0;          // counted from 1
    std::string included;  // as written between the quotes or angle brackets
    std::string why;
};

// Every #include under `src_root` that goes up a floor, or includes SDL outside the
// backend, in file and line order.
std::vector<Violation> findViolations(const std::filesystem::path& src_root);

// "game/core/x.cpp:3: includes game/runtime/ui.h (floor 1 includes floor 3)".
std::string describe(const Violation& violation);

}  // namespace include_floors
