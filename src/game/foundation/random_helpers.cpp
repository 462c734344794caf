/*
 * Draws from the running game's generator; a single bound of 1 or less makes no draw.
 */
#include "game/foundation/random_helpers.h"

#include "game/game.h"

std::int64_t randInt(std::int64_t lower) {
    return lower > 1 ? randInt(1, lower) : lower;
}

std::int64_t randInt(std::int64_t lower, std::int64_t upper) {
    return game::current().platform().random.integer(lower, upper);
}
