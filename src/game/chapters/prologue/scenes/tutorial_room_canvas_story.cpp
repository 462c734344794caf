// The painting canvas's sequences: the opening pan and zoom-out, the palette rising into
// the painter's hand, the paints fading in on it, the brush painting the portrait's eyes and
// the ending's overlay into the tutorial room.
#include <memory>

#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes/tutorial_room_canvas.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/game_helpers_overlay.h"
#include "game/scenekit/kit.h"
#include "platform/tweens.h"

namespace prologue::canvas {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

// A scene delayed call: it dies with the visit, so it never reaches another scene.
void later(std::function<void()> fn, double seconds) {
    game::platform().scenes.delayedCall(seconds, std::move(fn));
}
// An animator on the object with the given parameters.
ObjectRef animate(ObjectRef (*attach)(Table&), const ObjectRef& target, Table params) {
    // The attach functions read their target from entry 1. The table is taken by value, so filling
    // that entry leaves the caller's own table alone.
    params.set(1, Value(target));
    return attach(params);
}
// A quarter sine period over `amplitude` at `speed`, after `delay`.
Table quarterSine(double amplitude, double speed, double delay = 0) {
    // A quarter period stops at the sine's peak, so the object ends the full amplitude away and
    // slows down as it arrives. With -800 it comes to rest 800 to the left; half a period would
    // bring it back to its start.
    return {{"func", "sine"},
            {"amplitude", amplitude},
            {"speed", speed},
            {"periods", 0.25},
            {"delay", delay}};
}
Table linear(double amplitude, double speed, double delay = 0) {
    // The amplitude is a change from the present value, not a target: paintEye() subtracts the
    // present width for that reason.
    return {{"func", "linear"}, {"amplitude", amplitude}, {"speed", speed}, {"delay", delay}};
}
void wiggle(const ObjectRef& brush) {
    // Two whole periods bring the brush back to its starting angle, so repeated wiggles don't add
    // up. The delay of 0.4 matches the sound and the widening in paintEye().
    animate(attachRotator, brush,
            {{"func", "sine"}, {"amplitude", 4}, {"speed", 4}, {"periods", 2}, {"delay", 0.4}});
}
double voiceSeconds(const char* voice) {
    // A voice of unknown length counts as 0, so a wait built on it doesn't hold the sequence up.
    return game::platform().media.soundDuration(voice).value_or(0);
}

// The sitter's remark while the brush mixes: her talking clip over the idle loop, and the
// line floating up over the portrait.
void sitterSpeaks(const SceneObjects& s) {
    // The idle loop is hidden, not destroyed: it carries a retained name and is needed again when
    // the talking clip ends.
    platform::Object* idle = game::platform().tree.find("prologue.sasha_idle_video__retain");
    if (idle) idle->setAlpha(0);
    if (ObjectRef clip = scenekit::clip({.video = "TutorialRoomCanvas/sasha_talking",
                                         .parent = s.woman.get(),
                                         .name = "sasha_talking_video"}))
        clip->bind("PlaybackDone", [](platform::Object& self, const platform::Args&) {
            // Looked up afresh at the clip's end, as the loop may have gone since; a pointer kept
            // from above could dangle.
            if (platform::Object* loop =
                    game::platform().tree.find("prologue.sasha_idle_video__retain"))
                loop->setAlpha(255);
            self.destroy();
        });
    scenekit::sound("voice_comment_trc_not_finished_for_hour");
    Table line{{"name", "trc_sitter_line"},
               {"text_key", "COMMENT_TRC_NOT_FINISHED_FOR_HOUR"},
               {"font", ":1"},
               {"x", 730},
               {"y", 90},
               {"w", 300},
               {"h", 100},
               {"z_order", 700},
               {"hit_test", "disabled"}};
    ObjectRef label = Label(line);
    animate(attachMoverY, label, linear(-20, 0.2));
}

// One eye: the brush wiggles while the eyes' picture widens to `share` of its frame.
ObjectRef paintEye(const SceneObjects& s, double share) {
    scenekit::sound("paint_eye", 0.4);
    wiggle(s.brush);
    s.painting_eyes_obj->setAlpha(255);
    // Only the first call, with a share of 0.5, empties the picture; the second, with 1, goes on
    // from the width reached. For a frame 200 wide the first widens from 0 to 100 and the second
    // from 100 to 200.
    if (share < 1) s.painting_eyes->setSize(0, s.painting_eyes->h());
    const double target = s.painting_eyes_obj->w() * share;
    return animate(attachResizerX, s.painting_eyes, linear(target - s.painting_eyes->w(), 1, 0.4));
}

constexpr const char* kNeedGreenVoice = "prologue.comment_trc_need_green_color_vo";

}  // namespace

