#include "game/frontend/loading_screen.h"

namespace ui {

void updateLoadingScreen(double) {}

}  // namespace ui
