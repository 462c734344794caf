#pragma once
// Small building blocks of windows: a larger tap area over an object, a dimming backdrop
// behind a window's content, the x of a side plate, and the test of a light background.

#include "platform/object.h"
#include "platform/object_ref.h"

namespace ui {

// An ellipse action map over `obj`, `scale` times its size, centred on its pivot's offset.
platform::ObjectRef createTapExtender(platform::Object& obj, double scale);
// A half-transparent black backdrop of the interface root's size behind `parent`'s content.
platform::Object& createBackgroundFader(platform::Object& parent);
// The width of `parent` minus the on-screen width of `pane`.
double getVerticalPlateX(const platform::Object& pane, const platform::Object& parent);
// The overridable test of one object: false for every object.
bool _isParentBackgroundLight(const platform::Object& obj);
// `parent` or one of its ancestors passes _isParentBackgroundLight.
bool isParentBackgroundLight(const platform::Object& parent);

}  // namespace ui
