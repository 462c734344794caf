#include "game/scenekit/video_scene.h"

#include "game/chapters/chapters.h"
#include "game/runtime/cut_scene.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "support/game_test.h"

namespace {

using scenekit::VideoSceneDefinition;
using testing_support::errorOf;

constexpr const char* kManifest = R"({ "chapters": [ { "name": "tale" } ] })";
constexpr const char* kScenes = R"({ "scenes": {
    "Opening": { "clip": "Opening/film", "next": "Square" },
    "Ride": { "clip": "Ride/car", "next": "other.Harbour" },
    "Lost": { "clip": "Lost/nothing", "next": "Square" } } })";

class VideoSceneTest : public testing_support::GameTest {
protected:
    VideoSceneTest() {
        dir_.write("data/chapters.json", kManifest);
        dir_.write("data/media.json",
                   R"({ "videos": { "chapters/tale/video/Opening/film": 3.0 } })");
        platform().media.load(platform().data);  // written after the platform read it
    }
    // Registers the game's scenes from the data written so far, and the scene the films lead to.
    void registerScenes() {
        chapters::registerAll(game_);
        game_.registerScene("tale.Square",
                            [] { return std::make_unique<testing_support::EmptyScene>(); });
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) platform().step(0.05);
    }
    std::string current() { return platform().scenes.currentName(); }
};

TEST_F(VideoSceneTest, DefinitionsReadWithTheirNextSceneInFull) {
    dir_.write("data/chapters/tale/video_scenes.json", kScenes);
    const std::vector<VideoSceneDefinition> read =
        scenekit::readVideoScenes(platform().data, "tale");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].full_name, "tale.Opening");
    EXPECT_EQ(read[0].clip, "Opening/film");
    EXPECT_EQ(read[0].next, "tale.Square");
    EXPECT_EQ(read[1].next, "other.Harbour");
    EXPECT_TRUE(scenekit::readVideoScenes(platform().data, "elsewhere").empty());
}

