#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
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
// a complete file.
void keepBackup(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    const std::filesystem::path bak = backupPath(file);
    std::filesystem::remove(bak, ec);
    if (::link(file.c_str(), bak.c_str()) == 0) return;
    std::filesystem::copy_file(file, bak, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) fail(file, "keeping the backup: " + ec.message());
}

// Best effort: some file systems cannot sync a folder, and the data itself is safe.
void syncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.get() >= 0) ::fsync(fd.get());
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
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) fail(file, "making its folder: " + ec.message());
    const std::filesystem::path tmp = temporaryPath(file);
    try {
        writeAndSync(tmp, contents, file);
        keepBackup(file);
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

std::string readFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw DataError(file.string(), 0, "is a folder");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw DataError(file.string(), 0, std::string("cannot be read: ") + std::strerror(errno));
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) throw DataError(file.string(), 0, "cannot be read");
    return contents.str();
}

}  // namespace platform
