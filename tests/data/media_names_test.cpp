// Every sound and video that the code names is listed in data/media.json with its
// duration, so that what waits for a sound or a video to end, or skips a sound that still
// plays, runs on the game's own data as it will with the real files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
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

// The picture names of a layout's objects and their children ("0x..." colours aside).
void collectPictures(const platform::Json& node, std::set<std::string>& out) {
    if (node.is_array())
        for (const platform::Json& child : node) collectPictures(child, out);
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
        if (value.is_string() && key.ends_with("image")) {
            const std::string name = value.get<std::string>();
            if (!name.empty() && !name.starts_with("0x")) out.insert(name);
        }
        collectPictures(value, out);
    }
}

// The README says how many pictures, sounds and videos the repository goes without: as
// many as the layouts and the manifest name.
TEST(MediaNames, TheReadmeCountsThePicturesSoundsAndVideosTheDataNames) {
    std::set<std::string> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HOPA_DATA_DIR))
        if (entry.path().extension() == ".layout") {
            std::ifstream in(entry.path());
            collectPictures(platform::Json::parse(in), pictures);
        }
    std::ifstream in(std::string(HOPA_DATA_DIR) + "/../README.md");
    std::stringstream readme;
    readme << in.rdbuf();
    const std::string said = "the layouts name " + std::to_string(pictures.size()) +
                             " pictures, and the media manifest (`data/media.json`) " +
                             std::to_string(listed("sounds").size()) + " sounds and " +
                             std::to_string(listed("videos").size()) + " videos";
    std::string text = readme.str();
    for (char& c : text)
        if (c == '\n') c = ' ';
    EXPECT_NE(text.find(said), std::string::npos) << "the README does not say: " << said;
}

}  // namespace
