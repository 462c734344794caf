/*
 * Defines the game's fixed numbers once and offers them both as typed constants and by name. Each
 * Entry pairs a name with a number or a text; the consteval helpers in detail search the list
 * during compilation, and the constants at the end take their values from those helpers. Adding a
 * constant takes three steps: an entry in the list, the new total in the size check, and a named
 * constant that repeats the entry's spelling. get() and has() search the same list at run time, so
 * both ways give the same value.
 */
#pragma once
// The table of named constants every component and scene reads: key codes, limits,
// colour and alpha bounds, z-orders, angles, animator periods and speeds, truth values,
// scales, durations, time units and a few interface constants. Fixed at compile time.
//
// One list holds every name with its value (`entries`); each named constant below reads
// its value from that list at compile time, so a misspelt name fails the build and no
// value is written twice. Game code uses the named constants; `get` serves names that
// come as text (data, scripts) and raises for a name the table does not hold.

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/value.h"

namespace const_ {

// One constant: a number, or (for EMPTY_TEXT_KEY alone) a text.
struct Entry {
    // A view and not a copy: the characters must outlive the entry. The entries of the table use
    // string literals, which last for the whole program.
    std::string_view name;
    // Stays 0 in a text entry, so it means something only while is_text is false.
    double number = 0;
    // Stays empty in a number entry. Test is_text and not this field to tell the two kinds apart.
    std::string_view text;
    // Set by the constructor that was chosen, so an entry's kind cannot disagree with how it was
    // written.
    bool is_text = false;

