#pragma once
// The game's named fonts: what start-up asks so far. The fonts ("default", "default2x",
// "numbers", "symbols", "icons") come with the font component and the platform's fonts.

namespace ui {

// Creates the game's named fonts; the platform has no font service yet, so nothing.
void createFont();

}  // namespace ui
