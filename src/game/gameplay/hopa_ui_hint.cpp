// The bar's hint button. The hint charge and what a press shows come with the hint system;
// until then a press is counted and the charge stands full.
#include "game/gameplay/hopa_ui.h"

namespace ui::hopaUI {

void onHint() {
    ++state().hints;
}

bool isHintCharged() {
    return true;
}

void hopaConfigInit() {}

}  // namespace ui::hopaUI
