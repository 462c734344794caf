// Fuzzes the serialised table text reader: any input must either fail cleanly or read as
// a value whose written text reads back and writes the same again. The same input is
// also read as an assignment file, which may only fail with a DataError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/foundation/table_text.h"
#include "platform/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto value = table_text::read(text)) {
        std::string once = table_text::write(*value);  // whatever reads can be written
        auto back = table_text::read(once);
        if (!back || table_text::write(*back) != once) std::abort();
    }
    try {
        table_text::readAssignments(text, "fuzz.vars");
    } catch (const platform::DataError&) {
    }
    return 0;
}
