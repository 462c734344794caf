#pragma once
// The floors of the source tree: a folder may include its own floor and those below it,
// never above. The platform knows nothing of the game, and only its SDL backend includes
// SDL. On the top game floor no include goes sideways: a chapter's folder includes no other
// chapter's (chapters/common/ is every chapter's), and the minigames and the chapters
// include nothing of each other but the registration tables (minigames/minigames.*,
// chapters/chapters.*), which may include and be included from either side.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace include_floors {

// The floor of a path relative to src/ ("game/core/game.h" -> 1); none for a path that
// is not on a floor.
std::optional<int> floorOf(const std::string& relative_path);

// Why the include of `included` from `file` (both relative to src/) goes sideways on the
// top game floor; "" when it does not.
std::string sidewaysProblem(const std::string& file, const std::string& included);

struct Violation {
    std::string file;      // relative to src/
    int line = 0;          // counted from 1
    std::string included;  // as written between the quotes or angle brackets
    std::string why;
};

// Every #include under `src_root` that goes up a floor or sideways, or includes SDL
// outside the backend, in file and line order.
std::vector<Violation> findViolations(const std::filesystem::path& src_root);

// "game/core/x.cpp:3: includes game/runtime/ui.h (floor 1 includes floor 3)".
std::string describe(const Violation& violation);

}  // namespace include_floors
