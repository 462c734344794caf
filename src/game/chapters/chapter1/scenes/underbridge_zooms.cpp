/*
 * Fills the close-ups of the cat and the fishing spot from the step their state machines stand at.
 * Each zoom function reads its machine as it runs, sets the pictures to match and binds clicks
 * just for that step, so a later step needs another run to take effect. The longer reactions are
 * sequences that play sounds, clips or fades, write the next step near their end and finish with
 * unlockAndReset. Taking the bucket is the exception: it starts a pickup animation and finishes
 * the machine directly.
 */
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes/underbridge.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/item_pickup_animation.h"
#include "game/scenekit/kit.h"

namespace chapter1 {

namespace {

using platform::ObjectRef;
using platform::Value;

// --- The cat ---

// The yarn: the cat's look speeds up to the end of its pass, then it plays with the ball.
void giveYarn(ObjectRef look) {
    // The lambdas hold their own copy of the look reference because they can run after zoomCat has
    // returned. The order matters: the wool ball leaves the inventory once the fast pass is over,
    // and pick_up_ho is written only after the play clip.
    scenekit::Sequence()
        .then([look] {
            // Raising the speed first shortens the wait on passEnd below, and waiting for that end
            // avoids cutting the look off in mid-movement.
            game::platform().sounds.play("give_yarn_to_kitty");
            if (look) look->set("speed", 5);
        })
        .step(scenekit::passEnd(look))
        .then([look] {
            game::platform().inventory.remove("wool_ball");
            if (look) look->set("visible", false);
        })
        .play([look] {
            // The clip hangs on the look's parent, so with no look or no parent there is nothing
            // to attach it to and an empty reference is returned.
            if (!look || !look->parent()) return ObjectRef();
            return scenekit::clip({.video = "Underbridge/cat_play",
                                   .parent = look->parent(),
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
    // No click starts this: zoomFishing calls it while the step is receive_fish_as_nir. The step
    // moves on before the fish is added, so the machine already asks for the bucket when the item
    // arrives.
    scenekit::Sequence()
        .wait(1)
        .write(state::fishing, step::fishing::place_fish_in_bucket)
        .then([] { ui::hopaUI::addItem("fish"); })
        .unlockAndReset();
}

// The fish leaves the inventory before the fade begins, and the step changes only after the fade
// and the spoken line, so the bucket cannot be taken by its own step until then.
void placeFish(ObjectRef fishes) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("fish"); })
        .play([fishes] { return scenekit::fadeIn(fishes, 4); })
        .then([] { ui::say("COMMENT_U_PLAYER_ENUFF_FOR_FAMILY_VO"); })
        .write(state::fishing, step::fishing::pick_up_bucket_with_fish)
        .unlockAndReset();
}

// The bucket flies into the inventory from its centre in the zoom.
void pickUpBucket(ObjectRef bucket) {
    // Without a bucket nothing is started and the step stays at pick_up_bucket_with_fish.
    if (!bucket) return;
    platform::Object* parent = bucket->parent();
    // Half the size is added to each coordinate: a bucket at x 100 that is 60 wide starts its
    // flight at 130.
    itemPickupAnimation::onHiddenObjectFound(platform::tbl({{"x", bucket->x() + bucket->w() / 2},
                                                            {"y", bucket->y() + bucket->h() / 2},
                                                            {"item", "bucket_with_fish"},
                                                            {"parent", Value(parent)}}),
                                             "normal");
    // Runs as soon as the call above returns, with no sequence to wait for the flight.
    state::fishing.finish(step::fishing::done);
}

}  // namespace

// The cat's own loop, the scene_amp layer and the click handlers exist only while the cat waits
// for the yarn. Afterwards the hairpin becomes clickable instead.
void zoomCat(scenekit::ZoomBody& zoom) {
    // Read once, so the loop, the hairpin, the layer and the handlers below all agree on the same
    // step.
    const bool waits = state::cat.at(step::cat::give_yarn_to_kitty);
    ObjectRef look;
    if (waits)
        look = scenekit::loop({.video = "Underbridge/cat_look_second",
                               .parent = &zoom.picture(),
                               .name = "cat_look_second",
                               .w = 700,
                               .h = 500});
    // The hairpin may not be found, hence the test. While the cat waits it ignores clicks, so it
    // cannot be taken before the yarn is given.
    if (ObjectRef hairpin = zoom.find("ho_hairpin"))
        hairpin->set("hit_test", waits ? "disabled" : "enabled");
    zoom.show("scene_amp", waits);
    if (waits) {
        zoom.on(color::uzc_cat, genItemAction({{"wool_ball", zoom.run([look] { giveYarn(look); })},
                                               {"noitem", zoom.say("COMMENT_LEARNED_MY_LESSON")}}));
        zoom.on(color::uzc_yarn_hint, zoom.say("COMMENT_GIVE_KITTY_YARN"));
    }
    // Taking the hairpin does not move the step by any handler here; the machine is finished on a
    // run of this function that finds the taken flag set.
    if (state::cat.at(step::cat::pick_up_ho) && scenekit::taken(var::u_ho_hairpin_taken))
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
    // Unlike the cat's look, these loops start at every step. The water's -2 puts it behind the
    // two fish loops at -1.
    for (const Loop& loop : kLoops)
        scenekit::loop({.video = loop.video,
                        .parent = &zoom.picture(),
                        .name = loop.name,
                        .w = 700,
                        .h = 500,
                        .z_order = loop.z_order});

    namespace fishing = step::fishing;
    // The fish stand in the bucket once placed, the bucket until it is taken.
    static const scenekit::LayerState<fishing::Machine> kLayers[] = {
        {"fishes",
         {{fishing::play_minigame, fishing::place_fish_in_bucket}, {fishing::done, fishing::done}}},
        {"bucket", {{fishing::done, fishing::done}}}};
    // Each pair is a span of steps, both ends included, in which the layer is hidden. The fishes
    // are hidden up to place_fish_in_bucket and again at done, which leaves
    // pick_up_bucket_with_fish as the step that shows them.
    scenekit::setLayerStates(state::fishing, kLayers,
                             [&zoom](std::string_view name) { return zoom.obj(name); });
    ObjectRef fishes = zoom.obj("fishes");
    ObjectRef bucket = zoom.obj("bucket");
    // After the minigame the layer's regions are replaced by one rectangle, from x 133 to 375 (133
    // + 242) and from y 205 to 490 (205 + 285).
    if (state::fishing.past(fishing::play_minigame))
        zoom.obj("fishing_amp")
            ->set("regions", platform::tbl({platform::tbl({{"color", "EC2C0B"},
                                                           {"shape", "rect"},
                                                           {"x", 133},
                                                           {"y", 205},
                                                           {"w", 242},
                                                           {"h", 285}})}));

    // At most one branch runs. At done none does, so the spot no longer reacts through these
    // handlers.
    if (state::fishing.at(fishing::play_minigame)) {
        zoom.on(color::uzf_bucket, zoom.walk("UnderbridgeMinigame", "minigame", ""));
    } else if (state::fishing.at(fishing::receive_fish_as_nir)) {
        handOutFish();
    } else if (state::fishing.at(fishing::place_fish_in_bucket)) {
        zoom.on(color::uzf_bucket,
                genItemAction({{"fish", zoom.run([fishes] { placeFish(fishes); })},
                               {"noitem", zoom.say("COMMENT_PLACE_FISH_IN_BUCKET")}}));
    } else if (state::fishing.at(fishing::pick_up_bucket_with_fish)) {
        zoom.on(color::uzf_bucket, zoom.run([bucket] { pickUpBucket(bucket); }, "take"));
    }
}

}  // namespace chapter1
