#pragma once
// The height of a text wrapped at a width. Stand-in until the platform measures text with
// its fonts: a fixed cell per character of 12 by 24 units at font size 1, scaled by the
// size after the font text's ":" ("normal:0.75"), lines broken at line breaks and wherever
// a line reaches the width.

#include <string>

double textHeight(const std::string& text, const std::string& font, double width);
