#pragma once
// The base of a chapter scene: a layout (data/chapters/<chapter>/layout/<Scene>/<Scene>.layout,
// its objects, hidden objects and action maps) and a short build() that binds each colour to
// a scene action, shows or hides layout objects from the story's state and starts the
// scene's sequences. At every build (each visit and each reset) the base attaches the layout
// under the scene's root, records its container as the scene's `scene_root_container`,
// binds the layout's hidden objects to their find, binds the fixed verbs of its action
// maps, and then runs build().
//
//   class Shop : public scenekit::ChapterScene {
//       void build() override { on(color::shop_to_street, walk("Street", "walk_s")); }
//   };
//
// Actions: walk(scene, cursor, sound), say(text_key) and run(fn, cursor) make the records
// of a walk, a comment and a click that runs a step; a zoom's body has the same words.
//
// Zooms: zoom(name, body) gives the body of a zoom scene (zoom_scene.h) whose content is the
// layout <Scene>/zoomScenes/<name>.layout, attached onto the zoom's picture when it opens;
// `body` then binds the zoom's colours. A name with a folder ("Alleyway/zoomScenes/
// zoomBarrel") is the layout's path under the chapter's layout folder, for a close-up laid
// out beside another scene's. The body reaches the scene's own objects through
// ZoomBody::sceneObj and sceneFind.
//
// Fixed verbs: a region of the layout's action maps may carry one verb (platform/
// region_verb.h): a walk, a comment or a zoom. A zoom's body is found by its name in the
// scene's zoomBodies() table; a name the table lacks opens the zoom with its layout alone.
//
// Decisions:
// - Fixed walks and comments are bound before build(), so that build() may bind the colour
//   again from the story (the kiosk lady: a talk, or a comment once done); the later
//   binding wins.
// - Fixed zooms are made after build(), for the colours build() left unbound: making one
//   opens the active zoom again at once (genZoomSceneOpen), so it must be made once a
//   build, and only where build() did not bind the colour itself. build() states the
//   story's condition of a fixed zoom with finished(colour, bool) (finished: the zoom
//   opens no more, and an open one closes), unstated meaning it may open. A finished zoom
//   whose colour build() bound again (the door, once unlocked, is the way through) is still
//   made, unbound, so that a close-up left open closes at that build.
// - A build that offers no opener at all for the open zoom of one of its fixed zooms (its
//   colour bound to something else, and the zoom made by no code of the build either) ends
//   it: an open one is closed, one named open over a puzzle the player walked into from it
//   is forgotten, so that no later build shows it again. A puzzle scene in between keeps
//   it: only the scene that owns the zoom decides.
// - A walk's sound is the concrete steps unless given; "" is none, in code and layout
//   alike.
// - A find (Finds::fly, the default) is the pickup flight into the inventory bar, of the
//   object's own animation type (`anim_type`, "normal" when it has none). Scenes without
//   the bar take their finds straight into the inventory (Finds::take). Either way the
//   scene is built again after the find, so that the steps that wait for a find move on in
//   that build.
// - A colour bound through on() must belong to this scene's layout (or, in a zoom's body,
//   to that zoom's): a colour of another scene is a ScriptError at the build, not a click
//   that silently does nothing. on() binds on this scene itself, whichever scene the
//   platform holds current.
// - A layout that is missing or does not read fails the build with its DataError (the
//   platform reports it and the game goes on); build() does not run then.
// - The layout is chosen anew on every build (layoutFile(), the scene's own by default), so
//   a scene whose story changes its whole look (dark, then lit) is one scene with two
//   layouts. A second layout may lie in front of it (frontLayoutFile()): it is seen, the
//   build may fade it, but it takes no clicks, and its colours, fixed verbs and finds are
//   none of this build's. Each colour is bound against the layout that paints it: the
//   build's own, the layout name being the file's ("OldShip/OldShipDark"), or the scene's
//   name for its own layout, as the chapter's generated colours carry it.
// - A zoom's body captures no scene: it lives as long as the zoom that may outlive a visit.
//   When the body runs it is given the scene current then, which must be the zoom's own
//   (a ScriptError otherwise); a ZoomBody lives only for the body's call.
// - A zoomBodies() name that no zoom verb of the layout carries, and finished() on a colour
//   without a fixed zoom, are ScriptErrors at the build: a misspelt name would otherwise
//   leave an empty zoom.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/foundation/objects/scene_action.h"
#include "game/runtime/game_helpers.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/names.h"
#include "platform/object_ref.h"
#include "platform/scene.h"

namespace scenekit {

// What the find of a layout's hidden object does.
enum class Finds {
    fly,   // the item pickup flight into the inventory bar
    take,  // the item straight into the inventory, then the scene is built again
};

// An attached layout: its container and its objects by plain name.
class LayoutObjects {
public:
    LayoutObjects() = default;
    // `layout` names it in the reports of what scenes use: "Street", "Attic/zoomScenes/desk".
    LayoutObjects(game::LayoutFile file, std::string layout)
        : file_(std::move(file)), layout_(std::move(layout)) {}

