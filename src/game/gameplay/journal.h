#pragma once
// The journal `ui.journal`: what the runtime asks of it so far. The journal itself (diary,
// map, collectibles, achievements, statistics and help) comes with the gameplay systems.

namespace ui::journal {

// The number of minigames the statistics page counts.
inline constexpr int TOTAL_MINIGAMES = 13;

}  // namespace ui::journal
