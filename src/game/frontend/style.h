#pragma once
// ui.style: the colours (six hex digits, red, green, blue) and font names the interface
// shares. The fonts are those the game makes at start-up; "numbers" is "default".

namespace ui::style {

inline constexpr const char* DARK_TEXT_COLOR = "43231C";
inline constexpr const char* LIGHT_TEXT_COLOR = "FFFFCE";
inline constexpr const char* RED_TEXT_COLOR = "780000";
inline constexpr const char* ITEM_SCENE_LOCKED_TEXT_COLOR = "FF3616";
inline constexpr const char* GREEN_TEXT_COLOR = "004600";
inline constexpr const char* ITEM_AVAILABLE_TEXT_COLOR = "FFCC00";
inline constexpr const char* ITEM_UNAVAILABLE_TEXT_COLOR = "FF7F00";
inline constexpr const char* BONUS_ACTIVE_COLOR = "00FF00";
inline constexpr const char* OUT_OF_RESOURCES_LABEL_COLOR = "FF7F7F";
inline constexpr const char* FIND_IN_QUEST_TEXT_COLOR = "FFCC00";

inline constexpr const char* smallNumbersFont = "numbers";
inline constexpr const char* numbersFont = "numbers";
inline constexpr const char* defaultFont = "default";
inline constexpr const char* default2xFont = "default2x";

// Nothing to set up: the names are constants.
inline void init() {}

}  // namespace ui::style
