// The journal's collectibles page: one slot per collectible, shown once taken; those taken
// since the last visit drop into their slots one after the other.
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_copies.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/journal_categories.h"
#include "platform/error.h"
#include "platform/object.h"

namespace ui::journal::collectibles {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

// The animator's target goes in under key 1; the returned reference is not needed here.
void animate(ObjectRef (*attach)(Table&), Object& object, Table params) {
    params.set(1, Value(object.ref()));
    attach(params);
}

Object& slotOf(const TargetContainers& targets, const std::string& id) {
    // Cuts the id after its first slash, so "a/coin" gives "coin". Without a slash find returns
    // npos, npos + 1 wraps to 0 and the whole id is the name.
    const std::string name = id.substr(id.find('/') + 1);
    for (Object* page : {&targets.leftPage, &targets.rightPage})
        if (Object* slot = getChildObjectByNameRecursive(page, name)) return *slot;
    // A taken collectible without a slot in the layout stops the page from being built.
    throw platform::ScriptError("collectibles page: object not found: " + name);
}

// The slot lands: a wobble, and its glowing copy flashes and fades.
void land(const ObjectRef& slot, const ObjectRef& glow) {
    game::platform().sounds.play(SOUND_ON_SLOTTED);
    // Two whole periods bring the sine back to 0, so the slot ends upright.
    animate(attachRotator, *slot,
            Table{{"func", "sine"},
                  {"periods", 2},
                  {"offset", 0},
                  {"amplitude", 1},
                  {"speed", 4},
                  {"multiplier", -0.5}});
    if (!glow) return;
    // The glow rises from 0 to 255 on a quarter sine; the fade that follows runs at half the speed
    // and so takes twice as long.
    animate(attachAlphaChanger, *glow,
            Table{{"func", "sine"},
                  {"periods", 0.25},
                  {"offset", 0},
                  {"amplitude", 255},
                  {"speed", 0.25}});
    // The fade is attached only when the rise has ended, and starts from the alpha reached by
    // then.
    event::safeAnimationCallback(glow, [glow] {
        animate(attachAlphaChanger, *glow,
                Table{{"func", "sine"},
                      {"periods", 0.25},
                      {"offset", glow->alpha()},
                      {"amplitude", -255},
                      {"speed", 0.125}});
    });
}

// The journal keeps the game paused, so the drop waits on an engine-level call.
void scheduleDrop(Object& slot, double delay) {
    // The copy is taken before it becomes a child of the slot. As a child at (0, 0) it covers the
    // slot and follows its fall and scaling, and with hit_test off it takes no clicks.
    ObjectRef glow = getObjectCopy(slot, Table{{"name", slot.name() + "_glow"},
                                               {"blend_mode", "add"},
                                               {"hit_test", "disabled_recursive"}});
    glow->reparent(slot);
    glow->setPosition(0, 0);
    ObjectRef target = slot.ref();
    game::platform().scenes.delayedCall(
        delay,
        [target, glow] {
            // The player may have left the page during the delay, so the slot is tested before
            // use.
            if (!target) return;
            Object& o = *target;
            game::platform().sounds.play(SOUND_ON_DROPPING);
            animate(attachAlphaChanger, o,
                    Table{{"func", "linear"},
                          {"offset", o.alpha()},
                          {"amplitude", 255 - o.alpha()},
                          {"speed", 4}});
            // The slot shrinks from 1.5 to its own size with the same acceleration as the fall
            // below, so both gather pace together.
            const Table scale{{"func", "linear"},
                              {"offset", 1.5},
                              {"amplitude", -0.5},
                              {"speed", 0},
                              {"acceleration", 6}};
            animate(attachScalerX, o, scale);
            animate(attachScalerY, o, scale);
            // The fall ends on the slot's layout position: with y 200 it starts at 150 and moves
            // down by 50.
            animate(attachMoverY, o,
                    Table{{"func", "linear"},
                          {"offset", o.y() - 50},
                          {"amplitude", 50},
                          {"speed", 0},
                          {"acceleration", 6}});
            // The glow is handed on to `land`, which starts its flash once the slot has come down.
            event::safeAnimationCallback(target, [target, glow] { land(target, glow); });
        },
        platform::SceneManager::CallKind::Program);
}

}  // namespace

// The page number is ignored, as there is one spread. The layout must be placed first, because the
// slots are looked up inside the containers.
Navigation _renderCategoryContent(int, const TargetContainers& targets) {
    placeLayoutPages(kLayout, "leftPage", "rightPage", targets);
    // Grows only with each new collectible, so slots already filled leave no pause: new ones drop
    // at 0.5, 0.8 and 1.1 s.
    double delay = SLOT_ANIM_DELAY_INITIAL;
    for (const ::collectibles::TakenCollectible& taken :
         ::collectibles::getTakenCollectiblesData()) {
        Object& slot = slotOf(targets, taken.id);
        if (taken.slotted != 0) {
            slot.setAlpha(255);
            continue;
        }
        // The collectible is marked as slotted as soon as its drop is scheduled, not when it
        // lands. If the page is left early, the next visit shows it in place without the drop.
        scheduleDrop(slot, delay);
        delay += SLOT_ANIM_INTER_DELAY;
        ::collectibles::markCollectibleSlotted(taken.id);
    }
    return {false, false};
}

int getCurrentNumberOfPages() {
    return 1;
}

}  // namespace ui::journal::collectibles
