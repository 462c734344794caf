/*
 * Builds a chapter scene from a layout and ties its regions and hidden objects to actions. The
 * entry point is activate(): it attaches the layout, binds finds, walks and comments, runs the
 * scene's own build(), and then makes the fixed zooms from what build() recorded through on() and
 * finished(). That order matters, because a later binding of a colour replaces an earlier one and
 * the zoom step reads the records of the same build. A zoom's content follows the same pattern
 * later, when its callback attaches a second layout onto the picture and binds it on the current
 * scene.
 */
#include "game/scenekit/chapter_scene.h"

#include <cstdint>

#include "game/core/game.h"
#include "game/foundation/util/content_uses.h"
#include "game/gameplay/item_pickup_animation.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_actions.h"
#include "platform/action_map.h"
#include "platform/error.h"

namespace scenekit {

namespace {

using platform::Object;
using platform::Value;

// Binds the "Found" handler for one hidden object. Both variants end in a scene reset, so the next
// build sees the story after the find.
void bindOne(Object& hidden, Finds finds) {
    if (finds == Finds::take) {
        hidden.bind("Found", [](Object& found, const platform::Args&) {
            // The item goes into the inventory before the reset, so that a build which looks at
            // the inventory already finds it there.
            platform::Platform& p = game::platform();
            p.inventory.add(found.text("item"));
            p.scenes.reset();
        });
        return;
    }
    // The flight, then a build: the steps that wait for the find move on in that build.
    hidden.bind("Found", [](Object& found, const platform::Args&) {
        const std::string anim_type = found.text("anim_type");
        itemPickupAnimation::onHiddenObjectFound(Value(found.ref()),
                                                 anim_type.empty() ? "normal" : anim_type);
        game::platform().scenes.reset();
    });
}

// Every hidden object under the object, at any depth.
void bindFinds(Object& under, Finds finds) {
    for (const auto& child : under.children()) {
        // The walk goes on into a hidden object's own children too, so nested hidden objects each
        // get a handler.
        if (child->kind() == "HiddenObject") bindOne(*child, finds);
        bindFinds(*child, finds);
    }
}

// Shared by scene and zoom bindings. The colour carries the name of the layout it was generated
// from, and that must equal the layout being bound: a colour of "Street" bound while the layout is
// "Attic" throws before the scene is touched. `where` only serves the error text.
void bindColor(platform::Scene& scene, Color color, std::string_view layout,
               const std::string& where, std::shared_ptr<platform::Hotspot> action) {
    content_uses::report(content_uses::Kind::color, color.layout, color.hex);
    if (color.layout != layout)
        throw platform::ScriptError("colour " + std::string(color.hex) + " of layout " +
                                    std::string(color.layout) + " bound in " + where);
    scene.bindHotspot(std::string(color.hex), std::move(action));
}

// Every region of the action maps under the object, at any depth.
void forEachRegion(Object& under, const std::function<void(const platform::ActionRegion&)>& fn) {
    for (const auto& child : under.children()) {
        if (auto* map = dynamic_cast<platform::ActionMap*>(child.get()))
            for (const platform::ActionRegion& region : map->regions()) fn(region);
        forEachRegion(*child, fn);
    }
}

// The fixed walks and comments of a layout's regions, bound on the scene.
void bindWalksAndSays(platform::Scene& scene, Object* container, const std::string& layout,
                      bool zoom_layout) {
    if (!container) return;
    forEachRegion(*container, [&](const platform::ActionRegion& region) {
        const platform::RegionVerb& verb = region.verb;
        // Only a zoom's own layout is refused here. In a scene's layout, zoom verbs fall through
        // to the return below and are left to bindFixedZooms().
        if (verb.kind == platform::RegionVerb::Kind::zoom && zoom_layout)
            throw platform::ScriptError("fixed zoom " + verb.body + " in zoom " + layout +
                                        ": a zoom opens no zoom");
        if (verb.kind != platform::RegionVerb::Kind::walk &&
            verb.kind != platform::RegionVerb::Kind::say)
            return;
        content_uses::report(content_uses::Kind::color, layout, region.color);
        scene.bindHotspot(region.color,
                          verb.kind == platform::RegionVerb::Kind::say
                              ? SceneWords::say(verb.text)
                              : SceneWords::walk(verb.scene, verb.cursor,
                                                 verb.sound.value_or(SceneWords::kSteps)));
    });
}

// Looks for a region with this colour whose verb is a zoom; a region of the same colour with a
// walk or a comment does not count.
bool hasFixedZoom(Object& container, const std::string& color) {
    bool found = false;
    forEachRegion(container, [&](const platform::ActionRegion& region) {
        found = found ||
                (region.color == color && region.verb.kind == platform::RegionVerb::Kind::zoom);
    });
    return found;
}

// The layout name a chapter's generated colours carry for a layout file: the scene's name
// for "<Scene>/<Scene>", the file's path otherwise.
std::string colorLayoutName(const std::string& file) {
    // Splits at the first slash only. "Street/Street" gives "Street", while "OldShip/OldShipDark"
    // and "Attic/zoomScenes/desk" come back whole because the part after the slash differs from
    // the folder.
    const auto slash = file.find('/');
    if (slash != std::string::npos && file.substr(slash + 1) == file.substr(0, slash))
        return file.substr(0, slash);
    return file;
}

}  // namespace

platform::ObjectRef LayoutObjects::obj(std::string_view name) const {
    content_uses::report(content_uses::Kind::object, layout_, name);
    // A default-constructed LayoutObjects has no getter, as when no front layout was attached; the
    // error then names the object that was asked for.
    if (!file_.get)
        throw platform::ScriptError("no layout attached for '" + std::string(name) + "'");
    return file_.get(name, false);
}

platform::ObjectRef LayoutObjects::find(std::string_view name) const {
    content_uses::report(content_uses::Kind::object, layout_, name);
    // Unlike obj(), a lookup with no layout attached gives an empty reference instead of an error,
    // so callers must test the result.
    return file_.get ? file_.get(name, true) : platform::ObjectRef();
}

void ZoomBody::show(std::string_view name, bool shown) const {
    obj(name)->set("visible", shown);
}

// Binds on the scene, not on the picture, and leaves no entry in the scene's bound_, so a zoom's
// colours do not affect which fixed zooms the scene makes.
void ZoomBody::on(Color color, std::shared_ptr<platform::Hotspot> action) {
    bindColor(scene_, color, layout_name_, "zoom " + layout_name_, std::move(action));
}

SceneActionPtr SceneWords::walk(const std::string& scene, const std::string& cursor,
                                const std::string& sound, std::optional<double> fade_seconds) {
    platform::Table extra;
    // Only stated options enter the table. An empty cursor or sound is left out, whereas a fade
    // time of 0 is still passed on, since the test is for presence and not for value.
    if (!cursor.empty()) extra.set("cursor", cursor);
    if (!sound.empty()) extra.set("sound", sound);
    if (fade_seconds) extra.set("fade_time", *fade_seconds);
    return genSwitch(scene, Value(std::make_shared<platform::Table>(std::move(extra))));
}

SceneActionPtr SceneWords::say(const std::string& text_key) {
    return genSay(Value(text_key));
}

SceneActionPtr SceneWords::run(std::function<void()> fn, const std::string& cursor) {
    return scene_actions::runAction(std::move(fn), cursor);
}

void ChapterScene::activate(const std::string&, const std::string&) {
    platform::Platform& p = game::platform();
    // A scene without a root object of its own hangs its layouts under the tree's scene root.
    Object* root = ns().get("root_object").asObject().get();
    Object* parent = root ? root : &p.tree.sceneRoot();
    layout_ = {};  // a layout that fails to attach leaves none of the last build behind
    front_ = {};
    const std::string file = layoutFile();
    // Set before build(), because on() and finished() check each colour against it.
    colors_of_ = colorLayoutName(file);
    layout_ = LayoutObjects(game::attachLayoutFile(parent, file + ".layout"), colors_of_);
    ns().set("scene_root_container", Value(layout_.container()));
    if (const std::string front = frontLayoutFile(); !front.empty()) {
        front_ = LayoutObjects(game::attachLayoutFile(parent, front + ".layout"),
                               colorLayoutName(front));
        // The front layout would otherwise take the clicks meant for the layout behind it; the
        // setting covers its whole subtree.
        if (Object* shown = front_.container().get()) shown->set("hit_test", "disabled_recursive");
    }
    if (Object* container = layout_.container().get()) bindFinds(*container, finds_);
    // build() fills both records again. A colour left in bound_ from the last build would make
    // bindFixedZooms() skip its zoom, leaving the region without an opener.
    bound_.clear();
    finished_.clear();
    bindWalksAndSays(*this, layout_.container().get(), colors_of_, false);
    // Read before build(), since an opener may be made there as well as in bindFixedZooms(). If
    // the count is 7 both here and after those steps, no opener was offered; 8 means one was, and
    // the open zoom is kept.
    const std::uint64_t offers = zoom_scene::state().active_offers;
    build();
    bindFixedZooms();
    if (zoom_scene::state().active_offers == offers) forgetUnofferedZoom();
}

// The open zoom (or one named open over a puzzle the player walked into from it) is one of
// this layout's, and the build made no opener for it: nothing would show it again, and a
// later build must not bring it back.
void ChapterScene::forgetUnofferedZoom() {
    const std::string image = zoom_scene::activeZoomScene();
    Object* container = layout_.container().get();
    if (image.empty() || !container) return;
    bool ours = false;
    // A zoom is recognised by its image, so one whose image no zoom verb of this layout carries is
    // left alone.
    forEachRegion(*container, [&](const platform::ActionRegion& region) {
        ours = ours ||
               (region.verb.kind == platform::RegionVerb::Kind::zoom && region.verb.image == image);
    });
    if (!ours) return;
    if (zoom_scene::isZoomActive())
        zoom_scene::close();
    else
        zoom_scene::clearActiveZoomScene();
}

// Combines each zoom verb with its entry in zoomBodies() and with what build() recorded. Without a
// container it returns early, and the name checks at the end do not run either.
void ChapterScene::bindFixedZooms() {
    Object* container = layout_.container().get();
    if (!container) return;
    ZoomBodies bodies = zoomBodies();
    std::set<std::string, std::less<>> named;
    forEachRegion(*container, [&](const platform::ActionRegion& region) {
        const platform::RegionVerb& verb = region.verb;
        if (verb.kind != platform::RegionVerb::Kind::zoom) return;
        named.insert(verb.body);
        // An unstated colour counts as not finished. So a colour bound by on() is skipped if
        // unstated or finished(false), but goes on if finished(true); an unbound colour goes on in
        // every case.
        const auto done = finished_.find(region.color);
        const bool is_finished = done != finished_.end() && done->second;
        const bool rebound = bound_.count(region.color) > 0;
        if (rebound && !is_finished) return;  // build() bound it itself
        content_uses::report(content_uses::Kind::color, colors_of_, region.color);
        auto body = bodies.find(verb.body);
        zoom_scene::ZoomSceneParams params{.image = verb.image,
                                           .close_delay_override = verb.close_delay};
        // The condition is the opposite of finished: finished(colour, true) gives false. Unstated,
        // it keeps the default of the params.
        if (done != finished_.end()) params.condition = !done->second;
        zoom_scene::ZoomSceneExtra extra;
        // The callback holds its own copy of the function, because `bodies` is local and gone by
        // the time the zoom closes.
        if (body != bodies.end() && body->second.closed)
            extra.close_callback = [closed = body->second.closed](const Value&) { closed(); };
        SceneActionPtr action = zoom_scene::genZoomSceneOpen(
            params, zoom(verb.body, body == bodies.end() ? nullptr : body->second.body), verb.x,
            verb.y, extra);
        // A finished zoom that build() bound again is made only to close an open one.
        if (!rebound) bindHotspot(region.color, std::move(action));
    });
    for (const auto& [body, fn] : bodies)
        if (!named.count(body))
            throw platform::ScriptError("zoom body '" + body + "' of scene " + fullName() +
                                        " is named by no zoom of its layout");
    // Checked after build(), when the record is complete: finishing a colour whose region holds a
    // comment, for example, stops the build here.
    for (const auto& [color, done] : finished_)
        if (!hasFixedZoom(*container, color))
            throw platform::ScriptError("colour " + color + " of scene " + fullName() +
                                        " has no fixed zoom to finish");
}

void ChapterScene::finished(Color color, bool finished) {
    content_uses::report(content_uses::Kind::color, color.layout, color.hex);
    if (color.layout != colors_of_)
        throw platform::ScriptError("colour " + std::string(color.hex) + " of layout " +
                                    std::string(color.layout) + " finished in scene " + fullName() +
                                    builtOn());
    // The last statement for a colour in a build wins.
    finished_[std::string(color.hex)] = finished;
}

// Names the build's layout in an error, where it is not the scene's own.
std::string ChapterScene::builtOn() const {
    return colors_of_ == name() ? std::string() : " built on " + colors_of_;
}

void ChapterScene::show(std::string_view name, bool shown) {
    obj(name)->set("visible", shown);
}

void ChapterScene::on(Color color, std::shared_ptr<platform::Hotspot> action) {
    bindColor(*this, color, colors_of_, "scene " + fullName() + builtOn(), std::move(action));
    // Recorded only once bindColor() has accepted the colour. A null action is recorded too, so it
    // also keeps the fixed zoom of that colour from being bound.
    bound_.insert(std::string(color.hex));
}

zoom_scene::BodyCallback ChapterScene::zoom(std::string_view zoom_name,
                                            std::function<void(ZoomBody&)> body) const {
    // A name with a folder is the layout's own path (a close-up laid out in another
    // scene's folder); a bare one is this scene's close-up.
    std::string layout_name = zoom_name.find('/') != std::string_view::npos
                                  ? std::string(zoom_name)
                                  : name() + "/zoomScenes/" + std::string(zoom_name);
    // Everything is captured by value, the scene only as its full name, which is compared with the
    // current scene when the zoom opens.
    return [layout_name, scene_name = fullName(), body = std::move(body),
            finds = finds_](Object& picture) {
        // The scene current when the zoom opens is the zoom's own (see the file's note).
        auto* scene = dynamic_cast<ChapterScene*>(game::platform().scenes.current());
        if (!scene || scene->fullName() != scene_name)
            throw platform::ScriptError("zoom " + layout_name + " opened outside scene " +
                                        scene_name);
        LayoutObjects layout(game::attachLayoutFile(&picture, layout_name + ".layout"),
                             layout_name);
        Object* container = layout.container().get();
        if (container) bindFinds(*container, finds);
        // Bound before the body runs, so the body may bind the same colour again and win.
        bindWalksAndSays(*scene, container, layout_name, true);
        // The scene's layout is passed by reference from the scene current now, so sceneObj() and
        // sceneFind() reach the objects of its latest build.
        ZoomBody zoom(picture, std::move(layout), layout_name, *scene, scene->layout_);
        if (body) body(zoom);
    };
}

void ChapterScene::bindFind(Object& hidden) const {
    bindOne(hidden, finds_);
}

}  // namespace scenekit
