// Fuzzes the texts reader (texts/<locale>/<namespace>.json): any file either fails with a
// DataError (the file named) at its first look-up, after which the namespace counts as
// empty and no look-up fails again, or gives its texts.
#include "fuzz_support.h"
#include "platform/data_folder.h"
#include "platform/texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::DataFolder folder(fuzz::freshFolder("data"));
    fuzz::writeFile(folder.root() / "texts" / "en" / "ui.json", fuzz::text(data, size));
    fuzz::writeFile(folder.root() / "texts" / "en" / "chapter1.json", fuzz::text(data, size));
    platform::Texts texts(folder);
    fuzz::reads([&] { texts.get("ui.KEY", ""); });
    texts.get("ui.OTHER", "");
    texts.exists("ui.KEY", "");
    fuzz::reads([&] { texts.get("KEY", "chapter1"); });
    texts.get("chapter1.OTHER", "");
    return 0;
}
