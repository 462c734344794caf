#pragma once
// Whole-file reads and crash-safe writes for saved data. A save goes to `<file>.tmp`, is
// flushed to the disk, the current file is kept as `<file>.bak` (a hard link, or a copy
// where links are not possible, made as `<file>.bak.tmp` and renamed over the old backup),
// and only then is the temporary renamed over the file: at every moment a complete file is
// there under its own name, and a complete backup under its name.
//
// Decisions: missing parent folders are made; the folder is synced after the rename so
// the new name survives a power cut; a `.tmp` left behind by a crash is overwritten by
// the next save, and the readers of the saves remove it when they open their folder.
// A save whose temporary cannot be written (a full disk) leaves the file and its backup as
// they were; where something else than a file (a folder) stands in the file's place, no
// backup is taken from it and the one there stays, whatever becomes of the save.

#include <cstddef>
#include <cstdint>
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

// Writes the file atomically but keeps no backup: puts a backup's contents back over a
// damaged file while the backup stays as it is.
void replaceFileAtomically(const std::filesystem::path& file, std::string_view contents);

// The whole file; DataError (with no line) when it cannot be read, or when it is larger than
// `max_bytes`, which is found before anything is read.
std::string readFile(const std::filesystem::path& file, std::size_t max_bytes = SIZE_MAX);

// Removes the `<file>.tmp` (and `<file>.bak.tmp`) of a save that a crash interrupted; true
// when there was one.
// Only for a file that no save of this process is writing.
bool removeStaleTemporary(const std::filesystem::path& file);

// `<file>.bak` and `<file>.tmp`: where the backup and the temporary of a save go.
std::filesystem::path backupPath(const std::filesystem::path& file);
std::filesystem::path temporaryPath(const std::filesystem::path& file);

}  // namespace platform
