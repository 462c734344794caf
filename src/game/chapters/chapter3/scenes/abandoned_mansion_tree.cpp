// The tree: the antique gun shoots the bluebird symbol down off its rope. The symbol is put
// into the inventory in the very frame the shot is written, so no game can hold the one
// without the other; its item box is shown as the shot ends.
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/abandoned_mansion.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter3::abandoned_mansion {

namespace {

using platform::ObjectRef;
using platform::Table;
using scenekit::number;

// The close-up jolts with each of the two shots: it lies on the scene's secondary root.
void jolt() {
    platform::Scene* scene = game::platform().scenes.current();
    const ObjectRef root =
        scene ? scene->ns().get("secondary_root_object").asObject() : ObjectRef();
    for (const auto& [amplitude, delay] : {std::pair{1.0, 3.4}, std::pair{-1.0, 3.9}})
        scenekit::animate("MoverY", root,
                          Table{{"func", "sine"},
                                {"periods", 2},
                                {"amplitude", amplitude},
                                {"speed", 10},
                                {"delay", delay}});
}

void shootDown(ObjectRef picture, ObjectRef rope, ObjectRef symbol) {
    scenekit::Sequence()
        .write(var::zt_symbol_shot_down, 1)
        .then([] {
            platform::Inventory& inventory = game::platform().inventory;
            inventory.remove("antique_gun");
            if (!inventory.has("bluebird_symbol")) inventory.add("bluebird_symbol");
        })
        .play([picture, rope, symbol] {
            scenekit::sound("gun_cock");
            scenekit::sound("gun", 3.4);
            scenekit::sound("gun", 3.8);
            scenekit::sound("coin_and_statue_hand_dropped", 3.9);
            jolt();
            scenekit::animate(
                "MoverY", symbol,
                Table{{"amplitude", 700}, {"speed", 0.13}, {"acceleration", 2}, {"delay", 4.03}});
            scenekit::animate("Rotator", symbol,
                              Table{{"func", "sine"},
                                    {"periods", -1},
                                    {"amplitude", 360},
                                    {"speed", 0.1},
                                    {"delay", 4.03}});
            return scenekit::clip({.video = "AbandonedMansion/shoot_down_rope",
                                   .parent = picture.get(),
                                   .z_order = rope ? rope->zOrder() : 0});
        })
        .then([] { ui::hopaUI::showItemFound("bluebird_symbol"); })
        .unlockAndReset();
}

}  // namespace

void zoomTree(scenekit::ZoomBody& zoom) {
    const double shot = number(var::zt_symbol_shot_down);
    const ObjectRef rope = zoom.obj("rope"), symbol = zoom.obj("bluebird_symbol");
    if (shot == 0)
        zoom.on(color::zt_rope,
                genItemAction({{"antique_gun",
                                scenekit::SceneWords::run(
                                    [] { scenekit::finish(var::zt_symbol_shot_down, -1); }, "use")},
                               {"noitem", genSay("NOITEM_MANSION_NEED_ANTIQUE_GUN")}}));
    else if (shot == -1)
        shootDown(zoom.picture().ref(), rope, symbol);
    else
        scenekit::shown(symbol, false);
}

}  // namespace chapter3::abandoned_mansion
