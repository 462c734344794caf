/*
 * Plays a video clip as an object of the tree, with its pictures, the sound inside its file and an
 * optional separate sound track. Creation resolves the clip's path, fixes its duration and starts
 * the sounds; ticks then advance one position, from which the current picture is chosen. Scripts
 * steer that position and the paused state through properties. The end of the clip either wraps
 * the position or finishes playback with an event.
 */
#include "platform/video_object.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/media.h"
#include "platform/object_tree.h"
#include "platform/vorbis_track.h"

namespace platform {

VideoObject::VideoObject(ObjectTree& tree, std::string kind, const MediaManifest& media,
                         Sounds& sounds)
    : Object(tree, std::move(kind)), media_(media), sounds_(sounds) {}

// Returns the path below the data folder, or an empty string when the clip name climbs out of it.
// In the "ui" namespace "../a.ogv" becomes "ui/a.ogv", while "../../../a.ogv" loses the "data/"
// prefix and is refused.
std::string VideoObject::clipPath(const std::string& tree_namespace, const std::string& clip) {
    std::string folder =
        tree_namespace == "ui" ? "ui/video/" : "chapters/" + tree_namespace + "/video/";
    // Climbing is counted from above the data folder, so "data/" must stay in front.
    std::string path =
        std::filesystem::path("data/" + folder + clip).lexically_normal().generic_string();
    if (!path.starts_with("data/") || path.find("..") != std::string::npos) return "";
    return path.substr(5);
}

void VideoObject::onCreated(const Table&) {
    std::string clip = text("video_clip_name");
    std::string path = clipPath(treeNamespace(), clip);
    if (path.empty()) return;
    // Looked up once for all that is asked of the clip's file.
    const std::optional<std::filesystem::path> found = media_.videoFileFound(path);
    if (!media_.videoLoads(path, found)) return;
    loaded_ = true;
    // A first value only: openPictures replaces it when it finds a file.
    duration_ = media_.videoDuration(path, found).value_or(0);
    openPictures(found);
    std::string track = text("sound_name");
    if (!track.empty()) track_ = sounds_.play(track, ref());
    startTicking();
}

void VideoObject::openPictures(const std::optional<std::filesystem::path>& found) {
    if (!found) return;  // listed only: the manifest's time, no pictures
    file_ = found->string();
    std::string error;
    pictures_ = TheoraClip::open(file_, error);
    if (pictures_) {
        duration_ = pictures_->duration();
        if (VorbisTrack::present(file_))
            own_sound_ = std::make_shared<VorbisTrack>(file_, tree().log());
        startOwnSound();
        return;
    }
    // With no length, the first tick that is not held reaches the end and raises PlaybackDone,
    // even for a looping clip, so scripts waiting for the event go on.
    duration_ = 0;
    if (Log* log = tree().log())
        log->error(file_ + ": the video cannot be decoded (" + error + "); it ends at once");
}

// Called at creation and again at each wrap; a clip without sound of its own has no own_sound_ and
// skips it.
void VideoObject::startOwnSound() {
    if (own_sound_)
        own_track_ = sounds_.playTrack(clipPath(treeNamespace(), text("video_clip_name")),
                                       own_sound_, duration_, ref());
}

void VideoObject::setSoundPaused(bool paused) {
    sounds_.setPaused(track_, paused);
    sounds_.setPaused(own_track_, paused);
}

const VideoFrame* VideoObject::frame() {
    if (!pictures_) return nullptr;
    const VideoFrame* shown = pictures_->frameAt(position_);
    if (pictures_->failed() && !failure_logged_) {
        // Logged once, since a failed clip may be asked for its picture again and again.
        failure_logged_ = true;
        if (Log* log = tree().log())
            log->error(file_ + ": the video stops decoding (" + pictures_->failure() +
                       "); its last picture stays");
    }
    return shown;
}

void VideoObject::pause() {
    if (!loaded_ || state_ != State::Playing) return;
    state_ = State::Paused;
    setSoundPaused(true);
}

void VideoObject::play() {
    // Only a paused clip resumes; one that is done stays done.
    if (!loaded_ || state_ != State::Paused) return;
    state_ = State::Playing;
    setSoundPaused(false);
}

bool VideoObject::heldByAlpha() const {
    const Value threshold = get("alpha_pause_threshold");
    // An alpha equal to the threshold still plays, and a threshold that is not a number holds
    // nothing.
    return threshold.isNumber() && alpha() < threshold.asNumber();
}

void VideoObject::seek(const Value& seconds) {
    if (!seconds.isNumber() || !std::isfinite(seconds.asNumber()))
        throw ScriptError("property 'position' of a video takes a finite number of seconds");
    double at = seconds.asNumber();
    if (number("looping", 0) == 1 && duration_ > 0) {
        // For a looping clip of 10 seconds, 23 becomes 3 and -3 becomes 7; without looping they
        // are clamped to 10 and 0.
        at = std::fmod(at, duration_);
        if (at < 0) at += duration_;
    }
    position_ = std::clamp(at, 0.0, duration_);
}

void VideoObject::tick(const Tick& t) {
    Object::tick(t);
    if (state_ != State::Playing) return;
    bool held = (t.holders_present && heldByPause(t.program_paused)) || heldByAlpha();
    // Set on every playing tick, so the sound resumes by itself when the hold ends. A hold leaves
    // state_ at Playing, apart from a script's pause.
    setSoundPaused(held);
    if (held) return;
    position_ += t.dt * number("speed", 1);
    if (position_ < duration_) return;
    // The overshoot is kept: at 4.2 of 4 seconds the clip goes on from 0.2. A zero duration must
    // not get here, as the subtraction would never end.
    if (number("looping", 0) == 1 && duration_ > 0) {
        while (position_ >= duration_) position_ -= duration_;
        sounds_.stop(own_track_);  // the clip's own sound starts again with it
        startOwnSound();
        return;
    }
    position_ = duration_;
    state_ = State::Done;
    raise("PlaybackDone");  // last: the handler may destroy the clip
}

std::vector<std::string> VideoObject::propertyNames() const {
    std::vector<std::string> names = Object::propertyNames();
    names.emplace_back("loaded");
    if (loaded_)
        for (const char* own : {"duration", "position", "playback_state", "paused"})
            names.emplace_back(own);
    return names;
}

bool VideoObject::getOwn(std::string_view name, Value& out) const {
    if (name == "loaded") {
        out = loaded_;
        return true;
    }
    // Until a clip is loaded, "loaded" is the only property handled here, matching propertyNames.
    if (!loaded_) return false;
    if (name == "duration") {
        out = duration_;
    } else if (name == "position") {
        out = position_;
    } else if (name == "playback_state") {
        out = state_ == State::Playing ? "playing" : state_ == State::Paused ? "paused" : "done";
    } else if (name == "paused") {
        out = state_ == State::Paused;
    } else {
        return false;
    }
    return true;
}

bool VideoObject::setOwn(std::string_view name, const Value& value) {
    if (name == "loaded") throw ScriptError("property 'loaded' of a video cannot be set");
    if (!loaded_) return false;
    if (name == "duration" || name == "playback_state")
        throw ScriptError("property '" + std::string(name) + "' of a video cannot be set");
    if (name == "position") {
        seek(value);
        return true;
    }
    if (name != "paused") return false;
    if (!value.isBool() && !value.isNumber())
        throw ScriptError(std::string("property 'paused' takes a boolean, not a ") +
                          value.typeName());
    // Any number but 0 pauses. Repeating the current state changes nothing, as pause and play
    // check it first.
    if (value.isBool() ? value.asBool() : value.asNumber() != 0)
        pause();
    else
        play();
    return true;
}

// The factory keeps references to media and sounds, so both must outlive its use by the tree.
void registerVideoKind(ObjectTree& tree, const MediaManifest& media, Sounds& sounds) {
    tree.registerKind("VideoObject", [&media, &sounds](ObjectTree& t, const std::string& kind) {
        return std::make_shared<VideoObject>(t, kind, media, sounds);
    });
}

}  // namespace platform
