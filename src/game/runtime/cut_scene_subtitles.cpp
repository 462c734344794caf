// The per-frame work of a cut scene with subtitles: the label's size, the subtitle of the
// moment and the pause on focus loss.

#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/runtime/cut_scene.h"
#include "platform/video_object.h"

namespace cut_scene {

namespace {

// The video's tag records a pause made here, so pause() and play() run once per change of focus
// instead of on each frame. Without that tag, a return of focus does not start the video.
void followFocus(platform::Object& video) {
    auto* clip = dynamic_cast<platform::VideoObject*>(&video);
    if (!clip) return;
    if (!game::platform().focused() && video.tag() != "focus_lost_paused") {
        video.set("tag", "focus_lost_paused");
        clip->pause();
    } else if (game::platform().focused() && video.tag() == "focus_lost_paused") {
        video.set("tag", "focus_gained_resume");
        clip->play();
    }
}

}  // namespace

// The label only grows. With y 500, h 40 and a needed height of 64 it becomes 74 high at y 466, so
// the bottom stays at 540; the next call finds 64 within 74 and returns.
void adjustTitleLabelSize(const std::string& font, const std::string& text_key) {
    platform::Object* label = state().label.get();
    if (!label) return;
    std::string text =
        game::platform().texts.get(text_key, game::platform().scenes.currentChapter());
    double needed = game::platform().textMetrics().wrappedHeight(text, platform::parseFontRef(font),
                                                                 label->w());
    if (needed <= label->h()) return;
    double grow = needed + 10 - label->h();
    label->setSize(label->w(), needed + 10);
    label->setPosition(label->x(), label->y() - grow);  // the bottom edge stays
}

// current_title moves only forward, one step a call, so the subtitles must be listed in order of
// time. At t equal to a start or an end nothing changes.
void updateVideoSubtitles(double t) {
    State& s = state();
    platform::Object* label = s.label.get();
    const std::vector<Subtitle>& titles = s.settings.subtitles;
    if (!label || s.current_title >= titles.size()) return;
    const Subtitle& now = titles[s.current_title];
    if (now.start < t && t < now.end) {
        std::string key = s.ns + "." + now.key;
        // Without this test the fade would start again on each frame of the same subtitle.
        if (label->text("text_key") != key || !label->visible()) {
            label->set("visible", true);
            label->set("text_key", key);
            if (s.settings.fading) sinFader(*label, 255, 2);
        }
    } else if (t > now.end) {
        // After the last subtitle the index equals the list's size, and later calls return at the
        // top.
        ++s.current_title;
        if (s.current_title < titles.size()) {
            if (s.settings.fading) {
                sinFader(*label, 0, 2);
            } else {
                label->set("text", "");
                label->set("text_key", "ui.BLANK");
                label->set("visible", false);
            }
        } else {
            sinFader(*label, 0, 1);
        }
    }
}

// The size is fitted before the subtitle changes, so a new text is measured on the next update.
void update(event::Params&) {
    State& s = state();
    platform::Object* video = s.video.get();
    platform::Object* label = s.label.get();
    if (!video || !label) return;
    adjustTitleLabelSize(s.subtitle_font, label->text("text_key"));
    updateVideoSubtitles(video->number("position") + s.sync_offset);
    followFocus(*video);
}

}  // namespace cut_scene
