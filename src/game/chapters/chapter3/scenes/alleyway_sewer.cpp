// The sewer behind the alley's gate: water dripping from its roof, one way on to the
// abandoned mansion, four that only comment, the way back to the alley, and the barrel
// whose close-up opens once the sewer note from the garden's fountain has been found.
#include <cmath>
#include <memory>
#include <string>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"
#include "platform/animator.h"

namespace chapter3 {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using scenekit::taken;

constexpr const char* kBarrelZoom = "zoombarrel/zoom_barrel";
constexpr double kBarrelX = 1330, kBarrelY = 700;

// A drop as its layout gives it: its full alpha, the height it falls from and how far.
struct Drop {
    ObjectRef object;
    double alpha, start_y, fall;
};

double randomIn(double lo, double hi) {
    return game::platform().random.real(lo, hi);
}

void fall(const Drop& drop, ObjectRef parent);

// Once the drop has landed: it goes, its splash plays and its sound, unless that one still
// plays; after a rest the next drop falls.
void land(const Drop& drop, ObjectRef parent, ObjectRef splash) {
    if (!drop.object) return;
    platform::destroyAnimators(*drop.object);
    drop.object->setAlpha(const_::MIN_ALPHA);
    if (splash) splash->set("enabled", true);
    static constexpr const char* kSounds[] = {"droplet1", "droplet2", "droplet3", "droplet4"};
    const std::string sound = kSounds[game::platform().random.integer(0, 3)];
    if (!game::platform().sounds.isPlaying(sound)) scenekit::sound(sound);
    game::platform().scenes.delayedCall(randomIn(const_::ONE_SECOND, const_::TWO_AND_A_HALF_SECOND),
                                        [drop, parent, splash] {
                                            if (!drop.object) return;
                                            if (splash) splash->destroy();
                                            fall(drop, parent);
                                        });
}

// One fall: the drop fades in where it hangs, drops its distance gathering speed, and its
// splash waits, unlit, where it will land.
void fall(const Drop& drop, ObjectRef parent) {
    platform::Object& o = *drop.object;
    const double scale = randomIn(0.75, 1);
    o.setAlpha(0);
    o.set("scale_x", scale);
    o.set("scale_y", scale);
    o.setPosition(o.x(), drop.start_y);
    scenekit::fadeTo(drop.object, drop.alpha, const_::ANIM_SPEED_VERY_FAST);
    const double acceleration = randomIn(1.5, 2.5);
    Table drops{{1, Value(drop.object)},        {"func", "linear"},
                {"amplitude", drop.fall},       {"speed", 0},
                {"acceleration", acceleration}, {"delay", 0.1}};
    attachMoverY(drops);
    ObjectRef splash = scenekit::emit({.file = "rain_hit_ground_single.particle",
                                       .parent = parent.get(),
                                       .x = o.x() + o.w() / 2,
                                       .y = drop.start_y + drop.fall + o.h(),
                                       .w = 1,
                                       .h = 1,
                                       .alpha = 1.33 * drop.alpha});
    if (splash) splash->set("enabled", false);
    // The fall's phase grows as a t² / 2, reaching the whole distance at sqrt(2 / a).
    const double landed =
        std::max(1.0 / const_::ANIM_SPEED_VERY_FAST, 0.1 + std::sqrt(2 / acceleration));
    game::platform().scenes.delayedCall(landed,
                                        [drop, parent, splash] { land(drop, parent, splash); });
}

// The barrel's lid comes off; the flag is written first, so a game left within the lid's
// motion finds the barrel open.
void openBarrel(ObjectRef lid) {
    scenekit::Sequence()
        .write(var::zb_barrel_opened, 1)
        .play([lid] {
            scenekit::sound("wood_creak");
            scenekit::sound("wooden_branch");
            scenekit::easeBy("MoverX", lid, -20, const_::ANIM_SPEED_FAST);
            scenekit::easeBy("MoverY", lid, -50, const_::ANIM_SPEED_FAST);
            scenekit::easeBy("Rotator", lid, 5, const_::ANIM_SPEED_FAST);
            return scenekit::fadeOut(lid, const_::ANIM_SPEED_FAST);
        })
        .unlockAndReset();
}

// The barrel close-up's body: the lid off once opened, and its map over the closed barrel.
// The razor inside takes no click, and so draws no hint, until the lid is off.
void zoomBarrel(scenekit::ZoomBody& zoom) {
    const bool opened = number(var::zb_barrel_opened) == 1;
    if (opened) {
        scenekit::shown(zoom.obj("barrel_lid"), false);
        zoom.obj("amp")->set("visible", false);
        return;
    }
    if (ObjectRef razor = zoom.find("ho_razor")) razor->set("hit_test", "disabled");
    zoom.on(color::zb_barrel, zoom.run([lid = zoom.obj("barrel_lid")] { openBarrel(lid); }, "use"));
}

}  // namespace

void AlleywaySewer::build() {
    ui::hopaUI::create();
    for (const char* closed : {"sewer_grid_left", "sewer_grid_top", "sewer_lid"})
        scenekit::shown(obj(closed), false);
    scenekit::dust({.parent = container().get(),
                    .name = "alleyway_sewer_dust_particle__retain",
                    .z_order = static_cast<int>(const_::ZORDER_INFRONT_ALL_UI)});
    startDrops();
    // The barrel is only a barrel until the note from the fountain tells what it holds.
    if (taken(var::garden_fountain_diary_sewers_paper_taken))
        on(color::as_barrel,
           zoom_scene::genZoomSceneOpen(
               {.image = kBarrelZoom, .condition = !taken(var::zb_ho_razor_taken)},
               zoom("Alleyway/zoomScenes/zoomBarrel", zoomBarrel), kBarrelX, kBarrelY));
    else
        on(color::as_barrel, nullptr);
}

// Every build hides the drops and starts each again after a short wait of its own.
void AlleywaySewer::startDrops() {
    const ObjectRef parent = container();
    for (const char* name : {"droplet1", "droplet2", "droplet3", "droplet4"}) {
        const ObjectRef o = obj(name);
        const Drop drop{o, o->alpha(), o->y(), std::stod(o->text("tag"))};
        o->setAlpha(const_::MIN_ALPHA);
        game::platform().scenes.delayedCall(
            randomIn(const_::HALF_SECOND, const_::TWO_AND_A_HALF_SECOND), [drop, parent] {
                if (drop.object) fall(drop, parent);
            });
    }
}

}  // namespace chapter3
