/*
 * Checks the data folder before touching the save folder, so a run with a wrong data folder makes
 * no new save folder. The filesystem calls take an error_code, so their failures become an
 * OptionsError naming the path and the option to use.
 */
#include "app/option_paths.h"

#include <string>
#include <system_error>

#include "app/options.h"

namespace app {

namespace {

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::string entryList() {
    std::string out;
    for (const char* entry : kDataEntries) out += (out.empty() ? "" : ", ") + std::string(entry);
    return out;
}

}  // namespace

void checkDataFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(dir, ec);
    // A path whose status cannot be read also counts as missing here, for instance below a folder
    // without access.
    if (!std::filesystem::exists(status))
        throw OptionsError("the data folder " + quoted(dir) + " does not exist (--data DIR)");
    if (!std::filesystem::is_directory(status))
        throw OptionsError("the data folder " + quoted(dir) + " is not a folder (--data DIR)");
    for (const char* entry : kDataEntries)
        if (std::filesystem::exists(dir / entry, ec)) return;
    throw OptionsError("the data folder " + quoted(dir) + " holds none of the game's data (" +
                       entryList() + "; --data DIR)");
}

void prepareSaveFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(dir, ec);
    if (std::filesystem::exists(status)) {
        if (std::filesystem::is_directory(status)) return;
        throw OptionsError("the save folder " + quoted(dir) + " is not a folder (--save-dir DIR)");
    }
    // On success this clears the "not found" that status() may have left in ec, so the test below
    // sees just this call's result.
    std::filesystem::create_directories(dir, ec);
    if (!ec) return;
    throw OptionsError("the save folder " + quoted(dir) + " cannot be made: " + ec.message() +
                       " (--save-dir DIR)");
}

void checkOptionPaths(const Options& options) {
    checkDataFolder(options.data_dir);
    prepareSaveFolder(options.save_dir);
}

}  // namespace app
