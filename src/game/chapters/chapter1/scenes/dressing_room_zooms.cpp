/*
 * Builds the close-ups of the makeup table and the table drawer and runs the sequences that move
 * their two machines on. Each body sets its layers from the current step, finishes the machine
 * once the remaining hidden objects are taken, and binds the clicks that this step allows. The
 * makeup table goes from its top drawer to the combiner and then to an animation that starts by
 * itself and opens the bottom drawer. The table drawer needs only its key. Sequences that change a
 * step end with unlockAndReset(), the others with unlock().
 */
#include "game/chapters/chapter1/scenes/dressing_room_zooms.h"

#include <memory>

#include "game/chapters/chapter1/chapter1.h"
#include "game/core/game.h"
#include "game/gameplay/combiner.h"
#include "game/scenekit/kit.h"

namespace chapter1::dressing_room {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::shown;

namespace box = step::makeout_table;
namespace drawer = step::table_drawer;

// The close-ups' drawers by the steps of their machines.
const scenekit::LayerState<box::Machine> kBoxLayers[] = {
    {"top_drawer_closed", {{box::finish_the_combiner, box::place_the_gears_automatic_anim}}},
    {"top_drawer_opened",
     {{box::open_music_box_slot, box::open_music_box_slot},
      {box::pick_up_remaining_ho, box::done}}},
    {"bottom_drawer_closed", {{box::pick_up_remaining_ho, box::done}}},
    {"bottom_drawer_opened", {{box::open_music_box_slot, box::place_the_gears_automatic_anim}}},
};
// As in the table above, the ranges are the steps at which a layer is hidden: drawer_opened is out
// of view only while the drawer is still to be unlocked.
const scenekit::LayerState<drawer::Machine> kDrawerLayers[] = {
    {"drawer_closed", {{drawer::pick_up_ho, drawer::done}}},
    {"drawer_opened", {{drawer::unlock_the_drawer, drawer::unlock_the_drawer}}},
};

// --- The makeup table ---

void openTopDrawer(ObjectRef closed, ObjectRef opened) {
    // The step is written after the fades, when the picture already looks as the layers of
    // finish_the_combiner will set it.
    scenekit::Sequence()
        .then([] { game::platform().sounds.play("open_top_drawer"); })
        .play([closed, opened] {
            scenekit::fadeIn(opened, 4);
            return scenekit::fadeOut(closed, 4);
        })
        .write(state::makeout_table, step::makeout_table::finish_the_combiner)
        .unlockAndReset();
}

// Once both gears are in, the music box plays its figurine and opens its bottom drawer.
void placeGearsOpenBotDrawer(const scenekit::ZoomBody& zoom, ObjectRef figurine) {
    // The objects are looked up now and captured by value, because the steps run after this
    // function has returned and must not hold on to the ZoomBody.
    ObjectRef gears = zoom.obj("gears"), top_closed = zoom.obj("top_drawer_closed"),
              top_opened = zoom.obj("top_drawer_opened"), ballerina = zoom.obj("ballerina"),
              ballerina_end = zoom.obj("ballerina_end"),
              bottom_closed = zoom.obj("bottom_drawer_closed"),
              bottom_opened = zoom.obj("bottom_drawer_opened"),
              symbol = zoom.find("ho_elephant_symbol");
    scenekit::Sequence()
        .play([gears] { return scenekit::fadeIn(gears, 4); })
        .then([=] {
            // All fades and sounds are started in this one step and set apart by their delays. At
            // 0.5 the top drawer shuts over the gears, at 1.5 the still ballerina goes, and at 2.5
            // the bottom drawer opens with the symbol in it. Each sound has the delay of the fade
            // it belongs to, so the two must be changed together.
            scenekit::fadeOut(top_opened, 4, 0.5);
            scenekit::fadeOut(gears, 4, 0.5);
            scenekit::fadeIn(top_closed, 4, 0.5);
            scenekit::fadeOut(ballerina, 4, 1.5);
            scenekit::fadeOut(bottom_closed, 4, 2.5);
            scenekit::fadeIn(bottom_opened, 4, 2.5);
            scenekit::fadeIn(symbol, 4, 2.5);
            delayedSound("open_top_drawer", {0.5});
            delayedSound("figure_unlock_drawer", {1.5});
            delayedSound("open_drawer", {2.5});
        })
        .wait(1.5)
        .play([figurine] {
            // The figurine's clip comes in after the wait of 1.5, just as the still ballerina
            // begins to fade. makeUpTable() made it paused and transparent, so both are undone
            // here. If there is no clip, the step has nothing to play.
            if (!figurine) return ObjectRef();
            figurine->set("paused", false);
            scenekit::fadeIn(figurine, 4);
            return figurine;
        })
        .write(state::makeout_table, step::makeout_table::pick_up_remaining_ho)
        .then([figurine, ballerina_end] {
            // The still picture of the end pose takes the place of the clip.
            shown(figurine, false);
            shown(ballerina_end, true);
        })
        .unlockAndReset();
}

// Only the step changes here. The animation begins when makeUpTable() is built again and finds
// place_the_gears_automatic_anim.
void combinerFinished() {
    state::makeout_table.write(step::makeout_table::place_the_gears_automatic_anim);
}

}  // namespace