void playIntro() {
    platform::Object& view = sceneParentRoot();
    ui::hopaUI::hide(true);
    // Sets the close view the pan starts from. The two movers then carry it by -800 and -100, from
    // (-100, -100) to (-900, -200), with equal speed and delay so that both axes arrive together.
    view.setPosition(-100, -100);
    view.setScale(1.5, 1.5);
    const ObjectRef view_ref = view.ref();
    // The closing wait lasts as long as the voice only with the tutorial enabled; otherwise it is
    // 0. The new step is written before that wait, so a build during the line already finds the
    // intro over.
    const bool hold_for_voice = game::platform().variables.getNumber("tutorial_enabled") == 1;
    scenekit::Sequence()
        .wait(0.5)
        .play([view_ref] {
            animate(attachMoverY, view_ref, quarterSine(-100, 0.05, 1.5));
            return animate(attachMoverX, view_ref, quarterSine(-800, 0.05, 1.5));
        })
        .wait(1)
        .play([view_ref] {
            zoomSceneViewOut(0.5);
            return view_ref;
        })
        .then([] {
            ui::hopaUI::show();
            ui::say("COMMENT_TRC_NEED_GREEN_COLOR_VO", Value(kNeedGreenVoice));
        })
        .write(state::tutorial_room_canvas,
               step::tutorial_room_canvas::pull_the_palette_after_picking_all_ho)
        .wait(hold_for_voice ? voiceSeconds(kNeedGreenVoice) : 0)
        .unlockAndReset();
}

void raisePalette(const SceneObjects& scene) {
    const ObjectRef palette = scene.palette;
    scenekit::Sequence()
        .wait(1)
        .then([palette] {
            // Moved down 1000 before it is made visible, so it never shows at its resting place.
            // The rise of -1000 cancels the shift exactly: a palette at y 550 goes to 1550 and
            // returns to 550.
            palette->setPosition(palette->x(), palette->y() + 1000);
            palette->setAlpha(255);
        })
        .wait(1)
        .play([palette] {
            scenekit::sound("palette_pickup");
            return animate(attachMoverY, palette, quarterSine(-1000, 0.5));
        })
        .write(state::tutorial_room_canvas, step::tutorial_room_canvas::place_items_in_combiner)
        .unlockAndReset();
}

void fadeInWaitingColours(const SceneObjects& scene) {
    // Yellow's step numbers serve for both paints, here and in the write below. The blue machine
    // must therefore number its waiting and applied steps the same way.
    const int waiting = scenekit::number(step::yellow::color_waiting_application);
    struct Paint {
        scenekit::Var var;
        ObjectRef picture;
        const char* sound;
    };
    const Paint paints[] = {
        {var::prologue_blue_color_states, scene.paint_blue, "blue_color_on_palette"},
        {var::prologue_yellow_color_states, scene.paint_yellow, "yellow_color_on_palette"}};
    auto fades = std::make_unique<scenekit::Sequence>();
    bool any = false;
    // Paints that aren't waiting are skipped. With both waiting, blue fades in first and then
    // yellow, each written as applied after its own fade, so a break between them leaves yellow
    // still waiting for the next build.
    for (const Paint& paint : paints) {
        if (scenekit::number(paint.var) != waiting) continue;
        any = true;
        fades
            ->play([paint] {
                scenekit::sound(paint.sound);
                return scenekit::fadeIn(paint.picture, 4);
            })
            .write(paint.var, scenekit::number(step::yellow::color_applied));
    }
    // Ends without a reset, since the faded-in pictures already look as a new build would show
    // them.
    if (any) fades->unlock();
}

