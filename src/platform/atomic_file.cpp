#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/error.h"

namespace platform {

namespace {

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& reason) {
    throw ScriptError("cannot save '" + file.string() + "': " + reason);
}

std::string lastError(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

void writeAndSync(const std::filesystem::path& tmp, std::string_view contents,
                  const std::filesystem::path& file) {
    FileDescriptor fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) fail(file, lastError("opening the temporary file"));
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd.get(), data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(file, lastError("writing the temporary file"));
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) fail(file, lastError("flushing the temporary file"));
    if (::close(fd.release()) != 0) fail(file, lastError("closing the temporary file"));
}

// The backup is made while the current file still stands, so that no moment is without
// a complete file. It is built under a name of its own and renamed over the old backup, so
// that the old one stays until its successor is whole. Only a file is kept: where a folder
// or another thing stands in the file's place the save cannot succeed, and the backup is
// all that is left of the player's data.
void keepBackup(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return;
    const std::filesystem::path next = temporaryPath(backupPath(file));
    std::filesystem::remove(next, ec);
    if (::link(file.c_str(), next.c_str()) != 0) {
        std::filesystem::copy_file(file, next, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        if (ec) {
            const std::string reason = "keeping the backup: " + ec.message();
            std::filesystem::remove(next, ec);
            fail(file, reason);
        }
    }
    if (::rename(next.c_str(), backupPath(file).c_str()) != 0) {
        std::string reason = lastError("keeping the backup");
        std::filesystem::remove(next, ec);
        fail(file, reason);
    }
}

// Best effort: some file systems cannot sync a folder, and the data itself is safe.
void syncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.get() >= 0) ::fsync(fd.get());
}

void writeAtomically(const std::filesystem::path& file, std::string_view contents, bool keep_backup,
                     const BeforeRename& before_rename) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) fail(file, "making its folder: " + ec.message());
    const std::filesystem::path tmp = temporaryPath(file);
    try {
        writeAndSync(tmp, contents, file);
        if (keep_backup) keepBackup(file);
    } catch (...) {
        std::filesystem::remove(tmp, ec);
        throw;
    }
    if (before_rename) before_rename();
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        std::string reason = lastError("renaming the temporary file");
        std::filesystem::remove(tmp, ec);
        fail(file, reason);
    }
    syncFolder(folder);
}

}  // namespace

std::filesystem::path backupPath(const std::filesystem::path& file) {
    return std::filesystem::path(file.string() + ".bak");
}

std::filesystem::path temporaryPath(const std::filesystem::path& file) {
    return std::filesystem::path(file.string() + ".tmp");
}

void writeFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         const BeforeRename& before_rename) {
    writeAtomically(file, contents, true, before_rename);
}

void replaceFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    writeAtomically(file, contents, false, {});
}

bool removeStaleTemporary(const std::filesystem::path& file) {
    std::error_code ec;
    const bool backup = std::filesystem::remove(temporaryPath(backupPath(file)), ec);
    return std::filesystem::remove(temporaryPath(file), ec) || backup;
}

std::string readFile(const std::filesystem::path& file, std::size_t max_bytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw DataError(file.string(), 0, "is a folder");
    auto tooLarge = [&] {
        const bool megabytes = max_bytes % (1 << 20) == 0;
        return DataError(
            file.string(), 0,
            "is larger than the " + std::to_string(megabytes ? max_bytes >> 20 : max_bytes) +
                (megabytes ? " MB" : " bytes") + " that such a file may hold; not read");
    };
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > max_bytes) throw tooLarge();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw DataError(file.string(), 0, std::string("cannot be read: ") + std::strerror(errno));
    // Read in pieces up to the limit: the size found above may change, or not be known.
    std::string contents;
    char piece[65536];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        const std::size_t n = static_cast<std::size_t>(in.gcount());
        if (n > max_bytes - contents.size()) throw tooLarge();
        contents.append(piece, n);
    }
    if (in.bad()) throw DataError(file.string(), 0, "cannot be read");
    return contents;
}

}  // namespace platform
