#include "game/chapters/chapter1/scenes/dressing_room_zooms.h"

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes/backstage.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/objects/sound_helpers.h"
#include "game/gameplay/combiner.h"
#include "game/runtime/say.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/scene_helpers.h"
#include "game/scenekit/sequence.h"

namespace chapter1::dressing_room {

namespace {

using backstage::setAlpha;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

// An object of the room's own layout, seen from one of its close-ups.
ObjectRef roomObject(const std::string& name) {
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return {};
    platform::Object* room = scene->ns().get("scene_root_container").asObject().get();
    platform::Object* found = room ? getChildObjectByName(room, name) : nullptr;
    return found ? found->ref() : ObjectRef();
}

// --- The makeup table ---

void openTopDrawer(ObjectRef closed, ObjectRef opened) {
    scenekit::Sequence()
        .then([] { game::platform().sounds.play("open_top_drawer"); })
        .play([closed, opened] {
            aniFadeIn(*opened, 4);
            return aniFadeOut(*closed, 4);
        })
        .write(state::makeout_table, step::makeout_table::finish_the_combiner)
        .unlockAndReset();
}

// Once both gears are in, the music box plays its figurine and opens its bottom drawer.
void placeGearsOpenBotDrawer(const scenekit::ZoomBody& zoom, ObjectRef figurine) {
    ObjectRef gears = zoom.obj("gears"), top_closed = zoom.obj("top_drawer_closed"),
              top_opened = zoom.obj("top_drawer_opened"), ballerina = zoom.obj("ballerina"),
              ballerina_end = zoom.obj("ballerina_end"),
              bottom_closed = zoom.obj("bottom_drawer_closed"),
              bottom_opened = zoom.obj("bottom_drawer_opened"),
              symbol = zoom.find("ho_elephant_symbol");
    scenekit::Sequence()
        .play([gears] { return aniFadeIn(*gears, 4); })
        .then([=] {
            aniFadeOut(*top_opened, 4, 0.5);
            aniFadeOut(*gears, 4, 0.5);
            aniFadeIn(*top_closed, 4, 0.5);
            aniFadeOut(*ballerina, 4, 1.5);
            aniFadeOut(*bottom_closed, 4, 2.5);
            aniFadeIn(*bottom_opened, 4, 2.5);
            if (symbol) aniFadeIn(*symbol, 4, 2.5);
            delayedSound("open_top_drawer", {0.5});
            delayedSound("figure_unlock_drawer", {1.5});
            delayedSound("open_drawer", {2.5});
        })
        .wait(1.5)
        .play([figurine] {
            if (!figurine) return ObjectRef();
            figurine->set("paused", false);
            aniFadeIn(*figurine, 4);
            return figurine;
        })
        .write(state::makeout_table, step::makeout_table::pick_up_remaining_ho)
        .then([figurine, ballerina_end] {
            setAlpha(figurine, 0);
            setAlpha(ballerina_end, 255);
        })
        .unlockAndReset();
}

void combinerFinished() {
    game::platform().variables.set(
        var::makeout_table_scene_states,
        scenekit::number(step::makeout_table::place_the_gears_automatic_anim));
}

}  // namespace

void makeUpTable(scenekit::ZoomBody& zoom) {
    const int box = state::makeout_table.number();
    const bool top_open =
        box == scenekit::number(step::makeout_table::finish_the_combiner) ||
        box == scenekit::number(step::makeout_table::place_the_gears_automatic_anim);
    ObjectRef top_closed = zoom.obj("top_drawer_closed"),
              top_opened = zoom.obj("top_drawer_opened");
    top_closed->set("alpha", top_open ? 0 : 255);
    top_opened->set("alpha", top_open ? 255 : 0);
    if (!top_open) zoom.obj("gears")->set("alpha", 0);
    const bool slot_closed = box == scenekit::number(step::makeout_table::open_music_box_slot);
    zoom.obj("amp_top_drawer")->set("visible", slot_closed);
    zoom.obj("amp_combiner")->set("visible", !slot_closed);
    const bool bottom_open = box >= scenekit::number(step::makeout_table::pick_up_remaining_ho);
    zoom.obj("bottom_drawer_closed")->set("alpha", bottom_open ? 0 : 255);
    zoom.obj("bottom_drawer_opened")->set("alpha", bottom_open ? 255 : 0);
    ObjectRef symbol = zoom.find("ho_elephant_symbol");
    if (symbol) {
        symbol->set("alpha", bottom_open ? 255 : 0);
        if (!bottom_open) symbol->set("hit_test", "disabled");
    }

    ObjectRef figurine = backstage::clip(zoom.picture(), "DressingRoom/ballerina",
                                         {{"name", "ballerina__retain"},
                                          {"x", 285},
                                          {"y", 16},
                                          {"w", 96},
                                          {"h", 208},
                                          {"alpha", 0},
                                          {"paused", true}});
    if (figurine) {
        figurine->set("alpha", 0);
        figurine->set("paused", true);
    }

    if (box == scenekit::number(step::makeout_table::place_the_gears_automatic_anim)) {
        placeGearsOpenBotDrawer(zoom, figurine);
    } else if (box == scenekit::number(step::makeout_table::pick_up_remaining_ho) &&
               scenekit::number(var::dr_ho_elephant_symbol_taken) == 1) {
        game::platform().variables.set(var::makeout_table_scene_states,
                                       scenekit::number(step::makeout_table::done));
        game::platform().scenes.reset();
    }

    if (slot_closed)
        zoom.on(color::makeup_table_top_drawer, scene_actions::useAction([top_closed, top_opened] {
                    openTopDrawer(top_closed, top_opened);
                }));
    if (box == scenekit::number(step::makeout_table::finish_the_combiner))
        zoom.on(color::makeup_table_combiner,
                genAssignCombiner({"large_gear", "small_gear"}, {kCombinerX, kCombinerY},
                                  combinerFinished));
    if (slot_closed || box == scenekit::number(step::makeout_table::finish_the_combiner))
        zoom.on(color::makeup_table_figurine, genSay("COMMENT_DR_MAKEUP_TABLE_FIGURINE"));
}

// --- The table drawer ---

namespace {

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
    ObjectRef picture, closed, opened, gear, magnet;
};

void unlockTheDrawer(const DrawerParts& parts) {
    const ObjectRef picture_ref = parts.picture, closed = parts.closed, opened = parts.opened,
                    gear = parts.gear, magnet = parts.magnet;
    scenekit::Sequence()
        .then([] {
            game::platform().sounds.play("unlock_the_drawer");
            game::platform().inventory.remove("makeup_drawer_key");
        })
        .play([picture_ref] {
            if (!picture_ref) return ObjectRef();
            return backstage::clip(*picture_ref, "DressingRoom/key", {{"name", "key__retain"}});
        })
        .play([=] {
            game::platform().sounds.play("open_drawer");
            platform::Object* root = picture_ref ? picture_ref.get() : nullptr;
            if (root)
                if (platform::Object* key = getChildObjectByName(root, "key__retain"))
                    key->set("alpha", 0);
            for (const ObjectRef& o : {opened, roomObject("drawer_opened"), gear, magnet})
                if (o) {
                    o->set("visible", true);
                    aniFadeIn(*o, 4);
                }
            // the room's view of the drawer opens with the close-up's, without a rebuild
            if (ObjectRef room_closed = roomObject("drawer_closed")) aniFadeOut(*room_closed, 4);
            return aniFadeOut(*closed, 4);
        })
        .write(state::table_drawer, step::table_drawer::pick_up_ho)
        .unlockAndReset();
}

}  // namespace

