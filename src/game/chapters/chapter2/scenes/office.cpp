// The office: its layers from the story, the dust, the way-back strip under the office, the
// first visit's intro, the two ends of the guard's time skip and the spots of the suit and
// the four close-ups (scenes/office_*.cpp).
#include "game/chapters/chapter2/scenes/office.h"

#include "game/chapters/chapter2/chapter2.h"
#include "game/chapters/chapter2/scenes.h"
#include "game/core/game.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter2 {

namespace {

using platform::ObjectRef;
using platform::Value;
using scenekit::flagged;
using scenekit::number;
using scenekit::shown;
using scenekit::taken;

namespace safe = step::zoom_safe;
namespace table = step::zoom_table_with_food;

double guard() {
    return number(var::office_guard_on_the_toilet);
}

// A locker's doors from afar: open between its opening and its closing for good.
void showLocker(const ObjectRef& closed, const ObjectRef& opened, bool open) {
    shown(open ? closed : opened, false);
}

}  // namespace

void Office::build() {
    ui::hopaUI::create();
    platform::Platform& p = game::platform();
    collectibles::handleCollectibleItem({.image = "office/collectible_office",
                                         .position = "1312,779",
                                         .parent = obj("container_collectible_office").get()});
    setLayers();
    scenekit::dust({.parent = container().get(),
                    .name = "office_dust_particle__retain",
                    .w = 1820,
                    .h = 1024,
                    .z_order = 600});
    // The bar lays its way-back strip after the build: it goes under the office itself (the
    // layout's container, named after the scene).
    p.scenes.delayedCall(0, [office = container()] {
        platform::Platform& platform = game::platform();
        platform::Object* strip =
            platform.tree.find(platform.scenes.currentChapter() + "." + ui::hopaUI::kWayBackStrip);
        if (strip && office && strip->parent() != office.get())
            reparentObject(*strip, office.get());
    });
    ns().set("getZoomButtonSpoonObject", Value([scene = &ns()](const platform::Args&) {
                 return scene->get(office::kSpoonButtonEntry);
             }));

    if (!flagged(var::office_inital_comment_done)) office::playIntro(obj("toilet_door_closed"));
    bindSuit();
    if (guard() == office::kDrinkDrugged) {
        office::leaveForTheTimeSkip();
    } else if (guard() == office::kTimePassed) {
        office::playGuardFallingAsleep(
            {obj("toilet_door_closed"), obj("cup"), obj("guard1"), obj("guard2"), obj("guard3"),
             obj("guard_hand_down"), obj("guard_hand_up"), obj("add_guard1_light"),
             obj("add_guard2_light"), obj("add_guard3_light"), obj("hat"), obj("diving_mask")});
    }
    bindHotspots();
}

void Office::setLayers() {
    const bool asleep = guard() == office::kGuardAsleep;
    if (asleep) shown(obj("toilet_door_closed"), false);
    for (const char* name :
         {"guard1", "guard2", "add_guard1_light", "add_guard2_light", "guard_hand_up"})
        shown(obj(name), false);
    if (!asleep)
        for (const char* name : {"guard3", "add_guard3_light", "guard_hand_down", "hat"})
            shown(obj(name), false);
    if (asleep) {
        platform::Table glow{{1, Value(obj("add_guard3_light"))},
                             {"name", "office_guard_glow__retain"},
                             {"func", "sine"},
                             {"offset", 200},
                             {"amplitude", 55},
                             {"speed", 0.381},
                             {"periods", -1}};
        attachAlphaChanger(glow);
    }

    // The suit: bare, with its helmet and bottle as placed, then whole as the find.
    const bool helmet = flagged(var::office_helmet_placed_on_suit);
    const bool oxygen = flagged(var::office_oxygen_placed_on_suit);
    const bool complete = helmet && oxygen;
    const bool suit_taken = taken(var::office_ho_diving_suit_taken);
    shown(obj("diving_suit"), !suit_taken && !complete);
    shown(obj("oxygen"), oxygen && !complete);
    ObjectRef mask = obj("diving_mask");
    if (helmet) {
        mask->set("x", 546);
        mask->set("y", 27);
    }
    if (complete || suit_taken) shown(mask, false);
    if (ObjectRef suit = find("ho_diving_suit")) {
        shown(suit, complete);
        suit->set("hit_test", complete ? "enabled" : "disabled");
    }

    const bool left_open =
        flagged(var::office_zl_left_locker_opened) && !flagged(var::office_zl_left_locker_closed);
    showLocker(obj("door1_closed"), obj("door1_opened"), left_open);
    if (left_open) shown(obj("locker_handle1"), false);
    if (!flagged(var::office_zl_right_handle_placed)) shown(obj("locker_handle2"), false);
    showLocker(obj("door2_closed"), obj("door2_opened"),
               flagged(var::office_zl_right_locker_opened) &&
                   !flagged(var::office_zl_right_locker_closed));

    if (!state::zoom_safe.before(safe::take_item_from_safe) &&
        !state::zoom_safe.past(safe::close_safe_doors)) {
        shown(obj("safe_closed"), false);
        shown(obj("safe_opened"), true);
    }
    if (taken(var::office_ztwf_ho_spoon_taken) && !state::zoom_table_with_food.at(table::done))
        shown(obj("spoon"), false);
    shown(obj("meat"), !taken(var::office_ztwf_ho_meat_taken));
}

// The suit's spot, and the helmet lying apart, which takes clicks only while it may go on.
void Office::bindSuit() {
    on(color::office_diving_suit, office::suitAction(obj("oxygen")));
    ObjectRef mask = obj("diving_mask");
    const bool placeable = guard() != office::kGuardInTheToilet &&
                           number(var::needs_diving_suit) != 0 &&
                           !flagged(var::office_helmet_placed_on_suit);
    mask->set("hit_test", placeable ? "enabled" : "disabled");
    if (placeable)
        mask->bind("Click", [](platform::Object& self, const platform::Args&) {
            if (!game::platform().scenes.isLocked()) office::placeHelmet(self.ref());
        });
}

// Each spot says why its time has not come, then opens its close-up until that has nothing
// left; the way back stands in the layout.
void Office::bindHotspots() {
    finished(color::office_lockers, flagged(var::office_zl_left_locker_closed) &&
                                        flagged(var::office_zl_right_locker_closed));
    if (!flagged(var::harbor_cat_note_taken))
        on(color::office_safe, say("COMMENT_OFFICE_ZS_NO_SAFE_NOTE"));
    else
        finished(color::office_safe, state::zoom_safe.at(safe::done));
    if (!flagged(var::pier_zdf_try_cut_fence))
        on(color::office_guard_table, say("COMMENT_OFFICE_GUARD_TABLE"));
    else
        finished(color::office_guard_table, state::zoom_table_with_food.at(table::done));
    if (guard() == office::kGuardInTheToilet)
        on(color::office_toilet, say("COMMENT_OFFICE_GUARD_IN_THE_TOILET_QUIET"));
    else
        finished(color::office_toilet, taken(var::office_zt_ho_chain_taken));
}

scenekit::ZoomBodies Office::zoomBodies() const {
    return {{"zoomLockers", office::zoomLockers},
            {"zoomSafe", office::zoomSafe},
            {"zoomTableWithFood", office::zoomTableWithFood}};
}

}  // namespace chapter2
