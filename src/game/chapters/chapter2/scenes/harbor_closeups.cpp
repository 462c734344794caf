// The harbour's smaller close-ups: the cat with the note that holds the safe's code, the
// fence cut and pulled away before the office, and the sea water where the harpoon pulls in
// the bag with the sleeping pill.
#include <memory>

#include "game/chapters/chapter2/scenes/harbor.h"
#include "game/core/game.h"
#include "game/gameplay/item_pickup_animation.h"
#include "game/scenekit/kit.h"

namespace chapter2::harbor {

namespace {

using platform::ObjectRef;
using scenekit::number;
using scenekit::taken;
using Words = scenekit::SceneWords;

ObjectRef video(const ObjectRef& parent, const char* clip, const char* name = "",
                double alpha = 255) {
    if (!parent) return {};
    scenekit::Clip c{.video = clip,
                     .parent = parent.get(),
                     .name = name,
                     .z_order = 100,
                     .pause_below_alpha = 1,
                     .alpha = alpha};
    return *name ? scenekit::loop(c) : scenekit::clip(c);
}

// --- The cat ---

// The note flies into the journal, which opens on the safe's code; the rebuild at once
// shows the cat without it, and the close-up, whose note is gone, closes by itself.
void takeNote(ObjectRef note, ObjectRef letter) {
    scenekit::Sequence()
        .write(var::harbor_cat_note_taken, 1)
        .then([letter] { scenekit::shown(letter, false); })
        .step(scenekit::calledBack([note](std::function<void()> landed) {
            if (note)
                itemPickupAnimation::collectDiaryEntryItem(*note, "wall_safe_code_note",
                                                           std::move(landed));
            else
                landed();
            game::platform().scenes.reset();
        }))
        .unlock();
}

// --- The fence ---

void cutFence(ObjectRef hardpoint, ObjectRef fence) {
    scenekit::Sequence()
        .write(var::hzf_fence_cut, 1)
        .play([hardpoint, fence] {
            delayedSound("wire_cutters", {1.5, 4.1, 6.5, 8});
            ObjectRef cutters = video(hardpoint, "Harbor/zoomFence/wire_cutters", "", 0);
            scenekit::fadeIn(cutters, 3);
            scenekit::fadeOut(fence, 3, 1.0 / 3);  // once the cutters are in
            return cutters;
        })
        .unlockAndReset();
}

// The cut piece comes away and the hole shows in the harbour behind the close-up, which
// closes by itself at the rebuild: the way to the office is open.
void removeFence(ObjectRef cut, ObjectRef sides, ObjectRef hole) {
    scenekit::Sequence()
        .then([] { game::platform().sounds.play("remove_fence"); })
        .write(var::hzf_fence_removed, 1)
        .play([cut, sides, hole] {
            scenekit::fadeOut(cut, 3);
            scenekit::fadeIn(hole, 3);
            return scenekit::fadeIn(sides, 3);
        })
        .unlockAndReset();
}

// --- The sea water ---

constexpr double kHarpoonContact = 3.5, kHarpoonPull = 5.5;

void throwHarpoon(ObjectRef hardpoint, ObjectRef away, ObjectRef near) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("harpoon"); })
        .write(var::hzsw_elephant_bag_near, 1)
        .play([hardpoint, away, near] {
            game::platform().sounds.play("harpoon");
            ObjectRef harpoon = video(hardpoint, "Harbor/zoomSeaWater/harpoon");
            scenekit::fadeOut(away, 4, kHarpoonContact);
            scenekit::fadeIn(near, 4, kHarpoonPull);
            // Down to the pause threshold, not below: unseen, it plays on to its end.
            scenekit::fadeTo(harpoon, 1, 4, kHarpoonPull);
            return harpoon;
        })
        .unlockAndReset();
}

}  // namespace

void zoomCat(scenekit::ZoomBody& zoom) {
    pauseMainSceneVideos();
    const ObjectRef hardpoint = zoom.obj("zoom_video_cat_hardpoint");
    const ObjectRef cat = video(hardpoint, "Harbor/zoomCat/zoom_cat_waiting",
                                "zoom_video_cat_letter_waiting__retain");
    if (taken(var::harbor_cat_note_taken)) {
        zoom.on(color::hzc_note, nullptr);
        return;
    }
    const ObjectRef letter =
        video(hardpoint, "Harbor/zoomCat/zoom_letter", "zoom_video_cat_letter__retain");
    // The letter's loop is shorter: each pass of the cat's sets it back in step.
    scenekit::onEachPass(cat, [cat, letter] {
        if (cat && letter) letter->set("position", cat->number("position") / 1.5);
    });
    zoom.on(color::hzc_note,
            Words::run([note = zoom.obj("note_whole"), letter] { takeNote(note, letter); }, "use"));
}

void zoomFence(scenekit::ZoomBody& zoom) {
    pauseMainSceneVideos();
    const bool cut = number(var::hzf_fence_cut) == 1;
    const bool removed = number(var::hzf_fence_removed) == 1;
    const ObjectRef full = zoom.obj("fence_full"), cut_piece = zoom.obj("fence_cut"),
                    sides = zoom.obj("fence_sides");
    if (cut) {
        scenekit::shown(full, false);
        scenekit::shown(removed ? sides : cut_piece, true);
    }
    if (!cut)
        zoom.on(color::hzf_fence,
                genItemAction({{"noitem", Words::say("LOOK_FENCE")},
                               {"wire_cutters",
                                Words::run([hardpoint = zoom.obj("video_wire_cutters_hardpoint"),
                                            full] { cutFence(hardpoint, full); },
                                           "use")}}));
    else if (!removed)
        zoom.on(color::hzf_fence, Words::run(
                                      [cut_piece, sides, hole = zoom.sceneObj("fence_hole")] {
                                          removeFence(cut_piece, sides, hole);
                                      },
                                      "use"));
    else
        zoom.on(color::hzf_fence, nullptr);
}

void zoomSeaWater(scenekit::ZoomBody& zoom) {
    pauseMainSceneVideos();
    video(zoom.obj("video_zoom_water_hardpoint"), "Harbor/zoomSeaWater/zoom_water",
          "video_zoom_water__retain");
    const bool near = number(var::hzsw_elephant_bag_near) == 1;
    const ObjectRef away = zoom.obj("elephant_bag_away"), bag = zoom.obj("elephant_bag_near");
    // The pill lies in the bag: no click or hint finds it before the bag is pulled in.
    if (ObjectRef pill = zoom.find("ho_sleeping_pill")) {
        pill->set("hit_test", near ? "enabled" : "disabled");
        pill->setAlpha(near ? 255 : 0);
    }
    if (near) {
        scenekit::shown(away, false);
        zoom.show("amp_away", false);
        scenekit::shown(bag, !taken(var::hzsw_sleeping_pill_taken));
        zoom.on(color::hzsw_bag, nullptr);
        return;
    }
    scenekit::shown(bag, false);
    zoom.on(
        color::hzsw_bag,
        genItemAction({{"noitem", Words::say("LOOK_ELEPHANT_BAG_AWAY")},
                       {"harpoon", Words::run([hardpoint = zoom.obj("video_harpoon_hardpoint"),
                                               away, bag] { throwHarpoon(hardpoint, away, bag); },
                                              "use")}}));
}

}  // namespace chapter2::harbor