void makeUpTable(scenekit::ZoomBody& zoom) {
    // The top drawer stands open at these two steps only: before them it has not been opened, and
    // after them the music box has shut it.
    const bool top_open =
        state::makeout_table.at(step::makeout_table::finish_the_combiner) ||
        state::makeout_table.at(step::makeout_table::place_the_gears_automatic_anim);
    scenekit::setLayerStates(state::makeout_table, kBoxLayers,
                             [&zoom](std::string_view name) { return zoom.obj(name); });
    ObjectRef top_closed = zoom.obj("top_drawer_closed"),
              top_opened = zoom.obj("top_drawer_opened");
    if (!top_open) zoom.obj("gears")->set("alpha", 0);
    // Before the top drawer is opened the region points to the drawer, afterwards to the combiner.
    const bool slot_closed = state::makeout_table.at(step::makeout_table::open_music_box_slot);
    zoom.obj("amp_top_drawer")->set("visible", slot_closed);
    zoom.obj("amp_combiner")->set("visible", !slot_closed);
    // Not being before pick_up_remaining_ho covers that step and done alike.
    const bool bottom_open =
        !state::makeout_table.before(step::makeout_table::pick_up_remaining_ho);
    ObjectRef symbol = zoom.find("ho_elephant_symbol");
    if (symbol) {
        // While the bottom drawer is shut the symbol is transparent, and its hit test is off so
        // that it cannot be picked up unseen. The opening sequence only raises its alpha.
        symbol->set("alpha", bottom_open ? 255 : 0);
        if (!bottom_open) symbol->set("hit_test", "disabled");
    }

    ObjectRef figurine = scenekit::clip({.video = "DressingRoom/ballerina",
                                         .parent = &zoom.picture(),
                                         .name = "ballerina__retain",
                                         .x = 285,
                                         .y = 16,
                                         .w = 96,
                                         .h = 208});
    if (figurine) {
        // The clip is made at each build but must neither show nor run until the gears' sequence
        // starts it.
        figurine->set("alpha", 0);
        figurine->set("paused", true);
    }

    // This has to come after the clip is made, since the sequence takes the figurine. It starts
    // from the build, with no click. The other branch finishes the machine once the symbol, the
    // last object here, has been taken.
    if (state::makeout_table.at(step::makeout_table::place_the_gears_automatic_anim)) {
        placeGearsOpenBotDrawer(zoom, figurine);
    } else if (state::makeout_table.at(step::makeout_table::pick_up_remaining_ho) &&
               scenekit::taken(var::dr_ho_elephant_symbol_taken)) {
        state::makeout_table.finish(step::makeout_table::done);
    }

    if (slot_closed)
        zoom.on(color::makeup_table_top_drawer, scene_actions::useAction([top_closed, top_opened] {
                    openTopDrawer(top_closed, top_opened);
                }));
    // The combiner takes clicks at this one step. combinerFinished() is its callback for when both
    // gears are in.
    if (state::makeout_table.at(step::makeout_table::finish_the_combiner))
        zoom.on(color::makeup_table_combiner,
                genAssignCombiner({"large_gear", "small_gear"}, {kCombinerX, kCombinerY},
                                  combinerFinished));
    // The comment on the figurine is offered only until the gears are in; from then on the music
    // box plays or has played.
    if (slot_closed || state::makeout_table.at(step::makeout_table::finish_the_combiner))
        zoom.on(color::makeup_table_figurine, genSay("COMMENT_DR_MAKEUP_TABLE_FIGURINE"));
}

// --- The table drawer ---

