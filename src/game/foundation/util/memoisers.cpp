/*
 * Supplies the two tests by which oncePerFrame decides to recompute: the running game's frame
 * number and a comparison of argument lists.
 */
#include "game/foundation/util/memoisers.h"

#include <algorithm>

#include "game/core/game.h"

std::uint64_t memoiserFrame() {
    return game::platform().frame();
}

bool shouldCacheValues(const platform::Args& args, const platform::Args& cachedParams) {
    std::size_t n = std::max(args.size(), cachedParams.size());
    static const platform::Value nil;
    for (std::size_t i = 0; i < n; ++i) {
        const platform::Value& a = i < args.size() ? args[i] : nil;
        // The shorter list is padded with nil, so {5} and {5, nil} match.
        const platform::Value& b = i < cachedParams.size() ? cachedParams[i] : nil;
        if (!(a == b)) return true;
    }
    return false;
}
