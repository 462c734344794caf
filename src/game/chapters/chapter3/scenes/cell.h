#pragma once
// What the Cell's files share: the stages of the game's ending, each run by the Cell's build
// at its stored stage, and Sasha's idle video that three of them show.

#include <functional>
#include <string_view>

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter3::cell {

// The layout's objects by name, as the scene's obj() gives them.
using Lookup = std::function<platform::ObjectRef(std::string_view)>;

// Each stage writes the next stage as it starts (stage 2's skip or end writes on) and
// leaves the Cell with the scene still locked, but for the last, which unlocks as it
// switches to the outro.
void intro(const Lookup& obj);       // stage 0: Sasha, then the man's talk
void middleTalk(const Lookup& obj);  // stage 1: Sasha and the man, then the Cell again
void alansCinematic();               // stage 2: the cut scene, then a rebuild
void madnessComment();               // stage 4: the comment, then the trophy room
void outro(const Lookup& obj);       // stage 5: Alan saves them, then the outro video

// Sasha facing the viewer, idle: the video of an earlier build while it stands, else a new
// one; her still head hidden behind it.
platform::ObjectRef showSashaIdle(const Lookup& obj);

// The man's looping video and the dust of the Cell's latest build (the outro fades the man
// away; the cinematic hides the dust of the build before).
platform::ObjectRef& manVideo();
platform::ObjectRef& dust();

}  // namespace chapter3::cell
