// Fuzzes the settings reader: any file either fails with a DataError (the file named) or
// reads as settings that are written and read back the same.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path saves = fuzz::freshFolder("saves");
    fuzz::writeFile(saves / platform::Settings::kFileName, fuzz::text(data, size));
    platform::Settings settings;
    if (!fuzz::reads([&] { settings.load(saves); })) return 0;
    settings.save();
    platform::Settings again;
    if (!fuzz::reads([&] { again.load(saves); }) || again.values() != settings.values())
        std::abort();
    return 0;
}
