// The harbour: its layers from the story, the cat's coming and going, the gates opening
// once their puzzle is solved and the harbour's part of the guard's time skip. The close-ups
// (scenes/harbor_*.cpp) stand in the layout as the colours' fixed zooms.
#include "game/chapters/chapter2/scenes/harbor.h"

#include <memory>
#include <string>

#include "game/chapters/chapter2/scenes.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/game_helpers_overlay.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter2 {

namespace {

using platform::ObjectRef;
using scenekit::number;
using scenekit::taken;

constexpr const char* kHarbor = "chapter2.Harbor";

// The scene's videos of the current build.
ObjectRef& waterVideo() {
    static ObjectRef video;
    return video;
}
ObjectRef& catVideo() {
    static ObjectRef video;
    return video;
}

void setPaused(const ObjectRef& video, bool paused) {
    if (video) video->set("paused", paused);
}

ObjectRef catClip(platform::Object* hardpoint, const char* video, const char* name) {
    scenekit::Clip clip{.video = video, .parent = hardpoint, .name = name, .pause_below_alpha = 1};
    return *name ? scenekit::loop(clip) : scenekit::clip(clip);
}

// The gates zoom's mechanism shook the cat awake: it comes along the quay with the note.
// The zoom it was started from closes, and the bar comes back with the cat.
void catArrives(ObjectRef hardpoint) {
    scenekit::Sequence()
        .write(var::harbor_cat_arrived, 1)
        .wait(0)
        .then([] {
            if (zoom_scene::isZoomActive()) zoom_scene::close();
            ui::hopaUI::hide(false);
        })
        .wait(1)
        .play([hardpoint] {
            game::platform().sounds.play("cat_arrival");
            return catClip(hardpoint.get(), "Harbor/cat_arrived", "");
        })
        .unlockAndReset();
}

// Back from the solved puzzle: the gates swing open, and the next build makes them the way
// to the pier.
void openGates(ObjectRef closed, ObjectRef opened) {
    scenekit::Sequence()
        .wait(1)
        .then([closed] {
            game::platform().sounds.play("gate_open");
            scenekit::fadeOut(closed, 2);
        })
        .write(var::harbor_gates_opened, 1)
        .play([opened] { return scenekit::fadeIn(opened, 2); })
        .unlockAndReset();
}

// The guard's drink is drugged: time passes over a curtain, the toilet flushes, and the
// way back leads to the office, the lock and the hidden bar kept for the office's part.
void passTheGuardsTime() {
    scenekit::Sequence::carriedOn()
        .wait(1)
        .step(scenekit::calledBack([](std::function<void()> done) {
            game::SceneTransitionOverlayParams curtain;
            curtain.text_key = "GUARD_CUTSCENE_TIME_PASSED";
            curtain.font = "default2x:1.2";
            curtain.text_color = "FFFFFF";
            curtain.return_delay = 3.5;
            curtain.return_callback = std::move(done);
            game::createSceneTransitionOverlay(curtain);
        }))
        .then([] { game::platform().sounds.play("toilet_flush_short"); })
        .wait(1.5)
        .then([] { game::platform().sounds.play("unlock_sorta"); })
        .write(var::office_guard_on_the_toilet, -2)
        .switchLocked("Office", 2);
}

}  // namespace

namespace harbor {

void holdSceneVideos(ObjectRef water, ObjectRef cat) {
    waterVideo() = std::move(water);
    catVideo() = std::move(cat);
}

void pauseMainSceneVideos() {
    setPaused(catVideo(), true);
    setPaused(waterVideo(), true);
}

void resumeMainSceneVideos() {
    setPaused(catVideo(), false);
    setPaused(waterVideo(), false);
}

}  // namespace harbor

