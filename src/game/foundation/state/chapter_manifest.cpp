/*
 * Reads the chapter manifest strictly and builds the data paths that follow from it. `read` goes
 * down through chapterAt, scenesAt and nameAt, each handing on the JSON pointer of its place so
 * that an error names the exact entry. The first error throws, so a caller gets either the
 * complete list or none of it. The path functions only join names and do not look at the disk.
 */
#include "game/foundation/state/chapter_manifest.h"

#include <set>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json_file.h"

namespace chapter_manifest {

namespace {

// The line is given as 0 because the JSON pointer tells the place; an empty pointer means the
// whole document and is left out of the message.
[[noreturn]] void fail(const std::string& file, const std::string& pointer,
                       const std::string& what) {
    throw platform::DataError(file, 0, pointer.empty() ? what : pointer + ": " + what);
}

// No slash, dot or space passes, so a name cannot change the folder of the path it joins:
// "chapter2" is accepted, "2nd", "a/b" and "" are not.
bool isName(const std::string& s) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (s.empty() || !letter(s[0])) return false;
    for (char c : s)
        if (!letter(c) && !digit(c) && c != '_') return false;
    return true;
}

std::string nameAt(const platform::Json& json, const std::string& file,
                   const std::string& pointer) {
    if (!json.is_string() || !isName(json.get<std::string>()))
        fail(file, pointer, "expected a name (a letter, then letters, digits or _)");
    return json.get<std::string>();
}

std::vector<std::string> scenesAt(const platform::Json& json, const std::string& file,
                                  const std::string& pointer) {
    if (!json.is_array()) fail(file, pointer, "expected a list of scene names");
    std::vector<std::string> scenes;
    // The index joins the pointer, as in "/chapters/0/named_states/2". An empty list is valid.
    for (std::size_t i = 0; i < json.size(); ++i)
        scenes.push_back(nameAt(json[i], file, pointer + "/" + std::to_string(i)));
    return scenes;
}

Chapter chapterAt(const platform::Json& json, const std::string& file, const std::string& pointer) {
    if (!json.is_object()) fail(file, pointer, "expected a chapter object");
    Chapter chapter;
    bool named = false;
    for (const auto& [key, value] : json.items()) {
        const std::string at = pointer + "/" + platform::jsonPointerPart(key);
        if (key == "name") {
            chapter.name = nameAt(value, file, at);
            named = true;
        } else if (key == "named_states") {
            chapter.named_states = scenesAt(value, file, at);
        } else if (key == "first_scene") {
            chapter.first_scene = nameAt(value, file, at);
        } else {
            fail(file, at, "unknown key");
        }
    }
    // Tested after the loop because keys may come in any order. The other two keys are optional
    // and leave their fields empty.
    if (!named) fail(file, pointer, "missing \"name\"");
    return chapter;
}

}  // namespace

std::optional<std::vector<Chapter>> read(const platform::DataFolder& data) {
    // A missing file gives nullopt, while an empty "chapters" list gives an empty vector; load in
    // named_states warns only for the first.
    if (!data.exists(kFile)) return std::nullopt;
    const std::string file = data.resolve(kFile).string();
    const platform::Json manifest = platform::readJsonFile(data, kFile);
    if (!manifest.is_object()) fail(file, "", "expected a manifest object");
    for (const auto& [key, value] : manifest.items())
        if (key != "chapters") fail(file, "/" + platform::jsonPointerPart(key), "unknown key");
    auto list = manifest.find("chapters");
    if (list == manifest.end() || !list->is_array())
        fail(file, "/chapters", "expected the list of chapters");
    std::vector<Chapter> chapters;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string pointer = "/chapters/" + std::to_string(i);
        Chapter chapter = chapterAt((*list)[i], file, pointer);
        if (!seen.insert(chapter.name).second)
            fail(file, pointer + "/name", "chapter " + chapter.name + " is listed twice");
        // A fresh set for each chapter: two chapters may share a scene name, since the chapter is
        // part of the file's path.
        std::set<std::string> scenes;
        for (std::size_t s = 0; s < chapter.named_states.size(); ++s)
            if (!scenes.insert(chapter.named_states[s]).second)
                fail(file, pointer + "/named_states/" + std::to_string(s),
                     "scene " + chapter.named_states[s] + " is listed twice");
        chapters.push_back(std::move(chapter));
    }
    return chapters;
}

std::string varsFile(const std::string& chapter) {
    return "lib/vars/" + chapter + ".vars";
}

// "prologue" and "StreetEnd" give "chapters/prologue/lib/namedStates_StreetEnd".
std::string namedStatesFile(const std::string& chapter, const std::string& scene) {
    return "chapters/" + chapter + "/lib/namedStates_" + scene;
}

std::vector<std::string> namedStatesFiles(const std::vector<Chapter>& chapters) {
    std::vector<std::string> files;
    // Chapters without named states add nothing.
    for (const Chapter& chapter : chapters)
        for (const std::string& scene : chapter.named_states)
            files.push_back(namedStatesFile(chapter.name, scene));
    return files;
}

}  // namespace chapter_manifest
