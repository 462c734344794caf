#include "game/gameplay/combiner.h"

namespace combiner {

void initCombinerConfig() {}

bool killCurrentCombiner() {
    return false;
}

}  // namespace combiner
