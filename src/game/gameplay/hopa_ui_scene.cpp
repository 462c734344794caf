// The bar's scene handlers and the way-back strip they lay.
#include <algorithm>
#include <string>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/device.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/sparkles.h"
#include "game/runtime/dialogue_pane.h"

namespace ui::hopaUI::detail {

namespace {

using platform::Object;
using platform::Value;

// "hall.desk" gives "hall". Without a dot, find returns npos and substr keeps the whole name; an
// empty name stays empty.
std::string chapterOf(const std::string& full_name) {
    return full_name.substr(0, full_name.find('.'));
}

bool walkHintsEnabled() {
    return game::platform().variables.getNumber("walk_hints_enabled") == 1;
}

// The scene's layout container when it stands, else the scene's root object.
Object* stripParent() {
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return nullptr;
    for (const char* key : {"scene_root_container", "root_object"})
        if (Object* parent = scene->ns().get(key).asObject().get()) return parent;
    return nullptr;
}

// A band of the way-back colour along the bottom of the scene.
void layWayBackStrip() {
    // During a dialogue nothing is touched, so a strip laid earlier also stays.
    if (dialogueUI::isActive()) return;
    platform::Platform& p = game::platform();
    // The old strip goes first, since both a scene change and a reset come through here and would
    // otherwise stack strips of the same name.
    if (Object* old = p.tree.find(p.scenes.currentChapter() + "." + kWayBackStrip)) old->destroy();
    Object* parent = stripParent();
    if (!parent) return;
    const Object& ui_root = p.tree.root();
    const double height = isMobile() ? kWayBackHeightMobile : kWayBackHeight;
    // Takes the lower of the two bottom edges. With a root 768 high, a parent 800 high and a strip
    // of 40, the strip's y is 760.
    const double bottom = std::max(ui_root.h(), parent->h());
    platform::Table map{{"name", kWayBackStrip},
                        {"parent", Value(parent->ref())},
                        {"color", kWayBackColor},
                        {"x", -p.tree.viewport().x()},
                        {"y", bottom - height},
                        {"w", ui_root.w()},
                        {"h", height},
                        {"pivot_x", ui_root.w() / 2},
                        {"pivot_y", 0}};
    ActionMap(map);
}

Value onTransitionBegan(const Value& params) {
    const std::string next = field(params, "newScene").asText("");
    // Matches the whole chapter name but only the end of the scene name: "menu.main" and
    // "hall.lockMinigame" both hide the bar, with the animated variant. An empty name matches
    // neither.
    if (chapterOf(next) == "menu" || next.ends_with("Minigame")) hide(false);
    return Value();
}

// The bar lives as long as its chapter: going from "hall.a" to "hall.b" keeps it, going to
// "attic.a" destroys it. An empty previous name counts as a different chapter from any named one.
Value onChanging(const Value& params) {
    if (chapterOf(field(params, "prevScene").asText("")) !=
        chapterOf(field(params, "newScene").asText("")))
        destroy();
    return Value();
}

Value onChanged(const Value&) {
    layWayBackStrip();
    // The icons are made only while the bar is visible, so a scene entered with the bar hidden
    // gets none from here; show() schedules them later. The button state below is refreshed either
    // way.
    if (walkHintsEnabled() && isVisible()) whint::createWalkHints(true);
    refreshWalkHintButtonState();
    return Value();
}

Value onReset(const Value&) {
    layWayBackStrip();
    if (walkHintsEnabled()) whint::createWalkHints(true);
    return Value();
}

// The name doubles as the registration key, which is how the entry is found again when it is
// removed.
struct Handler {
    const char* list;
    const char* name;
    listener::Callback callback;
};

}  // namespace

// One table serves both directions, so whatever is registered with `on` true is removed with `on`
// false. A new handler needs only a row here.
void registerSceneHandlers(bool on) {
    const Handler handlers[] = {
        {"onSceneTransitionBegan", "hopaUI.onSceneTransitionBegan", onTransitionBegan},
        {"onSceneChanging", "hopaUI.onSceneChanging", onChanging},
        {"onSceneChanged", "hopaUI.onSceneChanged", onChanged},
        {"onSceneReset", "hopaUI.onSceneReset", onReset},
    };
    for (const Handler& h : handlers) {
        if (on)
            listener::register_(listener::uiLists(), h.list, h.callback,
                                {.functionName = h.name, .key = h.name});
        else
            listener::unregisterIfExists(listener::uiLists(), h.list, std::string_view(h.name));
    }
}

}  // namespace ui::hopaUI::detail
