// The program run in-process as from the command line, over the fixture chapters: options
// naming paths it cannot use end it with status 2 and their message, and the end of a run
// saves the player's profile as the game's own close does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "fixtures/fixture_chapter.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kFixtureData = std::string(HOPA_TEST_DIR) + "/fixtures/data";

struct Ended {
    int status = 0;
    std::string out;
    std::string err;
};

Ended runProgram(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"hopa"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Ended ended;
    ended.status = app::run(static_cast<int>(argv.size()), argv.data(), {fixture::registerChapter});
    ended.out = testing::internal::GetCapturedStdout();
    ended.err = testing::internal::GetCapturedStderr();
    return ended;
}

class Program : public ::testing::Test {
protected:
    // A headless run of a script over the fixture data, saving in saves().
    Ended play(const std::string& script_text) {
        const fs::path script = dir_.write("run.script", script_text);
        return runProgram({"--headless", "--data", kFixtureData, "--save-dir", saves().string(),
                           "--script", script.string()});
    }
    fs::path saves() const { return dir_.path() / "saves"; }

    testing_support::TempDir dir_;
};

TEST_F(Program, PathsItCannotUseEndTheRunWithStatus2AndTheirMessage) {
    const fs::path file = dir_.write("a.file", "not a folder\n");
    const fs::path script = dir_.write("ok.script", "wait 1\n");
    fs::create_directories(dir_.path() / "empty");
    const std::string root = dir_.path().string();
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {"a missing data folder",
         {"--data", root + "/missing"},
         "the data folder '" + root + "/missing' does not exist (--data DIR)"},
        {"a file as the data folder",
         {"--data", file.string()},
         "the data folder '" + file.string() + "' is not a folder (--data DIR)"},
        {"an empty data folder",
         {"--data", root + "/empty"},
         "the data folder '" + root + "/empty' holds none of the game's data (chapters, lib"},
        {"a file as the save folder",
         {"--save-dir", file.string()},
         "the save folder '" + file.string() + "' is not a folder (--save-dir DIR)"},
        {"a save folder that cannot be made",
         {"--save-dir", file.string() + "/saves"},
         "the save folder '" + file.string() + "/saves' cannot be made: "},
        {"a folder as the script", {"--script", root}, root + ": a folder, not a script file"},
        {"a missing script",
         {"--script", root + "/missing.script"},
         root + "/missing.script: no such script file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args{"--headless",     "--data",   kFixtureData,   "--save-dir",
                                      saves().string(), "--script", script.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());  // the last value counts
        Ended ended = runProgram(args);
        EXPECT_EQ(ended.status, app::kExitBadInput);
        EXPECT_NE(ended.err.find("hopa: " + c.message), std::string::npos) << ended.err;
        EXPECT_EQ(ended.out.find("script passed"), std::string::npos) << ended.out;
    }
}

TEST_F(Program, TheEndOfARunSavesTheProfileForTheNext) {
    {
        platform::PlatformConfig config;
        config.data_dir = kFixtureData;
        config.save_dir = saves();
        platform::Platform made(config);
        made.log.setQuiet(true);
        made.profiles.create("Ann");  // current from now on, named in the settings
    }
    Ended first = play("set ho_key_taken 1\nexpect var ho_key_taken 1\n");
    ASSERT_EQ(first.status, app::kExitOk) << first.out << first.err;

    Ended second = play("expect var ho_key_taken 1\n");
    EXPECT_EQ(second.status, app::kExitOk) << second.out << second.err;

    // A failed expectation ends the run normally too: what it wrote is kept.
    Ended failed = play("set ho_key_taken 2\nexpect var ho_key_taken 3\n");
    ASSERT_EQ(failed.status, app::kExitExpectationFailed) << failed.out << failed.err;
    Ended third = play("expect var ho_key_taken 2\n");
    EXPECT_EQ(third.status, app::kExitOk) << third.out << third.err;
}

// Without --scene the game opens on its main menu; a script that begins with a goto begins
// at that scene instead, the menu never entered.
TEST_F(Program, TheRunOpensOnTheMainMenuUnlessTheScriptNamesItsScene) {
    Ended menu = play("expect scene menu.MainMenu\n");
    EXPECT_EQ(menu.status, app::kExitOk) << menu.out << menu.err;
    Ended street = play("goto fixture.Street\nexpect var visited_scenes fixture.Street\n");
    EXPECT_EQ(street.status, app::kExitOk) << street.out << street.err;
}

}  // namespace
