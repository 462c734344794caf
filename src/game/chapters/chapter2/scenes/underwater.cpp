// The sea floor under the chamber, through the diving mask: the dive's arrival, the statue
// lifted by the chamber's weight, the return from the statue's puzzle and the way back up
// once the bag is out. The close-ups are in scenes/underwater_zooms.cpp.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/chapters/chapter2/scenes.h"
#include "game/chapters/chapter2/scenes/chamber.h"
#include "game/chapters/chapter2/scenes/underwater.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"
#include "platform/particles.h"

namespace chapter2 {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using scenekit::shown;
using scenekit::taken;

constexpr const char* kUnderwater = "chapter2.Underwater";
constexpr const char* kStatueZoom = "zoomstatuebottom/zoom_statue_bottom";
constexpr double kMaskAlpha = 0;  // the mask view's alpha once the eyes are used to it

double lift() {
    return number(var::chamber_chain_pulled_statue);
}

// The first arrival: a splash of bubbles, the view settling from close by, the mask's edge
// fading as the eyes get used to it. It gives back the lock and the bar of the dive.
void playIntro(ObjectRef view, ObjectRef chain, ObjectRef mask) {
    auto settled = std::make_shared<ObjectRef>();
    scenekit::Sequence::carriedOn()
        .then([=] {
            scenekit::sound("underwater_jump");
            ObjectRef bubbles = scenekit::emit({.file = "bubbles_fast.particle",
                                                .parent = view.get(),
                                                .y = 1004,
                                                .w = 1820,
                                                .h = 20,
                                                .alpha = 155});
            if (bubbles) {
                bubbles->set("scale_x", 2);
                bubbles->set("scale_y", 2);
                scenekit::fadeTo(bubbles, 0, 0.1);
            }
            // From close by and lower down back to the view's own scale and place.
            const double scale = view->number("scale_x"), y = view->y();
            view->set("scale_x", 1.2);
            view->set("scale_y", 1.2);
            view->setPosition(view->x(), y + 100);
            scenekit::easeBy("ScalerX", view, scale - 1.2, 0.025);
            scenekit::easeBy("ScalerY", view, scale - 1.2, 0.025);
            *settled = scenekit::easeBy("MoverY", view, -100, 0.025);
            if (chain) {
                chain->setPosition(chain->x(), chain->y() - 50);
                scenekit::easeBy("MoverY", chain, 50, 0.5);
            }
            scenekit::fadeTo(mask, kMaskAlpha, 0.1);
        })
        .play([settled] { return *settled; })
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

// The rope was sawn in the chamber: the statue rises off the sea floor; the chamber then
// finishes the lift.
void liftStatue(ObjectRef original, ObjectRef lifted, ObjectRef bubbles_place, ObjectRef mask) {
    scenekit::Sequence::carriedOn()
        .then([=] {
            scenekit::sound("underwater_chain_pull");
            if (mask) mask->set("visible", false);
            scenekit::fadeIn(lifted, const_::ANIM_SPEED_SLOW, const_::TWO_SECONDS);
            if (lifted) {
                lifted->set("angle", -10);
                scenekit::easeBy("Rotator", lifted, 10, const_::ANIM_SPEED_VERY_SLOW / 4, 2);
            }
            scenekit::sound("statue_pulled", const_::TWO_SECONDS);
            ObjectRef bubbles = scenekit::emit({.file = "bubbles_rapid_single.particle",
                                                .parent = bubbles_place.get(),
                                                .w = original ? original->w() : 0,
                                                .h = 20,
                                                .alpha = 100});
            if (bubbles) {
                platform::setEmitterEnabled(*bubbles, false);
                game::platform().scenes.delayedCall(const_::ONE_AND_A_HALF_SECOND, [bubbles] {
                    if (!bubbles->destroyed()) platform::setEmitterEnabled(*bubbles, true);
                });
            }
        })
        .play([original] {
            return scenekit::fadeOut(original, const_::ANIM_SPEED_SLOW, const_::TWO_SECONDS);
        })
        .write(var::chamber_chain_pulled_statue, chamber::kLiftSeen)
        .wait(const_::ONE_SECOND)
        .switchLocked("Chamber", const_::TWO_SECONDS);
}

}  // namespace

void Underwater::build() {
    ui::hopaUI::create();
    const double pulled = lift();
    if (pulled != chamber::kRopeSawn) scenekit::addBackgroundSound("ambiance_scuba_breathing");
    std::optional<collectibles::PlacedCollectible> found = collectibles::handleCollectibleItem(
        {.image = "underwater/collectible_underwater",
         .x = 0,
         .y = 0,
         .parent = obj("container_collectible_underwater").get()});
    if (found && found->img) found->img->set("color", "EEEEEE");
    placeMaskView();
    ObjectRef mask = obj("mask_view"), chain = obj("chain1");
    if (number(var::uzsb_chain_attached) == 1) shown(chain, true);

    platform::Table& chapter = game::platform().scenes.chapterNamespace("chapter2");
    if (chapter.get("underwater_intro").truthy()) {
        chapter.set("underwater_intro", false);
        playIntro(container(), chain, mask);
    } else if (pulled == chamber::kRopeSawn) {
        liftStatue(obj("statue_original"), obj("statue_lifted"), obj("statue_bubbles_hardpoint"),
                   mask);
    } else if (game::platform().variables.getText("prev_scene") != kUnderwater) {
        scenekit::fadeTo(mask, kMaskAlpha, const_::ANIM_SPEED_EVEN_SLOWER);
    } else {
        mask->setAlpha(kMaskAlpha);
    }
    if (pulled == chamber::kStatueLifted) {
        shown(obj("statue_lifted"), true);
        shown(obj("statue_original"), false);
    }

    const double puzzle = number(var::uzsb_minigame_done);
    const bool bag = taken(var::uzsb_ho_plastic_bag_taken);
    if (puzzle == -1) {
        openStatueAfterPuzzle();
    } else if (bag) {
        // The bag is out: back up to the chamber, where its letter is read.
        scenekit::Sequence()
            .wait(const_::THREE_SECONDS)
            .then([] { ui::hopaUI::hide(false); })
            .switchLocked("Chamber", const_::THREE_SECONDS);
    }
    if (puzzle == 1 && !bag) {
        ui::hopaUI::hide(false);
        on(color::uw_to_chamber, nullptr);
    } else {
        on(color::uw_to_chamber, walk("Chamber", "walk_n", "", const_::TWO_SECONDS));
    }
    finished(color::uw_sea_weed, taken(var::uzsw_ho_saw_taken));
    finished(color::uw_statue, bag);
}

// The mask's edge lies in front of everything, close-ups included, and takes no clicks;
// the one a build before lifted there goes.
void Underwater::placeMaskView() {
    ObjectRef mask = obj("mask_view");
    ObjectRef secondary = ns().get("secondary_root_object").asObject();
    if (!secondary) return;
    std::vector<ObjectRef> before;
    for (const auto& child : secondary->children())
        if (child.get() != mask.get() && child->name() == "mask_view")
            before.push_back(child->ref());
    for (const ObjectRef& old : before) old->destroy();
    reparentObject(*mask, secondary.get());
    mask->set("z_order", const_::ZORDER_INFRONT_ALL);
    mask->set("hit_test", "disabled");
}

// Back from the solved puzzle, which left the scene locked: the statue's close-up opens
// (at once when it stood open, else a frame later by its own spot) and its bag rises.
void Underwater::openStatueAfterPuzzle() {
    ui::hopaUI::hide(true);
    game::platform().scenes.lock();
    if (zoom_scene::activeZoomScene() == kStatueZoom) return;
    game::platform().scenes.delayedCall(const_::DELAYED_CALL_SKIP_FRAME, [] {
        platform::Scene* scene = game::platform().scenes.current();
        auto statue = scene ? scene->hotspot(std::string(color::uw_statue.hex)) : nullptr;
        if (statue && statue->handler) statue->handler();
    });
}

scenekit::ZoomBodies Underwater::zoomBodies() const {
    return {{"zoomSeaWeed", underwater::zoomSeaWeed},
            {"zoomStatueBottom", underwater::zoomStatueBottom}};
}

}  // namespace chapter2
