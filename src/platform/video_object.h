#pragma once
// "VideoObject": a clip that plays on the simulated clock.
//
// Properties: `video_clip_name` (the clip relative to its video folder, without
// extension), `looping` (1: starts again at its end), `speed` (1 unless given),
// `sound_name` (a separate sound track started with the clip), `audio_sync_offset`,
// `video_clip_use_alpha`, `alpha_pause_threshold` (see below). Read only: `loaded`,
// and for a loaded clip `duration` and `position` (seconds of clip time) and
// `playback_state` ("playing", "paused", "done"). Setting `paused` pauses or plays it;
// setting `position` moves the clip there (a looping clip's within its pass, any other's
// kept within 0 and its duration), playing on as it was.
//
// The video folder is the interface's ("ui/video/") for an object in the "ui" namespace,
// else the chapter's of its namespace ("chapters/<chapter>/video/"); a clip name may climb
// out of it with "../" but not out of the data folder. The duration comes from the media
// manifest (media.h).
//
// A clip that leaves the data folder or does not load (media.h) gives a video that is not
// `loaded`: it keeps every property as given (a stand-in's `duration`, `playback_state`),
// stands still and raises nothing. Game code asks `loaded` and treats such a video as none
// (smartVideoObject destroys it and reports the failed load).
//
// Pictures: a clip whose file holds an Ogg Theora video is decoded (theora_clip.h) and
// plays for the file's own duration; `frame` gives the picture of its position, decoded
// only when asked (so headless runs decode nothing). A clip listed in the manifest without
// a file plays for the listed time and shows nothing. A file that holds data but does not
// decode is logged, naming it, and the clip ends at once: loaded, of duration 0, it raises
// "PlaybackDone" at its first frame, so nothing waits for it.
//
// A clip's file may carry its own Vorbis sound: it plays on a sound channel of its own
// (in the fx category), paused, held and started again with the pictures. `sound_name`
// plays beside it.
//
// A clip that is not looping stops at its end and raises "PlaybackDone" once; a looping
// one never raises it. It stands still while paused, while held by a pausable object or
// the platform's pause (pausable_object.h), and so does its sound track.
//
// Alpha pause threshold: a clip given a numeric `alpha_pause_threshold` is held (it and its
// sound stand still) while its own alpha is below it, and plays on once the alpha is raised
// to it: a clip made at alpha 0 waits for its fade-in, and one faded down to just the
// threshold (alpha 1 for a threshold of 1) plays to its end unseen and still raises
// "PlaybackDone". Its `playback_state` stays "playing" while held.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/object.h"
#include "platform/sounds.h"
#include "platform/theora_clip.h"

namespace platform {

class MediaManifest;

class VideoObject : public Object {
public:
    VideoObject(ObjectTree& tree, std::string kind, const MediaManifest& media, Sounds& sounds);

    // The clip's file name relative to the data folder, without ".ogv"; "" when the name
    // leaves the data folder.
    static std::string clipPath(const std::string& tree_namespace, const std::string& clip);

    bool loaded() const { return loaded_; }
    double duration() const { return duration_; }
    double position() const { return position_; }
    bool playing() const { return state_ == State::Playing; }
    bool done() const { return state_ == State::Done; }
    void pause();
    void play();  // goes on from where it stands; a clip that is done stays done
    // The picture at the clip's position; null for a clip without pictures.
    const VideoFrame* frame();
    std::vector<std::string> propertyNames() const override;

protected:
    void onCreated(const Table& properties) override;
    void tick(const Tick& tick) override;
    bool getOwn(std::string_view name, Value& out) const override;
    bool setOwn(std::string_view name, const Value& value) override;

private:
    enum class State { Playing, Paused, Done };
    void openPictures(const std::optional<std::filesystem::path>& found);
    void seek(const Value& seconds);
    bool heldByAlpha() const;
    void startOwnSound();
    void setSoundPaused(bool paused);

    const MediaManifest& media_;
    Sounds& sounds_;
    std::unique_ptr<TheoraClip> pictures_;
    std::shared_ptr<const SoundTrack> own_sound_;  // the file's Vorbis track, if it has one
    Sounds::Channel own_track_ = 0;
    std::string file_;  // the decoded file, for the log
    bool failure_logged_ = false;
    Sounds::Channel track_ = 0;
    State state_ = State::Playing;
    bool loaded_ = false;
    double duration_ = 0;
    double position_ = 0;
};

// Registers the "VideoObject" kind over the manifest (which finds the clips' files in the
// data folder) and the sounds.
void registerVideoKind(ObjectTree& tree, const MediaManifest& media, Sounds& sounds);

}  // namespace platform
