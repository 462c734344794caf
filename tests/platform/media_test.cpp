/*
 * Loads a manifest of sound and video durations over a temporary data folder and checks what the
 * loaded object then answers. A name gets its duration from the manifest if listed there,
 * otherwise a default if its file exists, otherwise nothing. The fixture supplies the files, each
 * test writes its own media.json, and load must run after that write for the entries to count. The
 * last test feeds in broken manifests and checks that the durations from an earlier good load
 * survive.
 */
#include "platform/media.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "support/temp_dir.h"

using platform::DataError;
using platform::DataFolder;
using platform::MediaManifest;

namespace {

class MediaTest : public ::testing::Test {
protected:
    // The three files are empty, which is enough for a name to exist and get a default duration.
    // temp_ is declared before data_ because data_ is built from its path.
    MediaTest() : data_(temp_.path()) {
        temp_.write("sounds/ui/click.ogg", "");
        temp_.write("sounds/ambience.ogg", "");
        temp_.write("chapter1/Riverside/outro.ogv", "");
    }

    void writeManifest(const std::string& contents) { temp_.write("media.json", contents); }

    testing_support::TempDir temp_;
    DataFolder data_;
    MediaManifest media_;
};

TEST_F(MediaTest, ListedNamesAndFilesWithDefaults) {
    writeManifest(R"({ "default_sound": 0.5, "default_video": 4.0,
        "sounds": { "ui.generic_take": 0.6, "voice_vo": 3.2 },
        "videos": { "chapter1/Riverside/intro": 12.0 } })");
    media_.load(data_);
    struct Case {
        const char* name;
        bool video;
        std::optional<double> duration;
    };
    const Case cases[] = {
        {"ui.generic_take", false, 0.6},  // listed without a file
        {"voice_vo", false, 3.2},
        {"ui.click", false, 0.5},  // sounds/ui/click.ogg: the default
        {"ambience", false, 0.5},  // sounds/ambience.ogg
        {"ui.missing", false, std::nullopt},
        {"ui/click", false, 0.5},  // the same file, named by its path
        {"", false, std::nullopt},
        {"chapter1/Riverside/intro", true, 12.0},
        {"chapter1/Riverside/outro", true, 4.0},
        {"chapter1/Riverside/missing", true, std::nullopt},
        {"ui.generic_take", true, std::nullopt},  // a sound is not a video
        {"../../etc/passwd", true, std::nullopt},
    };
    for (const Case& c : cases) {
        // For "ui.click" the manifest has no entry, but the name maps to sounds/ui/click.ogg,
        // which exists, so default_sound gives 0.5. "ui.missing" has neither entry nor file and
        // gives nullopt.
        auto duration = c.video ? media_.videoDuration(c.name) : media_.soundDuration(c.name);
        EXPECT_EQ(duration, c.duration) << c.name;
        bool exists = c.video ? media_.videoExists(c.name) : media_.soundExists(c.name);
        // Existence and duration must agree: a name exists exactly when it has a duration, even if
        // it is listed without a file.
        EXPECT_EQ(exists, c.duration.has_value()) << c.name;
    }
}

// A video's file looked up once answers what the name alone answers.
TEST_F(MediaTest, AVideoFileFoundOnceAnswersAsItsName) {
    writeManifest(R"({ "videos": { "chapter1/Riverside/intro": 12.0 } })");
    temp_.write("chapter1/Riverside/credits.ogv", "frames");
    media_.load(data_);
    // The names cover a listed video without a file, an empty file, a file with content, and names
    // with neither.
    for (const char* name :
         {"chapter1/Riverside/intro", "chapter1/Riverside/outro", "chapter1/Riverside/credits",
          "chapter1/Riverside/missing", "", "../../etc/passwd"}) {
        // The result depends on the file alone, so the listed intro gives nullopt here and still
        // has its 12.0 duration below.
        const std::optional<std::filesystem::path> found = media_.videoFileFound(name);
        EXPECT_EQ(found.has_value(), data_.exists(MediaManifest::videoFile(name))) << name;
        EXPECT_EQ(media_.videoDuration(name, found), media_.videoDuration(name)) << name;
        EXPECT_EQ(media_.videoLoads(name, found), media_.videoLoads(name)) << name;
    }
    EXPECT_TRUE(media_.videoLoads("chapter1/Riverside/credits"));
    EXPECT_FALSE(media_.videoLoads("chapter1/Riverside/outro")) << "an empty file loads";
}

