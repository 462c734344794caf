// The riverside's hatch: a coin in its grating slips down when the player reaches for it;
// the crowbar opens the hatch, and a rope and a magnet placed in its combiner fish the coin
// out.
#include <memory>

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes/riverside.h"
#include "game/core/game.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter1::riverside {

namespace {

using platform::ObjectRef;
using platform::Value;
using Words = scenekit::SceneWords;
using scenekit::number;

void play(const char* sound) {
    game::platform().sounds.play(sound);
}

// The coin slips sideways by its width and down, darkening, and is gone.
SceneActionPtr reachForCoin(ObjectRef lid, ObjectRef coin) {
    // Leaves the hatch's step alone and sets chapter1_hatch_coin_dropped. From the next build on,
    // hatchBody hides the coin because of it and puts another action on the lid.
    return Words::run(
        [lid, coin] {
            scenekit::Sequence()
                .then([lid, coin] {
                    play("trashcan_open");
                    play("shake_lock");
                    if (lid) shakeObject(platform::Table{{"obj", Value(lid)}, {"periods", 2}});
                    if (coin) {
                        // A coin 40 wide at x 100, y 200 goes to x 140, y 230. Both targets come
                        // from the present position, so they follow the layout.
                        sinMoveX(*coin, coin->x() + coin->w(), 2);
                        sinMoveY(*coin, coin->y() + 30, 2);
                        sinBrightnessChanger(*coin, 60, 2);
                    }
                    delayedSound("coin_dropped_deep", {1});
                })
                .write(var::chapter1_hatch_coin_dropped, 1)
                .wait(1.5)
                .then([] { ui::say("COMMENT_HATCH_COIN_DROPPED"); })
                .unlockAndReset();
        },
        "use");
}

SceneActionPtr openWithCrowbar(ObjectRef picture, ObjectRef lid) {
    return Words::run(
        [picture, lid] {
            scenekit::Sequence()
                .then([] {
                    play("open_hatch");
                    game::platform().inventory.remove("crowbar");
                })
                .wait(0.5)
                .play([picture, lid] {
                    // The lid is hidden as the clip begins. It stays hidden afterwards, since
                    // hatchBody shows it at pry_open_the_hatch only.
                    if (lid) lid->set("visible", false);
                    // Without a picture there is nothing to put the clip on, and play gets an
                    // empty ref.
                    return !picture ? ObjectRef()
                                    : scenekit::clip({.video = "Riverside/zoom_crowbar",
                                                      .parent = picture.get(),
                                                      .z_order = 200,
                                                      .use_alpha = false});
                })
                .write(state::hatch, step::hatch::finish_combiner_to_fish_earring)
                .unlockAndReset();
        },
        "use");
}

SceneActionPtr fishingCombiner() {
    combiner::CombinerExtra extra;
    // The comment's action is made once, with the combiner, and kept by the callback, which runs
    // its handler directly.
    extra.open_callback = [say = genSay("COMMENT_R_HATCH_OPENED")] {
        if (say) say->handler();
    };
    // The callback writes the step and nothing more; the clip is started by hatchBody when a build
    // finds play_video_fish_out_earring.
    return genAssignCombiner(
        {"rope", "magnet"}, {940, 460},
        [] { state::hatch.write(step::hatch::play_video_fish_out_earring); }, extra);
}

// The magnet on its rope brings the coin up; the coin is handed out once the clip has gone.
void fishOutCoin(ObjectRef picture) {
    // Carries the clip from the step that makes it to the one that fades it, as both run after
    // this function has returned. It stays empty without a picture; the fade is then left out, and
    // the coin is still queued to be handed out.
    auto clip = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .wait(1)
        .play([picture, clip] {
            play("magnet_with_rope");
            delayedSound("magnet_coin", {2.5});
            if (picture)
                *clip = scenekit::clip({.video = "Riverside/zoom_magnet",
                                        .parent = picture.get(),
                                        .z_order = 200,
                                        .use_alpha = false});
            return *clip;
        })
        .play([clip] { return *clip ? sinFader(**clip, 0, 3) : ObjectRef(); })
        .then([] { ui::hopaUI::addItem("coin"); })
        .wait(0.5)
        .write(state::hatch, step::hatch::done)
        .unlockAndReset();
}

}  // namespace

void hatchBody(scenekit::ZoomBody& zoom) {
    ObjectRef lid = zoom.obj("lid");
    ObjectRef coin = zoom.obj("coin");
    // The lid shows at this one step, even while the coin has yet to drop.
    scenekit::shown(lid, state::hatch.at(step::hatch::pry_open_the_hatch));
    // Runs during the build, without a click. No spot is bound at this step once the coin has
    // dropped, as no branch below matches it.
    if (state::hatch.at(step::hatch::play_video_fish_out_earring))
        fishOutCoin(zoom.picture().ref());
    const bool dropped = number(var::chapter1_hatch_coin_dropped) != 0;
    coin->set("visible", !dropped);
    // Scheduled on every build of the close-up; keeping the comment from repeating is left to
    // sayOnce.
    game::platform().scenes.delayedCall(0.5, [] { sayOnce("COMMENT_HATCH_COIN"); });
    // This test comes before the steps, so the crowbar is no use until the player has reached for
    // the coin and it has fallen.
    if (!dropped) {
        zoom.on(color::hatch_lid, reachForCoin(lid, coin));
    } else if (state::hatch.at(step::hatch::pry_open_the_hatch)) {
        zoom.on(color::hatch_lid,
                genItemAction({{"crowbar", openWithCrowbar(zoom.picture().ref(), lid)},
                               {"noitem", genSay("COMMENT_R_NEED_SPECIAL_CROWBAR_TOOL")}}));
    } else if (state::hatch.at(step::hatch::finish_combiner_to_fish_earring)) {
        zoom.on(color::hatch_lid, fishingCombiner());
    }
}

}  // namespace chapter1::riverside
