#pragma once
// The chamber's parts shared by its files: the close-ups' bodies and the water clip they
// hold still while they stand open.

#include "game/chapters/chapter2/chapter2.h"
#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter2::chamber {

void zoomDivingMask(scenekit::ZoomBody& zoom);
void zoomWaterPump(scenekit::ZoomBody& zoom);
void zoomDecompressionChamber(scenekit::ZoomBody& zoom);
void zoomWeight(scenekit::ZoomBody& zoom);

// The chamber's water clip while the water stands (the scene's `sceneWaterVideo`); empty
// once it is drained or in another scene.
platform::ObjectRef waterVideo();
// Holds the water clip still behind a close-up, or lets it play again.
void holdWater(bool held);

// The statue-lift's steps (`chamber_chain_pulled_statue`).
inline constexpr double kStatueDown = 0, kRopeSawn = -1, kLiftSeen = -2, kStatueLifted = 1;

}  // namespace chapter2::chamber
