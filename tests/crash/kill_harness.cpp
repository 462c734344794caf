// Kills the program at chosen moments of a playthrough and continues each game from the
// main menu, as a player whose game was killed would. The runs are deterministic: a
// reference run keeps every profile it saves (--keep-saves); a killed run halts itself at
// its moment (--halt-at-frame, or --halt-in-save inside a save's write), is killed with
// SIGKILL, and must have left on disk the last profile it saved, equal to the reference's
// save of the same number. The continue run must load it and resume where it says: the
// main menu asking for a player, offering a new game, or continuing at its scene, where the
// hint button points at something.
//
//   kill_harness reference PROGRAM DATA SCRIPT WORK [SETUP]
//   kill_harness kill PROGRAM DATA SCRIPT WORK CASE CASES MOMENTS SEED [SETUP]
//
// SETUP, when given, is a script played to its end on each fresh save folder before the
// playthrough (a player made on the main menu, for a playthrough that starts without one).
// `kill` plays MOMENTS moments drawn from SEED and CASE (CASE of CASES cases share the
// reference made in WORK); one in eight falls inside a save. It prints a line a moment and
// ends with "N passed, M failed".
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

struct Setup {
    std::string program, data, script;
    fs::path work;
    std::string setup;  // "" for none
};

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

enum class End { Exited, Halted };
struct Run {
    End end = End::Exited;
    int status = -1;
};

// Runs the program with its output in `log`; a run that halts itself is killed there.
Run runProgram(const std::vector<std::string>& args, const fs::path& log) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::FILE* out = std::fopen(log.c_str(), "w");
        if (out) {
            ::dup2(::fileno(out), 1);
            ::dup2(::fileno(out), 2);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Run run;
    int status = 0;
    ::waitpid(pid, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        run.end = End::Halted;
        return run;
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

std::vector<std::string> baseArgs(const Setup& s, const fs::path& saves, const fs::path& script) {
    return {s.program,      "--headless", "--data",        s.data,   "--save-dir",
            saves.string(), "--script",   script.string(), "--seed", "1"};
}

// A fresh save folder, with the setup script played on it; "" when that went well.
std::string freshSaves(const Setup& s, const fs::path& saves, const fs::path& log);

int keptSaves(const fs::path& kept) {
    int n = 0;
    while (fs::exists(kept / (std::to_string(n + 1) + ".json"))) ++n;
    return n;
}

std::string freshSaves(const Setup& s, const fs::path& saves, const fs::path& log) {
    fs::remove_all(saves);
    if (s.setup.empty()) return "";
    const Run run = runProgram(baseArgs(s, saves, s.setup), log);
    return run.status == 0 ? "" : "the setup script failed:\n" + readText(log);
}

int reference(const Setup& s) {
    const fs::path ref = s.work / "reference";
    fs::remove_all(s.work);
    fs::create_directories(ref);
    if (std::string failed = freshSaves(s, s.work / "reference_saves", s.work / "setup.log");
        !failed.empty()) {
        std::cout << failed;
        return 1;
    }
    std::vector<std::string> args = baseArgs(s, s.work / "reference_saves", s.script);
    args.insert(args.end(), {"--keep-saves", ref.string()});
    const Run run = runProgram(args, s.work / "reference.log");
    const int saves = keptSaves(ref);
    std::cout << "reference run: status " << run.status << ", " << saves << " profile saves, "
              << readText(ref / "frames");
    if (run.status != 0 || saves == 0) {
        std::cout << readText(s.work / "reference.log");
        return 1;
    }
    return 0;
}

// The profile file the killed run left; nothing when none.
std::optional<std::string> profileOnDisk(const fs::path& saves) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(saves / "profiles", ec)) {
        const fs::path file = entry.path() / "profile.json";
        if (entry.is_directory() && fs::exists(file)) return readText(file);
    }
    return std::nullopt;
}

// What the player does on starting again, and what must come of it.
std::string continueScript(const std::optional<nlohmann::json>& save) {
    std::string script = "expect scene menu.MainMenu\nwait 5\n";
    if (!save) return script + "expect box enterPlayerName\n";
    const nlohmann::json& vars = (*save)["variables"];
    auto var = [&](const char* name) -> std::string {
        if (!vars.contains(name)) return "";
        const nlohmann::json& v = vars[name];
        return v.is_string() ? v.get<std::string>() : v.dump();
    };
    script += "click menu.btn_play\n";
    if (var("game_started") != "1") return script + "wait 0.5\nexpect box difficultyWindow\n";
    return script + "settle\nexpect scene " + var("resume_scene") + "\nexpect hint any\n";
}

