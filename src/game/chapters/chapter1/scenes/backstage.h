#pragma once
// What the cabaret's backstage scenes share (the dressing room, the stage, Henry's office
// and their talks): walks with their steps' sound, the scenes' clips and dust, the step of
// a machine and the subtitles' rise.
//
// Decisions:
// - A subtitle rises at 0.7 / d, d the voice line's length in seconds; a line whose voice
//   has no length, or a shorter one than half a second, counts as half a second, so that
//   the speed stays finite and the label readable.

#include <initializer_list>
#include <optional>
#include <string>

#include "game/foundation/objects/scene_action.h"
#include "game/scenekit/story.h"
#include "platform/object.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace chapter1::backstage {

// A walk to a scene of the chapter with that cursor, and with the steps' sound.
SceneActionPtr walk(const std::string& scene, const std::string& cursor);
SceneActionPtr walk(const std::string& scene, const std::string& cursor, const std::string& sound);

// A clip of the chapter's video folder ("Stage/henry_talk") under the parent, with the
// table's further properties (name, looping, alpha, z_order, ...); empty when it is absent.
// A clip lets clicks through unless the table gives its hit test.
platform::ObjectRef clip(platform::Object& parent, const std::string& video,
                         std::initializer_list<platform::Table::Entry> extra = {});

// The dust over the viewport, retained under its name.
platform::ObjectRef dust(platform::Object& parent, const std::string& name,
                         std::optional<int> z_order = {});

// The floating-text speed of a subtitle for a voice line of that length (see Decisions).
double subtitleSpeed(std::optional<double> voice_seconds);
inline constexpr double kShortestSubtitleLine = 0.5;

// Brings the inventory bar back where a sequence of the scene hid it.
void showBar();

// Sets the object's alpha when it is there.
void setAlpha(const platform::ObjectRef& object, double alpha);

}  // namespace chapter1::backstage
