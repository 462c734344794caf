// Fuzzes the script parser of the program: any input either fails with a DataError or
// parses into commands that format as lines which parse back into the same commands.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/script.h"
#include "fuzz_support.h"

namespace {

bool same(const app::ScriptCommand& a, const app::ScriptCommand& b) {
    return a.kind == b.kind && a.verb == b.verb && a.args == b.args && a.values == b.values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<app::ScriptCommand> commands;
    if (!fuzz::reads([&] { commands = app::parseScript(fuzz::text(data, size), "fuzz.script"); }))
        return 0;
    std::string formatted;
    for (const app::ScriptCommand& command : commands) formatted += command.format() + "\n";
    std::vector<app::ScriptCommand> again;
    if (!fuzz::reads([&] { again = app::parseScript(formatted, "formatted.script"); }))
        std::abort();
    if (again.size() != commands.size()) std::abort();
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (!same(commands[i], again[i])) std::abort();
    return 0;
}
