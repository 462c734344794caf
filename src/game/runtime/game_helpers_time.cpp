/*
 * Turns a number of seconds into text for the player. Each public function first rounds and checks
 * its argument, then splits the total by integer division. The digital form is printed directly,
 * while the others look up a text by key in the current chapter and put the numbers into it.
 */
#include "game/runtime/game_helpers_time.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/util/strings.h"

namespace game {

namespace {

struct Unit {
    const char* name;         // "DAY"
    const char* placeholder;  // "%days%"
    long long value;
};

// Infinities and NaN are refused before rounding, as llround has no meaningful result for them.
// Halves round away from zero, so 59.5 becomes 60 and is worded as a minute.
long long wholeSeconds(const platform::Value& seconds, const char* who) {
    if (!seconds.isNumber() || !std::isfinite(seconds.asNumber()))
        error("game.%s() - invalid arguments", who);
    return std::max(0LL, std::llround(seconds.asNumber()));
}

std::string text(const std::string& key) {
    platform::Platform& p = current().platform();
    return p.texts.get(key, p.scenes.currentChapter());
}

// The units' numbers put into the text (see the header).
std::string fill(std::string s, const std::vector<Unit>& units) {
    bool named = false;
    // One named placeholder is enough to choose replacement by name. This must be tested first,
    // since "%days%" itself starts with "%d": the loop below would turn it into "3ays%".
    for (const Unit& u : units) named = named || s.find(u.placeholder) != std::string::npos;
    if (named) {
        for (const Unit& u : units)
            s = replaceAll(std::move(s), u.placeholder, std::to_string(u.value));
        return s;
    }
    std::size_t at = 0;
    for (const Unit& u : units) {
        at = s.find("%d", at);
        if (at == std::string::npos) break;
        const std::string n = std::to_string(u.value);
        s.replace(at, 2, n);
        // Continues behind the inserted number. Units left over when the "%d"s run out are
        // dropped.
        at += n.size();
    }
    return s;
}

// Smaller units are cut off, not rounded: 90061 seconds are 1 day, 1 hour, 1 minute and 1 second,
// and the two-value form keeps the day and the hour. At least one unit is returned, even for 0.
std::vector<Unit> unitsOf(long long total, bool three) {
    const long long d = total / 86400, h = total / 3600 % 24, m = total / 60 % 60, s = total % 60;
    const Unit days{"DAY", "%days%", d}, hours{"HOUR", "%hours%", h},
        minutes{"MINUTE", "%minutes%", m}, seconds{"SECOND", "%seconds%", s};
    if (total < 60) return {seconds};
    if (total < 3600) return {{"MINUTE", "%minutes%", total / 60}, seconds};
    if (total < 86400) {
        const Unit all_hours{"HOUR", "%hours%", total / 3600};
        return three ? std::vector<Unit>{all_hours, minutes, seconds}
                     : std::vector<Unit>{all_hours, minutes};
    }
    return three ? std::vector<Unit>{days, hours, minutes} : std::vector<Unit>{days, hours};
}

}  // namespace

// Hours are not carried into days: 90061 gives "25:01:01".
std::string getShortTimeString(const platform::Value& seconds) {
    const long long total = wholeSeconds(seconds, "getShortTimeString");
    char out[48];
    std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return out;
}

std::string getTimeInDays(const platform::Value& seconds) {
    const long long days = wholeSeconds(seconds, "getShortTimeString") / 86400;
    return fill(text("ui.TIME_FORMAT_DAYS"), {{"DAY", "%days%", days}});
}

std::string getTimeString(const platform::Value& seconds, bool useShortFormat, bool isCapitalized,
                          bool useThreeValueFormat) {
    const std::vector<Unit> units =
        unitsOf(wholeSeconds(seconds, "getTimeString"), useThreeValueFormat);
    // With the default flags 3725 seconds give "ui.TIME_FORMAT_HOUR_AND_MINUTES"; capitalized and
    // with three values, "ui.TIME_FORMAT_CAPITALIZED_HOUR_MINUTES_AND_SECONDS".
    std::string key = useShortFormat ? "ui.SHORT_TIME_FORMAT" : "ui.TIME_FORMAT";
    if (isCapitalized && units.front().value == 1) key += "_CAPITALIZED";
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The first unit is tested before the last, so a lone unit gets "_" and not "_AND_".
        key += i == 0 ? "_" : i + 1 == units.size() ? "_AND_" : "_";
        key += units[i].name;
        if (units[i].value != 1) key += "S";
    }
    return fill(text(key), units);
}

}  // namespace game
