#include "game/core/number_text.h"

#include <charconv>
#include <cmath>

std::string numberText(double n) {
    std::string out;
    appendNumberText(out, n);
    return out;
}

void appendNumberText(std::string& out, double n) {
    if (std::isnan(n)) {
        out += "nan";
        return;
    }
    if (std::isinf(n)) {
        out += n > 0 ? "inf" : "-inf";
        return;
    }
    char buf[64];
    // Whole numbers of up to 14 digits are written as they are ("%.14g" does the same); -0
    // keeps its sign through the general path.
    if (n == std::floor(n) && std::fabs(n) < 1e14 && (n != 0 || !std::signbit(n))) {
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(n));
        out.append(buf, res.ptr);
        return;
    }
    auto res = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::general, 14);
    out.append(buf, res.ptr);
}

std::optional<double> parseNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;  // "inf" and "nan" are no numbers here
    return value;
}
