/*
 * Checks that a DataFolder serves files below its root and refuses paths that lead out of it,
 * whether by dots, by an absolute path or through a symbolic link. The fixture lays out real files
 * and links on disk, and the tests send relative paths through resolve, exists, find, readText,
 * list and parsed. Two kinds of failure are kept apart: a path that leaves raises a ScriptError,
 * while a file that is missing or cannot be read raises a DataError.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using platform::DataError;
using platform::DataFolder;
using platform::ScriptError;

namespace {

// A data folder beside a file outside it, and links pointing out and in.
class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() : data_(temp_.path() / "data") {
        temp_.write("secret.txt", "outside");
        temp_.write("data/texts/en/ui.json", "{}");
        temp_.write("data/a/b.txt", "bee");
        temp_.write("data/a/c.txt", "");
        fs::create_directories(temp_.path() / "data/empty");
        // Points to the parent of the root, so out/secret.txt looks like an inside path but ends
        // at the file beside the data folder.
        fs::create_directory_symlink(temp_.path(), temp_.path() / "data/out");
        fs::create_symlink(temp_.path() / "secret.txt", temp_.path() / "data/secret_link");
        // Points to a folder within the root, so paths through it must keep working.
        fs::create_directory_symlink(temp_.path() / "data/a", temp_.path() / "data/in");
    }

    testing_support::TempDir temp_;
    DataFolder data_;
};

TEST_F(DataFolderTest, PathsThatLeaveAreRefused) {
    // Covers climbing, absolute paths, links, and ../data2, whose name merely begins like the
    // root's.
    const char* leaving[] = {"../x",        "/etc/passwd", "a/../../x",
                             "..",          "../data2/x",  "out/secret.txt",
                             "secret_link", "out",         "a/../out/x"};
    for (const char* path : leaving) {
        try {
            data_.resolve(path);
            ADD_FAILURE() << path << " was resolved";
        } catch (const DataError&) {
            ADD_FAILURE() << path << " raised a data error";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.what(), "path leaves the data folder: " + std::string(path));
        }
        // exists answers false for a leaving path, where readText throws.
        EXPECT_FALSE(data_.exists(path)) << path;
        EXPECT_THROW(data_.readText(path), ScriptError) << path;
    }
}

TEST_F(DataFolderTest, PathsInsideResolveUnderTheRoot) {
    struct Case {
        const char* relative;
        fs::path expected;  // relative to the root
    };
    const Case cases[] = {
        {"a/b.txt", "a/b.txt"},
        {"a/../a/b.txt", "a/b.txt"},
        {"./a//b.txt", "a/b.txt"},
        {"", ""},
        {".", ""},
        {"a/", "a"},
        {"in/b.txt", "in/b.txt"},
        {"new/file", "new/file"},  // need not exist
    };
    for (const Case& c : cases) {
        fs::path expected = (data_.root() / c.expected).lexically_normal();
        // For the empty path, joining leaves a trailing slash and so an empty file name. Taking
        // the parent drops the slash and gives the root itself.
        if (expected.filename().empty()) expected = expected.parent_path();
        EXPECT_EQ(data_.resolve(c.relative), expected) << c.relative;
    }
    EXPECT_TRUE(data_.root().is_absolute());
}

TEST_F(DataFolderTest, ExistsAndReadText) {
    EXPECT_TRUE(data_.exists("a/b.txt"));
    EXPECT_TRUE(data_.exists("a"));
    EXPECT_TRUE(data_.exists("in/b.txt"));  // a link that stays inside
    EXPECT_FALSE(data_.exists("a/missing.txt"));
    EXPECT_EQ(data_.readText("a/b.txt"), "bee");
    EXPECT_EQ(data_.readText("in/b.txt"), "bee");
    // An empty file is a valid result, not a read error.
    EXPECT_EQ(data_.readText("a/c.txt"), "");
}

// find is exists and resolve in one: the path of what is there, nothing where nothing is,
// and the same refusal of a path that leaves.
TEST_F(DataFolderTest, FindGivesThePathOfWhatIsThere) {
    for (const char* there : {"a/b.txt", "a", "in/b.txt", "", "a/../a/c.txt"})
        EXPECT_EQ(data_.find(there), std::optional<fs::path>(data_.resolve(there))) << there;
    for (const char* missing : {"a/missing.txt", "new/file"})
        EXPECT_EQ(data_.find(missing), std::nullopt) << missing;
    for (const char* leaving : {"../x", "out/secret.txt", "secret_link", "/etc/passwd"})
        EXPECT_THROW(data_.find(leaving), ScriptError) << leaving;
}

// The root's own links are followed once the folder is there, not before: a root made
// after the folder object, through a link, still holds its files.
TEST(DataFolder, ARootMadeLaterThroughALinkHoldsItsFiles) {
    testing_support::TempDir temp;
    DataFolder data(temp.path() / "data");
    EXPECT_FALSE(data.exists("x.txt"));
    temp.write("real/x.txt", "x");
    fs::create_directory_symlink(temp.path() / "real", temp.path() / "data");
    EXPECT_TRUE(data.exists("x.txt"));
    EXPECT_EQ(data.readText("x.txt"), "x");
    // Through the link this names the same file as x.txt, yet it is refused because the path
    // climbs out of the root.
    EXPECT_THROW(data.resolve("../real/x.txt"), ScriptError);
}

TEST_F(DataFolderTest, ReadErrorsNameTheFile) {
    // A missing file and a folder read as a file fail alike, and both errors must carry the full
    // resolved path.
    for (const char* path : {"a/missing.txt", "a"}) {
        try {
            data_.readText(path);
            ADD_FAILURE() << path << " was read";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), data_.resolve(path).string());
            EXPECT_NE(std::string(e.what()).find(data_.resolve(path).string()), std::string::npos);
        }
    }
}

TEST_F(DataFolderTest, ParsedFilesAreParsedAgainOnlyWhenTheirTextChanges) {
    int parses = 0;
    auto length = [&parses](const std::string& text, const std::string& file) {
        // Counts each attempt before it can throw, so failed parses are counted too.
        ++parses;
        if (text == "bad") throw DataError(file, 1, "unreadable");
        return text.size();
    };
    EXPECT_EQ(*data_.parsed<std::size_t>("a/b.txt", length), 3u);
    EXPECT_EQ(*data_.parsed<std::size_t>("a/b.txt", length), 3u);
    EXPECT_EQ(parses, 1);
    // Another parsed type of the same file is kept apart.
    EXPECT_EQ(*data_.parsed<std::string>(
                  "a/b.txt", [](const std::string& text, const std::string&) { return text; }),
              "bee");

    // As long as "bee", so a comparison of file sizes alone would miss this change.
    temp_.write("data/a/b.txt", "bad");
    EXPECT_THROW(data_.parsed<std::size_t>("a/b.txt", length), DataError);
    temp_.write("data/a/b.txt", "wasp");
    EXPECT_EQ(*data_.parsed<std::size_t>("a/b.txt", length), 4u);
    // One parse each for bee, bad and wasp. The second read of bee came from the kept result, and
    // the string parser has its own function without a counter.
    EXPECT_EQ(parses, 3);
    EXPECT_THROW(data_.parsed<std::size_t>("a/missing.txt", length), DataError);
    EXPECT_THROW(data_.parsed<std::size_t>("out/secret.txt", length), ScriptError);
}

TEST_F(DataFolderTest, ListIsSorted) {
    // Links are listed by name even when they point outside; only listing through such a link is
    // refused, as the last line shows.
    EXPECT_EQ(data_.list(""),
              (std::vector<std::string>{"a", "empty", "in", "out", "secret_link", "texts"}));
    EXPECT_EQ(data_.list("a"), (std::vector<std::string>{"b.txt", "c.txt"}));
    EXPECT_TRUE(data_.list("empty").empty());
    EXPECT_THROW(data_.list("missing"), DataError);
    EXPECT_THROW(data_.list("a/b.txt"), DataError);
    EXPECT_THROW(data_.list(".."), ScriptError);
    EXPECT_THROW(data_.list("out"), ScriptError);
}

TEST(DataFolder, RootGivenRelativeOrWithTrailingSlash) {
    testing_support::TempDir temp;
    temp.write("data/x.txt", "x");
    DataFolder with_slash(temp.path().string() + "/data/");
    EXPECT_EQ(with_slash.root(), temp.path() / "data");
    EXPECT_EQ(with_slash.readText("x.txt"), "x");
    // Steps back into the root and then out again: the path ends at x beside the data folder.
    EXPECT_THROW(with_slash.resolve("../data/x.txt/../../x"), ScriptError);
    // A sibling folder whose name starts with the root's is still outside.
    temp.write("data2/y.txt", "y");
    EXPECT_THROW(with_slash.resolve("../data2/y.txt"), ScriptError);
    // An empty root means the current folder, and a relative one is joined to it.
    EXPECT_EQ(DataFolder("").root(), fs::current_path());
    EXPECT_EQ(DataFolder("rel/dir").root(), fs::current_path() / "rel/dir");
}

}  // namespace
