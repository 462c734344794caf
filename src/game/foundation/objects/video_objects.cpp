/*
 * Turns a short clip name into a path under the data folder, asks the media manifest whether that
 * clip or its low-resolution variant exists, and makes the VideoObject. smarterVideoObject only
 * scales a cut-out clip's geometry and then hands the same table to smartVideoObject. Clips that
 * do not loop go into the State list, which isSomeCutscenePlaying later reads and prunes. The
 * caller's parameter table is changed along the way, so it should not be reused for a second clip.
 */
#include "game/foundation/objects/video_objects.h"

#include <cmath>

#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/device.h"
#include "platform/error.h"

namespace {

using platform::Table;
using platform::Value;

constexpr const char* kUiFolder = "data/ui/video/";
constexpr const char* kCommonFolder = "data/chapters/common/video/";

// The media manifest's name of a path under "data/", with an extension.
bool fileExists(const std::string& path_with_ext) {
    // The path must begin with "data/" and end with ".ogv", since both are cut off by length
    // alone: "data/ui/video/rain.ogv" is looked up as "ui/video/rain".
    std::string relative = path_with_ext.substr(std::string("data/").size());
    const std::string ext = ".ogv";
    return game::platform().media.videoExists(relative.substr(0, relative.size() - ext.size()));
}

bool prefersLowRes() {
    const platform::Device& d = game::platform().device;
    return game::isLowEndDevice() || d.cores() == 1 || d.memoryMB() <= 512;
}

std::string afterVideoFolder(const std::string& video) {
    // Cuts after the first "video/", so "ui/video/rain" gives "rain"; a name without it is
    // returned whole.
    std::size_t at = video.find("video/");
    return at == std::string::npos ? video : video.substr(at + 6);
}

}  // namespace

namespace video_helpers {

bool walkHintsShown() {
    const State& s = video_helpers::state();
    return s.exclusive_clips == 0 &&
           game::platform().variables.getNumber("walk_hints_enabled") == 1;
}

}  // namespace video_helpers

platform::ObjectRef smartVideoObject(Table& params) {
    if (params.has("scale_xy")) {
        Value s = params.take("scale_xy");
        params.set("scale_x", s);
        params.set("scale_y", s);
    }
    std::string video(params.get("video").asText());
    bool ui_video = params.take("ui_video").truthy();
    std::string path =
        (ui_video ? std::string(kUiFolder)
                  : "data/chapters/" + game::platform().scenes.currentChapter() + "/video/") +
        afterVideoFolder(video);
    // `path` is what the manifest is asked for, while `video` is what VideoObject receives, so
    // both are rewritten. For "rain" outside the interface they become
    // "data/chapters/common/video/rain" and "../../../../data/chapters/common/video/rain".
    if (params.take("common_video_folder").truthy()) {
        path = kCommonFolder + video;
        std::string climb = ui_video ? "../../../" : "../../../../";
        params.set("video", climb + path);
        if (params.get("audio").isText()) {
            std::string audio = kCommonFolder + std::string(params.get("audio").asText());
            params.set("audio", ui_video ? "../../../" + audio : audio);
        }
    }
    // Each file is looked for once: the low-resolution clip stands in when it is preferred
    // or the full one is missing.
    bool exists = fileExists(path + ".ogv");
    // A weak device without a low-resolution file keeps the full clip. The suffix goes on both
    // `path` and `video`, so the file checked is the file opened.
    if ((prefersLowRes() || !exists) && fileExists(path + "_lowres.ogv")) {
        path += "_lowres";
        params.set("video", std::string(params.get("video").asText()) + "_lowres");
        exists = true;
    }
    std::string clip(params.get("video").asText());
    platform::ObjectRef object;
    if (exists) {
        // Removed only when a file exists, so the test of `allow_nil` further down excuses a
        // missing file but not a failed load.
        params.take("allow_nil");
        object = VideoObject(params);
        if (object && !object->get("loaded").truthy()) {
            object->destroy();  // the platform could not load it: reported below
            object = {};
        }
    } else {
        game::platform().log.info(
            "smartVideoObject warning: video file (any extension) not found - " + path);
    }
    // Only clips whose `looping` is not 1 are tracked: an endless background clip would otherwise
    // count as a playing cutscene.
    if (object && object->number("looping", 0) != 1) {
        // Clips already gone leave the list here, so that it does not grow for the session.
        std::vector<platform::ObjectRef>& playing = video_helpers::state().cutscenes_playing;
        std::erase_if(playing, [](const platform::ObjectRef& o) { return !o.exists(); });
        playing.push_back(object);
    }
    if (!object && params.get("allow_nil").truthy()) return {};
    if (!object)
        functionError("smartVideoObject",
                      clip + (exists ? " video failed to load!" : " video not found!"));
    return object;
}

// With a 1365 x 768 source frame and the default canvas both factors are 2: a 400 x 300 clip at x
// 100 is placed at x 200, 800 x 600 in size.
platform::ObjectRef smarterVideoObject(Table& params) {
    // Uses take, so the size tables do not reach VideoObject. The fallback numbers serve the
    // optional canvas size.
    auto size = [&params](const char* key, double w, double h, bool required) {
        Value v = params.take(key);
        if (!v.isTable()) {
            if (required) functionError("smarterVideoObject", std::string(key) + " is required");
            return std::pair{w, h};
        }
        return std::pair{v.asTable()->get("w").asNumber(), v.asTable()->get("h").asNumber()};
    };
    auto [dw, dh] = size("destination_canvas_size", 2730, 1536, false);
    auto [fw, fh] = size("source_frame_size", 0, 0, true);
    auto [cw, ch] = size("video_clip_size", 0, 0, true);
    double sx = dw / fw, sy = dh / fh;
    params.set("x", params.get("x").asNumber(0) * sx);
    params.set("y", params.get("y").asNumber(0) * sy);
    params.set("w", cw * sx);
    params.set("h", ch * sy);
    // Without `video_clip_name` a `video` already in the table stays in force.
    if (Value name = params.take("video_clip_name"); !name.isNil()) params.set("video", name);
    return smartVideoObject(params);
}

bool isSomeCutscenePlaying() {
    std::vector<platform::ObjectRef>& list = video_helpers::state().cutscenes_playing;
    // A clip in any state but "playing" is dropped for good, since clips are added only when they
    // are made.
    std::erase_if(list, [](const platform::ObjectRef& o) {
        return !o.exists() || o->get("playback_state").asText() != "playing";
    });
    return !list.empty();
}

namespace video_helpers {

State& state() {
    return game::current().state<State>();
}

}  // namespace video_helpers

// The sign of `minus_duration` does not matter: for a clip of duration 10, both 2 and -2 pass 8 to
// sinFader as its last argument. A value equal to the duration is accepted and gives 0.
void vidFadeOut(const platform::ObjectRef& obj, double minus_duration, double fade_speed) {
    platform::Object* video = obj.get();
    if (!video) throw platform::ScriptError("vidFadeOut() - Target object does not exist.");
    if (!video->has("duration"))
        throw platform::ScriptError("vidFadeOut() - Target object is not a video object.");
    if (minus_duration == 0) throw platform::ScriptError("vidFadeOut() - Fade time cannot be 0.");
    double duration = video->number("duration");
    if (std::abs(minus_duration) > duration)
        throw platform::ScriptError(
            "vidFadeOut() - Fade time parameter must be shorter than the video object duration.");
    sinFader(*video, 0, fade_speed, duration - std::abs(minus_duration));
}