namespace {

// Nothing in the story changes when the key is missing, so this ends with unlock() and needs no
// rebuild.
void shakeTheDrawer(ObjectRef closed) {
    scenekit::Sequence()
        .then([] {
            ui::say("COMMENT_NEED_TO_UNLOCK_DRAWER");
            game::platform().sounds.play("drawer_locked");
        })
        .play([closed] {
            Table rock{{1, Value(closed)},
                       {"func", "sine"},
                       {"periods", 2},
                       {"amplitude", 0.35},
                       {"speed", 5.5}};
            return attachRotator(rock);
        })
        .unlock();
}

// The drawer's objects that its opening shows.
struct DrawerParts {
    // The gear and the magnet come from find() and may be empty.
    ObjectRef picture, closed, opened, gear, magnet;
    ObjectRef room_closed, room_opened;  // the room's own view of the drawer
};

void unlockTheDrawer(const DrawerParts& parts) {
    const ObjectRef picture_ref = parts.picture, closed = parts.closed, opened = parts.opened,
                    gear = parts.gear, magnet = parts.magnet;
    // The clip is created only when its step runs, yet the step after it has to hide it. Both
    // lambdas therefore share this slot through the pointer; a plain ObjectRef captured by value
    // would still be empty in the later step.
    auto key = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([] {
            game::platform().sounds.play("unlock_the_drawer");
            game::platform().inventory.remove("makeup_drawer_key");
        })
        .play([picture_ref, key] {
            if (!picture_ref) return ObjectRef();
            *key = scenekit::clip(
                {.video = "DressingRoom/key", .parent = picture_ref.get(), .name = "key__retain"});
            return *key;
        })
        .play([=] {
            game::platform().sounds.play("open_drawer");
            scenekit::shown(*key, false);
            // The opened layers are hidden while the drawer is locked, so they are made visible
            // before they fade in. The test skips an object that is not there.
            for (const ObjectRef& o : {opened, parts.room_opened, gear, magnet})
                if (o) {
                    o->set("visible", true);
                    scenekit::fadeIn(o, 4);
                }
            // the room's view of the drawer opens with the close-up's, without a rebuild
            scenekit::fadeOut(parts.room_closed, 4);
            // The closed drawer fades at the same 4 as the opened one, so the two cross over
            // evenly.
            return scenekit::fadeOut(closed, 4);
        })
        .write(state::table_drawer, step::table_drawer::pick_up_ho)
        .unlockAndReset();
}

}  // namespace

void tableDrawer(scenekit::ZoomBody& zoom) {
    // Read once, before the machine may be finished below. That can happen only at pick_up_ho, so
    // the value stays right for the rest of the function.
    const bool locked = state::table_drawer.at(step::table_drawer::unlock_the_drawer);
    zoom.obj("amp_drawer")->set("visible", locked);
    scenekit::setLayerStates(state::table_drawer, kDrawerLayers,
                             [&zoom](std::string_view name) { return zoom.obj(name); });
    // Both objects must be taken; with only one gone the drawer stays at pick_up_ho.
    if (state::table_drawer.at(step::table_drawer::pick_up_ho) &&
        scenekit::taken(var::dr_ho_magnet_taken) && scenekit::taken(var::dr_ho_small_gear_taken)) {
        state::table_drawer.finish(step::table_drawer::done);
    }
    for (const char* name : {"ho_small_gear", "ho_magnet"})
        if (ObjectRef item = zoom.find(name)) {
            // In the locked drawer the objects are transparent and take no clicks, so they can
            // neither be seen nor be found by chance.
            item->set("alpha", locked ? 0 : 255);
            if (locked) item->set("hit_test", "disabled");
        }
    // An open drawer needs no action on its lock, so neither the shaking nor the key is bound.
    if (!locked) return;
    ObjectRef closed = zoom.obj("drawer_closed");
    // The order must follow the fields of DrawerParts. They all have the same type, so two swapped
    // entries would still compile and would fade the wrong objects. The last two come from
    // sceneObj(), since they belong to the room and not to the close-up.
    DrawerParts parts{zoom.picture().ref(),          closed,
                      zoom.obj("drawer_opened"),     zoom.find("ho_small_gear"),
                      zoom.find("ho_magnet"),        zoom.sceneObj("drawer_closed"),
                      zoom.sceneObj("drawer_opened")};
    // A click without the key shakes the drawer and leaves the step alone. The key starts the
    // opening, which removes it from the inventory.
    zoom.on(color::table_drawer_lock,
            genItemAction({{"noitem", zoom.run([closed] { shakeTheDrawer(closed); })},
                           {"makeup_drawer_key", zoom.run([parts] { unlockTheDrawer(parts); })}}));
}

}  // namespace chapter1::dressing_room
