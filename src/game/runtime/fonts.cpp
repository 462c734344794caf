#include "game/runtime/fonts.h"

namespace ui {

void createFont() {}

}  // namespace ui
