#pragma once
// Messages with printf-style arguments: `error` raises one, `warning` writes one to the
// platform's log. A format is always a literal of the program, checked when it is
// compiled (its directives must match the arguments in number and be known ones), so
// data never becomes a format: a text from data goes in as an argument to "%s".
//
// Directives: %d %i %u %c %o %x %X %e %E %f %g %G %s and %%, with the flags "-", "+",
// " " and "0", a width and a precision. Arguments are converted to Values: %s takes any
// (numbers in their shortest form of up to 14 digits, as the table text writes them); the
// number directives take a number or a text holding one, and the integer ones a whole
// number; anything else raises "bad argument #<n> to 'format' (...)", counting the format
// as argument 1.
//
// Without arguments, or with a first argument that is nothing, the message is the text
// unchanged (a "%" in it stays).

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/value.h"

namespace messages {

// The number of directives in a format, or -1 when it holds one that is not known.
consteval int directiveCount(std::string_view format) {
    int count = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (++i >= format.size()) return -1;
        if (format[i] == '%') continue;
        while (i < format.size() &&
               std::string_view("-+ 0").find(format[i]) != std::string_view::npos)
            ++i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
        }
        if (i >= format.size() ||
            std::string_view("diucoxXeEfgGs").find(format[i]) == std::string_view::npos)
            return -1;
        ++count;
    }
    return count;
}

// A format literal checked against the types of its arguments at compile time.
template <class... Args>
struct FormatString {
    std::string_view text;
    template <class S>
    requires std::is_convertible_v<const S&, std::string_view>
    consteval FormatString(const S& s) : text(s) {
        // Not a constant expression: a mismatch stops the build here.
        if (directiveCount(text) != static_cast<int>(sizeof...(Args)))
            throw "the format's directives do not match its arguments";
    }
};

// The format applied to the arguments (see above). The format must come from a
// FormatString; this is the runtime half.
std::string formatValues(std::string_view format, std::initializer_list<platform::Value> args);

// A checked format applied to its arguments.
template <class... Args>
std::string format(FormatString<std::type_identity_t<Args>...> fmt, Args&&... args) {
    return formatValues(fmt.text, {platform::Value(std::forward<Args>(args))...});
}

}  // namespace messages

// --- Raising and warning ---
// Raises ScriptError with the text unchanged.
[[noreturn]] void error(std::string_view msg);
// Raises ScriptError with the formatted message.
template <class A, class... Rest>
[[noreturn]] void error(
    messages::FormatString<std::type_identity_t<A>, std::type_identity_t<Rest>...> fmt, A&& a,
    Rest&&... rest) {
    error(messages::formatValues(fmt.text, {platform::Value(std::forward<A>(a)),
                                            platform::Value(std::forward<Rest>(rest))...}));
}
// Writes the text unchanged as a warning line of the running game's log.
void warning(std::string_view msg);
// Writes the formatted message as a warning line.
template <class A, class... Rest>
void warning(messages::FormatString<std::type_identity_t<A>, std::type_identity_t<Rest>...> fmt,
             A&& a, Rest&&... rest) {
    warning(messages::formatValues(fmt.text, {platform::Value(std::forward<A>(a)),
                                              platform::Value(std::forward<Rest>(rest))...}));
}