void tableDrawer(scenekit::ZoomBody& zoom) {
    const bool locked = state::table_drawer.at(step::table_drawer::unlock_the_drawer);
    zoom.obj("amp_drawer")->set("visible", locked);
    zoom.obj("drawer_closed")->set("alpha", locked ? 255 : 0);
    zoom.obj("drawer_opened")->set("alpha", locked ? 0 : 255);
    if (state::table_drawer.at(step::table_drawer::pick_up_ho) &&
        scenekit::number(var::dr_ho_magnet_taken) == 1 &&
        scenekit::number(var::dr_ho_small_gear_taken) == 1) {
        game::platform().variables.set(var::table_drawer_scene_states,
                                       scenekit::number(step::table_drawer::done));
        game::platform().scenes.reset();
    }
    for (const char* name : {"ho_small_gear", "ho_magnet"})
        if (ObjectRef item = zoom.find(name)) {
            item->set("alpha", locked ? 0 : 255);
            if (locked) item->set("hit_test", "disabled");
        }
    if (!locked) return;
    ObjectRef closed = zoom.obj("drawer_closed");
    DrawerParts parts{zoom.picture().ref(), closed, zoom.obj("drawer_opened"),
                      zoom.find("ho_small_gear"), zoom.find("ho_magnet")};
    zoom.on(color::table_drawer_lock,
            genItemAction({{"noitem", genExecute([closed](const Value&) {
                                shakeTheDrawer(closed);
                                return Value();
                            })},
                           {"makeup_drawer_key", genExecute([parts](const Value&) {
                                unlockTheDrawer(parts);
                                return Value();
                            })}}));
}

}  // namespace chapter1::dressing_room