    // Integer literals such as 13 arrive here as doubles. The braces in the table accept them
    // because a constant that fits a double exactly is not a narrowing conversion.
    constexpr Entry(std::string_view n, double v) : name(n), number(v) {}
    // Chosen when the second argument is a string_view, as in EMPTY_TEXT_KEY.
    constexpr Entry(std::string_view n, std::string_view t) : name(n), text(t), is_text(true) {}
};

// --- The table, in its groups ---
inline constexpr std::array entries{
    // Key codes (Windows virtual-key codes, as the platform reports them).
    Entry{"KEY_ENTER", 13},
    Entry{"KEY_CTRL", 17},
    Entry{"KEY_ESC", 27},
    Entry{"KEY_ARROW_LEFT", 37},
    Entry{"KEY_ARROW_UP", 38},
    Entry{"KEY_ARROW_RIGHT", 39},
    Entry{"KEY_ARROW_DOWN", 40},
    Entry{"KEY_0", 48},
    Entry{"KEY_1", 49},
    Entry{"KEY_2", 50},
    Entry{"KEY_3", 51},
    Entry{"KEY_4", 52},
    Entry{"KEY_5", 53},
    Entry{"KEY_6", 54},
    Entry{"KEY_7", 55},
    Entry{"KEY_8", 56},
    Entry{"KEY_9", 57},
    Entry{"KEY_R", 82},
    Entry{"KEY_F7", 118},
    Entry{"KEY_F9", 120},
    Entry{"KEY_F10", 121},
    Entry{"KEY_F11", 122},
    // Counts, sizes and text.
    Entry{"COUNT_ZERO", 0},
    Entry{"MAX_INT", 4294967295.0},
    Entry{"ONE_KB", 1024},
    Entry{"ONE_MB", 1048576},
    Entry{"BYTES_IN_MB", 1048576},
    Entry{"MAX_PERCENT", 100},
    Entry{"PROGRESS_FULL", 1},
    // The text key of an empty literal text (literal keys read "{%s} {" + text + "}").
    Entry{"EMPTY_TEXT_KEY", std::string_view("{%s} {}")},
    // Colour components and alpha.
    Entry{"MIN_RGB_COMPONENT_VALUE", 0},
    Entry{"MAX_RGB_COMPONENT_VALUE", 255},
    Entry{"MIN_ALPHA", 0},
    Entry{"ALPHA_BARELY_VISIBLE", 1},
    Entry{"HALF_ALPHA", 128},
    Entry{"ALPHA_THREE_QUARTERS", 192},
    Entry{"MAX_ALPHA", 255},
    // Z-orders among siblings; higher is in front.
    Entry{"ZORDER_BEHIND_ALL", -1},
    Entry{"ZORDER_INFRONT_ALL", 600},
    Entry{"ZORDER_INFRONT_ALL_UI", 700},
    Entry{"ZORDER_HINT_ARROW", 1500},
    Entry{"ZORDER_INFRONT_MSGBOX", 2000},
    Entry{"ZORDER_AWARDS", 2301},
    Entry{"ZORDER_ABOVE_AWARDS", 2350},
    // Angles in degrees.
    Entry{"ANGLE_ZERO", 0},
    Entry{"ANGLE_FOURTY_FIVE", 45},
    Entry{"ANGLE_QUARTER", 90},
    Entry{"ANGLE_HALF", 180},
    Entry{"ANGLE_THREE_QUARTER", 270},
    Entry{"ANGLE_FULL_CIRCLE", 360},
    // Periods a periodic animator runs; -1 is endless.
    Entry{"PERIODS_INFINITE", -1},
    Entry{"PERIODS_QUARTER", 0.25},
    Entry{"PERIODS_HALF", 0.5},
    Entry{"PERIODS_THREE_QUARTER", 0.75},
    Entry{"PERIODS_ONE", 1},
    Entry{"PERIODS_TWO", 2},
    Entry{"PERIODS_THREE", 3},
    Entry{"PERIODS_FOUR", 4},
    Entry{"PERIODS_FIVE", 5},
    Entry{"PERIODS_SIX", 6},
    Entry{"PERIODS_SEVEN", 7},
    Entry{"PERIODS_EIGHT", 8},
    // Truth values of settings and of persisted variables.
    Entry{"CFG_TRUE", 1},
    Entry{"CFG_FALSE", 0},
    Entry{"VAR_TRUE", 1},
    Entry{"VAR_FALSE", 0},
    // Animator speeds.
    Entry{"ANIM_SPEED_FULL_STOP", 0},
    Entry{"ANIM_SPEED_SUPER_SLOW", 0.1},
    Entry{"ANIM_SPEED_EVEN_SLOWER", 0.25},
    Entry{"ANIM_SPEED_VERY_SLOW", 0.5},
    Entry{"ANIM_SPEED_SLOW", 1},
    Entry{"ANIM_SPEED_NORMAL", 2},
    Entry{"ANIM_SPEED_FAST", 3},
    Entry{"ANIM_SPEED_VERY_FAST", 4},
    Entry{"ANIM_SPEED_EVEN_FASTER", 5},
    Entry{"ANIM_SPEED_ALMOST_FASTEST", 8},
    Entry{"ANIM_SPEED_MAX_FASTEST", 10},
    Entry{"ANIM_SPEED_INSTANT", 2000},
    // Positions, sizes and scales.
    Entry{"POSITION_ZERO", 0},
    Entry{"WIDTH_ZERO", 0},
    Entry{"HEIGHT_ZERO", 0},
    Entry{"SCALE_ZERO", 0},
    Entry{"SCALE_QUARTER_SIZE", 0.25},
    Entry{"SCALE_HALF_SIZE", 0.5},
    Entry{"SCALE_THREE_QUARTER_SIZE", 0.75},
    Entry{"SCALE_ORIGINAL_SIZE", 1},
    Entry{"SCALE_DOUBLE_SIZE", 2},
    // Durations in seconds.
    Entry{"ZERO_SECONDS", 0},
    Entry{"FRACTION_OF_A_SECOND", 0.001},
    Entry{"TENTH_OF_A_SECOND", 0.1},
    Entry{"QUARTER_SECOND", 0.25},
    Entry{"THIRD_OF_A_SECOND", 0.33},
    Entry{"HALF_SECOND", 0.5},
    Entry{"THREE_QUARTER_SECOND", 0.75},
    Entry{"ONE_SECOND", 1},
    Entry{"TWO_SECONDS", 2},
    Entry{"THREE_SECONDS", 3},
    Entry{"FOUR_SECONDS", 4},
    Entry{"FIVE_SECONDS", 5},
    Entry{"SIX_SECONDS", 6},
    Entry{"SEVEN_SECONDS", 7},
    Entry{"EIGHT_SECONDS", 8},
    Entry{"NINE_SECONDS", 9},
    Entry{"TEN_SECONDS", 10},
    Entry{"ONE_AND_A_HALF_SECOND", 1.5},
    Entry{"TWO_AND_A_HALF_SECOND", 2.5},
    Entry{"THREE_AND_A_HALF_SECOND", 3.5},
    Entry{"FOUR_AND_A_HALF_SECOND", 4.5},
    Entry{"FIVE_AND_A_HALF_SECOND", 5.5},
    Entry{"SIX_AND_A_HALF_SECOND", 6.5},
    // Time units.
    Entry{"MILLISECONDS_IN_SECOND", 1000},
    Entry{"SECONDS_IN_MINUTE", 60},
    Entry{"MINUTES_IN_HOUR", 60},
    Entry{"SECONDS_IN_HOUR", 3600},
    Entry{"HOURS_IN_DAY", 24},
    Entry{"SECONDS_IN_DAY", 86400},
    // Interface constants.
    Entry{"DELAYED_CALL_SKIP_FRAME", 0},     // a delayed call that runs on a later frame
    Entry{"MOBILE_DEFAULT_TAP_SCALE", 1.6},  // enlarged tap area of close buttons (mobile)
    Entry{"MINIGAME_UI_INACTIVE", 0},
    Entry{"INTERACTIVE_ITEM_ZOOM_X", 700},
    Entry{"INTERACTIVE_ITEM_ZOOM_Y", 1024},
};

namespace detail {
// The entry of a name; a name missing from the table stops the build (throw is not a
// constant expression).
consteval const Entry& find(std::string_view name) {
    // Goes through the list by reference, so the result is the entry in the table itself. That
    // entry has static storage, and the reference stays valid in a constant expression.
    for (const Entry& e : entries)
        if (e.name == name) return e;
    // Reached only when no entry matches. Since the function is consteval, this throw can never
    // run in the finished program; it ends the compilation at the constant that asked.
    throw "unknown constant";
}
consteval double number(std::string_view name) {
    const Entry& e = find(name);
    // Without this test, naming a text entry here would quietly give its default number, 0. Texts
    // are read through find() instead.
    if (e.is_text) throw "constant is a text";
    return e.number;
}
consteval bool namesUnique() {
    // Compares each pair once by starting j after i; 121 entries make 121 * 120 / 2 = 7260
    // comparisons, all done by the compiler.
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            if (entries[i].name == entries[j].name) return false;
    return true;
}
}  // namespace detail

// find() and the run-time look-up both stop at the first match, so a second entry with the same
// name would be ignored without a word. This check turns that into a build error.
static_assert(detail::namesUnique(), "a constant is listed twice");
// Changes together with the list: one more entry makes it 122. It catches an entry dropped by
// accident even when no named constant refers to it.
static_assert(entries.size() == 121, "every constant of the table, once");

// --- By name ---
// The value of a constant; "Unknown constant '<name>'" (ScriptError) when it is missing.
platform::Value get(std::string_view name);
// Whether the table holds a name.
bool has(std::string_view name);

// --- Named constants ---
inline constexpr double KEY_ENTER = detail::number("KEY_ENTER");
inline constexpr double KEY_CTRL = detail::number("KEY_CTRL");
inline constexpr double KEY_ESC = detail::number("KEY_ESC");
// The four arrow codes run from 37 to 40 in the order left, up, right, down, so a range test can
// cover them all.
inline constexpr double KEY_ARROW_LEFT = detail::number("KEY_ARROW_LEFT");
inline constexpr double KEY_ARROW_UP = detail::number("KEY_ARROW_UP");
inline constexpr double KEY_ARROW_RIGHT = detail::number("KEY_ARROW_RIGHT");
inline constexpr double KEY_ARROW_DOWN = detail::number("KEY_ARROW_DOWN");
// The digit keys are consecutive, so the digit is the code less KEY_0: 55 - 48 = 7. These are the
// codes of the main digit row; the numeric keypad has virtual-key codes of its own.
inline constexpr double KEY_0 = detail::number("KEY_0");
inline constexpr double KEY_1 = detail::number("KEY_1");
inline constexpr double KEY_2 = detail::number("KEY_2");
inline constexpr double KEY_3 = detail::number("KEY_3");
inline constexpr double KEY_4 = detail::number("KEY_4");
inline constexpr double KEY_5 = detail::number("KEY_5");
inline constexpr double KEY_6 = detail::number("KEY_6");
inline constexpr double KEY_7 = detail::number("KEY_7");
inline constexpr double KEY_8 = detail::number("KEY_8");
inline constexpr double KEY_9 = detail::number("KEY_9");
// Letter keys use the code of the capital letter, 82 for "R", whether or not Shift is held.
inline constexpr double KEY_R = detail::number("KEY_R");
// Function keys count up from F1 at 112, so F7 is 112 + 6 = 118. The list leaves out F8, and
// get("KEY_F8") therefore raises.
inline constexpr double KEY_F7 = detail::number("KEY_F7");
inline constexpr double KEY_F9 = detail::number("KEY_F9");
inline constexpr double KEY_F10 = detail::number("KEY_F10");
inline constexpr double KEY_F11 = detail::number("KEY_F11");

inline constexpr double COUNT_ZERO = detail::number("COUNT_ZERO");
// This is 2^32 - 1, the largest unsigned 32-bit number. A double holds it exactly, but it does not
// fit a signed 32-bit int, so converting it to one is undefined.
inline constexpr double MAX_INT = detail::number("MAX_INT");
inline constexpr double ONE_KB = detail::number("ONE_KB");
// 1024 * 1024 bytes. BYTES_IN_MB has its own entry with the same value, so a change to one does
// not reach the other.
inline constexpr double ONE_MB = detail::number("ONE_MB");
inline constexpr double BYTES_IN_MB = detail::number("BYTES_IN_MB");
inline constexpr double MAX_PERCENT = detail::number("MAX_PERCENT");
// Progress is a fraction from 0 to 1 here, while MAX_PERCENT is 100. A progress of 0.25 is 0.25 *
// 100 = 25 percent.
inline constexpr double PROGRESS_FULL = detail::number("PROGRESS_FULL");
// Goes through find() because number() stops the build for a text entry. It is the one constant
// here that is a string_view and not a double.
inline constexpr std::string_view EMPTY_TEXT_KEY = detail::find("EMPTY_TEXT_KEY").text;

inline constexpr double MIN_RGB_COMPONENT_VALUE = detail::number("MIN_RGB_COMPONENT_VALUE");
// Components run from 0 to 255 inclusive. The constant is a double, so passing it to an integer
// parameter needs a conversion, which is exact for this value.
inline constexpr double MAX_RGB_COMPONENT_VALUE = detail::number("MAX_RGB_COMPONENT_VALUE");
inline constexpr double MIN_ALPHA = detail::number("MIN_ALPHA");
// One step above MIN_ALPHA, about 0.4 percent of full opacity, so it is not equal to zero in a
// test for full transparency.
inline constexpr double ALPHA_BARELY_VISIBLE = detail::number("ALPHA_BARELY_VISIBLE");
// Half of 255 is 127.5, so this is the next whole step up.
inline constexpr double HALF_ALPHA = detail::number("HALF_ALPHA");
// Three quarters of 256; taken from MAX_ALPHA it would be 191.25.
inline constexpr double ALPHA_THREE_QUARTERS = detail::number("ALPHA_THREE_QUARTERS");
inline constexpr double MAX_ALPHA = detail::number("MAX_ALPHA");

// The z-orders rise in the order they are listed, from -1 to 2350. Code that stacks things relies
// on that order more than on the exact numbers, so a new level has to fall between the right
// neighbours. A sibling at 0 is in front of this one.
inline constexpr double ZORDER_BEHIND_ALL = detail::number("ZORDER_BEHIND_ALL");
inline constexpr double ZORDER_INFRONT_ALL = detail::number("ZORDER_INFRONT_ALL");
inline constexpr double ZORDER_INFRONT_ALL_UI = detail::number("ZORDER_INFRONT_ALL_UI");
inline constexpr double ZORDER_HINT_ARROW = detail::number("ZORDER_HINT_ARROW");
inline constexpr double ZORDER_INFRONT_MSGBOX = detail::number("ZORDER_INFRONT_MSGBOX");
inline constexpr double ZORDER_AWARDS = detail::number("ZORDER_AWARDS");
// Lies 49 above ZORDER_AWARDS, which leaves the values from 2302 to 2349 for things between the
// two.
inline constexpr double ZORDER_ABOVE_AWARDS = detail::number("ZORDER_ABOVE_AWARDS");

inline constexpr double ANGLE_ZERO = detail::number("ANGLE_ZERO");
// The spelling of the name is part of the key: get() finds it only as written here and in the
// list.
inline constexpr double ANGLE_FOURTY_FIVE = detail::number("ANGLE_FOURTY_FIVE");
inline constexpr double ANGLE_QUARTER = detail::number("ANGLE_QUARTER");
inline constexpr double ANGLE_HALF = detail::number("ANGLE_HALF");
inline constexpr double ANGLE_THREE_QUARTER = detail::number("ANGLE_THREE_QUARTER");
// Degrees, so the functions of <cmath> need a conversion first: 360 * pi / 180 gives 2 * pi. A
// full circle looks the same as ANGLE_ZERO at rest but is a different number when an animation
// runs from one to the other.
inline constexpr double ANGLE_FULL_CIRCLE = detail::number("ANGLE_FULL_CIRCLE");

// A marker and not an amount. Used in arithmetic it would give nonsense: -1 periods of 2 seconds
// come to -2 seconds, so it has to be tested for before a total is worked out.
inline constexpr double PERIODS_INFINITE = detail::number("PERIODS_INFINITE");
// A fraction stops the animator partway through a cycle: a quarter of a 4 second period is 1
// second.
inline constexpr double PERIODS_QUARTER = detail::number("PERIODS_QUARTER");
inline constexpr double PERIODS_HALF = detail::number("PERIODS_HALF");
inline constexpr double PERIODS_THREE_QUARTER = detail::number("PERIODS_THREE_QUARTER");
inline constexpr double PERIODS_ONE = detail::number("PERIODS_ONE");
inline constexpr double PERIODS_TWO = detail::number("PERIODS_TWO");
inline constexpr double PERIODS_THREE = detail::number("PERIODS_THREE");
inline constexpr double PERIODS_FOUR = detail::number("PERIODS_FOUR");
inline constexpr double PERIODS_FIVE = detail::number("PERIODS_FIVE");
inline constexpr double PERIODS_SIX = detail::number("PERIODS_SIX");
inline constexpr double PERIODS_SEVEN = detail::number("PERIODS_SEVEN");
inline constexpr double PERIODS_EIGHT = detail::number("PERIODS_EIGHT");

inline constexpr double CFG_TRUE = detail::number("CFG_TRUE");
inline constexpr double CFG_FALSE = detail::number("CFG_FALSE");
// A double, so a platform::Value made from it is a number and passes the check in setVarValue(). A
// C++ true would become a truth value, which the variables refuse.
inline constexpr double VAR_TRUE = detail::number("VAR_TRUE");
inline constexpr double VAR_FALSE = detail::number("VAR_FALSE");

// Zero cannot serve as a divisor, so code that works out a duration as distance over speed has to
// treat it apart.
inline constexpr double ANIM_SPEED_FULL_STOP = detail::number("ANIM_SPEED_FULL_STOP");
inline constexpr double ANIM_SPEED_SUPER_SLOW = detail::number("ANIM_SPEED_SUPER_SLOW");
inline constexpr double ANIM_SPEED_EVEN_SLOWER = detail::number("ANIM_SPEED_EVEN_SLOWER");
inline constexpr double ANIM_SPEED_VERY_SLOW = detail::number("ANIM_SPEED_VERY_SLOW");
inline constexpr double ANIM_SPEED_SLOW = detail::number("ANIM_SPEED_SLOW");
// Normal speed is 2 and not 1; a speed of 1 is ANIM_SPEED_SLOW, half as fast. The names give the
// order, not the ratio to normal.
inline constexpr double ANIM_SPEED_NORMAL = detail::number("ANIM_SPEED_NORMAL");
inline constexpr double ANIM_SPEED_FAST = detail::number("ANIM_SPEED_FAST");
inline constexpr double ANIM_SPEED_VERY_FAST = detail::number("ANIM_SPEED_VERY_FAST");
inline constexpr double ANIM_SPEED_EVEN_FASTER = detail::number("ANIM_SPEED_EVEN_FASTER");
inline constexpr double ANIM_SPEED_ALMOST_FASTEST = detail::number("ANIM_SPEED_ALMOST_FASTEST");
inline constexpr double ANIM_SPEED_MAX_FASTEST = detail::number("ANIM_SPEED_MAX_FASTEST");
// Large but finite, 200 times ANIM_SPEED_MAX_FASTEST, so arithmetic with it still works.
inline constexpr double ANIM_SPEED_INSTANT = detail::number("ANIM_SPEED_INSTANT");

inline constexpr double POSITION_ZERO = detail::number("POSITION_ZERO");
inline constexpr double WIDTH_ZERO = detail::number("WIDTH_ZERO");
inline constexpr double HEIGHT_ZERO = detail::number("HEIGHT_ZERO");
// Shrinks a thing to nothing and has no inverse: dividing by it to get the original size back
// fails.
inline constexpr double SCALE_ZERO = detail::number("SCALE_ZERO");
inline constexpr double SCALE_QUARTER_SIZE = detail::number("SCALE_QUARTER_SIZE");
// Applies to a length. Used on both axes it turns 200 by 100 into 100 by 50, a quarter of the
// area.
inline constexpr double SCALE_HALF_SIZE = detail::number("SCALE_HALF_SIZE");
inline constexpr double SCALE_THREE_QUARTER_SIZE = detail::number("SCALE_THREE_QUARTER_SIZE");
inline constexpr double SCALE_ORIGINAL_SIZE = detail::number("SCALE_ORIGINAL_SIZE");
inline constexpr double SCALE_DOUBLE_SIZE = detail::number("SCALE_DOUBLE_SIZE");

inline constexpr double ZERO_SECONDS = detail::number("ZERO_SECONDS");
// One millisecond: longer than ZERO_SECONDS, so it passes a test for a positive duration.
inline constexpr double FRACTION_OF_A_SECOND = detail::number("FRACTION_OF_A_SECOND");
// 0.1 has no exact binary form. Added up ten times it falls just short of 1, so compare summed
// times with a tolerance or with >= on a slightly smaller limit.
inline constexpr double TENTH_OF_A_SECOND = detail::number("TENTH_OF_A_SECOND");
inline constexpr double QUARTER_SECOND = detail::number("QUARTER_SECOND");
// Rounded to two places: three of them make 0.99 seconds, so a chain of three ends 0.01 seconds
// before ONE_SECOND.
inline constexpr double THIRD_OF_A_SECOND = detail::number("THIRD_OF_A_SECOND");
inline constexpr double HALF_SECOND = detail::number("HALF_SECOND");
inline constexpr double THREE_QUARTER_SECOND = detail::number("THREE_QUARTER_SECOND");
inline constexpr double ONE_SECOND = detail::number("ONE_SECOND");
inline constexpr double TWO_SECONDS = detail::number("TWO_SECONDS");
inline constexpr double THREE_SECONDS = detail::number("THREE_SECONDS");
inline constexpr double FOUR_SECONDS = detail::number("FOUR_SECONDS");
inline constexpr double FIVE_SECONDS = detail::number("FIVE_SECONDS");
inline constexpr double SIX_SECONDS = detail::number("SIX_SECONDS");
inline constexpr double SEVEN_SECONDS = detail::number("SEVEN_SECONDS");
inline constexpr double EIGHT_SECONDS = detail::number("EIGHT_SECONDS");
inline constexpr double NINE_SECONDS = detail::number("NINE_SECONDS");
inline constexpr double TEN_SECONDS = detail::number("TEN_SECONDS");
// The half-second steps are exact in binary, so sums of them compare exactly: 1.5 + 1.5 equals
// THREE_SECONDS.
inline constexpr double ONE_AND_A_HALF_SECOND = detail::number("ONE_AND_A_HALF_SECOND");
inline constexpr double TWO_AND_A_HALF_SECOND = detail::number("TWO_AND_A_HALF_SECOND");
inline constexpr double THREE_AND_A_HALF_SECOND = detail::number("THREE_AND_A_HALF_SECOND");
inline constexpr double FOUR_AND_A_HALF_SECOND = detail::number("FOUR_AND_A_HALF_SECOND");
inline constexpr double FIVE_AND_A_HALF_SECOND = detail::number("FIVE_AND_A_HALF_SECOND");
inline constexpr double SIX_AND_A_HALF_SECOND = detail::number("SIX_AND_A_HALF_SECOND");

// Multiply seconds by this to get milliseconds: 0.25 * 1000 = 250.
inline constexpr double MILLISECONDS_IN_SECOND = detail::number("MILLISECONDS_IN_SECOND");
inline constexpr double SECONDS_IN_MINUTE = detail::number("SECONDS_IN_MINUTE");
inline constexpr double MINUTES_IN_HOUR = detail::number("MINUTES_IN_HOUR");
// The product of the two units above, 60 * 60 = 3600, but written as its own entry and not
// computed.
inline constexpr double SECONDS_IN_HOUR = detail::number("SECONDS_IN_HOUR");
inline constexpr double HOURS_IN_DAY = detail::number("HOURS_IN_DAY");
// 24 * 3600 = 86400, a day of fixed length. A calendar day on which the clocks change is an hour
// shorter or longer.
inline constexpr double SECONDS_IN_DAY = detail::number("SECONDS_IN_DAY");

inline constexpr double DELAYED_CALL_SKIP_FRAME = detail::number("DELAYED_CALL_SKIP_FRAME");
// A factor and not a size: a side of 50 becomes 50 * 1.6 = 80.
inline constexpr double MOBILE_DEFAULT_TAP_SCALE = detail::number("MOBILE_DEFAULT_TAP_SCALE");
inline constexpr double MINIGAME_UI_INACTIVE = detail::number("MINIGAME_UI_INACTIVE");
inline constexpr double INTERACTIVE_ITEM_ZOOM_X = detail::number("INTERACTIVE_ITEM_ZOOM_X");
inline constexpr double INTERACTIVE_ITEM_ZOOM_Y = detail::number("INTERACTIVE_ITEM_ZOOM_Y");

}  // namespace const_
