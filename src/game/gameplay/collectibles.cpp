#include "game/gameplay/collectibles.h"

#include "game/core/game.h"
#include "game/foundation/state/table_text.h"

namespace collectibles {

int getTakenCollectiblesCount() {
    std::optional<platform::Value> read =
        table_text::read(game::platform().variables.getText("takenCollectibles"));
    if (!read || !read->isTable()) return 0;
    return static_cast<int>(read->asTable()->size());
}

}  // namespace collectibles
