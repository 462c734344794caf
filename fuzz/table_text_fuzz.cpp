// Fuzzes the serialised table text reader: any input must either fail cleanly or read as
// a value whose written text reads back and writes the same again. The same input is
// also read as an assignment file, which may only fail with a DataError and must note
// every entry of an assigned table on a line of its own assignment, and as a dialogue
// script, which may only fail with a DataError.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/state/table_text.h"
#include "game/runtime/dialogue_runner_script.h"
#include "platform/error.h"

namespace {

// The entries noted for an assignment: in the text's order, within its lines, and every key
// of the table among them.
bool entriesFit(const table_text::Assignment& a, int last_line) {
    if (!a.value.isTable()) return a.entries.empty();
    int line = a.line;
    for (const table_text::EntryLine& e : a.entries) {
        if (e.line < line || e.line > last_line) return false;
        line = e.line;
    }
    const auto& table = a.value.asTable()->entries();
    if (a.entries.size() < table.size()) return false;
    return std::all_of(table.begin(), table.end(), [&](const auto& entry) {
        return std::any_of(a.entries.begin(), a.entries.end(),
                           [&](const table_text::EntryLine& e) { return e.key == entry.first; });
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto value = table_text::read(text)) {
        std::string once = table_text::write(*value);  // whatever reads can be written
        auto back = table_text::read(once);
        if (!back || table_text::write(*back) != once) std::abort();
    }
    const int last_line = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    try {
        for (const table_text::Assignment& a : table_text::readAssignments(text, "fuzz.vars"))
            if (!entriesFit(a, last_line)) std::abort();
    } catch (const platform::DataError&) {
    }
    try {
        dlg::parseDialogueScript(text, "fuzz.dlg");
    } catch (const platform::DataError&) {
    }
    return 0;
}
