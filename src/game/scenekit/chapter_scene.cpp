#include "game/scenekit/chapter_scene.h"

#include "game/core/game.h"
#include "game/runtime/item_pickup_animation.h"
#include "game/scenekit/scene_actions.h"
#include "platform/error.h"

namespace scenekit {

namespace {

using platform::Object;
using platform::Value;

void bindOne(Object& hidden, Finds finds) {
    if (finds == Finds::take) {
        hidden.bind("Found", [](Object& found, const platform::Args&) {
            platform::Platform& p = game::platform();
            p.inventory.add(found.text("item"));
            p.scenes.reset();
        });
        return;
    }
    // A scene that is built again after a find takes the find over: the flight by the
    // object's own animation type, then the build.
    const bool build = finds == Finds::fly_then_build;
    if (hidden.hasHandler("Found") && !build) return;
    hidden.bind("Found", [build](Object& found, const platform::Args&) {
        const std::string anim_type = found.text("anim_type");
        itemPickupAnimation::onHiddenObjectFound(Value(found.ref()),
                                                 anim_type.empty() ? "normal" : anim_type);
        if (build) game::platform().scenes.reset();
    });
}

// Every hidden object under the object, at any depth.
void bindFinds(Object& under, Finds finds) {
    for (const auto& child : under.children()) {
        if (child->kind() == "HiddenObject") bindOne(*child, finds);
        bindFinds(*child, finds);
    }
}

void bindColor(Color color, std::string_view layout, const std::string& where,
               std::shared_ptr<platform::Hotspot> action) {
    if (color.layout != layout)
        throw platform::ScriptError("colour " + std::string(color.hex) + " of layout " +
                                    std::string(color.layout) + " bound in " + where);
    bindColorHotspot(std::string(color.hex), std::move(action));
}

}  // namespace

platform::ObjectRef LayoutObjects::obj(std::string_view name) const {
    if (!file_.get)
        throw platform::ScriptError("no layout attached for '" + std::string(name) + "'");
    return file_.get(name, false);
}

platform::ObjectRef LayoutObjects::find(std::string_view name) const {
    return file_.get ? file_.get(name, true) : platform::ObjectRef();
}

void ZoomBody::on(Color color, std::shared_ptr<platform::Hotspot> action) {
    bindColor(color, layout_name_, "zoom " + layout_name_, std::move(action));
}

void ChapterScene::activate(const std::string&, const std::string&) {
    platform::Platform& p = game::platform();
    Object* root = ns().get("root_object").asObject().get();
    layout_ = {};  // a layout that fails to attach leaves none of the last build behind
    layout_ = LayoutObjects(game::attachLayoutFile(root ? root : &p.tree.sceneRoot(),
                                                   name() + "/" + name() + ".layout"));
    ns().set("scene_root_container", Value(layout_.container()));
    if (Object* container = layout_.container().get()) bindFinds(*container, finds_);
    build();
}

void ChapterScene::show(std::string_view name, bool shown) {
    obj(name)->set("visible", shown);
}

void ChapterScene::on(Color color, std::shared_ptr<platform::Hotspot> action) {
    bindColor(color, name(), "scene " + fullName(), std::move(action));
}

zoom_scene::BodyCallback ChapterScene::zoom(std::string_view zoom_name,
                                            std::function<void(ZoomBody&)> body) const {
    std::string layout_name = name() + "/zoomScenes/" + std::string(zoom_name);
    return [layout_name, body = std::move(body), finds = finds_](Object& picture) {
        LayoutObjects layout(game::attachLayoutFile(&picture, layout_name + ".layout"));
        if (Object* container = layout.container().get()) bindFinds(*container, finds);
        ZoomBody zoom(picture, std::move(layout), layout_name);
        if (body) body(zoom);
    };
}

void ChapterScene::bindFind(Object& hidden) const {
    bindOne(hidden, finds_);
}

}  // namespace scenekit