// Names and clips become data paths: anything but plain names joined by / (a clip) or one
// dot (a scene) is refused, and so is a misshapen file, naming the file and the place.
TEST_F(VideoSceneTest, ABadDefinitionIsADataErrorNamingThePlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases{
        {R"({ "scenes": { "A": { "clip": "../../../ui/x", "next": "B" } } })", "/scenes/A/clip"},
        {R"({ "scenes": { "A": { "clip": "/etc/x", "next": "B" } } })", "/scenes/A/clip"},
        {R"({ "scenes": { "A": { "clip": "A//x", "next": "B" } } })", "/scenes/A/clip"},
        {R"({ "scenes": { "A": { "clip": "A/x", "next": "a.b.c" } } })", "/scenes/A/next"},
        {R"({ "scenes": { "A": { "clip": "A/x", "next": 3 } } })", "/scenes/A/next"},
        {R"({ "scenes": { "A": { "clip": "A/x" } } })", "/scenes/A: missing \"next\""},
        {R"({ "scenes": { "A": { "next": "B" } } })", "/scenes/A: missing \"clip\""},
        {R"({ "scenes": { "A": { "clip": "A/x", "next": "B", "nxet": "C" } } })",
         "/scenes/A/nxet: unknown key"},
        {R"({ "scenes": { "1A": { "clip": "A/x", "next": "B" } } })", "/scenes/1A"},
        {R"({ "scenes": [] })", "/scenes"},
        {R"({ "scene": {} })", "/scene: unknown key"},
        {R"({ "scenes": { "A": { "clip": "A/x", "next": "B", "set": [] } } })", "/scenes/A/set"},
        {R"({ "scenes": { "A": { "clip": "A/x", "next": "B", "set": { "v": true } } } })",
         "/scenes/A/set/v: a variable takes a number or a text"},
    };
    for (const Case& c : cases) {
        dir_.write("data/chapters/tale/video_scenes.json", c.text);
        const std::string error =
            errorOf([this] { scenekit::readVideoScenes(platform().data, "tale"); });
        EXPECT_NE(error.find("video_scenes.json"), std::string::npos) << c.text << ": " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
}

// The variables are written as the scene is entered, so the film played, skipped or missing
// leaves them alike; one undeclared name is the file's error and writes none of them.
TEST_F(VideoSceneTest, TheSetVariablesAreWrittenOnEntryOrNoneWhenOneIsUndeclared) {
    dir_.write("data/chapters/tale/video_scenes.json", R"({ "scenes": {
        "Opening": { "clip": "Opening/film", "next": "Square",
                     "set": { "ending": 1, "title": "done" } },
        "Lost": { "clip": "Lost/nothing", "next": "Square", "set": { "ending": 2 } },
        "Typo": { "clip": "Opening/film", "next": "Square",
                  "set": { "ending": 3, "edning": 1 } } } })");
    const std::vector<VideoSceneDefinition> read =
        scenekit::readVideoScenes(platform().data, "tale");
    ASSERT_EQ(read[0].set.size(), 2u);
    EXPECT_EQ(read[0].set[1].first, "title");
    EXPECT_EQ(read[0].set[1].second, platform::Value("done"));
    registerScenes();
    variables().declare("ending", 0);
    variables().declare("title", "");

    enter("tale.Opening");
    EXPECT_EQ(variables().get("ending"), platform::Value(1));
    EXPECT_EQ(variables().get("title"), platform::Value("done"));
    run(0.5);
    cut_scene::OnVideoSkipButtonClick();
    run(1);
    EXPECT_EQ(current(), "tale.Square");

    enter("tale.Lost");
    EXPECT_EQ(variables().get("ending"), platform::Value(2));
    run(1);
    EXPECT_EQ(current(), "tale.Square");

    enter("tale.Typo");
    EXPECT_EQ(variables().get("ending"), platform::Value(2));
    EXPECT_TRUE(logged("video_scenes.json"));
    EXPECT_TRUE(logged("/scenes/Typo/set/edning: no such variable is declared"));
    run(4);
    EXPECT_EQ(current(), "tale.Square");
}

// The film plays as a cut scene; at its end, or skipped, the game switches to the next scene.
TEST_F(VideoSceneTest, TheFilmPlaysAndSwitchesOnAtItsEndOrWhenSkipped) {
    dir_.write("data/chapters/tale/video_scenes.json", kScenes);
    registerScenes();
    enter("tale.Opening");
    EXPECT_TRUE(cut_scene::isActive());
    run(2.5);
    EXPECT_EQ(current(), "tale.Opening");
    run(1.5);
    EXPECT_EQ(current(), "tale.Square");

    enter("tale.Opening");
    run(0.5);
    ASSERT_TRUE(cut_scene::isActive());
    cut_scene::OnVideoSkipButtonClick();
    run(1);
    EXPECT_EQ(current(), "tale.Square");
}

// A film that cannot play does not leave the player on an empty screen.
TEST_F(VideoSceneTest, AMissingClipIsReportedAndTheStoryGoesOn) {
    dir_.write("data/chapters/tale/video_scenes.json", kScenes);
    registerScenes();
    enter("tale.Lost");
    run(1);
    EXPECT_EQ(current(), "tale.Square");
    EXPECT_TRUE(logged("video scene tale.Lost"));
    EXPECT_TRUE(logged("Lost/nothing video not found!"));
}

// A chapter whose definitions do not read keeps none of them; the game still starts.
TEST_F(VideoSceneTest, ABadFileRegistersNothingAndIsLogged) {
    dir_.write("data/chapters/tale/video_scenes.json",
               R"({ "scenes": { "Opening": { "clip": "Opening/film", "next": "Square" },
                                "Bad": { "clip": "x" } } })");
    registerScenes();
    EXPECT_TRUE(logged("missing \"next\""));
    EXPECT_NE(errorOf([this] { enter("tale.Opening"); }).find("unknown scene"), std::string::npos);
}

}  // namespace
