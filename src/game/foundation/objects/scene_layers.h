#pragma once
// Helpers for what a scene shows behind and over its objects: its background, endlessly
// scrolling bands, a developer overlay naming each layer, the inventory item under a point,
// and the local time's offset.

#include <optional>
#include <string>

#include "platform/object.h"
#include "platform/object_ref.h"

// Clears the platform's scene background and shows `image_name` as the image of the scene's
// `root_object` instead.
void setSceneBackground(const std::string& image_name);

// An endlessly scrolling horizontal band: an image at `y` (hit testing "disabled_recursive")
// whose scale is `optional_scale_override` (default 2 for an image named "..._scaleme", else
// 1), as wide as the viewport divided by that scale, shifted right by half its width when
// scaled, with an endless "saw" tiled scroller at `speed` named `name`. A scale below 1 is
// reported through functionError after the image was made.
platform::ObjectRef ScrollingLayer(const std::string& img, double y, double speed,
                                   const std::string& name,
                                   std::optional<double> optional_scale_override = std::nullopt,
                                   platform::Object* optional_parent = nullptr);

// Developer aid: a label over each child of `parent`, of the child's size, naming its image.
void debugIdentifyLayers(platform::Object& parent);

// The inventory item whose bar object lies under a point of the interface root's space and
// shows (derived alpha at least 250); nothing when no item is held, there is no "ui.invpane"
// or its `inventoryEnabled` is off.
std::optional<std::string> getInventoryItemUnderPoiner(double x, double y);

namespace util {
// Seconds by which local time is ahead of UTC at `timestamp` (default: the network time).
double timezoneDiff(std::optional<double> timestamp = std::nullopt);
}  // namespace util
