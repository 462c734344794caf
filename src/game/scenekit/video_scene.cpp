/*
 * Builds scenes from a chapter's optional JSON file, each of which writes some variables, plays
 * one clip and moves on to the next scene. Reading is strict: the first fault raises a DataError
 * that names its place in the file. The definitions then become a chapter table whose factories
 * make the scenes. At activation the handling is lenient instead: an undeclared variable or a
 * ScriptError from the cut scene is logged, and the story goes on.
 */
#include "game/scenekit/video_scene.h"

#include <memory>

#include "game/core/game.h"
#include "game/foundation/state/vars.h"
#include "game/runtime/cut_scene.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json_file.h"

namespace scenekit {

namespace {

// The pointer leads the message, as in "/scenes/Intro/clip: expected a text". Since this never
// returns, callers carry on below a check as if it had passed.
[[noreturn]] void fail(const std::string& file, const std::string& pointer,
                       const std::string& what) {
    throw platform::DataError(file, 0, pointer + ": " + what);
}

// Accepts ASCII letters and digits only, whatever the locale: "Riverside_2" is a name, while
// "2nd", "_a" and an empty text are not.
bool isName(std::string_view s) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (s.empty() || !letter(s[0])) return false;
    for (char c : s)
        if (!letter(c) && !digit(c) && c != '_') return false;
    return true;
}

// Names joined by the separator: "IntroVideo/intro", "chapter1.Riverside".
bool isPath(std::string_view s, char separator, std::size_t max_parts) {
    // For "IntroVideo/intro" the separator is found at 10, "IntroVideo" is checked, 11 characters
    // are dropped and "intro" is checked as the last part. Doubled, leading or trailing separators
    // leave an empty part, which isName() refuses.
    std::size_t parts = 0;
    while (true) {
        const std::size_t end = s.find(separator);
        if (!isName(s.substr(0, end)) || ++parts > max_parts) return false;
        if (end == std::string_view::npos) return true;
        s.remove_prefix(end + 1);
    }
}

std::string textAt(const platform::Json& json, const std::string& file, const std::string& at) {
    if (!json.is_string()) fail(file, at, "expected a text");
    return json.get<std::string>();
}

std::vector<std::pair<std::string, platform::Value>> variablesAt(const platform::Json& json,
                                                                 const std::string& file,
                                                                 const std::string& at) {
    if (!json.is_object()) fail(file, at, "expected an object of variables and their values");
    std::vector<std::pair<std::string, platform::Value>> set;
    for (const auto& [name, value] : json.items()) {
        // The name is escaped as a JSON pointer part, so one that holds a slash still points at a
        // single key.
        const std::string place = at + "/" + platform::jsonPointerPart(name);
        // Whole numbers and fractions are both kept as doubles. True, false, null, lists and
        // objects are refused.
        if (value.is_number())
            set.emplace_back(name, platform::Value(value.get<double>()));
        else if (value.is_string())
            set.emplace_back(name, platform::Value(value.get<std::string>()));
        else
            fail(file, place, "a variable takes a number or a text");
    }
    return set;
}

VideoSceneDefinition definitionAt(const std::string& chapter, const std::string& name,
                                  const platform::Json& json, const std::string& file,
                                  const std::string& pointer) {
    if (!isName(name)) fail(file, pointer, "a scene name is a letter, then letters, digits or _");
    if (!json.is_object()) fail(file, pointer, "expected a scene object");
    // The clip and the next scene start empty, which the checks after the loop use to tell that a
    // key was absent.
    VideoSceneDefinition scene{chapter + "." + name, "", "", {}};
    for (const auto& [key, value] : json.items()) {
        const std::string at = pointer + "/" + platform::jsonPointerPart(key);
        if (key == "clip") {
            scene.clip = textAt(value, file, at);
            if (!isPath(scene.clip, '/', 8))
                fail(file, at, "a clip is names (a letter, then letters, digits or _) joined by /");
        } else if (key == "next") {
            scene.next = textAt(value, file, at);
            if (!isPath(scene.next, '.', 2))
                fail(file, at, "expected a scene name (\"Scene\" or \"chapter.Scene\")");
            // A bare name means this chapter: in chapter1, "Riverside" becomes
            // "chapter1.Riverside", while "chapter2.Harbour" stays as written.
            if (scene.next.find('.') == std::string::npos) scene.next = chapter + "." + scene.next;
        } else if (key == "set") {
            scene.set = variablesAt(value, file, at);
        } else {
            // A misspelt key stops the reading here instead of being silently ignored.
            fail(file, at, "unknown key");
        }
    }
    // An empty text has already been refused by isPath(), so empty here can only mean that the key
    // was not there.
    if (scene.clip.empty()) fail(file, pointer, "missing \"clip\"");
    if (scene.next.empty()) fail(file, pointer, "missing \"next\"");
    return scene;
}

}  // namespace