void paintWithBrush(const SceneObjects& s) {
    scenekit::Sequence()
        .then([s] {
            // The brush leaves the inventory at the start, before the long sequence. The steps
            // hold copies of the scene's references because they run after this function has
            // returned.
            game::platform().inventory.remove("brush");
            later([] { ui::hopaUI::hide(false); }, 0.5);
        })
        .play(
            [s] { return animate(attachMoverY, s.palette, quarterSine(kPaletteOffset, 0.4, 0.5)); })
        .step(scenekit::calledBack([](std::function<void()> done) {
            // The camera move reports its end through a callback rather than an object, hence
            // step() and calledBack() here instead of play().
            smoothFocusTo(1000, 300, 1.2, 0.4, std::move(done));
        }))
        .wait(0.5)
        .play([s] {
            ui::say("COMMENT_PLAYER_TRC_DONE_IN_A_MIN_BABEY_VO",
                    Value("prologue.comment_player_trc_done_in_a_min_babey_vo"));
            ObjectRef video = scenekit::clip({.video = "TutorialRoomCanvas/brush_paints",
                                              .parent = s.brush_video_parent.get(),
                                              .name = "brush_paints_video",
                                              .x = 98,
                                              .w = 1168,
                                              .h = 1024,
                                              .z_order = 51});
            // The clip may fail to start, hence the test before it is touched.
            if (video) video->setAlpha(0);  // faded in from nothing
            scenekit::fadeIn(video, 2);
            // Both paints fade after 1.7 seconds, together with the mixing sound, while the clip
            // is still coming up.
            scenekit::fadeOut(s.paint_yellow, 1, 1.7);
            scenekit::fadeOut(s.paint_blue, 1, 1.7);
            scenekit::sound("palette_mix_colors", 1.7);
            later([s] { sitterSpeaks(s); }, 4);
            return video;
        })
        .then([s] {
            // The still brush and the mixed paint take over from the clip, which is hidden in the
            // same step.
            s.brush->setAlpha(255);
            s.paint_final->setAlpha(255);
            if (platform::Object* video = game::platform().tree.find("prologue.brush_paints_video"))
                video->setAlpha(0);
            // Targets are reckoned from where the brush is now, so the order of the moves matters:
            // this one goes 505 right and 220 up to the first eye, the later one 40 left and 15
            // down to the second. The step after this one starts nothing and only hands over the
            // brush, so that its move can finish.
            platform::moveTo(*s.brush, s.brush->x() + 505, s.brush->y() - 220, 4);
            later(
                [] {
                    ui::say("COMMENT_PLAYER_TRC_WAIT_WAIT_VO",
                            Value("prologue.comment_player_trc_wait_wait_vo"));
                },
                1);
        })
        .play([s] { return s.brush; })
        .play([s] { return paintEye(s, 0.5); })
        .play([s] {
            platform::moveTo(*s.brush, s.brush->x() - 40, s.brush->y() + 15, 4);
            return animate(attachRotator, s.brush, linear(15, 4, 0.2));
        })
        .play([s] { return paintEye(s, 1); })
        .play([s] {
            ui::say("COMMENT_PLAYER_TRC_DONE_COME_AND_SEE_VO",
                    Value("prologue.comment_player_trc_done_come_and_see_vo"));
            animate(attachScalerX, s.brush, linear(0.25, 4));
            animate(attachScalerY, s.brush, linear(0.25, 4));
            // Takes back the 15 degrees given on the way to the second eye while the brush grows
            // and fades.
            animate(attachRotator, s.brush, linear(-15, 4));
            return scenekit::fadeOut(s.brush, 4);
        })
        .play([s] {
            scenekit::sound("palette_animate_offscreen", 1);
            // The palette has already sunk by kPaletteOffset, so it ends 1080 below its place in
            // the hand. Writing done and resetting then lets the next build call playEnding().
            return animate(attachMoverY, s.palette, quarterSine(1000, 0.5, 1));
        })
        .write(state::tutorial_room_canvas, step::tutorial_room_canvas::done)
        .unlockAndReset();
}

void playEnding(const SceneObjects& scene) {
    ui::hopaUI::hide(false);
    scene.painting_eyes_obj->set("clip_children", false);
    // Being a scene delayed call, the overlay is dropped if the scene is left within this second.
    // A build that finds the story done schedules it again.
    later(
        [] {
            scenekit::sound("ending_kiss");
            ui::hopaUI::hide(false);
            game::createSceneTransitionOverlay({.text_key = "SCENE_TRANSITION_CANVAS",
                                                .font = "default2x:1.5",
                                                .text_color = "FFFFFF",
                                                .destination_scene = "TutorialRoom"});
        },
        1);
}

}  // namespace prologue::canvas
