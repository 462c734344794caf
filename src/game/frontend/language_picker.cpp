/*
 * Builds a grid of flags that grows out of a button and shrinks back into it, and switches the
 * language when a flag is clicked. setLangButton has to run first: it fills the shared State with
 * the codes, the positions and the object references that the other functions use. A click on the
 * opener goes through onClickButton, which reads the window's alpha to choose between fadeIn and
 * fadeOut. A flag's click runs setLoc and then updateButtonGraphic, which tests its reference
 * because the scene has just been reset.
 */
#include "game/frontend/language_picker.h"

#include <cmath>
#include <exception>

#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/numbers.h"
#include "game/runtime/fonts.h"
#include "platform/object.h"
#include "platform/tweens.h"

namespace ui {

namespace langPicker {

State& state() {
    return game::current().state<State>();
}

}  // namespace langPicker

namespace {

using platform::Object;
using platform::Table;
using namespace langPicker;

platform::ObjectRef makeImage(Table params, bool button) {
    return button ? ::ImageButton(params) : ::ImageBox(params);
}

// Places the flags row by row, with i and j counting rows and columns from 1. With two in a row,
// the third flag (k = 2) gets i = 2 and j = 1, so x = 20 and y = 2 * 20 + 113 = 153. per_row must
// be at least 1, since it divides k.
void addFlags(Object& window, int per_row) {
    const std::vector<std::string>& locs = state().locs;
    for (std::size_t k = 0; k < locs.size(); ++k) {
        const double i = static_cast<double>(k / per_row) + 1,
                     j = static_cast<double>(k % per_row) + 1;
        // A copy for the click handler, as the list in the state is cleared whenever a picker is
        // set up again.
        const std::string loc = locs[k];
        platform::ObjectRef flag = makeImage({{"name", kFlagName + (loc.empty() ? "base" : loc)},
                                              {"image", getFlagImage(loc)},
                                              {"x", kGap * j + kFlagW * (j - 1)},
                                              {"y", kGap * i + kFlagH * (i - 1)},
                                              {"w", kFlagW},
                                              {"h", kFlagH},
                                              {"alpha", 255},
                                              {"parent", platform::Value(window.ref())}},
                                             true);
        flag->bind("Click", [loc](Object&, const platform::Args&) {
            setLoc(loc);
            updateButtonGraphic(loc);
        });
    }
}

}  // namespace

// Splits the setting at its commas and keeps empty pieces: "de,,fr" gives "de", "" and "fr". An
// unset setting gives an empty list, an empty text a list with one empty code.
std::vector<std::string> getLocalizations() {
    const platform::Value setting = game::platform().settings.get("localizations");
    std::vector<std::string> codes;
    if (setting.isNil()) return codes;
    const std::string text = setting.toString();
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the count becomes a huge unsigned number, which substr cuts down
        // to the rest of the text.
        codes.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return codes;
}

void setLangButton(Object& button, std::optional<platform::Point> expandTo,
                   std::optional<int> numInRow) {
    State& s = state();
    s.locs.clear();
    for (const std::string& code : getLocalizations()) {
        if (code.empty()) continue;  // the base language comes last anyway
        if (platform::Texts::isLocalizationCode(code))
            s.locs.push_back(code);
        else
            game::platform().log.warning("localisation '" + code + "' of the settings left out");
    }
    // Added whatever the setting holds, so the list has at least one entry and the grid at least
    // one flag.
    s.locs.push_back("");
    s.flag_button = button.ref();
    const double count = static_cast<double>(s.locs.size());
    // By default the grid is about square: five codes give ceil(sqrt(5)) = 3 in a row and 2 rows,
    // hence a window of 3 * 195 = 585 by 2 * 141 = 282.
    const int per_row = numInRow.value_or(static_cast<int>(std::ceil(std::sqrt(count))));
    const double rows = std::ceil(count / per_row);
    const double w = kColumnW * per_row, h = kRowH * rows;
    Object& root = defaultParent();
    const platform::Point open =
        expandTo.value_or(platform::Point{(root.w() - w) / 2, (root.h() - h) / 2});
    s.window_x = open.x, s.window_y = open.y;
    // The window starts from and returns to the place the button has now; moving the button later
    // does not change it.
    s.button_x = button.x(), s.button_y = button.y();
    // Covers the whole root beneath the window (z_order 200 against 500) and starts fully
    // transparent.
    s.blocker = makeImage({{"image", "0x00000099"},
                           {"x", 0},
                           {"y", 0},
                           {"w", root.w()},
                           {"h", root.h()},
                           {"alpha", 0},
                           {"z_order", 200}},
                          false);
    // Starts closed: transparent, scaled to nothing and lying at the button.
    s.container = makeImage({{"x", s.button_x},
                             {"y", s.button_y},
                             {"w", w},
                             {"h", h},
                             {"alpha", 0},
                             {"z_order", 500},
                             {"scale_x", 0},
                             {"scale_y", 0}},
                            false);
    button.bind("Click", [](Object&, const platform::Args&) { onClickButton(); });
    // Needs both the finished code list and the container, which becomes the flags' parent.
    addFlags(*s.container, per_row);
}

void onClickButton() {
    State& s = state();
    // During a tween the alpha lies between its end values and would not tell an open window from
    // a closed one, so the click is ignored.
    if (!s.container || platform::isTweening(*s.container)) return;
    game::platform().sounds.play("ui.click");
    if (s.container->alpha() == 0)
        fadeIn();
    else
        fadeOut();
}

void fadeIn() {
    State& s = state();
    if (!s.container || !s.blocker) return;
    platform::fadeTo(*s.blocker, 255, kSpeed);
    platform::fadeTo(*s.container, 255, kSpeed);
    platform::moveTo(*s.container, s.window_x, s.window_y, kSpeed);
    platform::scaleTo(*s.container, 1, 1, kSpeed);
}

// Reverses fadeIn and keeps the objects, so the same window can be opened again.
void fadeOut() {
    State& s = state();
    if (!s.container || !s.blocker) return;
    platform::fadeTo(*s.blocker, 0, kSpeed);
    platform::fadeTo(*s.container, 0, kSpeed);
    platform::moveTo(*s.container, s.button_x, s.button_y, kSpeed);
    platform::scaleTo(*s.container, 0, 0, kSpeed);
}

// The base language has no code of its own and borrows the "en" flag: "" gives "ui.flags/en", "de"
// gives "ui.flags/de".
std::string getFlagImage(const std::string& loc) {
    return "ui.flags/" + (loc.empty() ? std::string("en") : loc);
}

// The order matters: the localisation is set before the fonts are made again, and the scene is
// reset last so that its texts meet the new fonts.
void setLoc(const std::string& loc) {
    platform::Platform& p = game::platform();
    p.texts.setLocalization(loc);
    destroyFonts();
    createFont();
    p.settings.set("locale", loc);
    p.settings.set("useUserLocale", 1);
    // A failed save is logged and goes no further: the language still changes for the running
    // game.
    try {
        p.settings.save();
    } catch (const std::exception& e) {
        p.log.error(e.what());
    }
    p.scenes.reset();
}

// Takes a language code despite the parameter's name. The picture goes on the button's first child
// if there is one, otherwise on the button itself.
void updateButtonGraphic(const std::string& image) {
    State& s = state();
    if (!s.flag_button) return;
    Object& button = *s.flag_button;
    Object& shown = button.children().empty() ? button : *button.children().front();
    shown.set("image", getFlagImage(image));
}

}  // namespace ui
