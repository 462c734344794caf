#pragma once
// The language picker: an opener button (the main menu's flag) that opens a window of
// flags on the current scene's root object, one for each localisation of the setting
// `localizations` and last the base language (""). A flag switches the language at once:
// the platform's localisation, the fonts built again for it, `locale` and
// `useUserLocale` saved in the settings, and the scene reset so that every text is laid
// out again. One picker exists at a time; its objects go with the scene.
//
// Decisions: a code of `localizations` that cannot be a localisation's folder name
// (texts.h) is left out with a warning, so a bad setting cannot lead a path anywhere.

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace ui {

namespace langPicker {
inline constexpr double kFlagW = 167, kFlagH = 113, kGap = 20;
inline constexpr double kColumnW = kFlagW + kGap + 8, kRowH = kFlagH + kGap + 8;
inline constexpr double kSpeed = 4;
// The flags are named this and their code ("base" for the base language).
inline const std::string kFlagName = "langpicker_flag_";

// Module state (held by the Game).
struct State {
    platform::ObjectRef flag_button, container, blocker;
    double window_x = 0, window_y = 0, button_x = 0, button_y = 0;
    std::vector<std::string> locs;
};
State& state();
}  // namespace langPicker

void setLangButton(platform::Object& button, std::optional<platform::Point> expandTo = {},
                   std::optional<int> numInRow = {});
std::vector<std::string> getLocalizations();
void onClickButton();
void fadeIn();
void fadeOut();
std::string getFlagImage(const std::string& loc);
void setLoc(const std::string& loc);
void updateButtonGraphic(const std::string& image);

}  // namespace ui
