#pragma once
// The number forms of the game's texts (table text, the flat store, messages): written
// in the shortest form of up to 14 significant digits, read as plain decimals. Needs
// nothing of the game, so that the table text reader builds on its own (the fuzz target).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The shortest form with at most 14 significant digits (as printf's "%.14g"): 3, 2.5,
// 1e+20, 0.1; "inf", "-inf" and "nan" for those.
std::string numberText(double n);
// The same written at `at`, which has room for kNumberTextRoom characters; returns the end
// of what it wrote (the table text writer, without a text made between).
inline constexpr std::size_t kNumberTextRoom = 32;
char* writeNumberText(char* at, double n);
// A decimal number with optional blanks around it ("12", " -2.5e3 "); nothing for any
// other text, a number beyond the range of a double included.
std::optional<double> parseNumber(std::string_view text);
