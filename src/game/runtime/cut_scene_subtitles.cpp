// The per-frame work of a cut scene with subtitles: the label's size, the subtitle of the
// moment and the pause on focus loss; and the background that a subtitle label may get.

#include <algorithm>

#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/runtime/cut_scene.h"
#include "platform/error.h"
#include "platform/video_object.h"

namespace cut_scene {

namespace {

// The label's text as it is drawn: its `text`, else the text of its `text_key`.
std::string shownText(const platform::Object& label) {
    std::string text = label.text("text");
    if (!text.empty()) return text;
    std::string key = label.text("text_key");
    if (key.empty()) return "";
    platform::Platform& p = game::platform();
    return p.texts.get(key, p.scenes.currentChapter());
}

// The rectangle the label's text takes, in the label's own units: wrapped at its width when
// its horizontal formatting wraps, placed by that formatting and the vertical one.
platform::Rect textRect(const platform::Object& label, const std::string& vertical) {
    const platform::TextMetrics& metrics = game::platform().textMetrics();
    const platform::FontRef font = platform::parseFontRef(label.text("font"));
    const std::string horizontal = label.text("horz_formatting");
    const bool wrapped = horizontal.ends_with("wrapped");
    const std::string text = shownText(label);
    double width = 0, height = 0;
    if (wrapped) {
        for (const std::string& line : metrics.wrap(text, font, label.w()))
            width = std::max(width, metrics.width(line, font));
        height = metrics.wrappedHeight(text, font, label.w());
    } else {
        width = metrics.width(text, font);
        auto lines = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
        height = lines * metrics.lineHeight(font);
    }
    double x = 0;
    if (horizontal.starts_with("center")) x = (label.w() - width) / 2;
    if (horizontal.starts_with("right")) x = label.w() - width;
    const double y = vertical == "bottom" ? label.h() - height : (label.h() - height) / 2;
    return {x, y, width, height};
}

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

void updateVideoSubtitles(double t) {
    State& s = state();
    platform::Object* label = s.label.get();
    const std::vector<Subtitle>& titles = s.settings.subtitles;
    if (!label || s.current_title >= titles.size()) return;
    const Subtitle& now = titles[s.current_title];
    if (now.start < t && t < now.end) {
        std::string key = s.ns + "." + now.key;
        if (label->text("text_key") != key || !label->visible()) {
            label->set("visible", true);
            label->set("text_key", key);
            if (s.settings.fading) sinFader(*label, 255, 2);
        }
    } else if (t > now.end) {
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

void update(event::Params&) {
    State& s = state();
    platform::Object* video = s.video.get();
    platform::Object* label = s.label.get();
    if (!video || !label) return;
    adjustTitleLabelSize(s.subtitle_font, label->text("text_key"));
    updateVideoSubtitles(video->number("position") + s.sync_offset);
    followFocus(*video);
}

platform::ObjectRef createSubtitleBackground(platform::Object& label,
                                             const SubtitleBackground& params) {
    const std::string vertical = label.text("vert_formatting");
    if (vertical != "bottom" && vertical != "center")
        throw platform::ScriptError(
            "createSubtitleBackground only implemented for bottom and center vertical "
            "formating!");
    platform::Object* parent = label.parent();
    if (!parent) throw platform::ScriptError("createSubtitleBackground: the label has no parent");
    const platform::Rect text = textRect(label, vertical);
    const PaddingRect& pad = params.padding_rect;
    // The text's corners carried into the parent's space.
    const platform::Point from = parent->fromTop(label.toTop({text.x, text.y}));
    const platform::Point to = parent->fromTop(label.toTop({text.x + text.w, text.y + text.h}));
    const int z = label.zOrder();
    label.set("z_order", z + 1);
    platform::Table image{{"parent", platform::Value(parent)},
                          {"name", label.name() + "_background"},
                          {"image", params.color},
                          {"x", from.x - pad.x},
                          {"y", from.y - pad.y},
                          {"w", to.x - from.x + 2 * pad.w},
                          {"h", to.y - from.y + 2 * pad.h},
                          {"z_order", z},
                          {"hit_test", "disabled"}};
    return ImageBox(image);
}

}  // namespace cut_scene
