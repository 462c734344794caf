#include "game/core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::string numberText(double n) {
    char buf[kNumberTextRoom];
    return std::string(buf, writeNumberText(buf, n));
}

char* writeNumberText(char* at, double n) {
    auto put = [at](std::string_view text) {
        std::copy(text.begin(), text.end(), at);
        return at + text.size();
    };
    if (std::isnan(n)) return put("nan");
    if (std::isinf(n)) return put(n > 0 ? "inf" : "-inf");
    // Whole numbers of up to 14 digits are written as they are ("%.14g" does the same); -0
    // keeps its sign through the general path. The size is asked first, so that the whole
    // part fits a long long.
    if (std::fabs(n) < 1e14 && static_cast<double>(static_cast<long long>(n)) == n &&
        (n != 0 || !std::signbit(n)))
        return std::to_chars(at, at + kNumberTextRoom, static_cast<long long>(n)).ptr;
    return std::to_chars(at, at + kNumberTextRoom, n, std::chars_format::general, 14).ptr;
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
