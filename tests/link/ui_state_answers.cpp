// A program of the game's library that calls nothing of the parts above the core floor: the
// parts fill in their entries of the UI-state record all the same, as they do in every
// program of the game (the window, headless, the script player, the tests), whichever of
// the game's functions it calls. Ends with 1 and names each entry left empty.

#include <cstdio>
#include <string>
#include <vector>

#include "game/core/ui_state.h"

int main() {
    const std::vector<std::string> missing = ui_state::unanswered();
    for (const std::string& name : missing)
        std::fprintf(stderr, "no part answers the UI-state entry %s\n", name.c_str());
    return missing.empty() ? 0 : 1;
}
