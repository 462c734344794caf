#pragma once
// Labels whose font is fitted to their box: a Label from the same named parameters, its
// `font` replaced by the font name, ":" and the size getMaxFontSize finds for the text in
// w x h (font_fitting.h).
//
// Parameters taken out of the table before the label is made: `threshold` (of the search),
// `scale` (also written to `scale_x` and `scale_y`) and `max_font_size` (replaces the size
// of `font`). The text is `text_key`, else `text`, else "".
//
// Decisions: `font`, `w` and `h` are needed: a missing one raises ScriptError
// "smartLabel needs '<name>'" and nothing is made.

#include "platform/object_ref.h"
#include "platform/value.h"

platform::ObjectRef smartLabel(platform::Table& label_params);
