// Kills the program at chosen moments of a playthrough and continues each game from the
// main menu, as a player whose game was killed would. The runs are deterministic: a
// reference run keeps every profile it saves (--keep-saves). A case plays the playthrough
// once with its moments listed (--halt-at-frame, --halt-in-save: inside a save's write); at
// each the program forks, and the harness kills (SIGKILL) the copy that stopped there, keeps
// the save folder as the kill left it and lets the other copy play on (crash_test_hooks.h in
// src/app). Each kept folder must hold the last profile saved before its moment, equal to
// the reference's save of that number; the continue run must load it and resume where it
// says: the main menu asking for a player, offering a new game, or continuing at its scene,
// where the hint button points at something.
//
//   kill_harness reference PROGRAM DATA SCRIPT WORK [SETUP]
//   kill_harness kill PROGRAM DATA SCRIPT WORK CASE CASES MOMENTS SEED [SETUP]
//
// SETUP, when given, is a script played to its end on each fresh save folder before the
// playthrough (a player made on the main menu, for a playthrough that starts without one).
// `kill` plays MOMENTS moments drawn from SEED for case CASE of CASES (which share the
// reference made in WORK); one in eight falls inside a save. It prints a line a moment and
// ends with "N passed, M failed".
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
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

std::string joined(const std::set<std::uint64_t>& numbers) {
    std::string text;
    for (std::uint64_t n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

// Starts the program with its output in `log`.
pid_t spawn(const std::vector<std::string>& args, const fs::path& log) {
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
    return pid;
}

int exitStatus(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs the program to its end.
Run runProgram(const std::vector<std::string>& args, const fs::path& log) {
    const pid_t pid = spawn(args, log);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return Run{End::Exited, exitStatus(status)};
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
    std::string name() const {
        return save ? "save " + std::to_string(save) : "frame " + std::to_string(frame);
    }
};

// What a kill left: the saves made before it and the save folder as it stood.
struct Killed {
    int made = 0;
    fs::path saves;
};

// Plays the playthrough once, killing a copy of the program at each moment; the kept
// folders by moment name. "" in `problem` when the run went as planned.
std::map<std::string, Killed> playKilling(const Setup& s, const std::vector<Moment>& moments,
                                          const fs::path& dir, std::string& problem) {
    std::set<std::uint64_t> frames, saves_in;
    for (const Moment& m : moments) (m.save ? saves_in.insert(m.save) : frames.insert(m.frame));
    const fs::path saves = dir / "saves", kept = dir / "kept";
    std::map<std::string, Killed> killed;
    if (problem = freshSaves(s, saves, dir / "setup.log"); !problem.empty()) return killed;
    std::vector<std::string> args = baseArgs(s, saves, s.script);
    args.insert(args.end(), {"--keep-saves", kept.string()});
    if (!frames.empty()) args.insert(args.end(), {"--halt-at-frame", joined(frames)});
    if (!saves_in.empty()) args.insert(args.end(), {"--halt-in-save", joined(saves_in)});
    // The copies that play on become this process's children as their parents die.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t first = spawn(args, dir / "killed.log");
    int ended = -1;
    for (;;) {
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, WUNTRACED);
        if (pid < 0) break;  // no copy left
        if (!WIFSTOPPED(status)) {
            ended = exitStatus(status);
            continue;
        }
        std::istringstream note(readText(kept / "go_on"));
        pid_t go_on = 0;
        std::string kind, number;
        if (!(note >> go_on >> kind >> number) || go_on == pid) continue;
        Killed& k = killed[kind + " " + number];
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        k.made = keptSaves(kept);
        k.saves = dir / ("killed_" + kind + "_" + number);
        fs::copy(saves, k.saves, fs::copy_options::recursive);
        fs::remove(kept / "go_on");
        ::kill(go_on, SIGCONT);
    }
    (void)first;
    if (ended != 0) problem = "the playthrough ended with status " + std::to_string(ended);
    return killed;
}

// "" when the moment held.
std::string checkMoment(const Setup& s, const Moment& m, const Killed* k, const fs::path& dir) {
    const fs::path ref = s.work / "reference";
    if (!k) return "no copy of the program halted there";
    const int made = k->made;
    if (m.save && made != m.save - 1)
        return "halted in save " + std::to_string(m.save) + " after " + std::to_string(made);
    if (made > 0 && readText(dir / "kept" / (std::to_string(made) + ".json")) !=
                        readText(ref / (std::to_string(made) + ".json")))
        return "save " + std::to_string(made) + " differs from the reference's";
    const std::optional<std::string> disk = profileOnDisk(k->saves);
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
    const fs::path script = k->saves.string() + ".script", log = k->saves.string() + ".log";
    writeText(script, continueScript(save));
    const Run cont = runProgram(baseArgs(s, k->saves, script), log);
    if (cont.status != 0)
        return "the continue failed (status " + std::to_string(cont.status) + "):\n" +
               readText(log);
    return "";
}

int kill(const Setup& s, int case_index, int cases, int moments, std::uint64_t seed) {
    const fs::path ref = s.work / "reference";
    const std::uint64_t frames = std::stoull(readText(ref / "frames"));
    const int saves = keptSaves(ref);
    // Every case draws the whole list and plays its share, so the moments do not depend on
    // how the cases are cut; no moment comes twice.
    std::mt19937_64 random(seed);
    std::vector<Moment> all;
    std::set<std::string> drawn;
    while (all.size() < static_cast<std::size_t>(moments * cases)) {
        Moment m;
        if (random() % 8 == 0)
            m.save = 1 + static_cast<int>(random() % static_cast<std::uint64_t>(saves));
        else
            m.frame = 1 + random() % (frames - 1);
        if (drawn.insert(m.name()).second) all.push_back(m);
    }
    const std::vector<Moment> mine(all.begin() + case_index * moments,
                                   all.begin() + (case_index + 1) * moments);
    const fs::path dir = s.work / ("case_" + std::to_string(case_index));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string problem;
    const std::map<std::string, Killed> killed = playKilling(s, mine, dir, problem);
    int passed = 0, failed = problem.empty() ? 0 : 1;
    if (!problem.empty()) std::cout << "FAILED: " << problem << '\n';
    for (const Moment& m : mine) {
        const auto found = killed.find(m.name());
        const std::string problem_here =
            checkMoment(s, m, found == killed.end() ? nullptr : &found->second, dir);
        std::cout << "killed at " << m.name() << ": "
                  << (problem_here.empty() ? "continued" : "FAILED: " + problem_here) << '\n';
        (problem_here.empty() ? passed : failed) += 1;
    }
    if (failed == 0) fs::remove_all(dir);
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
