// The key picker of the hall's doors. It lives while its root does: from its opening to the
// end of a pick's exit, or to the close of the door's close-up that holds it.
#include <memory>
#include <string>

#include "game/chapters/chapter3/scenes/mansion_hall_zooms.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/util/const.h"
#include "game/runtime/game_helpers.h"
#include "game/scenekit/kit.h"

namespace chapter3::hall_zooms {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

constexpr const char* kLayout = "MansionHall/zoomScenes/zoomSetOfKeys.layout";
constexpr int kKeys = 4;
constexpr double kExitShift = -25;  // the picked key moves up and to the left as it goes

struct Picker {
    game::LayoutFile layout;
};

// The picker last opened; gone with its root.
Picker& last() {
    static Picker picker;
    return picker;
}

std::string keyName(int key) {
    return "key_" + std::to_string(key);
}

ObjectRef sine(ObjectRef (*attach)(Table&), const ObjectRef& o, Table motion) {
    motion.set(1, Value(o));
    motion.set("func", "sine");
    return attach(motion);
}

// The picked key stays while the others and the vignette fade; the picker then drifts
// off and fades, and only then is the key told and the picker destroyed.
void pick(const game::LayoutFile& layout, int key, const std::function<void(int)>& on_key) {
    game::platform().sounds.play("ui.click");
    game::platform().sounds.play("sfx_wire_key");
    for (int k = 1; k <= kKeys; ++k) {
        const ObjectRef o = layout.get(keyName(k), true);
        if (!o) continue;
        o->set("hit_test", "disabled");
        if (k != key) scenekit::fadeOut(o, const_::ANIM_SPEED_VERY_FAST);
    }
    scenekit::fadeOut(layout.get("bg_vignette", true), const_::ANIM_SPEED_VERY_FAST);
    const ObjectRef root = layout.container;
    const Table drift{
        {"periods", 0.25}, {"amplitude", kExitShift}, {"speed", 0}, {"acceleration", 1}};
    sine(attachMoverX, root, drift);
    sine(attachMoverY, root, drift);
    scenekit::fadeOut(root, const_::ANIM_SPEED_VERY_FAST, 0.5);
    scenekit::Sequence()
        .play([root] { return root; })
        .then([root, key, on_key] {
            if (root) root->destroy();
            on_key(key);
        })
        .unlock();
}

void offerHooks() {
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return;
    scene->ns().set("isZoomSetOfKeysOpened",
                    Value([](const platform::Args&) { return Value(isSetOfKeysOpened()); }));
    scene->ns().set("highlightSetOfKeys", Value([](const platform::Args& args) {
                        const ObjectRef key = highlightSetOfKeys(
                            args.empty() ? std::string() : std::string(args[0].asText()));
                        return key ? Value(key) : Value();
                    }));
}

}  // namespace

void openSetOfKeys(platform::Object& parent, std::function<void(int key)> on_key) {
    game::platform().sounds.play("bunch_of_keys");
    game::LayoutFile layout = game::attachLayoutFile(&parent, kLayout);
    if (!layout.container) return;
    const ObjectRef root = layout.container;
    root->set("z_order", const_::ZORDER_INFRONT_ALL);
    scenekit::fadeIn(root, const_::ANIM_SPEED_VERY_FAST);
    const double scale = root->scaleX();
    const Table grow{{"periods", 0.25}, {"offset", 0}, {"amplitude", scale}, {"speed", 1}};
    sine(attachScalerX, root, grow);
    sine(attachScalerY, root, grow);
    last().layout = layout;
    offerHooks();
    for (int k = 1; k <= kKeys; ++k) {
        const ObjectRef key = layout.get(keyName(k), true);
        if (!key) continue;
        key->bind("Click", [layout, k, on_key](platform::Object&, const platform::Args&) {
            if (game::platform().scenes.isLocked()) return;
            pick(layout, k, on_key);
        });
    }
}

bool isSetOfKeysOpened() {
    return static_cast<bool>(last().layout.container);
}

ObjectRef highlightSetOfKeys(const std::string& key) {
    if (!isSetOfKeysOpened()) return {};
    const game::LayoutFile& layout = last().layout;
    const ObjectRef glow = layout.get(key + "_add", true);
    if (glow) {
        destroyObjectAnimators(*glow);
        Table pulse{{1, Value(glow)},
                    {"func", "sine_abs"},
                    {"periods", 3},
                    {"offset", 0},
                    {"amplitude", 255},
                    {"speed", 2},
                    {"delay", const_::ONE_SECOND}};
        attachAlphaChanger(pulse);
    }
    return layout.get(key, true);
}

}  // namespace chapter3::hall_zooms
