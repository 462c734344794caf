// Fuzzes the dialogue script reader: any input either fails with a DataError (the file
// named) or reads as a script.
#include "fuzz_support.h"
#include "game/runtime/dialogue_runner_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::reads([&] { dlg::parseDialogueScript(fuzz::text(data, size), "fuzz.dlg"); });
    return 0;
}
