/*
 * Answers questions about ancestry by following parent pointers upwards and comparing addresses.
 */
#include "game/foundation/objects/ancestor_chains.h"

#include <algorithm>

#include "game/core/game.h"

std::vector<platform::Object*> getParentTable(platform::Object& start_object,
                                              const platform::Object* end_object) {
    std::vector<platform::Object*> chain;
    for (platform::Object* o = &start_object; o; o = o->parent()) {
        chain.push_back(o);
        // The start object never ends the walk, even when it is end_object itself; the chain then
        // runs on to the topmost ancestor.
        if (o != &start_object && o == end_object) break;
    }
    return chain;
}

platform::Object* findCommonParent(platform::Object& left, platform::Object& right) {
    const platform::Object& ui_root = game::platform().tree.root();
    std::vector<platform::Object*> l = getParentTable(left, &ui_root);
    std::vector<platform::Object*> r = getParentTable(right, &ui_root);
    // The left chain is nearest first, so the first match is the closest shared object, which may
    // be left or right itself.
    for (platform::Object* o : l)
        if (std::find(r.begin(), r.end(), o) != r.end()) return o;
    return nullptr;
}

bool isChildOfParent(const platform::Object& child, const platform::Object& parent) {
    // Starts at the parent, so an object does not count as its own child.
    for (const platform::Object* o = child.parent(); o; o = o->parent())
        if (o == &parent) return true;
    return false;
}
