// The stages of the ending in the Cell, one a build: Sasha turns to the detective and the
// man takes him to talk; after Alan has reached the mansion Sasha and the man speak; Alan's
// way in is a cut scene; the detective's cry sends the view to the trophy room, where Alan
// is; and at last Alan strikes the man down and the outro follows. Each stage but the last
// leaves with the scene locked, as the next build carries on from the stored stage; the
// cinematic alone gives the lock back while it plays, so that it can be skipped.
#include <memory>
#include <string>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/cell.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/runtime/cut_scene.h"
#include "game/scenekit/kit.h"

namespace chapter3::cell {

namespace {

using platform::ObjectRef;

constexpr const char* kSasha = "FFFF00";
constexpr const char* kMan = "FFFFFF";
constexpr double kFade = const_::ANIM_SPEED_VERY_FAST;  // Sasha's turns, speed 4
constexpr double kLineDrift = -30;
// A middle-talk line lasts as its voice: 0.75 / d, d taken as at least a second.
constexpr double kMiddleTalkSpan = 0.75, kShortestMiddleLine = 1;

struct Line {
    const char* text_key;
    const char* voice;
    const char* colour;
};
constexpr Line kSashaStart{"COMMENT_CELL_SASHA_START", "voice_comment_cell_sasha_start", kSasha};
constexpr Line kMiddle[] = {{"COMMENT_CELL_SASHA_01", "voice_comment_cell_sasha_01", kSasha},
                            {"COMMENT_CELL_MAN_01", "voice_comment_cell_man_01", kMan}};
constexpr Line kEnd[] = {{"COMMENT_CELL_MAN_END_01", "voice_comment_cell_man_end_01", kMan},
                         {"COMMENT_CELL_MAN_END_02", "voice_comment_cell_man_end_02", kMan}};

ObjectRef state_sasha_idle, state_man, state_dust;

// A spoken line: its voice, and its text rising over the speaker; it ends when the text's
// animations have.
ObjectRef speak(const Line& line, double speed, platform::Sounds::Channel* voice = nullptr) {
    const platform::Sounds::Channel playing = game::platform().sounds.play(line.voice);
    if (voice) *voice = playing;
    const bool sasha = std::string(line.colour) == kSasha;
    FloatingTextParams text;
    text.text_key = line.text_key;
    text.x = sasha ? 860 : 1300;
    text.y = sasha ? 120 : 100;
    text.w = 420;
    text.h = 160;
    text.font_size = 1.2;
    text.text_color = line.colour;
    text.amplitude = kLineDrift;
    text.speed = speed;
    return floatingText(text);
}

double voiceSeconds(const char* voice) {
    return game::platform().sounds.duration(voice).value_or(0);
}

// A yellow cry for help over the scene's secondary root, heard while Alan comes.
void cryForHelp(double speed, double amplitude, double y) {
    platform::Scene* scene = game::platform().scenes.current();
    FloatingTextParams text;
    text.text_key = "CUTSCENE_HELP";
    text.x = 760;
    text.y = y;
    text.w = 300;
    text.h = 100;
    text.font_size = 1.2;
    text.text_color = kSasha;
    text.amplitude = amplitude;
    text.speed = speed;
    text.parent = scene ? scene->ns().get("secondary_root_object").asObject().get() : nullptr;
    floatingText(text);
}

void later(double seconds, std::function<void()> fn) {
    game::platform().scenes.delayedCall(seconds, std::move(fn));
}

}  // namespace

ObjectRef& manVideo() {
    return state_man;
}
ObjectRef& dust() {
    return state_dust;
}

ObjectRef showSashaIdle(const Lookup& obj) {
    if (!state_sasha_idle)
        state_sasha_idle = scenekit::loop(
            {.video = "Cell/sasha_front_idle", .parent = obj("sasha_front_video_hardpoint").get()});
    if (state_sasha_idle) state_sasha_idle->setAlpha(const_::MAX_ALPHA);
    scenekit::shown(obj("sasha_head_front"), false);
    return state_sasha_idle;
}

void intro(const Lookup& obj) {
    scenekit::Sequence::carriedOn()
        .then([] {
            ui::say("COMMENT_CELL_PLAYER_SASHA", platform::Value("comment_cell_player_sasha"));
        })
        .write(var::cell_cutscene_state_new, 1)
        .then([obj] {
            scenekit::fadeOut(obj("sasha_profile"), kFade, 1.1);
            scenekit::fadeIn(obj("sasha_front"), kFade, 1);
            later(const_::TENTH_OF_A_SECOND, [] { forcedFocusPoint(1054, 312, 1, 1.1); });
            showSashaIdle(obj);
        })
        .wait(const_::TWO_SECONDS)
        .then([obj] {
            const ObjectRef idle = showSashaIdle(obj);
            if (idle) idle->setAlpha(const_::MIN_ALPHA);
            const ObjectRef start =
                scenekit::clip({.video = "Cell/sasha_front_cell_sasha_start",
                                .parent = obj("sasha_front_video_hardpoint").get()});
            if (start)
                start->bind("PlaybackDone",
                            [start, idle](platform::Object&, const platform::Args&) {
                                if (start) start->setAlpha(const_::MIN_ALPHA);
                                if (idle) idle->setAlpha(const_::MAX_ALPHA);
                            });
            ui::dismissSay();
        })
        .play([] { return speak(kSashaStart, 0.15); })
        .write(var::cell_scene_state, -1)
        .switchLocked("CellDlgMan", const_::HALF_SECOND);
}

void middleTalk(const Lookup& obj) {
    auto sasha_voice = std::make_shared<platform::Sounds::Channel>(0);
    scenekit::Sequence::carriedOn()
        .then([obj] { showSashaIdle(obj); })
        .write(var::cell_cutscene_state_new, 2)
        .then([obj] {
            const ObjectRef front = obj("sasha_front"), profile = obj("sasha_profile");
            scenekit::shown(profile, false);
            scenekit::shown(front, true);
            scenekit::fadeOut(front, kFade, 1.6);
            scenekit::fadeIn(profile, kFade, 1.5);
            scenekit::fadeIn(obj("sasha_profile_open_mouth"), kFade, 1.5);
        })
        .wait(const_::TWO_SECONDS)
        .play([obj, sasha_voice] {
            const double d = voiceSeconds(kMiddle[0].voice);
            // Her mouth closes as she stops speaking.
            scenekit::fadeOut(obj("sasha_profile_open_mouth"), kFade, d);
            return speak(kMiddle[0],
                         scenekit::subtitleSpeed(d, kMiddleTalkSpan, kShortestMiddleLine),
                         sasha_voice.get());
        })
        .play([] {
            return speak(kMiddle[1], scenekit::subtitleSpeed(voiceSeconds(kMiddle[1].voice),
                                                             kMiddleTalkSpan, kShortestMiddleLine));
        })
        .then([sasha_voice] { game::platform().sounds.stop(*sasha_voice); })
        .switchLocked("Cell", const_::THREE_SECONDS);
}

// The cut scene takes its skip only on a free scene: the lock is given back while it plays
// (nothing else in the Cell answers a click) and taken again by its end, skipped or not.
void alansCinematic() {
    scenekit::Sequence::carriedOn()
        .write(var::cell_cutscene_state_new, 4)
        .then([] {
            if (state_dust) scenekit::shown(state_dust, false);
            scenekit::sound("voice_sasha_help_muffled", 1.5);
            scenekit::sound("voice_sasha_help2_muffled", 5);
            scenekit::sound("outro_cinematic_steps2", 1.5);
            later(1.5, [] { cryForHelp(0.5, -200, 420); });
            later(5, [] { cryForHelp(0.75, -10, 260); });
            cut_scene::CutSceneSetup setup;
            setup.video_path = "Cell/cinematic_alan_mansion";
            setup.audio_path = "";
            const cut_scene::Callback ended = [](const platform::Value&) {
                scenekit::Sequence().write(var::cell_scene_state, 1).resetLocked();
            };
            setup.skip_callback = ended;
            setup.done_callback = ended;
            cut_scene::setup(std::move(setup));
        })
        .unlockInto([] { cut_scene::play(); });
}

void madnessComment() {
    const double d = game::platform()
                         .sounds.duration("chapter3.voice_comment_cell_stop_this_madness")
                         .value_or(0);
    scenekit::Sequence::carriedOn()
        .write(var::cell_cutscene_state_new, 5)
        .then([] {
            ui::say("COMMENT_CELL_MADNESS",
                    platform::Value("voice_comment_cell_stop_this_madness"));
        })
        .wait(d)
        .switchLocked("TrophyRoom", const_::ONE_SECOND);
}

namespace {
ObjectRef speakEnd(const Line& line) {
    later(const_::FIVE_SECONDS,
          [] { forcedFocusPoint(1100, 500, const_::ANIM_SPEED_VERY_SLOW, 1.35); });
    return speak(line, 0.2);
}
}  // namespace

// The outro plays again on every entry; the Cell unlocks only as it switches to the outro
// video, so that the video can be skipped and no later scene is entered locked.
void outro(const Lookup& obj) {
    auto chair = std::make_shared<ObjectRef>();
    scenekit::Sequence::carriedOn()
        .then([obj] {
            showSashaIdle(obj);
            later(const_::THREE_SECONDS,
                  [] { forcedFocusPoint(0, 312, const_::ANIM_SPEED_VERY_SLOW, 1.2); });
            scenekit::fadeOut(obj("sasha_profile"), kFade, const_::SEVEN_SECONDS);
            scenekit::fadeIn(obj("sasha_front"), kFade, const_::SEVEN_SECONDS);
            const ObjectRef peeking = scenekit::clip({.video = "Cell/alan_peeking",
                                                      .parent = obj("alan_video_hardpoint").get(),
                                                      .alpha = 0});
            scenekit::fadeIn(peeking, const_::ANIM_SPEED_MAX_FASTEST, const_::THREE_SECONDS);
            if (peeking)
                peeking->bind("PlaybackDone", [peeking](platform::Object&, const platform::Args&) {
                    if (peeking) peeking->destroy();
                });
        })
        .wait(const_::ONE_AND_A_HALF_SECOND)
        .play([] { return speakEnd(kEnd[0]); })
        .play([] { return speakEnd(kEnd[1]); })
        .write(var::cell_scene_state, 2)
        .then([obj, chair] {
            scenekit::fadeOut(state_man, const_::ANIM_SPEED_FAST);
            scenekit::fadeOut(obj("sasha_front"), kFade, 2.4);
            scenekit::fadeIn(obj("sasha_profile"), kFade, 2.3);
            later(const_::ONE_SECOND, [] { zoomSceneViewOut(const_::ANIM_SPEED_EVEN_SLOWER); });
            scenekit::sound("wooden_chair_hit", 4.9);
            scenekit::sound("body_fall_on_wood4", 5.2);
            scenekit::sound("metal_wood_impact", 5.3);
            scenekit::sound("body_fall_on_wood", 6);
            later(const_::SEVEN_SECONDS, [] {
                ui::say("COMMENT_INSPECTOR_SAVED_US_VO",
                        platform::Value("voice_comment_cell_inspector_saved_us"));
            });
            *chair = scenekit::clip(
                {.video = "Cell/alan_chair", .parent = obj("alan_video_hardpoint").get()});
        })
        .play([chair] { return *chair; })
        .wait(const_::TWO_SECONDS)
        .unlockInto([] { switchSceneEx("OutroVideo", const_::SIX_SECONDS); });
}

}  // namespace chapter3::cell
