#include "tree/include_floors.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <string_view>

namespace include_floors {

namespace fs = std::filesystem;

std::optional<int> floorOf(const std::string& path) {
    struct Prefix {
        const char* prefix;
        int floor;
    };
    // platform/sdl/ is on the platform's floor too; only it may include SDL.
    static const Prefix kFloors[] = {
        {"platform/", 0},       {"game/core/", 1},     {"game/foundation/", 2},
        {"game/runtime/", 3},   {"game/frontend/", 3}, {"game/gameplay/", 3},
        {"game/conductor/", 3}, {"game/scenekit/", 4}, {"game/minigames/", 5},
        {"game/chapters/", 5},  {"app/", 6},
    };
    for (const Prefix& p : kFloors) {
        if (path.starts_with(p.prefix)) return p.floor;
    }
    return std::nullopt;
}

namespace {

constexpr std::string_view kChapters = "game/chapters/";
constexpr std::string_view kMinigames = "game/minigames/";

bool isRegistrationTable(const std::string& path) {
    for (const char* table : {"game/chapters/chapters.", "game/minigames/minigames."})
        if (path.starts_with(table) &&
            path.find('/', std::string_view(table).size()) == std::string::npos)
            return true;
    return false;
}

// The chapter folder of a path under game/chapters/ ("chapter1"); "" for a file that lies
// in game/chapters/ itself or elsewhere.
std::string chapterOf(const std::string& path) {
    if (!path.starts_with(kChapters)) return "";
    const std::size_t slash = path.find('/', kChapters.size());
    if (slash == std::string::npos) return "";
    return path.substr(kChapters.size(), slash - kChapters.size());
}

}  // namespace

std::string sidewaysProblem(const std::string& file, const std::string& included) {
    const std::string own = chapterOf(file), theirs = chapterOf(included);
    if (!own.empty() && !theirs.empty() && own != theirs && theirs != "common")
        return "chapter " + own + " includes chapter " + theirs;
    if (isRegistrationTable(file) || isRegistrationTable(included)) return "";
    if (file.starts_with(kMinigames) && included.starts_with(kChapters))
        return "a minigame includes a chapter";
    if (file.starts_with(kChapters) && included.starts_with(kMinigames))
        return "a chapter includes a minigame";
    return "";
}

namespace {

// SDL.h, SDL_ttf.h, SDL2/SDL.h, ...
bool isSdlHeader(const std::string& included) {
    return included.starts_with("SDL");
}

void checkFile(const fs::path& src_root, const fs::path& file, std::vector<Violation>& out) {
    const std::string relative = fs::relative(file, src_root).generic_string();
    const std::optional<int> own = floorOf(relative);
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::ifstream in(file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::smatch m;
        if (!std::regex_search(text, m, kInclude)) continue;
        const std::string included = m[2];
        if (isSdlHeader(included) && !relative.starts_with("platform/sdl/")) {
            out.push_back({relative, line, included, "SDL outside the platform's SDL backend"});
            continue;
        }
        if (m[1] != "\"" || !own) continue;
        const std::optional<int> theirs = floorOf(included);
        if (theirs && *theirs > *own) {
            out.push_back(
                {relative, line, included,
                 "floor " + std::to_string(*own) + " includes floor " + std::to_string(*theirs)});
        } else if (std::string why = sidewaysProblem(relative, included); !why.empty()) {
            out.push_back({relative, line, included, why});
        }
    }
}

}  // namespace

std::vector<Violation> findViolations(const fs::path& src_root) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(src_root)) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<Violation> out;
    for (const fs::path& f : files) checkFile(src_root, f, out);
    return out;
}

std::string describe(const Violation& v) {
    return v.file + ":" + std::to_string(v.line) + ": includes " + v.included + " (" + v.why + ")";
}

}  // namespace include_floors
