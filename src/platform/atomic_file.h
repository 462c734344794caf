#pragma once
// Whole-file reads and crash-safe writes for saved data. A save goes to `<file>.tmp`, is
// flushed to the disk, the current file is kept as `<file>.bak` (a hard link, or a copy
// where links are not possible), and only then is the temporary renamed over the file:
// at every moment a complete file is there under its own name.
//
// Decisions: missing parent folders are made; the folder is synced after the rename so
// the new name survives a power cut; a `.tmp` left behind by a crash is simply
// overwritten by the next save.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Called after the temporary is complete and the backup made, just before the rename.
// Tests throw from it to stand for a crash at the worst moment: whatever it throws goes
// out unchanged and nothing is cleaned up, as after a real crash.
using BeforeRename = std::function<void()>;

// Writes the file atomically; a failure throws ScriptError naming the path and the reason.
void writeFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         const BeforeRename& before_rename = {});

// The whole file; DataError (with no line) when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// `<file>.bak` and `<file>.tmp`: where the backup and the temporary of a save go.
std::filesystem::path backupPath(const std::filesystem::path& file);
std::filesystem::path temporaryPath(const std::filesystem::path& file);

}  // namespace platform
