#include "game/runtime/ui_predicates.h"

#include "game/game.h"

namespace ui {

bool isMobile() {
    return game::current().platform().device.idiom() == "mobile";
}

bool isTablet() {
    return game::current().platform().device.idiom() == "tablet";
}

bool isVertical() {
    return false;
}

}  // namespace ui
