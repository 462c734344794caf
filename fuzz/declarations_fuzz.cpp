// Fuzzes the reader of a chapter's variable declarations (lib/vars/<chapter>.vars): any
// file either fails with a DataError (the file named) and declares nothing, or declares
// its variables.
#include <cstdlib>

#include "fuzz_support.h"
#include "game/core/game.h"
#include "game/foundation/state/vars.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::PlatformConfig config = fuzz::platformConfig();
    fuzz::writeFile(config.data_dir / "lib" / "vars" / "fuzz.vars", fuzz::text(data, size));
    Game game(config);
    game.platform().log.setQuiet(true);
    const std::size_t declared = game.platform().variables.names().size();
    if (!fuzz::reads([] { vars::includeChapterVars("fuzz"); }) &&
        game.platform().variables.names().size() != declared)
        std::abort();
    return 0;
}
