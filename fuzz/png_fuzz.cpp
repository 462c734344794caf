// Fuzzes the PNG header reader behind image sizes: any file either fails with a DataError
// (the file named) or gives a size.
#include "fuzz_support.h"
#include "platform/data_folder.h"
#include "platform/images.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::DataFolder folder(fuzz::freshFolder("data"));
    fuzz::writeFile(folder.root() / platform::Images::imageFile("fuzz.picture"),
                    fuzz::text(data, size));
    platform::Images images;
    images.load(folder);
    fuzz::reads([&] { images.size("fuzz.picture"); });
    return 0;
}
