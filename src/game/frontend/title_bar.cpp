// Title bars made by code (standard_frame.h).
#include <algorithm>
#include <cstdlib>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/util/device.h"
#include "game/frontend/standard_frame.h"
#include "game/frontend/style.h"
#include "platform/error.h"
#include "platform/text_metrics.h"

namespace ui::msgboxUtil {

namespace {

using platform::Object;
using platform::Table;

enum class Kind { DialogTitle, FrameBottom, FrameTop, StyledBottom, StyledTop };

struct ParsedKind {
    Kind kind;
    std::string style;  // the number of the "frameBottom:" and "frameTop:" kinds
};

// The plain names must match exactly; the styled ones need the colon, and 12 and 9 are the lengths
// of their prefixes. "frameBottom:4" gives StyledBottom with style "4". The style itself is not
// checked here and goes into an image name as it is.
ParsedKind parseKind(const std::string& type) {
    if (type == "dialogTitle") return {Kind::DialogTitle, ""};
    if (type == "frameBottom") return {Kind::FrameBottom, ""};
    if (type == "frameTop") return {Kind::FrameTop, ""};
    if (type.starts_with("frameBottom:")) return {Kind::StyledBottom, type.substr(12)};
    if (type.starts_with("frameTop:")) return {Kind::StyledTop, type.substr(9)};
    throw platform::ScriptError("Unknown titleBar type: " + type);
}

// The look of one kind: the strip (none when its height is 0), the bar image and the label.
struct Look {
    // All y values are relative to the bar's container. `label_less` is taken off the image's
    // height to get the label's height, and `label_scale` applies to both axes.
    double strip_y = 0, strip_h = 0;
    std::string bar_image;
    double bar_y = 0;
    std::string font, color, effect;
    double label_y = 0, label_less = 0, label_scale = 1, text_offset_y = 0;
    bool label_hit = false;
};

// The values are listed by position, in the order of Look's fields, so a field added or moved
// there must be moved in every case here.
Look lookOf(const ParsedKind& k) {
    const bool mobile = isMobile();
    const std::string styled_font = mobile ? ":1.2" : ":1.56";
    switch (k.kind) {
        case Kind::DialogTitle:
            return {13, 24.5, "ui.dlgFrame/titleBar_frame", 0, ":1.2", kTitleColor, "", 6, 5, 1,
                    0,  true};
        case Kind::FrameBottom:
            return {15, 24.5, "ui.dlgFrame/titleBar_frame", 3, ":1.0", kTitleColor, "", 11, 15, 0.9,
                    0,  false};
        case Kind::FrameTop:
            return {-3.5, 26.5,   "ui.dlgFrame/titleBar_frame_inverted",
                    -4,   ":1.0", kTitleColor,
                    "",   -1,     8,
                    0.9,  0,      false};
        case Kind::StyledBottom: {
            // The offset is read when a bar is made, so a change reaches only later bars. An
            // offset of 10 puts the label at y 14.
            FrameSettings& settings = frameSettings();
            if (!settings.frameBottomYOffset) settings.frameBottomYOffset = 0;
            return {0,        0,        "ui.dlgFrame/titleBarType" + k.style, 3, styled_font,
                    "FFFFCC", "shadow", 4 + *settings.frameBottomYOffset,     4, 0.9,
                    -1,       false};
        }
        case Kind::StyledTop:
            return {0,
                    0,
                    "ui.dlgFrame/titleBarType" + k.style + "_inverted",
                    -4,
                    styled_font,
                    "FFFFCC",
                    "shadow:0000007F",
                    -1,
                    8,
                    0.9,
                    1,
                    false};
    }
    return {};
}

}  // namespace

FrameSettings& frameSettings() {
    return game::current().state<FrameSettings>();
}

// The type is parsed first, so an unknown kind raises before any object exists. The width then
// comes from the text, and the container receives the strip, the bar image and the label in that
// order.
platform::ObjectRef createTitleBar(Object& parent, const std::string& text_key, double y,
                                   double minw, double maxw, const std::string& type,
                                   std::optional<double> xOffsetOverride) {
    const ParsedKind k = parseKind(type);
    platform::Platform& p = game::platform();
    // A missing key only warns; the bar is still made, with whatever the text lookup returns.
    if (!p.texts.exists(text_key, p.scenes.currentChapter()))
        warning("msgboxUtil.createTitleBar(): text key '" + text_key + "' doesn't exist");
    const std::string text = p.texts.get(text_key, p.scenes.currentChapter());
    // The kinds other than the dialog title are all measured at 1.0, whatever font their label
    // uses.
    const char* measuring = k.kind == Kind::DialogTitle ? ":1.2" : ":1.0";
    const double measured =
        p.textMetrics().width(text, platform::parseFontRef(measuring)) + kTitleWidthMargin;
    // A text 200 wide measures 320 with its margin; between a minw of 400 and a maxw of 600 the
    // bar becomes 400 wide. The cap comes last, so maxw wins should minw exceed it.
    const double w = std::min(std::max(measured, minw), maxw);  // raised to minw, then capped
    // Centred by default: a bar of 400 in a parent of 1000 starts at 300. The override replaces
    // this x; it is not added to it.
    const double x = xOffsetOverride.value_or((parent.w() - w) / 2);
    const bool styled = k.kind == Kind::StyledBottom || k.kind == Kind::StyledTop;
    const double bar_y = y + (k.kind == Kind::StyledBottom ? 3 : k.kind == Kind::StyledTop ? 1 : 0);
    const bool bottom = k.kind == Kind::FrameBottom || k.kind == Kind::StyledBottom;

    Object& bar = p.tree.create("Container", parent,
                                Table{{"name", "frameTitle"},
                                      {"x", x},
                                      {"y", bar_y},
                                      {"w", w},
                                      {"h", kTitleBarHeight},
                                      {"anchors", bottom ? "bottom" : "top"}});
    const Look look = lookOf(k);
    // The strip is inset by 29 at both ends, hence the 58: in a bar of 400 it is 342 wide. The
    // styled kinds have a height of 0 and get none.
    if (look.strip_h > 0)
        p.tree.create("ImageBox", bar,
                      Table{{"image", "ui.dlgFrame/bg_titleBarTiled"},
                            {"x", 29},
                            {"y", look.strip_y},
                            {"w", w - 58},
                            {"h", look.strip_h},
                            {"hit_test", "disabled"}});
    Object& image = p.tree.create("ImageBox", bar,
                                  Table{{"name", "frameTitleFrame"},
                                        {"image", look.bar_image},
                                        {"y", look.bar_y},
                                        {"anchors", "left,top,right,bottom"},
                                        {"hit_test", "disabled"}});
    // Only a styled bar on a mobile device has a set height. Any other keeps the height the image
    // object was made with, and just its width is stretched to the bar's.
    const double image_h = styled && isMobile() ? 34 : image.h();
    image.setSize(w, styled ? image_h : image.h());
    const std::string style_number = k.style;
    // Compared as text, so only exactly "4" and "5" count. These styles take the dark text colour
    // and, further down, no text effect.
    const bool dark = styled && (style_number == "4" || style_number == "5");
    // Made after the image has its final size, since the label copies it: a "frameBottom:<n>" bar
    // on mobile gets a label 34 - 4 = 30 high.
    Table label{{"name", "frameTitleLabel"},
                {"text_key", text_key},
                {"font", look.font},
                {"text_color", dark ? style::DARK_TEXT_COLOR : look.color},
                {"y", look.label_y},
                {"w", image.w()},
                {"h", image.h() - look.label_less},
                {"scale_x", look.label_scale},
                {"scale_y", look.label_scale},
                {"horz_formatting", "center"},
                {"anchors", "left,top,right,bottom"},
                {"hit_test", look.label_hit ? "enabled" : "disabled"}};
    if (!dark && !look.effect.empty()) label.set("effect", look.effect);
    if (look.text_offset_y != 0) label.set("text_offset_y", look.text_offset_y);
    p.tree.create("Label", bar, label);
    return bar.ref();
}

}  // namespace ui::msgboxUtil
