#pragma once
// The base of a chapter scene: a layout (data/chapters/<chapter>/layout/<Scene>/<Scene>.layout,
// its objects, hidden objects and action maps) and a short build() that binds each colour to
// a scene action, shows or hides layout objects from the story's state and starts the
// scene's sequences. At every build (each visit and each reset) the base attaches the layout
// under the scene's root, records its container as the scene's `scene_root_container`,
// binds the layout's hidden objects to their find, and then runs build().
//
//   class Shop : public scenekit::ChapterScene {
//       void build() override { on(color::shop_to_street, walkTo("Street")); }
//   };
//
// Zooms: zoom(name, body) gives the body of a zoom scene (zoom_scene.h) whose content is the
// layout <Scene>/zoomScenes/<name>.layout, attached onto the zoom's picture when it opens;
// `body` then binds the zoom's colours.
//
// Decisions:
// - A find (Finds::fly, the default) is the pickup flight into the inventory bar; a hidden
//   object that already has a "Found" handler keeps it (the constructor's own knows the
//   object's animation type). Scenes without the bar take their finds straight into the
//   inventory and are built again (Finds::take). Scenes whose steps wait for a find fly it
//   and are built again (Finds::fly_then_build); their find replaces any handler, flying
//   by the object's `anim_type` property.
// - A colour bound through on() must belong to this scene's layout (or, in a zoom's body,
//   to that zoom's): a colour of another scene is a ScriptError at the build, not a click
//   that silently does nothing.
// - A layout that is missing or does not read fails the build with its DataError (the
//   platform reports it and the game goes on); build() does not run then.
// - A zoom's body captures no scene: it lives as long as the zoom that may outlive a visit.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/runtime/game_helpers.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/names.h"
#include "platform/object_ref.h"
#include "platform/scene.h"

namespace scenekit {

// What the find of a layout's hidden object does.
enum class Finds {
    fly,             // the item pickup flight into the inventory bar
    take,            // the item straight into the inventory, then the scene is built again
    fly_then_build,  // the flight, and the scene built again, where steps wait for a find
};

// An attached layout: its container and its objects by plain name.
class LayoutObjects {
public:
    LayoutObjects() = default;
    explicit LayoutObjects(game::LayoutFile file) : file_(std::move(file)) {}

    platform::ObjectRef container() const { return file_.container; }
    // The object of that name; ScriptError "Failed getting object ..." when there is none.
    platform::ObjectRef obj(std::string_view name) const;
    // The same, empty when there is none (a hidden object found already).
    platform::ObjectRef find(std::string_view name) const;

private:
    game::LayoutFile file_;
};

// What a zoom's body is given: the zoom's picture and its layout.
class ZoomBody {
public:
    ZoomBody(platform::Object& picture, LayoutObjects layout, std::string layout_name)
        : picture_(picture), layout_(std::move(layout)), layout_name_(std::move(layout_name)) {}

    platform::Object& picture() { return picture_; }
    platform::ObjectRef obj(std::string_view name) const { return layout_.obj(name); }
    platform::ObjectRef find(std::string_view name) const { return layout_.find(name); }
    // Binds the action to one of the zoom's colours; null leaves the colour inert.
    void on(Color color, std::shared_ptr<platform::Hotspot> action);

private:
    platform::Object& picture_;
    LayoutObjects layout_;
    std::string layout_name_;  // "Attic/zoomScenes/desk"
};

class ChapterScene : public platform::Scene {
public:
    explicit ChapterScene(Finds finds = Finds::fly) : finds_(finds) {}

    // The entry point: the layout, its container and finds, then build().
    void activate(const std::string& scene_folder, const std::string& scene_file) final;

protected:
    // The story's part of the build, run after the layout is attached.
    virtual void build() = 0;

    // --- The layout ---
    platform::ObjectRef container() const { return layout_.container(); }
    platform::ObjectRef obj(std::string_view name) const { return layout_.obj(name); }
    platform::ObjectRef find(std::string_view name) const { return layout_.find(name); }
    // Shows or hides the layout's object of that name.
    void show(std::string_view name, bool shown);

    // --- Colours and zooms ---
    // Binds the action to one of this scene's colours; null leaves the colour inert.
    void on(Color color, std::shared_ptr<platform::Hotspot> action);
    // The body of the zoom `name` for zoom_scene::genZoomSceneOpen (see the file's note).
    zoom_scene::BodyCallback zoom(std::string_view name,
                                  std::function<void(ZoomBody&)> body = {}) const;

    // Gives a hidden object made by the build (not by the layout) this scene's find.
    void bindFind(platform::Object& hidden) const;

private:
    Finds finds_;
    LayoutObjects layout_;
};

}  // namespace scenekit
