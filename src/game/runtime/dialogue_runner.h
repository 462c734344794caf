#pragma once
// The dialogue runner `dlg`: plays a dialogue's commands one by one in the dialogue pane
// (lines with lip-sync video or voice, waits, items given or taken, story variables set,
// calls back into the scene) and then switches to the exit scene or rebuilds the current
// one. One dialogue runs at a time.
//
// The script is data (dialogue_runner_script.h), read when the dialogue starts: a script
// that does not read, or names a function the scene does not hold or a variable nobody
// declared, raises DataError with its file and line and the dialogue does not start.
// A `cExternal` names a function the scene keeps in its namespace (Scene::ns(), under
// that name); it is called with the step's position.
//
// Text and media of a line with key K and character C: the name key "ui.CHR_NAME_" + C
// upper-cased, the line key "<chapter>." + K, the talking video "../video/dlg/video_" + k
// (k: K lower-cased) with the audio "../video/dlg/audio_" + k + ".ogg", the idle video
// "../video/dlg/video_" + (k up to its last "_") + "_idle", the voice "voice_" + k.
//
// Decisions:
// - A wait's timer, an item's box watch, the Next lock and the pending auto-advance
//   belong to the running dialogue: they are cancelled when it ends in any way (its end,
//   forceDestroy, the pane going with the scene), so none resumes a dialogue that is gone.
// - `cSetVar` writes the variable directly (no reset: the dialogue's end rebuilds or
//   switches anyway).
// - `expect dialogue` of the script player reads activeId().

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/event_manager.h"
#include "game/runtime/dialogue_runner_script.h"
#include "platform/object_ref.h"
#include "platform/scene_manager.h"
#include "platform/value.h"

namespace dlg {

// One step of a dialogue.
struct DialogueCommand {
    // Called once at the load with the command's position in the script (from 1); what it
    // gives takes the command's place in the play list.
    std::function<std::vector<DialogueCommand>(int position)> init{};
    std::function<void(int index)> callback{};  // the step; without it no step of its own
    bool async = false;                         // go on at once after the callback
    bool interactive = false;                   // ended with Next; counted for the bar
    int line = 0;                               // of the script, for errors
};

// The running dialogue.
struct DialogueHandlerPrivate {
    std::string id;
    std::optional<std::string> exit_scene_name;  // none: the current scene is reset
    int sequence_index = 0;                      // the current step, from 1; 0 before
    std::vector<DialogueCommand> internalSequence;
    bool is_paused = false;
    bool is_locked_ui = false;
    bool is_valid = true;
    std::optional<VideoRect> setup;
};

// Module state (held by the Game).
struct State {
    std::shared_ptr<DialogueHandlerPrivate> handler;  // the last one built
    // What belongs to the running dialogue and goes with it.
    platform::ObjectRef voice;  // the line's video or sound
    std::string voice_key;      // the line's text key
    platform::ObjectRef voice_parent;
    event::EventPtr auto_advance;
    event::EventPtr item_watch;
    event::EventPtr start_event;
    platform::SceneManager::CallId wait_call = 0;
    platform::SceneManager::CallId unlock_call = 0;
};
// The running dialogue of the running game.
State& state();

// --- The runner ---
void start(const std::string& name, const std::optional<std::string>& exit_scene_name = {});
bool isActive();
std::string activeId();  // "" when none runs
void triggerNext();
void pause(bool keep_ui = false);
void resume();
struct Progress {
    int current = 0;
    int total = 0;
};
Progress getProgress();
void forceDestroy();  // ends the running dialogue at once, without its end steps
void handleVoiceover(const std::string& text_key, platform::Object* parent);

// --- Command constructors ---
DialogueCommand cSingleLine(const std::string& char_name, const std::string& text_key);
DialogueCommand cMultiLines(const std::string& char_name, const std::string& text_base,
                            int text_start, int text_end);
DialogueCommand cExternal(const platform::Value& callback);
DialogueCommand cWaitSeconds(double seconds, bool keep_ui = false);
DialogueCommand cAddItem(const std::string& item, bool keep_ui = false);
DialogueCommand cRemoveItem(const std::string& item);
DialogueCommand cSetVar(const std::string& variable, const platform::Value& value);

// The commands of a script, checked against the current scene and the declarations.
std::vector<DialogueCommand> commandsOf(const DialogueScript& script);

// --- Shared by the runner's files ---
// The running dialogue; raises the validity messages when there is none.
DialogueHandlerPrivate& checked();
// Stops the line's video or sound and its auto-advance.
void stopVoice();
// The voice end of a line: idle video, then Next when dialogues advance by themselves.
void onVoiceEnd();

}  // namespace dlg
