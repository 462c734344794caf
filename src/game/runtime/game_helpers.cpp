#include "game/runtime/game_helpers.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/device.h"
#include "platform/layout.h"

namespace game {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Value;

// A found hidden object: its variable is declared and already 1.
bool isFoundHiddenObject(const std::string& type, const platform::Table& properties) {
    if (std::string_view(type) != "HiddenObject") return false;
    const Value var = properties.get("var");
    if (var.isNil()) return false;
    return declaredVarValue(var.isText() ? var.asText() : var.toString()) == Value(1);
}

bool isHiddenObject(const Object& object) {
    return object.kind() == std::string_view("HiddenObject");
}

void collectHiddenObjects(Object& object, std::vector<ObjectRef>& out) {
    if (isHiddenObject(object)) out.push_back(object.ref());
    for (const auto& child : object.children()) collectHiddenObjects(*child, out);
}

// Makes the hidden object again from its own properties through the constructor.
void rebuildHiddenObject(Object& old) {
    platform::Table params;
    for (const std::string& name : old.propertyNames()) {
        Value value = old.get(name);
        if (!value.isNil()) params.set(name, std::move(value));
    }
    // Named properties throughout: without an image the constructor would read the table
    // in its old positional form and drop x and y.
    if (!params.has("image")) params.set("image", "");
    params.set("name", old.name());
    params.set("parent", Value(old.parent()->ref()));
    old.destroy();
    HiddenObject(params);
}

LayoutGetter getterOf(std::string prefix, std::string filename) {
    return [prefix = std::move(prefix), filename = std::move(filename)](std::string_view name,
                                                                        bool allowFail) {
        const std::string full = prefix + std::string(name);
        ObjectRef found = platform().tree.findRef(full);
        if (!found && !allowFail)
            error("Failed getting object '%s' from layout '%s', object not found", full, filename);
        return found;
    };
}

// The attach's warnings for a missing parent or name; whether to go on.
bool checkLayoutArguments(const Object* parent, const std::string& filename) {
    if (!parent) {
        warning("Trying to create layout with parent = nil");
        return false;
    }
    if (filename.empty()) {
        warning("Trying to create layout with invalid name (nil or empty string)");
        return false;
    }
    return true;
}

// The file in the current chapter's layout folder (the platform takes the mobile variant).
std::string chapterLayoutPath(const std::string& filename) {
    return "chapters/" + platform().scenes.currentChapter() + "/layout/" + filename;
}

std::string lower(std::string s) {
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

LayoutFile attachLayoutFile(Object* parent, const std::string& filename) {
    if (!checkLayoutArguments(parent, filename)) return {};
    platform::Platform& p = platform();
    platform::LayoutOptions options;
    options.mobile = ui::isMobile();
    options.accept = [](const std::string& type, const platform::Table& properties) {
        return !isFoundHiddenObject(type, properties);
    };
    // Hidden objects become the constructor's, in tree order. Those the attach made take its
    // work in place; others (retained ones handed back, with whatever they hold) are made
    // again.
    std::vector<ObjectRef> hidden;
    options.placed = [&hidden](Object& object, bool made) {
        if (!made)
            collectHiddenObjects(object, hidden);
        else if (isHiddenObject(object))
            hidden.push_back(object.ref());
    };
    platform::AttachedLayout layout =
        platform::attachLayout(p.tree, p.data, chapterLayoutPath(filename), *parent, options);

    const std::uint64_t attached = layout.container->serial();
    try {
        HiddenObjectsInPlace in_place;
        for (const ObjectRef& ref : hidden) {
            Object* object = ref.get();
            if (!object) continue;
            const bool made_now = object->serial() > attached;
            if (made_now && in_place.finish(*object)) continue;
            in_place.placeFinished();  // the rebuilt object joins behind those before it
            rebuildHiddenObject(*object);
        }
        in_place.placeFinished();
    } catch (...) {
        // As with a layout that does not read: nothing half-built stays attached.
        layout.container->destroy();
        throw;
    }

    // The scene's root object gives its width; the bare scene root (the menu's, a
    // minigame's) takes no size of its own, and the layout keeps its own width.
    if (platform::Scene* scene = p.scenes.current())
        if (ObjectRef root = scene->ns().get("root_object").asObject(); root && root->w() > 0)
            layout.container->setSize(root->w(), layout.container->h());
    return {layout.container, getterOf(layout.prefix, filename)};
}

platform::AttachedLayout parseObjectFile(std::string filename, Object* parent,
                                         const std::string& name_prefix,
                                         const std::string& name_suffix, platform::Point offset) {
    if (!checkLayoutArguments(parent, filename)) return {};
    if (!filename.ends_with(".layout")) filename += ".layout";
    platform::Platform& p = platform();
    platform::LayoutOptions options;
    options.mobile = ui::isMobile();
    options.name_prefix = name_prefix;
    options.name_suffix = name_suffix;
    options.offset = offset;
    return platform::attachLayout(p.tree, p.data, chapterLayoutPath(filename), *parent, options);
}

bool wasChapterSceneVisited(const std::string& chapter_scene) {
    const std::string wanted = lower(chapter_scene);
    const std::string record = lower(platform().variables.get("visited_scenes").toString());
    std::size_t start = 0;
    while (start <= record.size()) {
        std::size_t comma = std::min(record.find(',', start), record.size());
        if (record.compare(start, comma - start, wanted) == 0 && comma - start == wanted.size())
            return true;
        start = comma + 1;
    }
    return false;
}

void markChapterSceneVisited(const std::string& chapter_scene) {
    if (wasChapterSceneVisited(chapter_scene)) return;
    platform::Variables& vars = platform().variables;
    std::string record = vars.get("visited_scenes").toString();
    if (!record.empty()) record += ",";
    vars.set("visited_scenes", record + chapter_scene);
}

}  // namespace game
