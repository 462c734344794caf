// Fuzzes the media manifest reader (media.json): any file either fails with a DataError
// (the file named) or gives durations that are asked for without a fault.
#include "fuzz_support.h"
#include "platform/data_folder.h"
#include "platform/media.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::DataFolder folder(fuzz::freshFolder("data"));
    fuzz::writeFile(folder.root() / "media.json", fuzz::text(data, size));
    platform::MediaManifest media;
    if (!fuzz::reads([&] { media.load(folder); })) return 0;
    for (const char* name : {"ui.generic_take", "a", ""}) {
        media.soundDuration(name);
        media.videoDuration(name);
        media.videoLoads(name);
    }
    return 0;
}
