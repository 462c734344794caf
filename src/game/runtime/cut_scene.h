#pragma once
// Cut scenes `cut_scene`: a video over the scene on a plain background, with timed
// subtitles, a skip button, Esc, and the music lowered while it plays. A scene calls
// setup() and then play(); when the video ends or is skipped the scene's callback takes
// over. One cut scene at a time.
//
// Objects (full names: the namespace, a dot, the name): "cut_scene_root", its background
// button "cut_scene_background", the video "cut_scene_player" inside the background, the
// label "cut_scene_subtitles" inside the video, and "ui.cut_scene_skip_btn".
//
// Decisions:
// - The scene's own `OnEsc` and `OnKeyUp` hooks are put back when the cut scene ends: play
//   and setup remember what they replace, and the end restores each hook that still holds
//   the cut scene's own function (a hook the scene changed meanwhile is left alone).
// - A skip without `skip_callback` runs `done_callback` (with `done_params`), so the
//   scene always gets its continuation; with neither, nothing is called.
// - The installed `OnKeyUp` hook reacts to Esc only (key code 27).
// - A parent that has no size yet counts as the painted scene, 1820 x 1024.
// - No memory is freed at the start: the platform has no such request.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/event_manager.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace cut_scene {

// --- Configuration ---
inline constexpr const char* skip_font_normal = "default2x:1.4";
inline constexpr const char* skip_font_mobile = "default2x:1.6";
inline constexpr const char* subtitle_font_normal = "default2x:0.9";
inline constexpr const char* subtitle_font_mobile = "default2x:1.2";
inline constexpr const char* default_background_image = "0x000000";
inline constexpr double default_sync_offset = 0;
inline constexpr double default_video_w = 1024;
inline constexpr double default_video_h = 576;
inline constexpr const char* default_sub_background_color = "0x00000000";
inline constexpr double default_padding_x = 6;
inline constexpr double default_padding_y = 8;
inline constexpr double default_padding_w = 6;
inline constexpr double default_padding_h = 6;
inline constexpr const char* subtitle_text_color = "E6E6E6";
inline constexpr double subtitle_w_factor_normal = 0.7;
inline constexpr double subtitle_w_factor_mobile = 0.9;
inline constexpr double subtitle_y_offset = 10;
inline constexpr double default_music_fade_speed = 4;
inline constexpr int kEscKey = 27;

struct Subtitle {
    std::string key;   // without namespace
    double start = 0;  // seconds of video time
    double end = 0;
};

using Callback = std::function<void(const platform::Value& params)>;

struct CutSceneSetup {
    std::string video_path;  // required
    std::string audio_path{};
    std::vector<Subtitle> subtitles{};
    Callback skip_callback{};
    platform::Value skip_params{};
    Callback done_callback{};
    platform::Value done_params{};
    platform::ObjectRef parent{};    // the scene's root_object when empty
    std::string namespace_{};        // the current chapter when empty; "ui": interface video
    std::string background_image{};  // default_background_image when empty
    std::optional<double> background_w{}, background_h{};  // the parent's w, the root's h
    std::optional<double> video_w{}, video_h{};
    std::optional<double> sync_offset{};
    bool fading = false;
    std::optional<bool> allow_skip{};  // absent: as before (true after every cut scene)
    bool instant_skip = false;
    bool final_fadeout = false;
    std::optional<double> music_volume{};
    bool common_video_folder = false;
};

// Module state (held by the Game).
struct State {
    bool set_up = false;
    CutSceneSetup settings;
    std::string ns;  // the namespace in force
    double background_w = 0, background_h = 0, video_w = 0, video_h = 0, sync_offset = 0;
    std::string skip_font, subtitle_font;
    double subtitle_w_factor = 0;
    bool allow_skip = true;
    bool video_done = false;
    std::size_t current_title = 0;
    platform::ObjectRef root, background, video, label;
    std::optional<double> music_volume;
    double old_volume = 1;
    double music_fade_speed = 0;
    // Hooks replaced on the scene, and the tokens the cut scene's own functions carry.
    std::function<void()> prev_on_esc;
    std::function<void(int)> prev_on_key_up;
    std::shared_ptr<const int> own_on_esc, own_on_key_up;
};
// The cut scene of the running game.
State& state();

void setup(CutSceneSetup p);
// Builds and starts the cut scene; `pausable` false keeps it running while paused.
std::pair<platform::ObjectRef, platform::ObjectRef> play(bool pausable = true);
bool isActive();

// --- Reactions ---
void OnVideoDone();
void OnBackgroundClick();
void OnVideoSkipButtonClick();
void OnVideoEnd(bool skipped);
// The Esc reaction: reveals the skip button, or skips when it is shown.
void onEscKey();

// --- Per frame ---
void update(event::Params& params);
void updateVideoSubtitles(double t);
void adjustTitleLabelSize(const std::string& font, const std::string& text_key);

// --- Subtitle background ---
// The room kept around the text: x and y before it, w and h on each side of its size.
struct PaddingRect {
    double x = default_padding_x;
    double y = default_padding_y;
    double w = default_padding_w;
    double h = default_padding_h;
};
struct SubtitleBackground {
    std::string color = default_sub_background_color;  // a colour image ("0xRRGGBBAA")
    PaddingRect padding_rect{};
};
// Puts an image of the colour behind the text of a label whose `vert_formatting` is
// "bottom" or "center": in the label's parent at the text's x - pad x and y - pad y, text
// width + 2 pad w wide and text height + 2 pad h high, hit test off. The label is raised one
// z-order and the image takes its former one, so the text stays in front. Any other
// vertical formatting raises "createSubtitleBackground only implemented for bottom and
// center vertical formating!". Returns the image.
platform::ObjectRef createSubtitleBackground(platform::Object& label,
                                             const SubtitleBackground& params = {});

}  // namespace cut_scene
