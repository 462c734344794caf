// Fuzzes the reader of named action maps (actionmaps/<name>.json): any file either fails
// with a DataError (the file named) or makes a map that answers every point.
#include "fuzz_support.h"
#include "platform/action_map.h"
#include "platform/platform.h"
#include "platform/scene_view.h"

namespace {

platform::Platform& mapPlatform() {
    static platform::Platform platform(fuzz::platformConfig());
    platform.log.setQuiet(true);
    return platform;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Platform& p = mapPlatform();
    fuzz::writeFile(p.data.root() / "actionmaps" / "fuzz.json", fuzz::text(data, size));
    fuzz::reads([&] {
        platform::Object& made =
            platform::createNamedActionMap(p.tree, p.data, "fuzz", p.tree.root(), {});
        auto& map = static_cast<platform::ActionMap&>(made);
        for (const platform::ActionRegion& region : map.regions()) {
            const platform::Rect& box = region.box;
            map.colorAt({box.x + box.w / 2, box.y + box.h / 2});
        }
        map.colorAt({0, 0});
        map.colors();
        made.destroy();
    });
    return 0;
}