TEST_F(MediaTest, FileMapping) {
    EXPECT_EQ(MediaManifest::soundFile("ui.generic_take"), "sounds/ui/generic_take.ogg");
    // Only the first dot becomes a folder separator; later dots stay in the file name. Video names
    // are already paths and just gain an extension.
    EXPECT_EQ(MediaManifest::soundFile("a.b.c"), "sounds/a/b.c.ogg");
    EXPECT_EQ(MediaManifest::soundFile("voice"), "sounds/voice.ogg");
    EXPECT_EQ(MediaManifest::videoFile("chapter1/Riverside/intro"), "chapter1/Riverside/intro.ogv");
}

TEST_F(MediaTest, WithoutAManifest) {
    EXPECT_FALSE(media_.soundExists("ui.click"));  // not loaded: no folder to look in
    media_.load(data_);
    // With no media.json, load succeeds and the built-in defaults apply: 1.0 for sounds, 2.0 for
    // videos.
    EXPECT_EQ(media_.soundDuration("ui.click"), 1.0);
    EXPECT_EQ(media_.videoDuration("chapter1/Riverside/outro"), 2.0);
    EXPECT_FALSE(media_.soundExists("ui.generic_take"));
}

TEST_F(MediaTest, KeysAreOptional) {
    // Zero is a valid duration and must stay distinct from nullopt, which means the name is
    // unknown.
    writeManifest(R"({ "sounds": { "ui.generic_take": 0 } })");
    media_.load(data_);
    EXPECT_EQ(media_.soundDuration("ui.generic_take"), 0.0);
    EXPECT_EQ(media_.soundDuration("ui.click"), 1.0);
    EXPECT_EQ(media_.videoDuration("chapter1/Riverside/outro"), 2.0);
}

TEST_F(MediaTest, BadManifestChangesNothing) {
    // This good manifest sets the values that each failed load below has to leave in place.
    writeManifest(R"({ "default_sound": 0.25, "sounds": { "ui.generic_take": 0.6 } })");
    media_.load(data_);
    struct Case {
        const char* contents;
        int line;
        const char* message_part;
    };
    const Case cases[] = {
        {"{\n \"sounds\": {\n  \"a\": 1,\n }\n}", 4, "invalid JSON"},
        {"[]", 0, "expected a manifest object"},
        {R"({ "default_sound": "long" })", 0, "/default_sound: expected a duration"},
        {R"({ "default_video": -1 })", 0, "/default_video: expected a duration"},
        {R"({ "sounds": [1, 2] })", 0, "/sounds: expected an object of durations"},
        {R"({ "sounds": { "a": 1, "b": null } })", 0, "/sounds/b: expected a duration"},
        {R"({ "videos": { "ch/intro": true } })", 0, "/videos/ch~1intro: expected a duration"},
        // Numbers beyond a double, or beyond a day, named with the file.
        {"{ \"sounds\": {\n \"a\": 1e999 } }", 2, "number overflow parsing '1e999'"},
        {R"({ "sounds": { "a": 1e300 } })", 0, "/sounds/a: expected a duration in seconds, 0 to"},
        {R"({ "default_video": 86401 })", 0, "/default_video: expected a duration"},
    };
    for (const Case& c : cases) {
        writeManifest(c.contents);
        try {
            media_.load(data_);
            ADD_FAILURE() << c.contents << " was loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), data_.resolve("media.json").string());
            EXPECT_EQ(e.line(), c.line) << c.contents;
            EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
        }
        EXPECT_EQ(media_.soundDuration("ui.generic_take"), 0.6) << c.contents;
        EXPECT_EQ(media_.soundDuration("ui.click"), 0.25) << c.contents;
        // Some cases hold a valid "a" before a bad "b", so this catches a load that keeps entries
        // read before the error.
        EXPECT_FALSE(media_.soundExists("a")) << c.contents;
    }
}

}  // namespace
