#pragma once
// A scene module and its namespace for one visit. The scene manager makes a fresh Scene
// from the registered factory at every switch to it (a switch to itself included), so a
// module's members and its namespace last one visit; a reset keeps the same Scene and
// calls its entry point again after the hotspots were unbound.

#include <map>
#include <memory>
#include <string>

#include "platform/scene_hooks.h"
#include "platform/value.h"

namespace platform {

// What a click on one action-map colour does. The game's scene actions extend it.
struct Hotspot {
    virtual ~Hotspot() = default;
    // Run on the click; true keeps the selected inventory item selected.
    std::function<bool()> handler;
    // 0: a click made while an item is selected does not reach the handler (it drops the
    // selection instead); 1: it does.
    int allow_items = 0;
};

class Scene {
public:
    virtual ~Scene() = default;

    // The entry point, activate<Scene>Scene(scene_folder, scene_file): builds the scene
    // from the persisted state and binds its hotspots.
    virtual void activate(const std::string& scene_folder, const std::string& scene_file) = 0;

    const std::string& fullName() const { return full_name_; }  // "chapter1.Riverside"
    const std::string& chapter() const { return chapter_; }     // "chapter1"
    const std::string& name() const { return name_; }           // "Riverside"

    // The open fields of the namespace: roots, published functions, callback lists. The
    // fixed hooks and flags are in `hooks`.
    Table& ns() { return ns_; }
    const Table& ns() const { return ns_; }

    // Colour hotspots, by six upper-case hex digits ("FF0000"; other cases are upper-cased).
    // Unbound before every build; binding null unbinds the colour.
    void bindHotspot(const std::string& color, std::shared_ptr<Hotspot> hotspot);
    std::shared_ptr<Hotspot> hotspot(const std::string& color) const;
    const std::map<std::string, std::shared_ptr<Hotspot>>& hotspots() const { return hotspots_; }
    void clearHotspots() { hotspots_.clear(); }

    // The fixed hooks and flags; like the namespace they last one visit, resets included.
    SceneHooks hooks;

private:
    friend class SceneManager;
    std::string full_name_, chapter_, name_;
    Table ns_;
    std::map<std::string, std::shared_ptr<Hotspot>> hotspots_;
};

}  // namespace platform