std::string videoScenesFile(const std::string& chapter) {
    return "chapters/" + chapter + "/video_scenes.json";
}

std::vector<VideoSceneDefinition> readVideoScenes(const platform::DataFolder& data,
                                                  const std::string& chapter) {
    const std::string relative = videoScenesFile(chapter);
    // The file is optional: a chapter without one has no video scenes, which is not an error.
    if (!data.exists(relative)) return {};
    const std::string file = data.resolve(relative).string();
    const platform::Json json = platform::readJsonFile(data, relative);
    if (!json.is_object()) fail(file, "", "expected an object with \"scenes\"");
    for (const auto& [key, value] : json.items())
        if (key != "scenes") fail(file, "/" + platform::jsonPointerPart(key), "unknown key");
    auto scenes = json.find("scenes");
    // The type is tested only once the key is known to exist, as the end iterator must not be
    // dereferenced.
    if (scenes == json.end() || !scenes->is_object())
        fail(file, "/scenes", "expected an object of scenes by name");
    std::vector<VideoSceneDefinition> definitions;
    for (const auto& [name, value] : scenes->items())
        definitions.push_back(
            definitionAt(chapter, name, value, file, "/scenes/" + platform::jsonPointerPart(name)));
    return definitions;
}

ChapterTable videoSceneTable(const std::string& chapter,
                             const std::vector<VideoSceneDefinition>& scenes) {
    ChapterTable table{chapter, {}};
    // Each factory holds its own copy of the definition, because it may be called after the list
    // passed in is gone.
    for (const VideoSceneDefinition& scene : scenes)
        table.scenes.push_back(
            {scene.full_name, [scene] { return std::make_unique<VideoScene>(scene); }});
    return table;
}

namespace {

// Writes the definition's variables, all or (one undeclared) none of them.
void writeVariables(const VideoSceneDefinition& definition) {
    platform::Platform& p = game::platform();
    // "chapter1.Intro" splits at its first dot into "chapter1" and "Intro", used only to name the
    // place in the error. The full name must hold a dot, as definitionAt() ensures; without one
    // the second substr would raise.
    const std::string chapter = definition.full_name.substr(0, definition.full_name.find('.'));
    const std::string name = definition.full_name.substr(chapter.size() + 1);
    // This pass only looks, so a missing declaration is found before the second pass has changed
    // anything.
    for (const auto& [variable, value] : definition.set) {
        if (p.variables.isDeclared(variable)) continue;
        const platform::DataError error(p.data.resolve(videoScenesFile(chapter)).string(), 0,
                                        "/scenes/" + platform::jsonPointerPart(name) + "/set/" +
                                            platform::jsonPointerPart(variable) +
                                            ": no such variable is declared");
        p.log.error(error.what());
        // Only the writing is given up; activate() still plays the clip afterwards.
        return;
    }
    for (const auto& [variable, value] : definition.set) setVarValueSilent(variable, value);
}

}  // namespace

void VideoScene::activate(const std::string&, const std::string&) {
    // Written before the clip starts, so the next scene finds the values whether the clip plays or
    // fails.
    writeVariables(definition_);
    const std::string next = definition_.next;
    // Captures a copy of the name and not the scene, so the callback does not depend on this
    // object still being alive when the clip ends.
    auto switchOn = [next] {
        game::platform().scenes.switchTo(next, "fade", kVideoSceneFadeSeconds);
    };
    cut_scene::CutSceneSetup setup;
    setup.video_path = definition_.clip;
    setup.done_callback = [switchOn](const platform::Value&) { switchOn(); };
    cut_scene::setup(std::move(setup));
    // A cut scene that raises a ScriptError on starting must not strand the player here, so the
    // switch is made at once. Other kinds of exception pass through to the caller.
    try {
        cut_scene::play();
    } catch (const platform::ScriptError& e) {
        game::platform().log.error("video scene " + fullName() + ": " + e.what());
        switchOn();
    }
}

}  // namespace scenekit
