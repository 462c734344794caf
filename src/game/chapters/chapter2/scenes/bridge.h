#pragma once
// The bridge's parts shared by its files: the bodies of its three close-ups.

#include "game/chapters/chapter2/chapter2.h"
#include "game/scenekit/chapter_scene.h"

namespace chapter2::bridge {

void zoomChest(scenekit::ZoomBody& zoom);
void zoomShipWheel(scenekit::ZoomBody& zoom);
void zoomRecordPlayer(scenekit::ZoomBody& zoom);

// The record player's combiner calls it after each placement (item, count).
platform::Value onCombinerItemPlaced(const platform::Args& args);

}  // namespace chapter2::bridge
