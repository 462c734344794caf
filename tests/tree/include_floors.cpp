#include "tree/include_floors.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string_view>

namespace include_floors {

namespace fs = std::filesystem;

std::string Floor::name() const {
    std::string n = std::to_string(level);
    if (sub) n += sub;
    return n;
}

std::optional<Floor> floorOf(const std::string& path) {
    struct Prefix {
        const char* prefix;
        Floor floor;
    };
    // platform/sdl/ is on the platform's floor too; only it may include SDL.
    static const Prefix kFloors[] = {
        {"platform/", {0}},
        {"game/core/", {1}},
        {"game/foundation/", {2}},
        {"game/runtime/", {3, 'a'}},
        {"game/frontend/", {3, 'b'}},
        {"game/gameplay/", {3, 'c'}},
        {"game/conductor/", {3, 'd'}},
        {"game/scenekit/", {4}},
        {"game/minigames/", {5}},
        {"game/chapters/", {5}},
        {"app/", {6}},
    };
    for (const Prefix& p : kFloors) {
        if (path.starts_with(p.prefix)) return p.floor;
    }
    return std::nullopt;
}

namespace {

constexpr std::string_view kChapters = "game/chapters/";
constexpr std::string_view kMinigames = "game/minigames/";
constexpr std::string_view kConductor = "game/conductor/";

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

// An #include line: the opening '"' or '<', and the name.
const std::regex& includeLine() {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    return kInclude;
}

// The file of the tree that an include names, relative to src/, found where the compiler
// finds it: a quoted name beside the including file first, then under src/ (the include
// path); a name in angle brackets under src/ only. None for a header outside the tree.
std::optional<std::string> includedFile(const fs::path& src_root, const std::string& file,
                                        const std::string& included, bool quoted) {
    std::vector<fs::path> candidates;
    if (quoted) candidates.push_back(fs::path(file).parent_path() / included);
    candidates.push_back(included);
    for (const fs::path& candidate : candidates) {
        const fs::path relative = candidate.lexically_normal();
        if (relative.empty() || *relative.begin() == "..") continue;
        if (fs::is_regular_file(src_root / relative)) return relative.generic_string();
    }
    return std::nullopt;
}

void checkFile(const fs::path& src_root, const fs::path& file, std::vector<Violation>& out) {
    const std::string relative = fs::relative(file, src_root).generic_string();
    const std::optional<Floor> own = floorOf(relative);
    // A folder the floor table lacks would keep no floor, and nothing it includes or that
    // includes it would be checked.
    if (!own)
        out.push_back({relative, 0, "",
                       "on no floor: its folder is in no row of the floor table (floorOf)", ""});
    std::ifstream in(file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::smatch m;
        if (!std::regex_search(text, m, includeLine())) continue;
        const std::string included = m[2];
        if (isSdlHeader(included) && !relative.starts_with("platform/sdl/")) {
            out.push_back({relative, line, included, "SDL outside the platform's SDL backend", ""});
            continue;
        }
        if (!own) continue;
        // A quoted name that is no file of the tree keeps the floor its spelling names (the
        // generated headers); a name in angle brackets outside the tree is the system's.
        const bool quoted = m[1] == "\"";
        const std::optional<std::string> found = includedFile(src_root, relative, included, quoted);
        if (!found && !quoted) continue;
        const std::string target = found ? *found : included;
        Violation v{relative, line, included, "", target == included ? "" : target};
        const std::optional<Floor> theirs = floorOf(target);
        if (theirs && *theirs > *own) {
            v.why = "floor " + own->name() + " includes floor " + theirs->name();
        } else if (target.starts_with(kConductor) && !relative.starts_with(kConductor) &&
                   !relative.starts_with("app/")) {
            v.why = "only the program includes the conductor";
        } else {
            v.why = sidewaysProblem(relative, target);
        }
        if (!v.why.empty()) out.push_back(std::move(v));
    }
}

}  // namespace

namespace {

std::vector<fs::path> sourceFiles(const fs::path& src_root) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(src_root)) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<Violation> findViolations(const fs::path& src_root) {
    const std::vector<fs::path> files = sourceFiles(src_root);
    std::vector<Violation> out;
    for (const fs::path& f : files) checkFile(src_root, f, out);
    return out;
}

std::string describe(const Violation& v) {
    if (v.line == 0) return v.file + ": " + v.why;
    const std::string target = v.target.empty() ? "" : ", that is " + v.target;
    return v.file + ":" + std::to_string(v.line) + ": includes " + v.included + target + " (" +
           v.why + ")";
}

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// Each file's includes that name a file of the tree, found as the compiler finds them.
Graph includeGraph(const fs::path& src_root) {
    Graph graph;
    for (const fs::path& file : sourceFiles(src_root)) {
        const std::string relative = fs::relative(file, src_root).generic_string();
        std::set<std::string>& edges = graph[relative];
        std::ifstream in(file);
        std::string text;
        while (std::getline(in, text)) {
            std::smatch m;
            if (!std::regex_search(text, m, includeLine())) continue;
            if (auto found = includedFile(src_root, relative, m[2], m[1] == "\""))
                edges.insert(*found);
        }
    }
    return graph;
}

// The files from which `start` can be reached again, by a depth-first walk of the graph.
std::set<std::string> reachable(const Graph& graph, const std::string& start) {
    std::set<std::string> seen;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        const std::string file = todo.back();
        todo.pop_back();
        const auto it = graph.find(file);
        if (it == graph.end()) continue;
        for (const std::string& next : it->second)
            if (seen.insert(next).second) todo.push_back(next);
    }
    return seen;
}

// The shortest loop from `start` back to itself through `members`, by a breadth-first walk.
std::vector<std::string> loopFrom(const Graph& graph, const std::string& start,
                                  const std::set<std::string>& members) {
    std::map<std::string, std::string> came_from;
    std::vector<std::string> frontier{start};
    while (!frontier.empty()) {
        std::vector<std::string> next_frontier;
        for (const std::string& file : frontier) {
            for (const std::string& next : graph.at(file)) {
                if (next == start) {
                    std::vector<std::string> loop{start};
                    for (std::string at = file; at != start; at = came_from.at(at))
                        loop.insert(loop.begin() + 1, at);
                    loop.push_back(start);
                    return loop;
                }
                if (members.contains(next) && !came_from.contains(next)) {
                    came_from[next] = file;
                    next_frontier.push_back(next);
                }
            }
        }
        frontier = std::move(next_frontier);
    }
    return {};
}

}  // namespace

std::vector<std::vector<std::string>> findIncludeCycles(const fs::path& src_root) {
    const Graph graph = includeGraph(src_root);
    std::map<std::string, std::set<std::string>> reach;
    for (const auto& [file, edges] : graph) reach[file] = reachable(graph, file);
    std::set<std::string> placed;
    std::vector<std::vector<std::string>> cycles;
    for (const auto& [file, edges] : graph) {
        if (placed.contains(file) || !reach[file].contains(file)) continue;
        // The files on a loop through this one: those it reaches that reach it back.
        std::set<std::string> members;
        for (const std::string& other : reach[file])
            if (reach[other].contains(file)) members.insert(other);
        placed.insert(members.begin(), members.end());
        cycles.push_back(loopFrom(graph, file, members));
    }
    return cycles;
}

std::string describeCycle(const std::vector<std::string>& cycle) {
    std::string text = "include cycle:";
    for (std::size_t i = 0; i < cycle.size(); ++i) text += (i ? " -> " : " ") + cycle[i];
    return text;
}

}  // namespace include_floors
