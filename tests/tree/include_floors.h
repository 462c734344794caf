#pragma once
// The floors of the source tree: a folder may include its own floor and those below it,
// never above. The platform knows nothing of the game, and only its SDL backend includes
// SDL. The systems' floor 3 has four sub-floors in this order: 3a the scene runtime
// (game/runtime/), 3b the boxes and menus (game/frontend/), 3c the gameplay parts
// (game/gameplay/) and 3d the conductor (game/conductor/), which only the program
// (app/) includes. On the top game floor no include goes sideways: a chapter's folder
// includes no other chapter's (chapters/common/ is every chapter's), and the minigames and
// the chapters include nothing of each other but the registration tables
// (minigames/minigames.*, chapters/chapters.*), which may include and be included from
// either side. No file includes itself again through the files it includes.

#include <compare>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace include_floors {

// A floor of the tree; floor 3 has its sub-floors.
struct Floor {
    int level = 0;
    char sub = 0;  // 'a' to 'd' on floor 3; 0 on the others
    auto operator<=>(const Floor&) const = default;
    std::string name() const;  // "3a", "4"
};

// The floor of a path relative to src/ ("game/core/game.h" -> 1); none for a path that
// is not on a floor.
std::optional<Floor> floorOf(const std::string& relative_path);

// Why the include of `included` from `file` (both relative to src/) goes sideways on the
// top game floor; "" when it does not.
std::string sidewaysProblem(const std::string& file, const std::string& included);

struct Violation {
    std::string file;      // relative to src/
    int line = 0;          // counted from 1
    std::string included;  // as written between the quotes or angle brackets
    std::string why;
    std::string target;  // the file of the tree it names, when written otherwise ("../x.h")
};

// Every file under `src_root` that sits on no floor (line 0), and every #include under
// `src_root` that goes up a floor or sideways, reaches the conductor
// from elsewhere than the program, or includes SDL outside the backend, in file and line
// order. An include names the file the compiler finds: a quoted name beside the including
// file first ("hopa_ui.h", "../gameplay/hopa_ui.h"), then under `src_root`; a name in angle
// brackets under `src_root` only, else it is a system header.
std::vector<Violation> findViolations(const std::filesystem::path& src_root);

// "game/core/x.cpp:3: includes game/runtime/cursor.h (floor 1 includes floor 3a)"; an
// include written otherwise names its file: "includes ../runtime/cursor.h, that is
// game/runtime/cursor.h"; a file on no floor: "game/ui/x.cpp: on no floor: ...".
std::string describe(const Violation& violation);

// Every include cycle among the files under `src_root` (includes found as above), each as
// the loop from its first file in name order back to that file ({"a.h", "b.h", "a.h"}), in
// the order of those first files.
std::vector<std::vector<std::string>> findIncludeCycles(const std::filesystem::path& src_root);

// "include cycle: a.h -> b.h -> a.h".
std::string describeCycle(const std::vector<std::string>& cycle);

}  // namespace include_floors
