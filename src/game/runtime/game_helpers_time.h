#pragma once
// Helpers of `game` that write a duration for the player: as "hh:mm:ss", as whole days,
// or in words through the texts "ui.TIME_FORMAT..." and "ui.SHORT_TIME_FORMAT...".
//
// Decisions (the words form):
// - The key is the prefix, "_CAPITALIZED" when asked and the leading value is 1, and the
//   units in order, each singular for 1 and plural otherwise, the last joined by "_AND":
//     below a minute:  _SECOND(S)                      (seconds)
//     below an hour:   _MINUTE(S)_AND_SECOND(S)        (minutes, seconds)
//     below a day:     _HOUR(S)_AND_MINUTE(S)          (hours, minutes)
//                      _HOUR(S)_MINUTE(S)_AND_SECOND(S) in the three-value form
//     otherwise:       _DAY(S)_AND_HOUR(S)             (days, hours)
//                      _DAY(S)_HOUR(S)_AND_MINUTE(S)    in the three-value form
// - The numbers go into the placeholders "%days%", "%hours%", "%minutes%" and "%seconds%"
//   where the text has any of them, else into its "%d"s in the order above.
// - Durations are rounded to whole seconds; a negative one counts as 0.
// - An argument that is not a number raises the function's "invalid arguments" error.

#include <string>

#include "platform/value.h"

namespace game {

// "%02d:%02d:%02d": hours, minutes below 60, seconds below 60.
std::string getShortTimeString(const platform::Value& seconds);
// Whole days in the text "ui.TIME_FORMAT_DAYS".
std::string getTimeInDays(const platform::Value& seconds);
// The duration in words (see Decisions).
std::string getTimeString(const platform::Value& seconds, bool useShortFormat = false,
                          bool isCapitalized = false, bool useThreeValueFormat = false);

}  // namespace game
