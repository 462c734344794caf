#include "game/runtime/dialogue_runner.h"

namespace dlg {

bool isActive() {
    return false;
}

}  // namespace dlg
