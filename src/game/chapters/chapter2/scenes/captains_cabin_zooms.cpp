// The cabin's close-ups. The bed: the pillow, then the blanket pushed aside, and the crank
// handle under them. The picture: its strings cut with the pocket knife, its cover taken
// off (the view closes in on it), the painting taken down and the record behind it. The
// strange box: the elephant coin on its lid, its token pushing, and the box opened on the
// locker key and the Poseidon figurine. A hotspot writes its flag -1; the build that finds
// it there plays the step in one locked sequence that writes 1 first.
#include <memory>

#include "game/chapters/chapter2/scenes/captains_cabin.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter2::captains_cabin {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using Words = scenekit::SceneWords;

constexpr int kInFrontOfTheMap = 110;  // a find laid bare takes clicks over the action map

// Kept as a number, not a bool, because the bodies below must tell a step asked for (-1) from one
// not begun (0) and one done (1).
double flag(scenekit::Var var) {
    return number(var);
}

SceneActionPtr startStep(scenekit::Var var) {
    return genSetVar(Table{{std::string(var), -1}});
}

void play(const char* sound) {
    game::platform().sounds.play(sound);
}

// A find uncovered: in front of the action map, taking clicks.
void uncover(const ObjectRef& find) {
    scenekit::raise(find, kInFrontOfTheMap);
}

// --- The bed ---

void throwPillow(ObjectRef pillow) {
    // The flag is 1 before the pillow moves, so a build that comes in the middle finds the step
    // done and does not throw it twice. The reset at the end hides the pillow and hands its
    // hotspot to the blanket.
    scenekit::Sequence()
        .write(var::cc_pillow_moved, 1)
        .play([pillow] {
            play("swoosh1");
            scenekit::easeBy("MoverX", pillow, 600, 0.25);
            scenekit::easeBy("Rotator", pillow, 60, 1);
            scenekit::easeBy("ScalerX", pillow, 0.2, 0.5);
            scenekit::easeBy("ScalerY", pillow, 0.2, 0.5);
            scenekit::fadeOut(pillow, 1);
            return pillow;  // until it has stopped
        })
        .unlockAndReset();
}

// The handle fades in at the blanket's own speed but is not yet raised for clicks: zoomBed does
// that with uncover() once the closing reset finds the flag at 1.
void pullBlanket(ObjectRef blanket, ObjectRef handle) {
    scenekit::Sequence()
        .write(var::cc_blanket_moved, 1)
        .play([blanket, handle] {
            play("remove_from_bed");
            scenekit::easeBy("ScalerX", blanket, 0.2, 0.5);
            scenekit::easeBy("ScalerY", blanket, 0.2, 0.5);
            scenekit::fadeOut(blanket, 3);
            scenekit::fadeIn(handle, 3);
            return blanket;
        })
        .unlockAndReset();
}

// --- The picture ---

void cutStrings(ObjectRef picture) {
    // The clip is made in one step and waited for in the next. Each lambda holds its own copy of
    // what it captures, so the two share this holder; a plain ObjectRef copied here would still be
    // empty when the second one runs.
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .write(var::cc_strings_removed, 1)
        .then([=] {
            removeItemIfNoLongerNeeded("pocket_knife");
            // The times are delays counted from this step, which also starts the clip, so they
            // have to follow the clip if it changes. The second sound trails two of the cuts: 3.8
            // after 3.6, and 5.1 after 5.0.
            for (double at : {1.9, 3.6, 5.0}) scenekit::sound("cut_the_cord", at);
            for (double at : {3.8, 5.1}) scenekit::sound("cut_the_cord_2", at);
            *video = scenekit::clip({.video = "CaptainsCabin/cabin_strings_cut",
                                     .parent = picture.get(),
                                     .z_order = 50});
        })
        .play([video] { return *video; })
        .unlockAndReset();
}

// The cover comes off and the view closes in on the picture for a while.
void removeCover(ObjectRef cover) {
    scenekit::Sequence()
        .write(var::cc_picture_cover_removed, 1)
        .play([cover] {
            play("remove_painting_cover");
            // The bar is hidden just for the close view. The same sequence shows it again after
            // viewBack() and before the lock is released, so the two calls must stay paired.
            ui::hopaUI::hide(false);
            forcedFocusPoint(900, 500, 0.5, 1.26);
            return scenekit::fadeOut(cover, 4);
        })
        .wait(3)
        .step(scenekit::viewBack())
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

void takePaintingDown(ObjectRef painting, ObjectRef record) {
    scenekit::Sequence()
        .write(var::cc_picture_taken, 1)
        .play([painting, record] {
            play("remove_painting");
            scenekit::fadeIn(record, 3);
            return scenekit::fadeOut(painting, 3);
        })
        .unlockAndReset();
}

// --- The strange box ---

void placeCoin(ObjectRef coin) {
    scenekit::Sequence()
        .write(var::cc_placed_elephant_coin, 1)
        .play([coin] {
            game::platform().inventory.remove("elephant_coin");
            scenekit::fadeIn(coin, 4);
            // A quarter of a sine period climbs from 0 to the full amplitude, so the coin starts
            // 10 off its place and eases into it: laid out at y 300, it goes from 290 to 290 + 10
            // = 300. Changing the amplitude without the offset would leave it beside its slot.
            Table settle{{1, Value(coin)},           {"func", "sine"},  {"periods", 0.25},
                         {"offset", coin->y() - 10}, {"amplitude", 10}, {"speed", 0.4}};
            standardAnimatorInit("MoverY", settle);
            return coin;
        })
        .unlockAndReset();
}

void openBox(ObjectRef closed, ObjectRef opened, ObjectRef key, ObjectRef figure) {
    scenekit::Sequence()
        .write(var::cc_opened_strange_box, 1)
        .play([=] {
            play("open_chest");
            scenekit::fadeOut(closed, 4);
            scenekit::fadeIn(key, 4);
            scenekit::fadeIn(figure, 4);
            return scenekit::fadeIn(opened, 4);
        })
        .unlockAndReset();
}

}  // namespace

