#pragma once
// The seeded random generator of the game, apart from the platform's random numbers: the
// minimal standard generator (seed = seed * 16807 mod 2^31 - 1, computed in doubles, and
// r = seed / (2^31 - 1)). One seed for all callers, 13579 at the start of a game.

namespace util {

// The generator's state (a member of Game).
struct Rand2State {
    double seed = 13579;
};
// The seeded generator of the running game.
Rand2State& rand2State();

// One step r; with a and b: a + r * (b - a); with a alone: r * a; without: r.
double rand2();
double rand2(double a);
double rand2(double a, double b);
// One step rounded half up: a + r * (b - a); r * a; without arguments r * 2^32.
double irand2();
double irand2(double a);
double irand2(double a, double b);
// Sets the seed to 1 + |seed| (reduced by the next step, not now).
void rand2seed(double seed);
// The current seed (the last state).
double rand2getSeed();

}  // namespace util
