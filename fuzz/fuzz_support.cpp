/*
 * Gives the process one scratch folder and keeps written files inside it. A function-local static
 * holds the folder, so the other functions share one path whichever runs first. Calling
 * platformConfig() again empties the folders that earlier configs point to.
 */
#include "fuzz_support.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzz {

namespace {

struct Folder {
    Folder() {
        // A folder given by name (made fresh) keeps the paths the readers see the same from
        // run to run, so that a run from a fixed seed repeats itself.
        if (const char* given = std::getenv("HOPA_FUZZ_DIR"); given && *given) {
            path = given;
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
            // create_directories() returns false for a folder that already exists, so a failed
            // removal aborts here too.
            if (!std::filesystem::create_directories(path, ec)) std::abort();
            return;
        }
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/hopa-fuzz-XXXXXX";
        // mkdtemp() replaces the six X's in place, so the pattern then holds the real folder name.
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Folder() {
        // The error code form doesn't throw; an exception leaving a destructor would end the
        // process.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& tempFolder() {
    static const Folder folder;
    return folder.path;
}

std::filesystem::path freshFolder(const std::string& name) {
    const std::filesystem::path dir = tempFolder() / name;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir;
}

platform::PlatformConfig platformConfig() {
    platform::PlatformConfig config;
    config.data_dir = freshFolder("data");
    config.save_dir = freshFolder("saves");
    return config;
}

void writeFile(const std::filesystem::path& path, std::string_view contents) {
    // A file in the data folder gives "data/fuzz.vars"; one beside the scratch folder starts with
    // ".." and is refused.
    const std::string inside = std::filesystem::relative(path, tempFolder()).string();
    if (inside.empty() || inside.starts_with("..")) std::abort();
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) std::abort();
}

}  // namespace fuzz
