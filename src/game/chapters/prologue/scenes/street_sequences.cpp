// The street's sequences: the pan, the intro, the cat fed and hissing, the pebble thrown.
#include <memory>

#include "game/chapters/common/chapter_helpers.h"
#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes/street_parts.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace prologue::street {

using platform::ObjectRef;
using platform::Table;
using platform::tbl;
using platform::Value;
using scenekit::easeBy;
using scenekit::Sequence;

// Moves the street by a relative distance, then records which end it stands at. The flag is not
// derived from the distance, so a caller must pass a matching pair: with kPan, 600 goes with the
// top and -600 with the bottom. The reference is copied out of `street` because the steps outlive
// the call.
void panBy(const StreetObjects& street, double by, bool to_top) {
    ObjectRef main = street.main;
    Sequence()
        .then([] { game::platform().sounds.play("view_change"); })
        .play([main, by] { return easeBy("MoverY", main, by, 0.2); })
        .write(state::pan_scene, to_top ? step::pan_scene::top : step::pan_scene::bottom)
        .unlockAndReset();
}

// The intro moves the scene view: the panned and zoomed root.
void introSequence() {
    Sequence()
        .then([] {
            ui::hopaUI::hide(true);
            ObjectRef view = sceneParentRoot().ref();
            // The two moves below cancel out: y goes from -100 to 700 and back to -100, still at
            // scale 1.5, before the view is zoomed out. The way there runs at 0.4 / 1.5 / 4, about
            // 0.067, against 0.5 for the way back, so the first look is much the slower one.
            view->setPosition(-400, -100);
            view->setScale(1.5, 1.5);
        })
        .wait(0.5)
        .play([] { return easeBy("MoverY", sceneParentRoot().ref(), 800, 0.4 / 1.5 / 4, 1.5); })
        .then([] { game::platform().sounds.play("view_change"); })
        .play([] { return easeBy("MoverY", sceneParentRoot().ref(), -800, 0.5); })
        .then([] {
            ui::say("COMMENT_S_POLICEMAN_IN_SIGHT_VO",
                    tbl({{"sound", "comment_s_policeman_in_sight_vo"}}));
        })
        .wait(2.5)
        // Zooms the view back out and waits until it stands at 0, 0 and scale 1.
        .play([] {
            zoomSceneViewOut(0.5);
            return sceneParentRoot().ref();
        })
        .then([] {
            ui::say("COMMENT_S_PLAYER_MEET_WITH_FRIENDS_VO",
                    tbl({{"sound", "comment_s_player_meet_with_friends_vo"}}));
            ui::hopaUI::show();
        })
        .write(state::street, step::street::feed_kitty_with_tuna)
        .unlockAndReset();
}

void feedTheCat(const StreetObjects& street) {
    ObjectRef can = street.tuna_can, idle = street.cat_idle, eating = street.cat_eating;
    Sequence()
        .then([] {
            // The sounds are scheduled here, before the can appears, and their delays run
            // alongside the steps that follow.
            delayedSound("thrown_can", {0.25});
            delayedSound("can3", {0.5});
            ui::hopaUI::hide(false);
            forcedFocusPoint(1200, 600, 4, 1.1);
            game::platform().inventory.remove("tuna_fish_can");
        })
        .play([can] {
            sinFader(*can, 255, 4);
            // The resting place must be read before the can is moved. With a rest of 500 the can
            // is set at 600 and rises back to 500; speed 4 makes that a quarter of a second. Fade,
            // rise and rocking start together, and the step waits on the can.
            const double rest = can->y();
            can->setPosition(can->x(), rest + 100);
            sinMoveY(*can, rest, 4 * 1);
            Table rock{
                {1, Value(can)}, {"func", "sine"}, {"periods", 3}, {"amplitude", 6}, {"speed", 3}};
            attachRotator(rock);
            return can;
        })
        .then([idle, eating] {
            // The two cats cross-fade with equal speed and delay, so one replaces the other
            // evenly. This step does not wait for them; the 1.5 second wait after it covers the
            // 0.5 delay plus one second of fading.
            sinFader(*idle, 0, 1, 0.5);
            sinFader(*eating, 255, 1, 0.5);
        })
        .wait(1.5)
        .then([] {
            ui::hopaUI::show();
            game::platform().sounds.play("cat_purr");
            zoomSceneViewOut(1);
        })
        .write(state::street, step::street::distract_the_policeman)
        .unlockAndReset();
}

