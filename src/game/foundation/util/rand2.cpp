/*
 * Draws repeatable random numbers from one seed held in the running game. Every drawing function
 * advances that seed once through step(), so a call anywhere shifts the sequence for all later
 * callers.
 */
#include "game/foundation/util/rand2.h"

#include <cmath>

#include "game/core/game.h"

namespace util {

namespace {

constexpr double kModulus = 2147483647;  // 2^31 - 1

double step() {
    double& seed = util::rand2State().seed;
    // For whole seeds below the modulus the product stays under 2^53, so doubles hold it exactly;
    // 13579 becomes 228222253.
    seed = std::fmod(seed * 16807, kModulus);
    return seed / kModulus;
}

double halfUp(double x) {
    return std::floor(x + 0.5);
}

}  // namespace

double rand2() {
    return step();
}

double rand2(double a) {
    return step() * a;
}

double rand2(double a, double b) {
    return a + step() * (b - a);
}

double irand2() {
    return halfUp(step() * 4294967296.0);
}

double irand2(double a) {
    return halfUp(step() * a);
}

double irand2(double a, double b) {
    return halfUp(a + step() * (b - a));
}

void rand2seed(double seed) {
    // Adding 1 keeps the seed off zero, where multiplying would stay forever.
    util::rand2State().seed = 1 + std::fabs(seed);
}

double rand2getSeed() {
    return util::rand2State().seed;
}

}  // namespace util

namespace util {

Rand2State& rand2State() {
    return game::current().state<Rand2State>();
}

}  // namespace util
