#pragma once
// Platform configs over temporary folders.

#include "platform/platform.h"
#include "support/temp_dir.h"

namespace testing_support {

// A platform over a data folder and a save folder of their own.
inline platform::PlatformConfig configOf(const TempDir& data, const TempDir& saves) {
    platform::PlatformConfig c;
    c.data_dir = data.path();
    c.save_dir = saves.path();
    return c;
}

}  // namespace testing_support