// Writes no step: the scene is rebuilt at the end with the story where it was. The camera offsets
// added along the way therefore have to be taken back by the sequence itself.
void catHisses(const StreetObjects& street) {
    ObjectRef main = street.main, hissing = street.cat_hissing, vignette = street.vignette;
    ObjectRef idle = street.policeman_idle, videos = street.videos;
    // Filled by one step and waited on by a later one, so that the floating text can appear while
    // the clip is still running.
    auto noise = std::make_shared<ObjectRef>();
    Sequence()
        .then([] { ui::hopaUI::hide(false); })
        // The view closes in on the cat, easing in over half a second.
        .play([main] {
            sinScaleX(*main, main->scaleX() + 0.3, 2);
            sinScaleY(*main, main->scaleY() + 0.3, 2);
            linMoveX(*main, main->x() + 200, 2);
            return linMoveY(*main, main->y() + 150, 2);
        })
        .then([] { game::platform().sounds.play("street_cat_hissing"); })
        .play([hissing] {
            // Half a period of the absolute sine starts and ends at 0. Its peak of 1155 lies far
            // above the 255 used for full alpha elsewhere, so the curve passes 255 after about 7
            // percent of the half period: the cat appears and goes abruptly.
            Table flash{{1, Value(hissing)}, {"func", "sine_abs"}, {"periods", 0.5},
                        {"offset", 0},       {"amplitude", 1155},  {"speed", 1}};
            return attachAlphaChanger(flash);
        })
        // The policeman is alarmed, looks over and sees only the cat.
        .wait(0.3)
        .then([main, vignette, idle, videos, noise] {
            sinFader(*vignette, 255, 4);
            // This move and the clip are started without waiting, so the view travels up while the
            // policeman is already reacting. The idle figure is absent once he has walked away,
            // hence the test.
            easeBy("MoverY", main, kPan, 0.2);
            if (idle) idle->setAlpha(0);
            *noise = scenekit::clip({.video = "Street/policeman_noise",
                                     .parent = videos.get(),
                                     .name = "policeman_noise",
                                     .x = 829,
                                     .y = 628,
                                     .w = 160,
                                     .h = 320,
                                     .speed = 2,
                                     .fill_parent = false,
                                     .pause_below_alpha = 1});
        })
        .wait(1)
        .then([vignette, idle] {
            // Without an idle figure the text falls back on the clip's own corner, 829 and 628,
            // which puts it at x 959 and y 98.
            const double x = idle ? idle->x() : 829, y = idle ? idle->y() : 628;
            floatingText({.text_key = "COMMENT_S_AH_ONLY_A_CAT",
                          .x = x + 130,
                          .y = y - 530,
                          .w = 400,
                          .h = 200,
                          .font_size = 1.25});
            game::platform().sounds.play("comment_s_ah_only_a_cat_01");
            sinFader(*vignette, 0, 4);
        })
        .play([noise] { return *noise; })
        .then([] { game::platform().sounds.play("comment_s_ah_only_a_cat_02"); })
        .play([main] {
            // Reverses both earlier moves in one go. A street at y 0 went to 150, then to 750 with
            // kPan, and -150 - 600 brings it back to 0; x and scale return by the same 200 and
            // 0.3.
            sinScaleX(*main, main->scaleX() - 0.3, 1);
            sinScaleY(*main, main->scaleY() - 0.3, 1);
            linMoveX(*main, main->x() - 200, 1);
            return linMoveY(*main, main->y() - 150 - kPan, 1);
        })
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

void throwThePebble(const StreetObjects& street) {
    ObjectRef main = street.main, idle = street.policeman_idle, videos = street.videos;
    auto walk = std::make_shared<ObjectRef>();
    Sequence()
        .wait(0.5)
        .then([] {
            ui::hopaUI::hide(false);
            game::platform().inventory.remove("pebble");
            game::platform().sounds.play("thrown_pebble");
        })
        .play([main] { return easeBy("MoverY", main, kPebblePan, 0.1, 0.5); })
        .play([videos] {
            return scenekit::clip({.video = "Street/hand_rock_throw",
                                   .parent = videos.get(),
                                   .x = 300,
                                   .y = 700,
                                   .w = 400,
                                   .h = 300,
                                   .fill_parent = false,
                                   .pause_below_alpha = 1});
        })
        .then([idle, videos, walk] {
            // At speed 7 the idle figure fades in about a seventh of a second, making room for the
            // walking clip that starts in the same step.
            if (idle) sinFader(*idle, 0, 7);
            game::platform().sounds.play("policeman_walk_away");
            *walk = scenekit::clip({.video = "Street/policeman_walk_away",
                                    .parent = videos.get(),
                                    .name = "policeman_walk_away",
                                    .x = 833,
                                    .y = 472,
                                    .w = 200,
                                    .h = 400,
                                    .fill_parent = false,
                                    .pause_below_alpha = 1});
            // The text is placed from the clip's corner, at x 833 + 100 = 933 and y 472 + 120 =
            // 592, so the clip has to be stored in the slot first.
            floatingText({.text_key = "COMMENT_S_WHAT_WAS_THAT",
                          .x = (*walk)->x() + 100,
                          .y = (*walk)->y() + 120});
            game::platform().sounds.play("comment_s_what_was_that");
        })
        .play([walk] { return *walk; })
        .play([main] { return easeBy("MoverY", main, -kPebblePan, 0.1); })
        .then([] { ui::hopaUI::show(); })
        .write(state::street, step::street::clog_the_second_car_exhaust)
        .unlockAndReset();
}

}  // namespace prologue::street
