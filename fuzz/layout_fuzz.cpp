// Fuzzes the layout reader: any file either fails with a DataError (the file named) or
// attaches its objects, which then go again with their container.
#include "fuzz_support.h"
#include "platform/layout.h"
#include "platform/platform.h"

namespace {

platform::Platform& layoutPlatform() {
    static platform::Platform platform(fuzz::platformConfig());
    platform.log.setQuiet(true);
    return platform;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Platform& p = layoutPlatform();
    fuzz::writeFile(p.data.root() / "fuzz.layout", fuzz::text(data, size));
    fuzz::reads([&] {
        platform::AttachedLayout layout =
            platform::attachLayout(p.tree, p.data, "fuzz.layout", p.tree.root());
        if (layout.container) layout.container->destroy();
    });
    return 0;
}
