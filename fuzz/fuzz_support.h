#pragma once
// What the fuzz targets share: the input as text, a temporary folder of the process's own
// for the readers that take a path (each input is written there as the reader's file, and
// nothing is written anywhere else), and the check that a reader fails only as it promises.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/platform.h"

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The process's folder under $TMPDIR (or /tmp), made at the first call, removed at exit;
// $HOPA_FUZZ_DIR instead when set (emptied first).
const std::filesystem::path& tempFolder();
// A folder of that name under tempFolder(), made empty: for readers that look at what
// else lies beside their file.
std::filesystem::path freshFolder(const std::string& name);
// Writes the file (its folders made as needed); a path outside tempFolder() aborts.
void writeFile(const std::filesystem::path& path, std::string_view contents);

// A platform's folders: fresh "data" and "saves" folders under tempFolder().
platform::PlatformConfig platformConfig();

// Runs a read: true when it read, false when it refused the input with a DataError (the
// file named). Any other exception goes on to the fuzzer, which reports it as a crash.
template <class Read>
bool reads(Read&& read) {
    try {
        read();
        return true;
    } catch (const platform::DataError&) {
        return false;
    }
}

}  // namespace fuzz
