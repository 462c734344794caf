#pragma once
// Scenes made of data alone: a clip played as a cut scene (cut_scene.h, skippable), after
// which the game switches to the scene the data names. Each chapter of the manifest may
// keep them in data/chapters/<chapter>/video_scenes.json:
//
//   { "scenes": {
//       "IntroVideo": { "clip": "IntroVideo/intro", "next": "TutorialRoomCanvas" },
//       "OutroVideo": { "clip": "OutroVideo/outro", "next": "menu.Credits",
//                       "set": { "game_finished": 1 } } } }
//
// `clip` is a clip of the chapter's video folder (video_objects.h: the file
// chapters/<chapter>/video/<clip>.ogv); `next` is a full scene name ("chapter1.Riverside")
// or a short one, a scene of the same chapter ("TutorialRoomCanvas"). The optional `set` is
// persisted variables (vars.h) and their values, a number or a text each, written as the scene
// is entered, before its clip: a skip or a missing clip counts as the clip played.
//
// Decisions:
// - A scene name and each part of a clip path is a letter, then letters, digits or "_"
//   (parts of a clip joined by "/"), so a path built from the data stays in the clip folder.
//   A bad file, an unknown key or a missing field is a DataError naming the file and the
//   JSON pointer, and none of the file's scenes is made.
// - A chapter without the file has no such scenes; that is not an error.
// - The variables are declared after the scenes are registered, so a `set` naming an
//   undeclared variable is found as the scene is entered: a DataError naming the file and the
//   JSON pointer, on the log; nothing of that `set` is written and the clip plays on.
// - A clip that is missing or does not load is reported on the log and the scene switches
//   on at once: the story goes on rather than stopping on an empty screen.
// - Played to its end or skipped, the scene switches on with a fade of kFadeSeconds.

#include <string>
#include <utility>
#include <vector>

#include "game/scenekit/scene_table.h"
#include "platform/scene.h"
#include "platform/value.h"

namespace platform {
class DataFolder;
}

namespace scenekit {

inline constexpr double kVideoSceneFadeSeconds = 0.5;

struct VideoSceneDefinition {
    std::string full_name;  // "prologue.IntroVideo"
    std::string clip;       // "IntroVideo/intro"
    std::string next;       // a full name: "prologue.TutorialRoomCanvas"
    // Written on entry, in the file's order: {"game_finished", 1}.
    std::vector<std::pair<std::string, platform::Value>> set;
};

// "chapters/<chapter>/video_scenes.json"
std::string videoScenesFile(const std::string& chapter);

// The chapter's video scenes, in the file's order; none when it has no file; DataError on a
// bad one (see Decisions).
std::vector<VideoSceneDefinition> readVideoScenes(const platform::DataFolder& data,
                                                  const std::string& chapter);

// The scene table of those definitions (all of one chapter).
ChapterTable videoSceneTable(const std::string& chapter,
                             const std::vector<VideoSceneDefinition>& scenes);

// The scene of one definition.
class VideoScene : public platform::Scene {
public:
    explicit VideoScene(VideoSceneDefinition definition) : definition_(std::move(definition)) {}
    void activate(const std::string& scene_folder, const std::string& scene_file) override;

private:
    VideoSceneDefinition definition_;
};

}  // namespace scenekit
