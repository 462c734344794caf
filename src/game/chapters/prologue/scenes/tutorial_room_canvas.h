#pragma once
// What the painting canvas's build, its sequences and its paint box close-up share.
//
// The scene's layout and the paint box's zoom layout both hold objects named
// "box_lid_closed", "box_drawer_closed" and "palette"; a look-up by name finds the one
// attached last, so the scene's objects are taken once, right after the scene's layout is
// attached, and handed to whatever acts on them later.

#include <string>
#include <vector>

#include "game/scenekit/chapter_scene.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace prologue::canvas {

// The palette's recipe, in the order the combiner's record and the tutorial read it.
inline const std::vector<std::string> kPaletteItems = {"yellow_paint_tube", "blue_paint_tube",
                                                       "linseed_oil_jar"};
inline constexpr platform::Point kPaletteOrigin{680, 550};
inline constexpr double kPaintBoxX = 405, kPaintBoxY = 675;
inline constexpr const char* kPaintBoxImage = "zoompaintbox/zoom_paint_box";
inline constexpr double kPaletteOffset = 80;  // how far the palette sinks under the brush

// The scene's own objects of one build.
struct SceneObjects {
    platform::ObjectRef palette, paint_yellow, paint_blue, paint_final;
    platform::ObjectRef painting_eyes_obj, painting_eyes, brush, woman, brush_video_parent;
    platform::ObjectRef lid_closed, lid_opened, drawer_closed, drawer_opened;
};

// --- Sequences of the scene (tutorial_room_canvas_story.cpp) ---
void playIntro();
void raisePalette(const SceneObjects& scene);
void fadeInWaitingColours(const SceneObjects& scene);
void paintWithBrush(const SceneObjects& scene);
void playEnding(const SceneObjects& scene);

// --- The paint box close-up (tutorial_room_canvas_zoom.cpp) ---
void paintBoxBody(scenekit::ZoomBody& zoom, const SceneObjects& scene);

}  // namespace prologue::canvas
