#include "platform/data_folder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/error.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Whether `path` is `base` or lies below it, compared part by part (so "/data2" is not
// inside "/data").
bool isWithin(const fs::path& path, const fs::path& base) {
    return std::mismatch(base.begin(), base.end(), path.begin(), path.end()).first == base.end();
}

// Without a trailing separator, which would show up as an empty last part.
fs::path withoutTrailingSlash(fs::path path) {
    return path.has_relative_path() && path.filename().empty() ? path.parent_path() : path;
}

ScriptError leaves(const std::string& relative) {
    return ScriptError("path leaves the data folder: " + relative);
}

}  // namespace

DataFolder::DataFolder(fs::path root)
    : root_(withoutTrailingSlash(fs::absolute(root.empty() ? "." : root).lexically_normal())) {}

fs::path DataFolder::resolve(const std::string& relative) const {
    fs::path rel(relative);
    if (rel.has_root_name() || rel.has_root_directory()) throw leaves(relative);
    fs::path full = withoutTrailingSlash((root_ / rel).lexically_normal());
    if (!isWithin(full, root_)) throw leaves(relative);
    // Links are followed as far as the path exists; what remains must still be inside.
    std::error_code ec;
    fs::path real = fs::weakly_canonical(full, ec);
    if (ec || !isWithin(real, realRoot())) throw leaves(relative);
    return full;
}

const fs::path& DataFolder::realRoot() const {
    if (!real_root_.empty()) return real_root_;
    std::error_code ec;
    if (fs::exists(root_, ec)) {
        real_root_ = fs::weakly_canonical(root_, ec);
        if (ec) real_root_.clear();
        if (!real_root_.empty()) return real_root_;
    }
    // No folder yet (or none to follow): the path as given, looked up again next time.
    return root_;
}

bool DataFolder::exists(const std::string& relative) const {
    try {
        return find(relative).has_value();
    } catch (const ScriptError&) {
        return false;
    }
}

std::optional<fs::path> DataFolder::find(const std::string& relative) const {
    fs::path file = resolve(relative);
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    return file;
}

std::string DataFolder::readText(const std::string& relative) const {
    return readFile(resolve(relative));
}

std::string DataFolder::readFile(const fs::path& file) const {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) throw DataError(file.string(), 0, "file not found");
    if (!fs::is_regular_file(status)) throw DataError(file.string(), 0, "not a file");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    if (in) contents << in.rdbuf();
    if (!in || in.bad()) throw DataError(file.string(), 0, "cannot read file");
    return contents.str();
}

std::vector<std::string> DataFolder::list(const std::string& relative_dir) const {
    fs::path dir = resolve(relative_dir);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw DataError(dir.string(), 0, "folder not found");
    std::vector<std::string> names;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec) throw DataError(dir.string(), 0, "cannot list folder");
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
