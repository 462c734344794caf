#pragma once
// Frames made by code (ui.msgboxUtil), for boxes whose frame is not drawn in their layout:
// the tiled frame polygon with cut corners, the standard frame around a content (borders,
// outline, shadow image, title bar, close button and background close) and the title bars.
//
// Frame polygon: the frame image's texture rectangle, shrunk by kFrameSourceMargin on every
// side, is tiled over the polygon in whole tiles that fill it exactly; the tiles at the
// polygon's outer corners are cut into a sub-grid (the number in the polygon's tag, else
// kDefaultSubGrid) whose corner cell is a single triangle that leaves the corner out. The
// tiling runs at creation and again at every size change, and moves a frame shadow image
// that belongs to the polygon with it.
//
// Closing rule: a click closes only an object drawn with an alpha above kCloseAlpha (its
// own alpha times its parents'), which raises "Close" on it and plays "ui.closeMessageBox";
// a frame still fading in does not close.

#include <functional>
#include <optional>
#include <string>

#include "platform/object_ref.h"
#include "platform/value.h"

namespace platform {
class Object;
}

namespace ui::msgboxUtil {

inline constexpr double kFrameSourceMargin = 2;
inline constexpr int kDefaultSubGrid = 6;
inline constexpr double kFrameShadowReach = 20;
inline constexpr double kStandardFrameMargin = 20;
inline constexpr double kTitledFrameDrop = 12;
inline constexpr double kCloseAlpha = 220;
inline constexpr double kTitleWidthMargin = 120;
inline constexpr double kTitleBarHeight = 39;
inline constexpr const char* kTitleColor = "FFFFFF";

// Module settings: added to the label's y of the "frameBottom:<n>" title bars.
struct FrameSettings {
    std::optional<double> frameBottomYOffset;  // 0 once first used
};
FrameSettings& frameSettings();

// The tiled frame polygon "frameTile" (image "ui.dlgFrame/<image>").
platform::ObjectRef createFramePolyObject(platform::Object& parent, double x, double y, double w,
                                          double h, const std::string& image,
                                          int subGridSize = kDefaultSubGrid);
// Tiles the polygon anew from its image, size and tag (see the top).
void tileFramePolygon(platform::Object& polygon);

// The content container of a standard frame around content of w by h in the parent.
// `params` may hold `offsetX` (shifts the frame right) and `createShadow` (false: no frame
// shadow image). bgClose: true (the background closes through close_callback), false, or
// a function (the background's own close).
platform::ObjectRef createStandardFrame(platform::Object& parent, const std::string& title_text_key,
                                        double w, double h, std::function<void()> close_callback,
                                        const platform::Value& bgClose,
                                        const platform::Table& params);

// The title bar "frameTitle" of a kind: "dialogTitle", "frameBottom", "frameTop", or
// "frameBottom:<n>" / "frameTop:<n>" with a style number; another kind raises
// "Unknown titleBar type: <kind>".
platform::ObjectRef createTitleBar(platform::Object& parent, const std::string& text_key, double y,
                                   double minw, double maxw, const std::string& type,
                                   std::optional<double> xOffsetOverride = std::nullopt);

// The closing rule (see the top) for a click on the object.
void closeByRule(platform::Object& clicked);

}  // namespace ui::msgboxUtil
