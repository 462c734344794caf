// The captain's cabin: everything happens in its close-ups (the bed, the picture and the
// strange box, scenes/captains_cabin_zooms.cpp); the cabin mirrors each of their steps in
// its far view. Each step flag goes 0, then -1 (written by the close-up's hotspot, which
// rebuilds the cabin: the far view animates the change while the close-up, rebuilt in
// place, plays its own part and writes 1), then 1.
#include "game/chapters/chapter2/scenes/captains_cabin.h"

#include <string_view>

#include "game/chapters/chapter2/scenes.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter2 {

namespace {

using platform::ObjectRef;
using scenekit::number;
using scenekit::taken;

// The pillow or the blanket pushed aside: it swells a little as it fades.
void pushAside(const ObjectRef& layer) {
    scenekit::easeBy("ScalerX", layer, 0.2, 0.5);
    scenekit::easeBy("ScalerY", layer, 0.2, 0.5);
    scenekit::fadeOut(layer, 3);
}

}  // namespace

void CaptainsCabin::build() {
    ui::hopaUI::create();
    scenekit::dust({.parent = container().get(),
                    .name = "s_dust_particle__retain",
                    .alpha = 155,
                    .z_order = 700});
    zoomStates([this](std::string_view name) { return obj(name); });
    finished(color::cc_bed, taken(var::cc_ho_player_handle_taken));
    finished(color::cc_strange_box,
             taken(var::cc_ho_locker_key_taken) && taken(var::cc_ho_poseidon_figure_taken));
    finished(color::cc_picture, taken(var::cc_ho_lp_record_taken));
}

// The far view of each flag: at -1 its change is animated, at 1 its end state set.
void CaptainsCabin::zoomStates(const std::function<ObjectRef(std::string_view)>& get) {
    const auto each = [](scenekit::Var flag, auto animate, auto settle) {
        const double value = number(flag);
        if (value == -1) animate();
        if (value == 1) settle();
    };
    for (auto [flag, layer] :
         {std::pair{var::cc_pillow_moved, "pillow"}, std::pair{var::cc_blanket_moved, "blanket"}}) {
        const ObjectRef object = get(layer);
        each(
            flag, [object] { pushAside(object); }, [object] { scenekit::shown(object, false); });
    }
    const ObjectRef closed = get("box_lid_closed"), opened = get("box_lid_opened");
    each(
        var::cc_opened_strange_box,
        [=] {
            scenekit::fadeOut(closed, 4);
            scenekit::fadeIn(opened, 4);
        },
        [=] {
            scenekit::shown(closed, false);
            scenekit::shown(opened, true);
        });
    const ObjectRef strings = get("picture_strings");
    each(
        var::cc_strings_removed, [strings] { scenekit::fadeOut(strings, 3, 5.3); },
        [strings] { scenekit::shown(strings, false); });
    const ObjectRef cover = get("picture_cover");
    each(
        var::cc_picture_cover_removed,
        [cover] {
            scenekit::sound("stinger2", 0.25);
            scenekit::fadeOut(cover, 4);
        },
        [cover] { scenekit::shown(cover, false); });
    const ObjectRef painting = get("painting");
    each(
        var::cc_picture_taken, [painting] { scenekit::fadeOut(painting, 4); },
        [painting] { scenekit::shown(painting, false); });
}

scenekit::ZoomBodies CaptainsCabin::zoomBodies() const {
    return {{"zoomBed", captains_cabin::zoomBed},
            {"zoomPicture", captains_cabin::zoomPicture},
            {"zoomStrangeBox", captains_cabin::zoomStrangeBox}};
}

}  // namespace chapter2
