// The boxes close-up: the wire cutters lie there from the start; the axe breaks the crate,
// and the welding torch, mask and gloves placed in its combiner cut the metal box inside
// open, with the oxygen bottle in it.
#include <memory>
#include <string>
#include <vector>

#include "game/chapters/chapter2/scenes/harbor.h"
#include "game/core/game.h"
#include "game/gameplay/combiner.h"
#include "game/scenekit/kit.h"

namespace chapter2::harbor {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using scenekit::taken;
using Words = scenekit::SceneWords;

const std::vector<std::string> kWeldingKit{"welding_torch", "welding_mask", "gloves"};
constexpr long long kWeldingX = 945, kWeldingY = 470;

// The welding under way, held by the running sequence: a rebuild while it runs must not
// start it again, and one cut short by a scene change lets the next visit start it anew.
std::weak_ptr<void>& weldingUnderWay() {
    static std::weak_ptr<void> running;
    return running;
}

ObjectRef clipOnce(const ObjectRef& parent, const char* video, bool use_alpha = true,
                   double alpha = 255) {
    if (!parent) return {};
    return scenekit::clip({.video = video,
                           .parent = parent.get(),
                           .z_order = 100,
                           .use_alpha = use_alpha,
                           .pause_below_alpha = 1,
                           .alpha = alpha,
                           .blend_mode = use_alpha ? "" : "add"});
}

void breakCrate(ObjectRef picture, ObjectRef crate, ObjectRef cutters) {
    scenekit::Sequence()
        .write(var::hzb_crate_broken, 1)
        .then([picture, crate, cutters] {
            game::platform().inventory.remove("axe");
            game::platform().sounds.play("use_axe");
            scenekit::shown(crate, false);
            // Drawn behind the splinters while they fly; the rebuild puts them back.
            if (cutters) cutters->set("z_order", -1);
            for (double delay : {0.45, 1.6, 2.6})
                if (picture)
                    shakeObject(Table{{"obj", Value(picture)}, {"periods", 2}, {"delay", delay}});
        })
        .play([picture] { return clipOnce(picture, "Harbor/zoomBoxes/axe_crate"); })
        .unlockAndReset();
}

// The mask goes on, the torch cuts the box open (the bottle showing through as it ends) and
// the mask comes off again.
void weld(scenekit::ZoomBody& zoom) {
    auto token = std::make_shared<int>(0);
    weldingUnderWay() = token;
    const ObjectRef hardpoint = zoom.obj("video_welding_hardpoint"),
                    mask_off_hardpoint = zoom.obj("video_mask_off_hardpoint"),
                    mask_view = zoom.obj("mask_view"), box_hole = zoom.obj("box_hole"),
                    oxygen = zoom.find("ho_oxygen");
    auto mask = std::make_shared<ObjectRef>(), torch = std::make_shared<ObjectRef>(),
         glow = std::make_shared<ObjectRef>(), mask_off = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .play([=] { return *mask = clipOnce(hardpoint, "Harbor/zoomBoxes/welding_mask_on"); })
        .then([=] {
            scenekit::shown(mask_view, true);
            if (*mask) (*mask)->destroy();
            game::platform().sounds.play("welding_torch");
            *torch = clipOnce(hardpoint, "Harbor/zoomBoxes/welding_torch");
            *glow = clipOnce(hardpoint, "Harbor/zoomBoxes/welding_add", false);
            const double length = *torch ? (*torch)->number("duration") : 0;
            scenekit::fadeTo(oxygen, 255, 1, std::max(0.0, length - 3));
        })
        .play([torch] { return *torch; })
        .then([=] {
            for (const auto& clip : {torch, glow})
                if (*clip) (*clip)->destroy();
            scenekit::shown(box_hole, true);
            *mask_off = clipOnce(mask_off_hardpoint, "Harbor/zoomBoxes/welding_mask_off");
            scenekit::shown(mask_view, false);
        })
        .write(var::hzb_box_torched, 1)
        .play([mask_off] { return *mask_off; })
        .then([token] {})  // the sequence holds the token to its end
        .unlockAndReset();
}

SceneActionPtr weldingCombiner() {
    combiner::CombinerExtra extra;
    extra.open_callback = [say = genSay("LOOK_CRATE_METAL_BOX_REVEALED_WHOLE")] {
        if (say) say->handler();
    };
    // The ring closes and rebuilds the scene; the zoom's next build starts the welding.
    return genAssignCombiner(
        kWeldingKit, {static_cast<double>(kWeldingX), static_cast<double>(kWeldingY)},
        [] { game::platform().scenes.lock(); }, extra);
}

bool weldingCombinerComplete() {
    return combiner::isRecipeComplete(kWeldingKit, kWeldingX, kWeldingY);
}

}  // namespace

void zoomBoxes(scenekit::ZoomBody& zoom) {
    pauseMainSceneVideos();
    const bool broken = number(var::hzb_crate_broken) == 1;
    const bool torched = number(var::hzb_box_torched) == 1;
    const ObjectRef crate = zoom.obj("crate_whole");
    if (broken) scenekit::shown(crate, false);
    scenekit::shown(zoom.obj("box_hole"), torched);
    if (ObjectRef oxygen = zoom.find("ho_oxygen"); oxygen && torched) {
        oxygen->set("hit_test", "enabled");
        oxygen->setAlpha(255);
    }
    // Every build that finds the recipe complete and the box still shut goes on with the
    // welding, also the first one after a restart that cut the sequence off.
    if (broken && !torched && weldingCombinerComplete() && !combiner::isCombinerOpened() &&
        weldingUnderWay().expired())
        weld(zoom);
    if (torched) zoom.show("amp_boxes", false);

    if (!broken)
        zoom.on(color::hzb_crate,
                genItemAction({{"noitem", Words::say("LOOK_CRATE_WHOLE")},
                               {"axe", Words::run(
                                           [picture = zoom.picture().ref(), crate,
                                            cutters = zoom.find("ho_wire_cutters")] {
                                               breakCrate(picture, crate, cutters);
                                           },
                                           "use")}}));
    else if (!torched)
        zoom.on(color::hzb_crate, weldingCombiner());
    else
        zoom.on(color::hzb_crate, nullptr);
}

}  // namespace chapter2::harbor
