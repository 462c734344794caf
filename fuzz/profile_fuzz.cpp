// Fuzzes the profile reader (profiles/<folder>/profile.json): any file either is refused
// (logged with the file, the variables untouched) or loads values that are saved and load
// back the same.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/log.h"
#include "platform/profiles.h"
#include "platform/settings.h"
#include "platform/variables.h"

namespace {

constexpr const char* kIndex = R"({"format": "hopa-profiles", "version": 1,
 "profiles": [{"folder": "p1", "name": "Ann"}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path saves = fuzz::freshFolder("saves");
    fuzz::writeFile(saves / "profiles" / "index.json", kIndex);
    fuzz::writeFile(saves / "profiles" / "p1" / platform::Profiles::kFileName,
                    fuzz::text(data, size));
    platform::Log log;
    log.setQuiet(true);
    platform::Settings settings;
    settings.load(saves);
    platform::Variables variables;
    variables.declare("fuzz_declared", 7);
    platform::Profiles profiles(saves, variables, settings, log);
    if (!profiles.load("p1")) {
        if (variables.get("fuzz_declared") != platform::Value(7)) std::abort();
        return 0;
    }
    const auto loaded = variables.savedValues();
    profiles.save();
    platform::Variables reloaded;
    reloaded.declare("fuzz_declared", 7);
    platform::Profiles again(saves, reloaded, settings, log);
    if (!again.load("p1") || reloaded.savedValues() != loaded) std::abort();
    return 0;
}
