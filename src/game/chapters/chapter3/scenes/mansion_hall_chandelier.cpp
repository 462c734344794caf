// The chandelier's mechanism up in the hall: the wrench unscrews it, and the chandelier
// crashes down into the hall behind the open close-up, its dust left hanging there. The
// hall's rebuild shows it fallen and closes the close-up at once.
#include <string>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/mansion_hall.h"
#include "game/chapters/chapter3/scenes/mansion_hall_zooms.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/scenekit/detectors.h"
#include "game/scenekit/kit.h"

namespace chapter3::hall_zooms {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

// The hall's objects, looked up as a step runs: a zoom's body keeps none of its scene.
ObjectRef hallObj(const char* name) {
    return ObjectRef(game::platform().tree.find(std::string("chapter3.") + name));
}

ObjectRef hallRoot() {
    platform::Scene* scene = game::platform().scenes.current();
    return scene ? scene->ns().get("scene_root_container").asObject() : ObjectRef();
}

void shake(const ObjectRef& o) {
    if (o) shakeObject(Table{{"obj", Value(o)}, {"periods", 2}});
}

// The chandelier drops 400 px onto its place in the hall, wobbles there, and the hall and
// the close-up shake with the crash.
void fall(ObjectRef picture, scenekit::Sequence& seq) {
    seq.play([] {
           mansion_hall::attachChandelierDustCloudParticle(hallObj);
           const ObjectRef floor = hallObj("chandelier_floor");
           scenekit::sound("glass_crash", 0.2);
           if (!floor) return floor;
           scenekit::fadeIn(floor, const_::ANIM_SPEED_EVEN_FASTER);
           return scenekit::animate("MoverY", floor,
                                    {{"func", "sine"},
                                     {"periods", 0.25},
                                     {"offset", floor->y() - 400},
                                     {"amplitude", 400},
                                     {"speed", 4},
                                     {"acceleration", 1}});
       })
        .play([picture] {
            shake(picture);
            shake(hallRoot());
            game::platform()
                .scenes.chapterNamespace("chapter3")
                .set("retain_chandelier_particle", Value(true));
            return scenekit::animate("Rotator", hallObj("chandelier_floor"),
                                     {{"func", "sine"},
                                      {"periods", 2},
                                      {"amplitude", 2},
                                      {"speed", 4},
                                      {"multiplier", -0.5}});
        });
}

void unscrew(ObjectRef picture, ObjectRef wheels) {
    scenekit::Sequence seq;
    seq.write(var::mansionhall_chandelier_down, 1)
        .then([picture, wheels] {
            game::platform().inventory.remove("wrench");
            for (double at : {0.8, 2.6, 4.3}) scenekit::sound("screwing_short", at);
            scenekit::sound("chandelier_mechanism_unscrewed", 4.5);
            scenekit::clip({.video = "MansionHall/zoomChandelierMechanism/unscrew",
                            .parent = picture.get(),
                            .name = "chandelier_mechanism_unscrew",
                            .z_order = 20});
            scenekit::shown(wheels, false);
        })
        .wait(5);
    fall(picture, seq);
    seq.unlockAndReset();
}

}  // namespace

void zoomChandelierMechanism(scenekit::ZoomBody& zoom) {
    const ObjectRef wheels = zoom.obj("wheels");
    if (scenekit::number(var::mansionhall_chandelier_down) != 0) {
        scenekit::shown(wheels, false);
        scenekit::shown(zoom.obj("wheels_loose"), true);
        return;
    }
    const ObjectRef picture = zoom.picture().ref();
    zoom.on(color::mhzcm_mechanism,
            genItemAction(
                {{"noitem", zoom.say("LOOK_CHANDELIER_MECHANISM_NOITEM")},
                 {"wrench", zoom.run([picture, wheels] { unscrew(picture, wheels); }, "use")}}));
}

}  // namespace chapter3::hall_zooms
