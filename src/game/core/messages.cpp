/*
 * Turns a format and its Values into text, then raises or logs such texts. formatValues copies
 * plain characters and, at each directive, has readFormatField parse it and directive convert the
 * next argument. Numbers go through integerText or realText, and every converted value ends in
 * pad, which adds sign and fill. A bad argument throws from the middle of this, so the caller
 * never gets a partial message. No state is kept between calls.
 */
#include "game/core/messages.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/core/game.h"
#include "game/core/number_text.h"
#include "platform/error.h"

namespace messages {

namespace {

// One parsed directive: "%-8.3f" gives left, width 8, precision 3 and conversion 'f'. A precision
// of -1 means none was written, which differs from a written 0.
struct FormatField {
    bool left = false, plus = false, space = false, zero = false;
    int width = 0;
    int precision = -1;
    char conversion = 's';
};

// Reads one directive after its "%"; the format was checked at compile time.
FormatField readFormatField(std::string_view format, std::size_t& i) {
    FormatField s;
    // Flags may come in any order and repeat. A leading 0 is taken here, so "%05d" gives the zero
    // flag and width 5.
    for (; i < format.size(); ++i) {
        char c = format[i];
        if (c == '-')
            s.left = true;
        else if (c == '+')
            s.plus = true;
        else if (c == ' ')
            s.space = true;
        else if (c == '0')
            s.zero = true;
        else
            break;
    }
    while (i < format.size() && format[i] >= '0' && format[i] <= '9')
        s.width = s.width * 10 + (format[i++] - '0');
    // A point without digits counts as precision 0, so "%.f" prints no decimals.
    if (i < format.size() && format[i] == '.') {
        s.precision = 0;
        ++i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9')
            s.precision = s.precision * 10 + (format[i++] - '0');
    }
    // Leaves i on the conversion character, which the loop in formatValues then steps over. The
    // read has no bounds check: it relies on directiveCount refusing a format that ends early.
    s.conversion = format[i];
    return s;
}

// n counts the values from 0 and the format is argument 1, so the first value is reported as #2.
[[noreturn]] void badArgument(std::size_t n, const std::string& what) {
    throw platform::ScriptError("bad argument #" + std::to_string(n + 2) + " to 'format' (" + what +
                                ")");
}

// A number argument: a number, or a text that holds one.
double numberArg(const platform::Value& v, std::size_t n) {
    if (v.isNumber()) return v.asNumber();
    if (v.isText()) {
        if (auto parsed = parseNumber(v.asText())) return *parsed;
    }
    badArgument(n, std::string("number expected, got ") + v.typeName());
}

std::int64_t integerArg(const platform::Value& v, std::size_t n) {
    double d = numberArg(v, n);
    // The range is tested before the cast, because casting a double outside the int64 range is
    // undefined; 9.2e18 lies just below 2^63. 2.0 passes, 2.5 raises.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.2e18)
        badArgument(n, "number has no integer representation");
    return static_cast<std::int64_t>(d);
}

// Sign, then the padding the flags ask for.
std::string pad(const FormatField& s, std::string sign, std::string digits, bool numeric) {
    // The width is a minimum, so longer text is never cut. Zeros go between sign and digits: -5
    // with "%05d" gives "-0005". The left flag wins over the zero flag, and non-numeric text is
    // filled with blanks.
    std::size_t len = sign.size() + digits.size();
    std::size_t width = static_cast<std::size_t>(s.width);
    if (len >= width) return sign + digits;
    std::string fill(width - len, ' ');
    if (s.left) return sign + digits + fill;
    if (s.zero && numeric) return sign + std::string(width - len, '0') + digits;
    return fill + sign + digits;
}

std::string signOf(const FormatField& s, bool negative) {
    if (negative) return "-";
    if (s.plus) return "+";
    if (s.space) return " ";
    return "";
}

std::string integerText(const FormatField& s, std::int64_t value) {
    char buf[80];
    bool negative = value < 0;
    // Negating as unsigned is defined for every int64 value, whereas negating the smallest one as
    // signed would overflow.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    int base = 10;
    if (s.conversion == 'x' || s.conversion == 'X') base = 16;
    if (s.conversion == 'o') base = 8;
    // The other bases show the bit pattern without a minus: -1 with "%x" gives sixteen f's.
    if (base != 10) {
        magnitude = static_cast<std::uint64_t>(value);  // as the C library does: two's complement
        negative = false;
    }
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, base);
    std::string digits(buf, res.ptr);
    if (s.conversion == 'X')
        for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // For integers the precision is a minimum number of digits: 5 with "%.3d" gives "005".
    if (s.precision >= 0 && digits.size() < static_cast<std::size_t>(s.precision))
        digits.insert(0, static_cast<std::size_t>(s.precision) - digits.size(), '0');
    // A written precision switches off zero fill, so 5 with "%08.3d" is five blanks and "005".
    FormatField plain = s;
    if (s.precision >= 0) plain.zero = false;
    return pad(plain, signOf(s, negative), digits, true);
}

std::string realText(const FormatField& s, double value) {
    // signbit also sees the sign of -0.0, which a test for less than zero would miss. The digits
    // are made from the magnitude, so that pad can put zeros after the sign.
    bool negative = std::signbit(value);
    double magnitude = std::fabs(value);
    std::string digits;
    if (std::isnan(value)) {
        digits = "nan";
    } else if (std::isinf(value)) {
        digits = "inf";
    } else {
        std::chars_format kind = std::chars_format::general;
        char c = s.conversion;
        if (c == 'f') kind = std::chars_format::fixed;
        if (c == 'e' || c == 'E') kind = std::chars_format::scientific;
        int precision = s.precision < 0 ? 6 : s.precision;
        if ((c == 'g' || c == 'G') && precision == 0) precision = 1;
        char buf[400];
        auto res = std::to_chars(buf, buf + sizeof buf, magnitude, kind, precision);
        digits.assign(buf, res.ptr);
    }
    // Covers the exponent letter as well as "INF" and "NAN".
    if (s.conversion == 'E' || s.conversion == 'G')
        for (char& ch : digits)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Only finite values may be filled with zeros: infinity with "%05f" gives two blanks and
    // "inf".
    return pad(s, signOf(s, negative), digits, std::isfinite(value));
}

std::string textOf(const platform::Value& v) {
    if (v.isNumber()) return numberText(v.asNumber());
    return v.toString();
}

std::string directive(const FormatField& s, const platform::Value& v, std::size_t n) {
    switch (s.conversion) {
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            return integerText(s, integerArg(v, n));
        // The number is a character code: 65 gives "A".
        case 'c':
            return pad(s, "", std::string(1, static_cast<char>(integerArg(v, n))), false);
        case 'e':
        case 'E':
        case 'f':
        case 'g':
        case 'G':
            return realText(s, numberArg(v, n));
        // With a checked format only 's' arrives here. Its precision is a maximum length in bytes:
        // "abcdef" with "%.3s" gives "abc".
        default: {
            std::string text = textOf(v);
            if (s.precision >= 0 && text.size() > static_cast<std::size_t>(s.precision))
                text.resize(static_cast<std::size_t>(s.precision));
            return pad(s, "", text, false);
        }
    }
}

}  // namespace

std::string formatValues(std::string_view format, std::initializer_list<platform::Value> args) {
    // Tested before any parsing, so "%%" keeps both signs on this path. Only the first argument is
    // looked at; a later nil goes to its own directive.
    if (args.size() == 0 || args.begin()->isNil()) return std::string(format);
    std::vector<platform::Value> values(args);
    std::string out;
    out.reserve(format.size() + 16 * values.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == '%') {
            out += '%';
            continue;
        }
        FormatField s = readFormatField(format, i);
        // next moves on only after a converted directive, so "%%" uses up no argument.
        if (next >= values.size()) badArgument(next, "no value");
        out += directive(s, values[next], next);
        ++next;
    }
    return out;
}

}  // namespace messages

// The formatting overloads in the header end here with their finished text.
void error(std::string_view msg) {
    throw platform::ScriptError(std::string(msg));
}

void warning(std::string_view msg) {
    game::platform().log.warning(msg);
}
