// The names generator run on a small chapter: the header it writes, and bad data failing the
// generation with the file and the reason, and writing nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// The named region is two levels down, under a Container's children, so the generator has to walk
// the tree to reach it. Its color is in lower case here and must come out as "AA0000".
const char* kHall = R"({ "name": "Hall", "objects": [
    { "type": "Container", "name": "room", "children": [
      { "type": "ActionMap", "name": "amp_main", "regions": [
        { "color": "aa0000", "name": "hall_door", "x": 0, "y": 0, "w": 9, "h": 9 },
        { "color": "BB0000", "x": 9, "y": 0, "w": 9, "h": 9 } ] } ] } ] })";
// The "name" of the scene object plays no part in the header: the layout name comes from the path,
// so this one becomes "Hall/zoomScenes/box", while Hall/Hall.layout shortens to "Hall".
const char* kBox = R"({ "name": "box", "objects": [ { "type": "ActionMap", "name": "amp",
    "regions": [ { "color": "CC0000", "name": "box_lid", "x": 0, "y": 0, "w": 9, "h": 9 } ] } ] })";

// A chapter "test" with a scene, a zoom, two variables and one machine held by one of them.
void writeChapter(const TempDir& dir) {
    // Two variables come of this text: the comment is cut, and a declaration must start its line,
    // which neither "a=1" nor the indented " b=2}" does.
    dir.write("data/lib/vars/test.vars", "# the hall\nhall_door_states = 0\nlamp = {a=1,\n b=2}\n");
    dir.write("data/chapters/test/layout/Hall/Hall.layout", kHall);
    dir.write("data/chapters/test/layout/Hall/zoomScenes/box.layout", kBox);
    // The first line matches none of the patterns the generator looks for. The step values 0, 1
    // and 100 are not carried into the header, only the step names; the last line ties machine
    // door to the variable that holds it.
    dir.write("data/chapters/test/lib/namedStates_Hall",
              "named_states_loaded = true\nnamedState_door = {shut=0, open=1, done=100}\n"
              "stateVar_door = 'hall_door_states'\n");
}

// The status is what std::system returns, whose encoding depends on the platform, so the tests
// only compare it with 0.
struct Generation {
    int status;
    std::string errors;
};

Generation generate(const TempDir& dir) {
    const std::filesystem::path data = dir.path() / "data";
    // --named-states takes every argument up to the next option. The shell consumes the "2>"
    // redirection, so the tool never sees it as one more file.
    const std::string command = std::string(HOPA_NAMES_TOOL) + " --chapter test --vars " +
                                (data / "lib/vars/test.vars").string() + " --layouts " +
                                (data / "chapters/test/layout").string() + " --out " +
                                (dir.path() / "out/test.h").string() + " --named-states " +
                                (data / "chapters/test/lib/namedStates_Hall").string() + " 2>" +
                                (dir.path() / "errors.txt").string();
    const int status = std::system(command.c_str());
    // The shell creates errors.txt even when the tool prints nothing; the check covers a command
    // that never got that far.
    return {status,
            std::filesystem::exists(dir.path() / "errors.txt") ? dir.read("errors.txt") : ""};
}

TEST(NamesTool, WritesTheChaptersTypedNames) {
    TempDir dir;
    writeChapter(dir);
    const Generation run = generate(dir);
    // A failed run leaves no header to read, so the test stops here and shows the tool's message.
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string header = dir.read("out/test.h");
    for (const char* line : {
             "namespace test {",
             "inline constexpr names::Var hall_door_states{\"hall_door_states\"};",
             "inline constexpr names::Var lamp{\"lamp\"};",
             "inline constexpr names::Color hall_door{\"Hall\", \"AA0000\"};",
             "inline constexpr names::Color box_lid{\"Hall/zoomScenes/box\", \"CC0000\"};",
             "namespace step::door {",
             "inline constexpr Step open{\"door\", \"open\"};",
             "inline constexpr names::StepVar<step::door::Machine> door{\"hall_door_states\", "
             "\"door\"};",
         })
        EXPECT_NE(header.find(line), std::string::npos) << line << "\n" << header;
    EXPECT_EQ(header.find("BB0000"), std::string::npos) << "an unnamed region has no constant";
    // A variable a would be written as "names::Var a{", which holds this text.
    EXPECT_EQ(header.find(" a{"), std::string::npos) << "a table's entries are no variables";
}

TEST(NamesTool, BadDataNamesTheFileAndTheReasonAndWritesNothing) {
    struct Case {
        const char* file;
        const char* contents;
        const char* reason;
    };
    // Each case replaces one file of the valid chapter, so the failure can only come from that
    // file. Layouts are read in path order, Hall.layout before zoomScenes/box.layout, so a
    // repeated hall_door is blamed on the box. The stateVar_gate case names the declared variable
    // lamp, to get past the variable check and reach the machine check.
    const Case cases[] = {
        {"data/chapters/test/layout/Hall/zoomScenes/box.layout",
         R"({ "objects": [ { "type": "ActionMap", "regions": [ { "color": "CC0000", "name": "box-lid" } ] } ] })",
         "region name 'box-lid' is not an identifier"},
        {"data/chapters/test/layout/Hall/zoomScenes/box.layout",
         R"({ "objects": [ { "type": "ActionMap", "regions": [ { "color": "CC0000", "name": "hall_door" } ] } ] })",
         "region name 'hall_door' is given also in"},
        {"data/chapters/test/lib/namedStates_Hall",
         "namedState_door = {shut=0}\nstateVar_door = 'hall_door_state'\n",
         "stateVar_door names 'hall_door_state', which the chapter's variables do not declare"},
        {"data/chapters/test/lib/namedStates_Hall", "stateVar_gate = 'lamp'\n",
         "stateVar_gate is for a machine no file defines"},
        {"data/chapters/test/layout/Hall/Hall.layout", "{ not json", "not a layout"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps one case's files from reaching the next.
        TempDir dir;
        writeChapter(dir);
        const std::filesystem::path bad = dir.write(c.file, c.contents);
        const Generation run = generate(dir);
        EXPECT_NE(run.status, 0) << c.reason;
        EXPECT_NE(run.errors.find(bad.string()), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
        // The tool reads and checks all its input before it opens the output, so bad data leaves
        // no header.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "out/test.h")) << c.reason;
    }
}

}  // namespace
