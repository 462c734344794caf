// Fuzzes the image manifest reader (images.json): any file either fails with a DataError
// (the file named) or lists sizes that are asked for without a fault.
#include "fuzz_support.h"
#include "platform/data_folder.h"
#include "platform/images.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::DataFolder folder(fuzz::freshFolder("data"));
    fuzz::writeFile(folder.root() / "images.json", fuzz::text(data, size));
    platform::Images images;
    if (!fuzz::reads([&] { images.load(folder); })) return 0;
    for (const char* name : {"ui.items/key", "a", "", "0xFF00FF"}) {
        images.exists(name);
        images.size(name);
        images.textureRect(name);
    }
    return 0;
}