void zoomBed(scenekit::ZoomBody& zoom) {
    const ObjectRef pillow = zoom.obj("pillow"), blanket = zoom.obj("blanket");
    const ObjectRef handle = zoom.find("ho_player_handle");
    const double pillow_moved = flag(var::cc_pillow_moved);
    const double blanket_moved = flag(var::cc_blanket_moved);
    // At -1 the layers are left as laid out for the sequence to animate; hiding them here would
    // leave nothing to see move. The blanket is looked at only once the pillow is gone, which
    // keeps the order of the two steps.
    if (pillow_moved == -1) throwPillow(pillow);
    if (pillow_moved == 1) {
        scenekit::shown(pillow, false);
        if (blanket_moved == -1) pullBlanket(blanket, handle);
        if (blanket_moved == 1) {
            scenekit::shown(blanket, false);
            uncover(handle);
        }
    }
    // With the pillow gone its hotspot serves the blanket. At pillow 0 only the pillow's spot
    // acts; at pillow 1 and blanket 0 both spots start the blanket; with either at -1, or both at
    // 1, neither does anything.
    const SceneActionPtr pillow_step =
        pillow_moved == 0 ? startStep(var::cc_pillow_moved) : nullptr;
    const SceneActionPtr blanket_step =
        pillow_moved == 1 && blanket_moved == 0 ? startStep(var::cc_blanket_moved) : nullptr;
    zoom.on(color::ccb_pillow, pillow_step ? pillow_step : blanket_step);
    zoom.on(color::ccb_blanket, blanket_step);
}

void zoomPicture(scenekit::ZoomBody& zoom) {
    const double strings = flag(var::cc_strings_removed);
    const double cover = flag(var::cc_picture_cover_removed);
    const double painting = flag(var::cc_picture_taken);
    const ObjectRef record = zoom.find("ho_lp_record");
    if (strings == 0) scenekit::shown(zoom.obj("strings"), true);
    if (strings == -1) cutStrings(zoom.picture().ref());
    if (strings == 1 && cover == -1) removeCover(zoom.obj("picture_cover"));
    if (cover == 1) {
        scenekit::shown(zoom.obj("picture_cover"), false);
        sayOnce("COMMENT_CC_SASHAS_PICTURE_VO", "voice_comment_cc_sashas_picture_vo");
        if (painting == -1) takePaintingDown(zoom.obj("painting"), record);
        if (painting == 1) {
            scenekit::shown(zoom.obj("painting"), false);
            uncover(record);
        }
    }

    if (strings == 0) {
        const SceneActionPtr cut =
            genItemAction({{"noitem", Words::say("COMMENT_CC_NEED_POCKET_KNIFE")},
                           {"pocket_knife", startStep(var::cc_strings_removed)}});
        zoom.on(color::ccp_strings, cut);
        zoom.on(color::ccp_picture, cut);
    } else if (strings == 1 && cover == 0) {
        const SceneActionPtr lift = startStep(var::cc_picture_cover_removed);
        zoom.on(color::ccp_strings, lift);
        zoom.on(color::ccp_picture, lift);
    } else {
        // Reached while a step is playing (-1) and once the cover is off. With the cover at 1 and
        // the painting at 0 the picture still takes a click; with the strings at -1 neither spot
        // does.
        zoom.on(color::ccp_strings, nullptr);
        zoom.on(color::ccp_picture,
                cover == 1 && painting == 0 ? startStep(var::cc_picture_taken) : nullptr);
    }
}

void zoomStrangeBox(scenekit::ZoomBody& zoom) {
    const double coin = flag(var::cc_placed_elephant_coin);
    const double box = flag(var::cc_opened_strange_box);
    const bool solved = flag(var::captains_cabin_minigame_solved) == 1;
    const ObjectRef key = zoom.find("ho_locker_key"), figure = zoom.find("ho_poseidon_figure");
    if (coin == -1) placeCoin(zoom.obj("elephant_coin_placed"));
    if (coin == 1) {
        scenekit::shown(zoom.obj("elephant_coin_placed"), true);
        // openBox() does not ask whether the minigame is solved: the hotspot below gives out this
        // step only when it is.
        if (box == -1) openBox(zoom.obj("box_closed"), zoom.obj("box_opened"), key, figure);
        if (box == 1) {
            scenekit::shown(zoom.obj("box_closed"), false);
            scenekit::shown(zoom.obj("box_opened"), true);
            uncover(key);
            uncover(figure);
        }
    }

    const auto& spot = color::ccsb_box;
    // The tests run in the order of play. Coin 1 and unsolved leads to the minigame; coin 1,
    // solved and box 0 opens the box; a coin still at -1, or a solved box at -1 or 1, falls
    // through to no action.
    if (coin == 0)
        zoom.on(spot, genItemAction({{"noitem", Words::say("COMMENT_CC_NEED_ELEPHANT_COIN")},
                                     {"elephant_coin", startStep(var::cc_placed_elephant_coin)}}));
    else if (coin == 1 && !solved)
        zoom.on(spot, Words::walk("CaptainsCabinMinigame", "minigame", ""));
    else if (coin == 1 && box == 0)
        zoom.on(spot, startStep(var::cc_opened_strange_box));
    else
        zoom.on(spot, nullptr);
}

}  // namespace chapter2::captains_cabin
