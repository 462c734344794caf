/*
 * Small numeric helpers, of which only the random ones reach outside their arguments, to the
 * running game's generator. randomChoice draws its index through randInt, and text is turned into
 * numbers or back by the number text functions.
 */
#include "game/foundation/util/numbers.h"

#include <cmath>

#include "game/core/game.h"

namespace util {

double round(double num, int idp) {
    double m = std::pow(10.0, idp);
    // round(12.34, 1) takes floor(123.4 + 0.5) = 123 to 12.3; floor also sends -2.5 up to -2.
    return std::floor(num * m + 0.5) / m;
}

std::string roundAsFloatInString(double num, int idp) {
    double r = round(num, idp);
    if (r == std::floor(r)) return numberText(r) + ".0";
    return numberText(r);
}

}  // namespace util

bool isInt(double num) {
    return num == std::floor(num);
}

std::int64_t randInt(std::int64_t lower) {
    // For 1 or less the argument comes back without a draw, so no empty range reaches the
    // generator.
    if (lower > 1) return randInt(1, lower);
    return lower;
}

std::int64_t randInt(std::int64_t lower, std::int64_t upper) {
    return game::platform().random.integer(lower, upper);
}

platform::Value randomChoice(const platform::Table& array) {
    std::size_t n = array.length();
    if (n == 0) return {};
    return array.get(randInt(1, static_cast<std::int64_t>(n)));
}

platform::Value iif(const platform::Value& condition, platform::Value trueval,
                    platform::Value falseval) {
    return condition.truthy() ? std::move(trueval) : std::move(falseval);
}

double numberOf(const platform::Value& value, double fallback) {
    if (value.isNumber()) return value.asNumber();
    if (value.isText()) return parseNumber(value.asText()).value_or(fallback);
    return fallback;
}

void doNothing() {}

std::array<double, 3> hslToRgb(double hue, double saturation, double luma) {
    if (saturation == 0) return {luma, luma, luma};
    double h = hue / 255 * 6;
    double s = saturation / 256;
    double l = luma / 256;
    double c = (1 - std::fabs(2 * l - 1)) * s;
    // The inner term is h modulo 2, so x rises and falls once over each pair of the six hue
    // sectors.
    double x = (1 - std::fabs(h - 2 * std::floor(h / 2) - 1)) * c;
    double m = l - c / 2;
    std::array<double, 3> rgb;
    if (h < 1)
        rgb = {c, x, 0};
    else if (h < 2)
        rgb = {x, c, 0};
    else if (h < 3)
        rgb = {0, c, x};
    else if (h < 4)
        rgb = {0, x, c};
    else if (h < 5)
        rgb = {x, 0, c};
    else
        rgb = {c, 0, x};
    // Hue 0, saturation 255 and luma 128 give c = 0.996, x = 0 and m = 0.002, which round up to
    // {255, 1, 1}.
    for (double& v : rgb) v = std::ceil((v + m) * 255);
    return rgb;
}
