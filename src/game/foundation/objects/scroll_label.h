#pragma once
// A text area that scrolls only when its text does not fit: a plain Label when it fits,
// else a Container holding a draggable ScrollArea with the Label in it and, unless
// `hide_scroll` is set, a vertical scroll bar right of the area.
//
// Parameters: x, y, w, h, name (the label's), effect, angle, font ("normal:1.0"),
// text_key or text, text_color, horz_formatting, vert_formatting, parent, tolerance (0;
// how much taller than h the text may be and still count as fitting), alpha, scrollbar_x
// and scrollbar_y (the bar's place, default w and 0; removed from the table),
// biggest_text (a text key measured instead of the text), hide_scroll. The defaults of
// font and tolerance are written back into the table.

#include "platform/object_ref.h"
#include "platform/value.h"

// Subtracted from the width before the text is measured: the same margin for every
// scrolling text area. Nothing set it before: it is 0.
inline constexpr double scroll_label_tolerance = 0;
inline constexpr double SCROLL_LABEL_BAR_WIDTH = 32;

platform::ObjectRef scrollLabel(platform::Table& p);
