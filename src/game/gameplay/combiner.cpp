#include "game/gameplay/combiner.h"

namespace combiner {

void initCombinerConfig() {}

}  // namespace combiner
