// Every sound and video that the code names is listed in data/media.json with its
// duration, so that what waits for a sound or a video to end, or skips a sound that still
// plays, runs on the game's own data as it will with the real files.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/code_names.h"
#include "game/foundation/state/chapter_manifest.h"
#include "game/scenekit/video_scene.h"
#include "platform/data_folder.h"
#include "platform/json_file.h"
#include "platform/media.h"

namespace {

using source_scan::Literal;

// The names listed in one section of the manifest ("sounds" or "videos").
std::map<std::string, double> listed(const char* section) {
    platform::DataFolder data(HOPA_DATA_DIR);
    platform::MediaManifest manifest;
    manifest.load(data);  // refuses a manifest that does not read, or a bad duration
    platform::Json json = platform::readJsonFile(data, "media.json");
    std::map<std::string, double> out;
    if (json.contains(section))
        for (const auto& [name, seconds] : json[section].items()) out[name] = seconds.get<double>();
    return out;
}

TEST(MediaNames, EverySoundTheCodeNamesIsListed) {
    const std::map<std::string, double> sounds = listed("sounds");
    int found = 0;
    for (const Literal& lit : source_scan::gameSourceLiterals())
        if (auto name = code_names::soundName(lit)) {
            ++found;
            EXPECT_TRUE(sounds.count(*name)) << "the sound \"" << *name << "\", named at "
                                             << lit.where() << ", is not listed in data/media.json";
        }
    EXPECT_GT(found, 0) << "the scan found no sound in the code";
}

// A clip is named by its path under the data folder or, for smartVideoObject, under its
// chapter's video folder: either is listed whole, or as the end of a listed path.
TEST(MediaNames, EveryVideoTheCodeNamesIsListed) {
    const std::map<std::string, double> videos = listed("videos");
    for (const Literal& lit : source_scan::gameSourceLiterals())
        if (auto name = code_names::videoName(lit)) {
            bool known = videos.count(*name) > 0;
            for (const auto& [path, seconds] : videos) known = known || path.ends_with("/" + *name);
            EXPECT_TRUE(known) << "the video \"" << *name << "\", named at " << lit.where()
                               << ", is not listed in data/media.json";
        }
}

// The scenes made of data play clips of their chapter's video folder.
TEST(MediaNames, EveryClipOfAVideoSceneIsListed) {
    const std::map<std::string, double> videos = listed("videos");
    platform::DataFolder data(HOPA_DATA_DIR);
    int clips = 0;
    const std::vector<chapter_manifest::Chapter> chapters = chapter_manifest::read(data).value();
    for (const chapter_manifest::Chapter& chapter : chapters)
        for (const scenekit::VideoSceneDefinition& scene :
             scenekit::readVideoScenes(data, chapter.name)) {
            ++clips;
            EXPECT_TRUE(videos.count("chapters/" + chapter.name + "/video/" + scene.clip))
                << scene.full_name << " plays " << scene.clip << ", not listed in data/media.json";
        }
    EXPECT_GT(clips, 0) << "no chapter has a video scene";
}

}  // namespace
