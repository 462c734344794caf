#pragma once
// The developer log lines live with the copies and logging helpers; this name stays for
// the code that included it.

#include "game/foundation/copies_and_logging.h"
