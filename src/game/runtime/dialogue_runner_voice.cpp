// Lip sync and voice of a dialogue line.

#include <algorithm>
#include <cctype>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/video_objects.h"
#include "game/runtime/debug_notification.h"
#include "game/runtime/dialogue_runner.h"
#include "platform/error.h"

namespace dlg {

namespace {

using platform::Table;
using platform::Value;

constexpr double kPlayOnce = 4294967295.0;  // a loop delay no sound waits out

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The key's media names are built only from a key of letters, digits and "_", so they
// stay in the dialogue video folder.
std::string mediaKey(const std::string& text_key) {
    // The check sees the key as given and comes before any path is built; onVoiceEnd relies on it
    // too, since the key it reuses has already passed here.
    if (!isMediaKey(text_key))
        throw platform::ScriptError("dialogue text key '" + text_key + "' is not a media name");
    return lower(text_key);
}

// Both callers test the returned reference: when it is empty, one falls back to a plain sound and
// the other shows a notification.
platform::ObjectRef lineVideo(const VideoRect& rect, const std::string& clip,
                              platform::Object& parent, bool looping, const std::string& audio) {
    Table params{{"parent", Value(&parent)},
                 {"video", clip},
                 {"x", rect.x},
                 {"y", rect.y},
                 {"w", rect.w},
                 {"h", rect.h},
                 {"video_clip_use_alpha", 1},
                 {"looping", looping ? 1 : 0},
                 {"speed", 1},
                 {"alpha_pause_threshold", 1},
                 {"allow_nil", true}};
    if (!audio.empty()) params.set("audio", audio);
    return smartVideoObject(params);
}

platform::Object* voiceParent(platform::Object* fallback) {
    platform::Scene* scene = game::platform().scenes.current();
    if (scene)
        if (platform::Object* o = scene->ns().get("scene_root_container").asObject().get())
            return o;
    return fallback;
}

}  // namespace

// Ends what the last line left running: its clip or sound, and the timer that would advance after
// it. handleVoiceover and onVoiceEnd both call this before they start anything new, so the state
// holds one voice at a time.
void stopVoice() {
    State& s = state();
    if (platform::Object* v = s.voice.get()) v->destroy();
    s.voice = {};
    if (s.auto_advance) {
        // The event leaves the state before it is destroyed, so the state no longer refers to it
        // while destroy runs.
        event::EventPtr going = std::move(s.auto_advance);
        s.auto_advance = nullptr;
        event::destroy(going);
    }
}

void handleVoiceover(const std::string& text_key, platform::Object* parent) {
    if (!parent || parent->destroyed())
        throw platform::ScriptError("handleVoiceover: the video parent does not exist");
    State& s = state();
    // This comes before the key check, so a rejected key still silences the previous line.
    stopVoice();
    std::string key = mediaKey(text_key);
    s.voice_key = text_key;
    s.voice_parent = parent;
    const std::optional<VideoRect>& setup = checked().setup;
    // With a setup, 'BAKER_HELLO' tries the clip "../video/dlg/video_baker_hello" with
    // "audio_baker_hello.ogg" beside it, and the clip's PlaybackDone ends the line. Without a
    // setup or a clip, the sound "voice_baker_hello" is tried instead.
    if (setup) {
        s.voice = lineVideo(*setup, "../video/dlg/video_" + key, *parent, false,
                            "../video/dlg/audio_" + key + ".ogg");
        if (s.voice)
            s.voice->bind("PlaybackDone",
                          [](platform::Object&, const platform::Args&) { onVoiceEnd(); });
    }
    if (s.voice) return;
    std::string voice = "voice_" + key;
    // With neither clip nor sound no timer is set, so nothing here moves the dialogue on.
    if (!game::platform().sounds.exists(voice)) {
        ui::debugNotification("Text key [c:FFFF00]" + text_key +
                              "[/c] doesn't have lipsync nor voice!");
        return;
    }
    Table sound{{"parent", Value(voiceParent(parent))},
                {"sound", voice},
                {"fadeInTime", 0},
                {"fadeOutTime", 0.25},
                {"pausable", true},
                {"loopDelay", kPlayOnce}};
    s.voice = LoopSound(sound);
    // The timer stands in for PlaybackDone and fires 1 after the sound's length: a length of 3
    // gives 4, an unknown one gives 1.
    double after = game::platform().sounds.duration(voice).value_or(0) + 1;
    s.auto_advance = event::delayedEvent(
        [] {
            // The running event clears itself first; otherwise the stopVoice inside onVoiceEnd
            // would destroy it during its own call.
            state().auto_advance = nullptr;
            onVoiceEnd();
        },
        after);
}

void onVoiceEnd() {
    if (!isActive()) return;
    DialogueHandlerPrivate& h = checked();
    State& s = state();
    stopVoice();
    if (h.setup && s.voice_parent) {
        std::string key = lower(s.voice_key);
        // The idle clip is shared by keys that differ only after the last "_": 'BAKER_STORY_2'
        // gives "video_baker_story_idle". A key without "_" is used whole.
        std::size_t cut = key.rfind('_');
        std::string idle =
            "../video/dlg/video_" + (cut == std::string::npos ? key : key.substr(0, cut)) + "_idle";
        s.voice = lineVideo(*h.setup, idle, *s.voice_parent, true, "");
        if (!s.voice) ui::debugNotification("Idle video [c:FFFF00]" + idle + "[/c] doesn't exist!");
    }
    // Auto-advance needs the variable to be exactly 1 and the index to be below the command count;
    // otherwise the idle clip just keeps looping.
    if (game::platform().variables.getNumber("gameplay_dialogs_enabled") == 1 &&
        h.sequence_index < static_cast<int>(h.internalSequence.size()))
        triggerNext();
}

}  // namespace dlg
