#include "game/chapters/chapters.h"

#include "game/core/game.h"

namespace chapters {

// The chapters' scenes register here as they are built.
void registerAll(Game& /*game*/) {}

}  // namespace chapters
