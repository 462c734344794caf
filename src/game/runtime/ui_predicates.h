#pragma once
// Predicates of the interface that the runtime asks: the UI idiom and the layout's
// orientation. The faders and the rate-me box of the same component come later.

namespace ui {

bool isMobile();    // the UI idiom is "mobile"
bool isTablet();    // the UI idiom is "tablet"
bool isVertical();  // the interface is laid out vertically: never in this game

}  // namespace ui