    platform::ObjectRef container() const { return file_.container; }
    // The object of that name; ScriptError "Failed getting object ..." when there is none.
    platform::ObjectRef obj(std::string_view name) const;
    // The same, empty when there is none (a hidden object found already).
    platform::ObjectRef find(std::string_view name) const;

private:
    game::LayoutFile file_;
    std::string layout_;
};

// The actions a scene's build and a zoom's body are written in.
class SceneWords {
public:
    static constexpr const char* kSteps = "ui.steps_concrete";
    // A walk to a scene of the chapter with the cursor ("" the walk's own) and the sound
    // ("" none).
    static SceneActionPtr walk(const std::string& scene, const std::string& cursor = "",
                               const std::string& sound = kSteps);
    // A comment.
    static SceneActionPtr say(const std::string& text_key);
    // A click that runs the step and lets the selection go; no cursor unless given.
    static SceneActionPtr run(std::function<void()> fn, const std::string& cursor = "");
};

// What a zoom's body is given: the zoom's picture and its layout, and the scene's objects.
class ZoomBody : public SceneWords {
public:
    ZoomBody(platform::Object& picture, LayoutObjects layout, std::string layout_name,
             platform::Scene& scene, const LayoutObjects& scene_layout)
        : picture_(picture),
          layout_(std::move(layout)),
          layout_name_(std::move(layout_name)),
          scene_(scene),
          scene_layout_(scene_layout) {}

    platform::Object& picture() { return picture_; }
    platform::ObjectRef obj(std::string_view name) const { return layout_.obj(name); }
    platform::ObjectRef find(std::string_view name) const { return layout_.find(name); }
    // The scene's objects, as ChapterScene::obj and find give them.
    platform::ObjectRef sceneObj(std::string_view name) const { return scene_layout_.obj(name); }
    platform::ObjectRef sceneFind(std::string_view name) const { return scene_layout_.find(name); }
    // Shows or hides the zoom's object of that name by its `visible`, as ChapterScene::show.
    void show(std::string_view name, bool shown) const;
    // Binds the action to one of the zoom's colours; null leaves the colour inert.
    void on(Color color, std::shared_ptr<platform::Hotspot> action);

private:
    platform::Object& picture_;
    LayoutObjects layout_;
    std::string layout_name_;  // "Attic/zoomScenes/desk"
    platform::Scene& scene_;
    const LayoutObjects& scene_layout_;
};

// A fixed zoom's body, and what its close gives back to the scene (an ambience, a clip the
// zoom took over); a body alone converts: {"zoomVase", vase}.
struct ZoomBodyEntry {
    template <class Body>
    requires std::is_invocable_v<Body&, ZoomBody&> ZoomBodyEntry(
        Body fill, std::function<void()> on_close = {})
        : body(std::move(fill)), closed(std::move(on_close)) {}

    std::function<void(ZoomBody&)> body;
    std::function<void()> closed;  // run as the zoom closes; may be empty
};
// A scene's zoom bodies by the names its layout's zoom verbs give.
using ZoomBodies = std::map<std::string, ZoomBodyEntry, std::less<>>;

class ChapterScene : public platform::Scene, protected SceneWords {
public:
    explicit ChapterScene(Finds finds = Finds::fly) : finds_(finds) {}

    // The entry point: the layout, its container and finds, then build().
    void activate(const std::string& scene_folder, const std::string& scene_file) final;

protected:
    // The story's part of the build, run after the layout is attached.
    virtual void build() = 0;
    // The layout of this build under the chapter's layout folder, without ".layout"
    // (see the file's note); "<Scene>/<Scene>" unless the scene chooses another.
    virtual std::string layoutFile() const { return name() + "/" + name(); }
    // A layout laid in front of the build's own, "" for none (see the file's note).
    virtual std::string frontLayoutFile() const { return {}; }
    // The bodies of the layout's fixed zooms (see the file's note).
    virtual ZoomBodies zoomBodies() const { return {}; }

    // --- The layout ---
    platform::ObjectRef container() const { return layout_.container(); }
    // The front layout's container; empty when the build has none.
    platform::ObjectRef frontContainer() const { return front_.container(); }
    platform::ObjectRef obj(std::string_view name) const { return layout_.obj(name); }
    platform::ObjectRef find(std::string_view name) const { return layout_.find(name); }
    // Shows or hides the layout's object of that name by its `visible` (scenekit::shown
    // in effects.h does it by alpha, which a fade can undo).
    void show(std::string_view name, bool shown);

    // --- Colours and zooms ---
    // Binds the action to one of this scene's colours; null leaves the colour inert.
    void on(Color color, std::shared_ptr<platform::Hotspot> action);
    // The body of the zoom `name` (or of the layout path) for zoom_scene::genZoomSceneOpen
    // (see the file's note).
    zoom_scene::BodyCallback zoom(std::string_view name,
                                  std::function<void(ZoomBody&)> body = {}) const;

    // Whether the fixed zoom of that colour is finished (see the file's note).
    void finished(Color color, bool finished);

    // Gives a hidden object made by the build (not by the layout) this scene's find.
    void bindFind(platform::Object& hidden) const;

private:
    void bindFixedZooms();
    void forgetUnofferedZoom();
    std::string builtOn() const;

    Finds finds_;
    LayoutObjects layout_, front_;
    std::string colors_of_;                     // the layout name the build's colours carry
    std::set<std::string, std::less<>> bound_;  // the colours on() bound in this build
    std::map<std::string, bool, std::less<>> finished_;
};

}  // namespace scenekit
