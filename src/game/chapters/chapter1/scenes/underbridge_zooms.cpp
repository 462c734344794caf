#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes/clips.h"
#include "game/chapters/chapter1/scenes/underbridge.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/state/vars.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/item_pickup_animation.h"
#include "game/runtime/say.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/scene_helpers.h"
#include "game/scenekit/sequence.h"

namespace chapter1 {

namespace {

using platform::ObjectRef;
using platform::Value;
using scene_actions::runAction;
using scenekit::number;

platform::Inventory& inventory() {
    return game::platform().inventory;
}

// --- The cat ---

// The yarn: the cat's look speeds up to the end of its pass, then it plays with the ball.
void giveYarn(ObjectRef look) {
    scenekit::Sequence()
        .then([look] {
            game::platform().sounds.play("give_yarn_to_kitty");
            if (look) look->set("speed", 5);
        })
        .step(clips::passEnd(look))
        .then([look] {
            inventory().remove("wool_ball");
            if (look) look->set("visible", false);
        })
        .play([look] {
            return clips::play({.video = "Underbridge/cat_play",
                                .parent = look ? look->parent() : nullptr,
                                .name = "cat_play",
                                .w = 700,
                                .h = 500});
        })
        .write(state::cat, step::cat::pick_up_ho)
        .unlockAndReset();
}

// --- The fishing spot ---

// Back from the minigame with the catch: the fish is handed out a second later.
void handOutFish() {
    scenekit::Sequence()
        .wait(1)
        .write(state::fishing, step::fishing::place_fish_in_bucket)
        .then([] { ui::hopaUI::addItem("fish"); })
        .unlockAndReset();
}

void placeFish(ObjectRef fishes) {
    scenekit::Sequence()
        .then([] { inventory().remove("fish"); })
        .play([fishes] { return fishes ? aniFadeIn(*fishes, 4) : ObjectRef(); })
        .then([] { ui::say("COMMENT_U_PLAYER_ENUFF_FOR_FAMILY_VO"); })
        .write(state::fishing, step::fishing::pick_up_bucket_with_fish)
        .unlockAndReset();
}

// The bucket flies into the inventory from its centre in the zoom.
void pickUpBucket(ObjectRef bucket) {
    if (!bucket) return;
    platform::Object* parent = bucket->parent();
    itemPickupAnimation::onHiddenObjectFound(platform::tbl({{"x", bucket->x() + bucket->w() / 2},
                                                            {"y", bucket->y() + bucket->h() / 2},
                                                            {"item", "bucket_with_fish"},
                                                            {"parent", Value(parent)}}),
                                             "normal");
    state::fishing.finish(step::fishing::done);
}

}  // namespace

void zoomCat(scenekit::ZoomBody& zoom) {
    const bool waits = state::cat.at(step::cat::give_yarn_to_kitty);
    ObjectRef look;
    if (waits)
        look = clips::play({.video = "Underbridge/cat_look_second",
                            .parent = &zoom.picture(),
                            .name = "cat_look_second",
                            .looping = true,
                            .w = 700,
                            .h = 500});
    if (ObjectRef hairpin = zoom.find("ho_hairpin"))
        hairpin->set("hit_test", waits ? "disabled" : "enabled");
    zoom.obj("scene_amp")->set("visible", waits);
    if (waits) {
        zoom.on(color::uzc_cat, genItemAction({{"wool_ball", runAction([look] { giveYarn(look); })},
                                               {"noitem", genSay("COMMENT_LEARNED_MY_LESSON")}}));
        zoom.on(color::uzc_yarn_hint, genSay("COMMENT_GIVE_KITTY_YARN"));
    }
    if (state::cat.at(step::cat::pick_up_ho) && number(var::u_ho_hairpin_taken) == 1)
        state::cat.finish(step::cat::done);
}

void zoomFishing(scenekit::ZoomBody& zoom) {
    struct Loop {
        const char* video;
        const char* name;
        int z_order;
    };
    static const Loop kLoops[] = {{"Underbridge/zoom_water", "zoom_water__retain", -2},
                                  {"Underbridge/triple_fish", "triple_fish__retain", -1},
                                  {"Underbridge/two_fish", "two_fish__retain", -1}};
    for (const Loop& loop : kLoops)
        clips::play({.video = loop.video,
                     .parent = &zoom.picture(),
                     .name = loop.name,
                     .looping = true,
                     .w = 700,
                     .h = 500,
                     .z_order = loop.z_order});

    const int fishing = static_cast<int>(number(var::fishing_scene_states));
    ObjectRef fishes = zoom.obj("fishes");
    ObjectRef bucket = zoom.obj("bucket");
    fishes->setAlpha(fishing == number(step::fishing::pick_up_bucket_with_fish) ? 255 : 0);
    bucket->setAlpha(fishing != number(step::fishing::done) ? 255 : 0);
    if (fishing > number(step::fishing::play_minigame))
        zoom.obj("fishing_amp")
            ->set("regions", platform::tbl({platform::tbl({{"color", "EC2C0B"},
                                                           {"shape", "rect"},
                                                           {"x", 133},
                                                           {"y", 205},
                                                           {"w", 242},
                                                           {"h", 285}})}));

    if (fishing == number(step::fishing::play_minigame)) {
        zoom.on(color::uzf_bucket,
                genSwitch("chapter1.UnderbridgeMinigame", platform::tbl({{"cursor", "minigame"}})));
    } else if (fishing == number(step::fishing::receive_fish_as_nir)) {
        handOutFish();
    } else if (fishing == number(step::fishing::place_fish_in_bucket)) {
        zoom.on(color::uzf_bucket,
                genItemAction({{"fish", runAction([fishes] { placeFish(fishes); })},
                               {"noitem", genSay("COMMENT_PLACE_FISH_IN_BUCKET")}}));
    } else if (fishing == number(step::fishing::pick_up_bucket_with_fish)) {
        zoom.on(color::uzf_bucket, runAction([bucket] { pickUpBucket(bucket); }, "take"));
    }
}

}  // namespace chapter1