void Harbor::build() {
    ui::hopaUI::create();
    ObjectRef water = scenekit::loop({.video = "Harbor/water",
                                      .parent = obj("video_water_hardpoint").get(),
                                      .name = "video_water__retain",
                                      .pause_below_alpha = 1});
    harbor::holdSceneVideos(water, {});
    sayOnce("COMMENT_HARBOR_FIRST_TIME_VO", "voice_comment_harbor_first_time_vo");

    const bool broken = number(var::hzb_crate_broken) == 1;
    show("box_whole_far", !broken);
    show("box_broken_far", broken);
    show("elephant_note_far", number(var::hzg_elephant_note_removed) == 0);
    showCat(water);
    showGates();
    if (number(var::hzf_fence_removed) == 1) scenekit::shown(obj("fence_hole"), true);
    if (number(var::office_guard_on_the_toilet) == -1) passTheGuardsTime();
    bindHotspots();
}

// The cat comes once, with the note; after the note is taken it stays for as long as the
// harbour is only rebuilt, and is gone for good once the player comes back from elsewhere.
void Harbor::showCat(const ObjectRef& water) {
    const double arrived = number(var::harbor_cat_arrived);
    if (arrived == 0 || number(var::harbor_cat_left) == 1) return;
    platform::Object* hardpoint = obj("video_cat_hardpoint").get();
    if (arrived == -1) return catArrives(hardpoint->ref());
    if (!taken(var::harbor_cat_note_taken)) {
        harbor::holdSceneVideos(
            water, catClip(hardpoint, "Harbor/cat_letter_idle", "video_cat_letter_idle__retain"));
        show("amp_cat", true);
        ui::hopaUI::show();
        return;
    }
    if (game::platform().variables.getText("prev_scene") != kHarbor) {
        scenekit::write(var::harbor_cat_left, 1);  // entered, not rebuilt: it has gone
        return;
    }
    harbor::holdSceneVideos(water, catClip(hardpoint, "Harbor/cat_idle", "video_cat_idle__retain"));
}

void Harbor::showGates() {
    ObjectRef closed = obj("gates_closed"), opened = obj("gates_opened");
    if (number(var::harbor_gates_opened) == 1) {
        scenekit::shown(closed, false);
        scenekit::shown(opened, true);
        return;
    }
    scenekit::shown(opened, false);
    if (number(var::hzg_chains_cut) == 1) scenekit::shown(obj("chains_far"), false);
    if (number(var::harbor_minigame_solved) == 1) openGates(closed, opened);
}

void Harbor::bindHotspots() {
    finished(color::harbor_sea_water, taken(var::hzsw_sleeping_pill_taken));
    finished(color::harbor_fence, number(var::hzf_fence_removed) == 1);
    finished(color::harbor_boxes,
             taken(var::hzb_ho_wire_cutters_taken) && taken(var::hzb_ho_oxygen_taken));
    finished(color::harbor_cat,
             number(var::harbor_cat_arrived) != 1 || taken(var::harbor_cat_note_taken));
    // Once solved the gates are no close-up any more: the way to the pier once they stand
    // open, nothing in the second before.
    if (number(var::harbor_minigame_solved) == 1)
        on(color::harbor_gates, number(var::harbor_gates_opened) == 1
                                    ? walk("PierEleven", "walk_n", "ui.steps_concrete")
                                    : nullptr);
    const bool fence_open = number(var::hzf_fence_removed) == 1;
    show("amp_office", fence_open);
    if (!fence_open) on(color::harbor_to_office, nullptr);
}

scenekit::ZoomBodies Harbor::zoomBodies() const {
    return {{"zoomBoxes", {harbor::zoomBoxes, harbor::resumeMainSceneVideos}},
            {"zoomCat", {harbor::zoomCat, harbor::resumeMainSceneVideos}},
            {"zoomFence", {harbor::zoomFence, harbor::resumeMainSceneVideos}},
            {"zoomGates", {harbor::zoomGates, harbor::resumeMainSceneVideos}},
            {"zoomSeaWater", {harbor::zoomSeaWater, harbor::resumeMainSceneVideos}}};
}

}  // namespace chapter2
