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

bool isCollectibleTaken(const std::string& id) {
    std::optional<platform::Value> read =
        table_text::read(game::platform().variables.getText("takenCollectibles"));
    if (!read || !read->isTable()) return false;
    bool taken = false;
    read->asTable()->forEach([&](const platform::Value&, const platform::Value& record) {
        if (const platform::TablePtr& r = record.asTable())
            taken = taken || r->get("id").isText(id);
    });
    return taken;
}

}  // namespace collectibles
