#pragma once
// Video objects by short clip name: every video of the game is made here (the exclusive
// clip, which also hides the interface, is scenekit/video_helpers.h).
//
// Video folders (under the data folder): "chapters/<chapter>/video/" for a scene's clips,
// "ui/video/" for the interface's, "chapters/common/video/" for clips shared by every
// chapter; a clip P is the file P.ogv and its low-resolution variant P_lowres.ogv.
//
// Decisions:
// - A file "exists" when the media manifest says so (media.h): listed, or on disk.
// - The walk-hint state that exclusiveVideoObject puts aside while its clip plays is kept
//   in this component's State (the persisted option `walk_hints_enabled` is never
//   written); walk hints are shown while that option is 1 and no exclusive clip plays.
//   Overlapping exclusive clips take the walk icons away at the first and bring them back
//   at the end of the last.

#include <vector>

#include "platform/object_ref.h"
#include "platform/value.h"

namespace video_helpers {

// Module state (held by the Game).
struct State {
    // Clips that are not looping, oldest first; pruned by isSomeCutscenePlaying.
    std::vector<platform::ObjectRef> cutscenes_playing;
    int exclusive_clips = 0;        // exclusive clips playing now
    bool saved_walk_hints = false;  // walk hints were shown when the first of them began
};
// The clips tracked in the running game.
State& state();

// Whether walk hints may be shown now (the option is on and no exclusive clip plays).
bool walkHintsShown();

}  // namespace video_helpers

// A VideoObject for the clip named by `video` (see the folders above). Consumes
// `scale_xy`, `ui_video`, `common_video_folder` and (when the file exists) `allow_nil`;
// rewrites `video` and `audio` for shared clips; takes "_lowres" on weak devices. A missing
// file is the report "<clip> video not found!" unless `allow_nil` (then nothing is
// returned); a file that does not load is "<clip> video failed to load!".
platform::ObjectRef smartVideoObject(platform::Table& params);
// A clip cut out of a larger rendered frame: `source_frame_size`, `video_clip_size`
// (required, {w, h}), `destination_canvas_size` (2730 x 1536), `video_clip_name`.
platform::ObjectRef smarterVideoObject(platform::Table& params);
// Whether a tracked clip still exists and plays; drops the others from the list.
bool isSomeCutscenePlaying();
