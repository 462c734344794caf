// The bakery door's close-up: the bell hung on its hook and rung for the baker three
// times. Between the rings the baker's dialogue scene writes its step; the street end's
// rebuild after each dialogue opens this close-up again, whose build carries that step out.
#include "game/chapters/common/chapter_helpers.h"
#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes/street_end_parts.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace prologue::street_end {

using Words = scenekit::SceneWords;
using platform::ObjectRef;
using platform::Table;
using platform::tbl;
using platform::Value;
using scenekit::Sequence;

namespace {

namespace bakery = step::zoom_bakery;

// Each span gives the steps, both ends included, at which the layer is hidden: at `ring_the_bell`
// the baker and the open door are hidden and the closed door shows. The spans of the two doors
// take turns, so a new step must fall within those of exactly one door, or both or neither would
// be seen.
const scenekit::LayerState<bakery::Machine> kLayers[] = {
    {"bell", {{bakery::check_if_door_is_locked, bakery::check_if_door_is_locked}}},
    {"baker",
     {{bakery::check_if_door_is_locked, bakery::ring_the_bell},
      {bakery::start_bread_full_dialogue, bakery::start_bread_full_dialogue},
      {bakery::wait_for_milk_dialog, bakery::wait_for_milk_dialog}}},
    {"door_opened",
     {{bakery::check_if_door_is_locked, bakery::ring_the_bell},
      {bakery::start_bread_full_dialogue, bakery::start_bread_full_dialogue},
      {bakery::wait_for_milk_dialog, bakery::wait_for_milk_dialog}}},
    {"door_closed",
     {{bakery::start_bread_dialogue, bakery::baker_goes_inside_first},
      {bakery::baker_comes_outside_bread, bakery::baker_goes_inside_second},
      {bakery::start_milk_dialogue, bakery::done}}},
};

// Copied by value into the sequences, whose steps run after the build has returned. All the fields
// have one type, so the order in which zoomBakeryDoor fills them must match this one: a swap would
// still compile.
struct BakeryObjects {
    ObjectRef picture, bell, baker, reflection, door_opened, door_closed;
};

// No step is written, so the rebuild comes back to the same step and the door can be tried again.
void checkIfDoorIsLocked(const ObjectRef& door) {
    Sequence()
        .play([door] {
            game::platform().sounds.play("bakery_door_locked");
            Table shake{{1, Value(door)},
                        {"func", "sine"},
                        {"periods", 3},
                        {"amplitude", 0.25},
                        {"speed", 8}};
            return attachRotator(shake);
        })
        .then([] { ui::say("COMMENT_SE_ZBD_DOOR_IS_LOCKED"); })
        .unlockAndReset();
}

void placeBellOnTheHook(const ObjectRef& bell) {
    Sequence()
        .play([bell] {
            game::platform().sounds.play("place_bell_on_hook");
            game::platform().inventory.remove("bell");
            // The bell starts 100 to the left of its layout place and 5 below it, and the two
            // moves undo just that: from (400, 200) it is put at (300, 205), slides to (400, 205)
            // and is then lifted to (400, 200). A change to one offset needs the same change in
            // its move.
            bell->setPosition(bell->x() - 100, bell->y() + 5);
            scenekit::easeBy("MoverX", bell, 100, 0.5);
            placeObjectOnScene(*bell, {.amplitude = 0.25, .speed = 2, .angle = 10});
            return bell;
        })
        .play([bell] {
            // The pivot goes to the top edge before the rotation is attached, so that the bell
            // swings from the hook and not about its middle.
            bell->set("pivot_y", 0);
            scenekit::easeBy("MoverY", bell, -5, 0.5);
            Table swing{{1, Value(bell)},   {"func", "sine"}, {"periods", 2},
                        {"amplitude", 0.5}, {"speed", 5},     {"delay", 0.25}};
            return attachRotator(swing);
        })
        .write(state::zoom_bakery, step::zoom_bakery::ring_the_bell)
        .unlockAndReset();
}

// The ring that brings the baker to the door; `next` is what the ring leads to.
void ringTheBell(const BakeryObjects& o, scenekit::StepOf<step::zoom_bakery::Machine> next) {
    // The bell's own picture is hidden while the clip shows it ringing; the rebuild at the end
    // brings it back through the layer states. The reflection comes and goes before the door
    // opens, and `next` is written last, so the rebuild starts the dialogue with the baker already
    // standing there.
    Sequence()
        .play([o] {
            ui::hopaUI::hide(false);
            o.bell->setAlpha(0);
            game::platform().sounds.play("ring_the_bell");
            return scenekit::clip({.video = "StreetEnd/ring_bakery_bell",
                                   .parent = o.picture.get(),
                                   .pause_below_alpha = 1});
        })
        .play([o] { return sinFader(*o.reflection, 255, 3); })
        .play([o] { return sinFader(*o.reflection, 0, 3, 1); })
        .play([o] {
            game::platform().sounds.play("bakery_door_opening");
            sinFader(*o.door_closed, 0, 3);
            sinFader(*o.door_opened, 255, 3);
            return sinFader(*o.baker, 255, 3, 0.5);
        })
        .write(state::zoom_bakery, next)
        .unlockAndReset();
}

// The baker goes back in: after the first talk the bakery waits for the second ring; after
// the bread the close-up shuts until the milk is asked for.
void bakerGoesInside(const BakeryObjects& o, bool after_bread) {
    // Kept in a variable because the two cases share the door's closing but end differently.
    Sequence seq;
    seq.play([o] {
           sinFader(*o.baker, 0, 3, 0.5);
           sinFader(*o.door_opened, 0, 3, 1);
           return sinFader(*o.door_closed, 255, 3, 1);
       })
        .then([] { game::platform().sounds.play("bakery_door_closing"); });
    // The close-up stays open here, and the rebuild binds its spots again for the second ring.
    if (!after_bread) {
        seq.write(state::zoom_bakery, step::zoom_bakery::start_bread_full_dialogue)
            .unlockAndReset();
        return;
    }
    // The step comes before the closing, and the wait lets the close-up shut before the rebuild,
    // which would otherwise run it again while it is still open.
    seq.write(state::zoom_bakery, step::zoom_bakery::wait_for_milk_dialog)
        .then([] { zoom_scene::close(); })
        .wait(1)
        .unlockAndReset();
}

void checkWalletForMoney(const ObjectRef& picture) {
    Sequence()
        .play([picture] {
            ui::hopaUI::hide(false);
            return scenekit::clip({.video = "StreetEnd/looking_into_wallet",
                                   .parent = picture.get(),
                                   .z_order = 2,
                                   .pause_below_alpha = 1});
        })
        .then([] {
            // The wait after the remark gives it time to be heard, since the rebuild at the next
            // step switches to the dialogue straight away.
            ui::say("COMMENT_PLAYER_SE_ZBD_NO_MONEY_VO",
                    tbl({{"sound", "comment_player_se_zbd_no_money_vo"}}));
        })
        .wait(5)
        .write(state::zoom_bakery, step::zoom_bakery::continue_dialog_after_wallet_video)
        .unlockAndReset();
}

// A trade at the door: the item goes, the baker's goes into the bar's item box. Each gives
// its item by name, as the chapter's content check reads the gives from the code.
void useSashasNecklace() {
    game::platform().inventory.remove("sashas_necklace");
    ui::hopaUI::addItem("bread");
    // Written before the reset: the rebuild finds this step and actOn sends the baker inside with
    // the bread given, which ends by closing the close-up.
    state::zoom_bakery.write(step::zoom_bakery::baker_goes_inside_second);
    game::platform().scenes.reset();
}

void useFineLeatherGloves() {
    game::platform().inventory.remove("fine_leather_gloves");
    ui::hopaUI::addItem("milk");
    // At `done` spotsOf returns false and actOn has no case, so the rebuilt close-up binds nothing
    // and starts nothing.
    state::zoom_bakery.write(step::zoom_bakery::done);
    game::platform().scenes.reset();
}

// The door and the hook in one step: what each does.
struct Spots {
    // The steps with the baker at the door set `door` alone and leave `hook` empty.
    std::shared_ptr<platform::Hotspot> door, hook;
};

// For the times when the homeless man's wish gives no reason to call the baker. Both spots just
// speak, so the step stays until the man's own step moves on.
Spots refusedRing() {
    return {Words::say("COMMENT_SE_ZBD_DO_NOT_RING_THE_BELL"),
            Words::say("COMMENT_SE_ZBD_DO_NOT_KNOCK")};
}

// The hook rings and leads to `next`, while the door just speaks. The lambda copies both
// arguments, as it runs on a later click.
Spots ringable(const BakeryObjects& o, scenekit::StepOf<step::zoom_bakery::Machine> next) {
    return {Words::say("COMMENT_SE_ZBD_RING_THE_BELL_FIRST"),
            scene_actions::useAction([o, next] { ringTheBell(o, next); })};
}

// Binds the spots of a step that waits for the player; false for a step that acts by itself.
bool spotsOf(int bakery, const BakeryObjects& o, Spots& spots) {
    const int homeless = state::street_end_homeless_guy.number();
    // Shared by the first two steps, where the door is still locked.
    auto tryDoor = scene_actions::useAction([door = o.door_closed] { checkIfDoorIsLocked(door); });
    if (bakery == number(step::zoom_bakery::check_if_door_is_locked)) {
        spots = {
            tryDoor,
            genItemAction({{"noitem", Words::say("COMMENT_SE_ZBD_ONLY_HOOK_NO_BELL")},
                           {"bell", Words::run([bell = o.bell] { placeBellOnTheHook(bell); })}})};
    } else if (bakery == number(step::zoom_bakery::ring_the_bell)) {
        spots = {tryDoor, scene_actions::useAction(
                              [o] { ringTheBell(o, step::zoom_bakery::start_bread_dialogue); })};
    } else if (bakery == number(step::zoom_bakery::start_bread_full_dialogue)) {
        // Compared by number, so this relies on the order of the man's steps: at
        // `start_dialogue_need_bread` the ring is refused, and from `give_bread` on it brings the
        // baker out.
        spots = homeless < number(step::street_end_homeless_guy::give_bread)
                    ? refusedRing()
                    : ringable(o, step::zoom_bakery::baker_comes_outside_bread);
    } else if (bakery == number(step::zoom_bakery::wait_for_milk_dialog)) {
        // An exact match this time: at `give_bread` the man still waits for his bread, so the ring
        // is refused until he has it and asks for milk.
        spots = homeless == number(step::street_end_homeless_guy::give_milk)
                    ? ringable(o, step::zoom_bakery::start_milk_dialogue)
                    : refusedRing();
    } else if (bakery == number(step::zoom_bakery::use_sashas_necklace)) {
        spots.door =
            genItemAction({{"noitem", Words::say("COMMENT_SE_ZBD_USE_SASHAS_NECKLACE")},
                           {"sashas_necklace", Words::run(useSashasNecklace)},
                           {"pocket_knife", Words::say("USE_POCKET_KNIFE_BAKER_WRONGITEM")}});
    } else if (bakery == number(step::zoom_bakery::start_gloves_dialogue)) {
        // The player may come back here more than once. Without the gloves the launcher plays
        // dialogue 04 again and the step stays; with them it plays 05 and moves on to
        // `use_fine_leather_gloves`.
        spots.door = Words::run([] { switchSceneEx("StreetEndDlgBaker", 0.5); }, "talk");
    } else if (bakery == number(step::zoom_bakery::use_fine_leather_gloves)) {
        spots.door =
            genItemAction({{"noitem", Words::say("COMMENT_SE_ZBD_USE_FINE_LEATHER_GLOVES")},
                           {"fine_leather_gloves", Words::run(useFineLeatherGloves)}});
    } else {
        return false;
    }
    return true;
}

// The steps that act by themselves as the close-up is built.
void actOn(int bakery, const BakeryObjects& o) {
    // The steps the rings lead to. The launcher picks the dialogue: at `start_bread_dialogue`, a
    // man who has not yet asked for bread gives dialogue 01 and sends the baker back in, while one
    // who has gives 02_2 and goes straight on to the wallet.
    if (bakery == number(step::zoom_bakery::start_bread_dialogue) ||
        bakery == number(step::zoom_bakery::baker_comes_outside_bread) ||
        bakery == number(step::zoom_bakery::start_milk_dialogue)) {
        ui::hopaUI::hide(false);
        switchSceneEx("StreetEndDlgBaker", 0.5);
    } else if (bakery == number(step::zoom_bakery::continue_dialog_after_wallet_video)) {
        // Reached from checkWalletForMoney; the launcher answers with dialogue 03, which leads to
        // the necklace trade.
        switchSceneEx("StreetEndDlgBaker", 0.5);
    } else if (bakery == number(step::zoom_bakery::baker_goes_inside_first)) {
        // Written by the launcher before dialogue 01, so this plays once that talk has ended and
        // the street end is rebuilt.
        bakerGoesInside(o, false);
    } else if (bakery == number(step::zoom_bakery::baker_goes_inside_second)) {
        bakerGoesInside(o, true);
    } else if (bakery == number(step::zoom_bakery::check_wallet_between_dialogs)) {
        checkWalletForMoney(o.picture);
    }
}

}  // namespace

void zoomBakeryDoor(scenekit::ZoomBody& zoom) {
    const int bakery = state::zoom_bakery.number();
    // Done before anything is bound or started, as the fades below begin from the visibility set
    // here.
    scenekit::setLayerStates(state::zoom_bakery, kLayers,
                             [&zoom](std::string_view name) { return zoom.obj(name); });
    const BakeryObjects o{zoom.picture().ref(),    zoom.obj("bell"),
                          zoom.obj("baker"),       zoom.obj("baker_reflection"),
                          zoom.obj("door_opened"), zoom.obj("door_closed")};
    Spots spots;
    // The step was read once above, so both functions judge the same one even if an action writes
    // a new step. A step that acts by itself leaves the door and the hook unbound.
    if (!spotsOf(bakery, o, spots)) return actOn(bakery, o);
    zoom.on(color::bakery_door, spots.door);
    zoom.on(color::bakery_bell_hook, spots.hook);
}

}  // namespace prologue::street_end
