// Closing the ring (refused while an item is selected), killing it at once, whether one
// stands, and its throb.
#include <string>

#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/combiner_internal.h"
#include "game/runtime/say.h"
#include "platform/animator.h"
#include "platform/tweens.h"

namespace combiner {

namespace {

using platform::Object;
using platform::Table;
using platform::Value;

// Serves as the mover's amplitude, so a slot travels this far from the x it has when the close
// begins.
inline constexpr double kSlideOut = 300;

// Puts the target first in the parameters and the numbers under their names, so that scalers,
// movers and alpha changers share one call. The value runs from offset to offset + amplitude: 255
// with -255 fades out fully, 1 with -1 shrinks to nothing.
void attach(platform::ObjectRef (*kind)(Table&), Object& target, double offset, double amplitude,
            double speed, double delay) {
    Table params{Value(target.ref())};
    params.set("offset", offset);
    params.set("amplitude", amplitude);
    params.set("speed", speed);
    params.set("delay", delay);
    kind(params);
}

// The refusal of a close while an item is selected; the item stays selected unless dragged.
void refuseClose(const std::string& selected) {
    platform::Platform& p = game::platform();
    p.inventory.select(selected);
    highlightCombiner();
    p.sounds.play(state().config.fx_noitem);
    ui::sayGeneric();
    Object* pane = p.tree.find("ui.invpane");
    // Comes last because it undoes the select above: an item held by dragging is let go.
    if (pane && pane->get("drag_and_drop_active").truthy()) p.inventory.selectNone();
}

// Each slot shrinks, slides to the right and fades out.
void slotsOut(double fade_speed, double delay) {
    const std::vector<platform::ObjectRef>& slots = state().combiner_slots;
    // Index 0 is the centre button, which lies in the ring and goes with it, so the slots begin at
    // 1.
    for (std::size_t i = 1; i < slots.size(); ++i) {
        Object* inner = slots[i].get();
        if (!inner) continue;
        attach(&attachScalerX, *inner, 1, -1, 1, delay);
        attach(&attachScalerY, *inner, 1, -1, 1, delay);
        attach(&attachMoverX, *inner, inner->x(), kSlideOut, 1, delay);
        attach(&attachAlphaChanger, *inner, 255, -255, fade_speed, delay);
    }
}

void animateSolvedClose(Object& ring) {
    Object& glow = game::platform().tree.create("ImageBox", ring,
                                                Table{{"name", "combiner_solved_glow"},
                                                      {"image", state().config.glow_image},
                                                      {"pivot_x", ring.w() / 2},
                                                      {"pivot_y", ring.h() / 2},
                                                      {"hit_test", "disabled"}});
    platform::scaleTo(glow, 4, 4, 3);
    platform::scaleTo(ring, 0, 0, 0.5);
    platform::fadeTo(ring, 0, 2);
    slotsOut(2, 0.25);
}

}  // namespace

// Returns true when the close is refused and false once it has begun. It destroys no object
// itself: the pieces are animated out and the scene is reset after the delay.
bool closeCombiner(const std::string& combiner_uid, bool solved_anim) {
    platform::Platform& p = game::platform();
    // Checked before anything changes, so a refused close leaves the record, the state and the
    // scene lock as they were.
    if (const std::string selected = p.inventory.selected(); !selected.empty()) {
        refuseClose(selected);
        return true;
    }
    State& s = state();
    // Held while the pieces animate; the delayed event below releases it.
    p.scenes.lock();
    s.current_combiner_opened.clear();
    s.on_zoom = false;
    // The record is written as a whole, so it is read first to carry the placed items over; only
    // the open flag changes.
    CombinerValues values = getCombinerValues(combiner_uid);
    values.int_opened = 0;
    setCombinerValues(combiner_uid, values);
    if (Object* background = s.combiner_background.get()) {
        // A background that is still animating is hidden at once, so that no second alpha change
        // runs against the first.
        if (platform::isAnimating(*background))
            background->set("visible", false);
        else
            attach(&attachAlphaChanger, *background, kBackgroundAlpha, -kBackgroundAlpha, 3, 0);
    }
    s.missing_items.clear();
    Object* ring = s.combiner_container.get();
    if (solved_anim) {
        if (ring) animateSolvedClose(*ring);
        detail::afterDelay(kSolvedCloseResetDelay, [] {
            game::platform().scenes.unlock();
            game::platform().scenes.reset();
        });
    } else {
        if (ring) platform::fadeTo(*ring, 0, 5);
        slotsOut(3, 0);
        detail::afterDelay(kCloseResetDelay, [] {
            game::platform().scenes.reset();
            game::platform().scenes.unlock();
        });
    }
    return false;
}

bool closeActiveCombiner(bool solved_anim) {
    // Has to be a copy: closeCombiner takes the uid by reference and clears
    // current_combiner_opened before it uses the uid to read the record.
    const std::string open = state().current_combiner_opened;
    if (open.empty()) {
        game::platform().log.info("closeActiveCombiner called, but there are no combiners active!");
        return false;
    }
    return closeCombiner(open, solved_anim);
}

// Clears the state even when no ring stands, and returns whether one did. Unlike a close it
// neither animates nor resets the scene, and the record's open flag stays as it is.
bool killCurrentCombiner() {
    State& s = state();
    s.current_combiner_opened.clear();
    s.on_zoom = false;
    s.missing_items.clear();
    if (!isCombinerOpened()) return false;
    if (Object* background = s.combiner_background.get()) background->destroy();
    if (Object* ring = s.combiner_container.get()) ring->destroy();
    return true;
}

bool isCombinerOpened() {
    const State& s = state();
    // Once openCombiner has built a ring, the container's reference decides; before that, the
    // background is looked up by name under the current chapter.
    if (s.ring_built) return s.combiner_container.exists();
    platform::Platform& p = game::platform();
    return p.tree.find(p.scenes.currentChapter() + "." + kBackgroundName) != nullptr;
}

void highlightCombiner() {
    Object* ring = state().combiner_container.get();
    // A ring in motion is left alone, so repeated calls do not pile one throb on another.
    if (!ring || platform::isAnimating(*ring)) return;
    const double rest = detail::restingScale();
    // Four whole sine periods swing the scale 0.02 to either side of rest and end at rest again.
    for (auto kind : {&attachScalerX, &attachScalerY}) {
        Table params{Value(ring->ref())};
        params.set("func", "sine");
        params.set("offset", rest);
        params.set("amplitude", -0.02);
        params.set("periods", 4);
        params.set("speed", 10);
        kind(params);
    }
}

}  // namespace combiner
