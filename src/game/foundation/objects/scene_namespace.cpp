/*
 * Works on the current scene's namespace objects and creates action maps under a chosen parent.
 * `ChildActionMap` only prepares the parameters and leaves the creation to `createActionMap`.
 */
#include "game/foundation/objects/scene_namespace.h"

#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/error.h"
#include "platform/scene_view.h"

namespace {

// Null when there is no scene, the field holds no object, or the object is gone.
platform::Object* namespaceObject(const char* field) {
    platform::Scene* scene = game::platform().scenes.current();
    return scene ? scene->ns().get(field).asObject().get() : nullptr;
}

}  // namespace

void setBackground(const std::string& image) {
    platform::Platform& p = game::platform();
    platform::setSceneBackground(p.tree, image);
    platform::Object* parent_root = namespaceObject("parent_root_object");
    platform::Object* root = namespaceObject("root_object");
    // With one object in both roles, the clearing below would wipe the image just set.
    if (!parent_root || !root || root == parent_root) return;
    // Copy first, then clear: the image is moved from the parent root to the root.
    root->set("image", parent_root->get("image"));
    parent_root->set("image", platform::Value(std::string()));
}

platform::ObjectRef createActionMap(const std::string& name, platform::Table* params) {
    platform::Table own;
    platform::Table& table = params ? *params : own;
    // The parent is taken out of the table, so the remaining parameters are passed on without it.
    // Nil selects the default parent, while a value that gives no live object raises the error
    // below.
    platform::Value parent_value = table.take("parent");
    platform::Object* parent =
        parent_value.isNil() ? &defaultParent() : parent_value.asObject().get();
    if (!parent)
        throw platform::ScriptError("parent of the action map " + name + " is not an object");
    platform::Platform& p = game::platform();
    return platform::createNamedActionMap(p.tree, p.data, name, *parent, table).ref();
}

platform::ObjectRef ChildActionMap(const std::string& ampname, const platform::ObjectRef& parent) {
    platform::Object* owner = parent.get();
    if (!owner) throw platform::ScriptError("ChildActionMap " + ampname + ": the parent is gone");
    // The negated position cancels the owner's own offset: an owner at (120, 80) gets its map at
    // (-120, -80).
    platform::Table params{
        {"parent", platform::Value(parent)}, {"x", -owner->x()}, {"y", -owner->y()}};
    return createActionMap(ampname, &params);
}
