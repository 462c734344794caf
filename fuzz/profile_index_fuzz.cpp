// Fuzzes the reader of the profile index (profiles/index.json): whatever the file holds,
// the profiles start with a list of folders the store makes itself ("p" and a number), and
// a list that read is written again with a new profile and reads back with it.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "fuzz_support.h"
#include "platform/log.h"
#include "platform/profiles.h"
#include "platform/settings.h"
#include "platform/variables.h"

namespace {

bool madeByTheStore(const std::string& folder) {
    return folder.size() >= 2 && folder[0] == 'p' && folder[1] != '0' &&
           std::all_of(folder.begin() + 1, folder.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path saves = fuzz::freshFolder("saves");
    fuzz::writeFile(saves / "profiles" / "index.json", fuzz::text(data, size));
    platform::Log log;
    log.setQuiet(true);
    platform::Variables variables;
    platform::Settings settings;
    settings.load(saves);
    platform::Profiles profiles(saves, variables, settings, log);
    std::vector<platform::ProfileEntry> listed = profiles.list();
    for (const platform::ProfileEntry& entry : listed)
        if (!madeByTheStore(entry.folder)) std::abort();

    listed.push_back({profiles.create("fuzz"), "fuzz"});
    platform::Profiles again(saves, variables, settings, log);
    if (again.list() != listed) std::abort();
    return 0;
}