struct Moment {
    std::uint64_t frame = 0;  // before this frame, when no save is named
    int save = 0;             // inside this profile write
};

std::string describe(const Moment& m) {
    return m.save ? "inside save " + std::to_string(m.save)
                  : "before frame " + std::to_string(m.frame);
}

// "" when the moment held.
std::string playMoment(const Setup& s, const Moment& m, const fs::path& dir) {
    const fs::path ref = s.work / "reference";
    fs::remove_all(dir);
    const fs::path saves = dir / "saves", kept = dir / "kept";
    std::vector<std::string> args = baseArgs(s, saves, s.script);
    args.insert(args.end(),
                {"--keep-saves", kept.string(), m.save ? "--halt-in-save" : "--halt-at-frame",
                 std::to_string(m.save ? m.save : m.frame)});
    fs::create_directories(dir);
    if (std::string failed = freshSaves(s, saves, dir / "setup.log"); !failed.empty())
        return failed;
    if (runProgram(args, dir / "killed.log").end != End::Halted)
        return "the run ended before its moment (see " + (dir / "killed.log").string() + ")";
    const int made = keptSaves(kept);
    if (m.save && made != m.save - 1)
        return "halted in save " + std::to_string(m.save) + " after " + std::to_string(made);
    if (made > 0 && readText(kept / (std::to_string(made) + ".json")) !=
                        readText(ref / (std::to_string(made) + ".json")))
        return "save " + std::to_string(made) + " differs from the reference's";
    const std::optional<std::string> disk = profileOnDisk(saves);
    std::optional<nlohmann::json> save;
    if (made > 0) {
        const std::string last = readText(ref / (std::to_string(made) + ".json"));
        const std::string next = readText(ref / (std::to_string(made + 1) + ".json"));
        if (!disk || (*disk != last && !(m.save && *disk == next)))
            return "the profile on disk is not the reference's save " + std::to_string(made);
        save = nlohmann::json::parse(*disk);
    } else if (disk) {
        return "a profile is on disk though none was saved";
    }
    writeText(dir / "continue.script", continueScript(save));
    const Run cont = runProgram(baseArgs(s, saves, dir / "continue.script"), dir / "continue.log");
    if (cont.status != 0)
        return "the continue failed (status " + std::to_string(cont.status) + "):\n" +
               readText(dir / "continue.log");
    return "";
}

int kill(const Setup& s, int case_index, int cases, int moments, std::uint64_t seed) {
    const fs::path ref = s.work / "reference";
    const std::uint64_t frames = std::stoull(readText(ref / "frames"));
    const int saves = keptSaves(ref);
    // Every case draws the whole list and plays its share, so the moments do not depend on
    // how the cases are cut.
    std::mt19937_64 random(seed);
    std::vector<Moment> all;
    for (int i = 0; i < moments * cases; ++i) {
        Moment m;
        if (random() % 8 == 0)
            m.save = 1 + static_cast<int>(random() % static_cast<std::uint64_t>(saves));
        else
            m.frame = 1 + random() % (frames - 1);
        all.push_back(m);
    }
    int passed = 0, failed = 0;
    for (int i = case_index * moments; i < (case_index + 1) * moments; ++i) {
        const fs::path dir = s.work / ("moment_" + std::to_string(i));
        const std::string problem = playMoment(s, all[i], dir);
        std::cout << "moment " << i << ", " << describe(all[i]) << ": "
                  << (problem.empty() ? "continued" : "FAILED: " + problem) << '\n';
        if (problem.empty()) {
            ++passed;
            fs::remove_all(dir);
        } else {
            ++failed;
        }
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() >= 5) {
        Setup s{a[1], a[2], a[3], a[4], ""};
        const std::size_t setup_at = a[0] == "reference" ? 5 : 9;
        if (a.size() == setup_at + 1) s.setup = a[setup_at];
        if (a[0] == "reference" && a.size() - 5 <= 1) return reference(s);
        if (a[0] == "kill" && a.size() - 9 <= 1)
            return kill(s, std::stoi(a[5]), std::stoi(a[6]), std::stoi(a[7]), std::stoull(a[8]));
    }
    std::cerr << "usage: kill_harness reference PROGRAM DATA SCRIPT WORK [SETUP]\n"
                 "       kill_harness kill PROGRAM DATA SCRIPT WORK CASE CASES MOMENTS SEED "
                 "[SETUP]\n";
    return 2;
}
