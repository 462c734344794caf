#pragma once
// Numbers and choices: rounding, whole-number tests, random integers and elements, the
// conditional value, the empty callback and a colour conversion; and the number forms
// the game writes and reads in its texts. No state: random numbers come from the
// platform's generator of the running game. The number texts are in number_text.h.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/number_text.h"
#include "platform/value.h"

// --- Constants of the foundation library ---
inline constexpr double MUSIC_DUCK_FACTOR = 0.4;
// Seconds of a scene switch's fade when none is given (a leading "_" is reserved in C++).
inline constexpr double DEFAULT_SWITCH_SCENE_FADE_TIME = 0.5;
inline constexpr double FOREGROUND_IMAGEBOX_ZORDER = 299;

namespace util {

// num rounded to idp decimals, halves upwards: floor(num * 10^idp + 0.5) / 10^idp.
double round(double num, int idp = 0);
// The rounded number as text, a whole result with ".0" appended (12 gives "12.0").
std::string roundAsFloatInString(double num, int idp);

}  // namespace util

// --- Numbers and choices ---
bool isInt(double num);
// A random integer in [lower, upper]; with lower alone n: [1, n] when n > 1, else n.
std::int64_t randInt(std::int64_t lower);
std::int64_t randInt(std::int64_t lower, std::int64_t upper);
// A random element of the table's list part (nothing for an empty list).
platform::Value randomChoice(const platform::Table& array);
// trueval when condition is truthy (anything but nothing and false), else falseval.
platform::Value iif(const platform::Value& condition, platform::Value trueval,
                    platform::Value falseval);
// A number, or a text that holds one; otherwise the fallback.
double numberOf(const platform::Value& value, double fallback);
// The empty callback.
void doNothing();
// Hue, saturation and luma on a 0 to 255 scale to red, green and blue.
std::array<double, 3> hslToRgb(double hue, double saturation, double luma);
