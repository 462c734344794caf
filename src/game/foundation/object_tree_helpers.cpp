/*
 * Moves an object between parents, converting its position while the old parent is still known.
 */
#include "game/foundation/object_tree_helpers.h"

#include "game/game.h"

void reparentObject(platform::Object& child, platform::Object* new_parent) {
    platform::Object& target = new_parent ? *new_parent : game::current().platform().tree.root();
    platform::Point at{child.x(), child.y()};
    // Without an old parent the coordinates are carried over unchanged.
    if (platform::Object* old = child.parent()) at = old->transformPoint(at, target);
    child.reparent(target);
    child.setPosition(at.x, at.y);
}
