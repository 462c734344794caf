// The standard frame made by code (standard_frame.h).
#include "game/frontend/standard_frame.h"

#include "game/core/game.h"

namespace ui::msgboxUtil {

namespace {

using platform::Object;
using platform::Table;
using platform::Value;

constexpr const char* kNoAnchors = "";

// One tiled strip along a side of the frame, in the frame's coordinates. Each strip stretches in
// one direction and keeps the thickness of its image in the other.
struct Piece {
    const char* image;
    double x, y, w, h;  // w or h 0: the image's own
    const char* anchors;
};

// For a frame of 400 by 300 the horizontal strips are 315 wide, from x 44 to 359, and the vertical
// ones 225 high, from y 33 to 258, which leaves the corners free of tiles. The frameBorder image
// reaches 10 beyond every side, so it measures 420 by 320.
void addBorders(Object& frame, double fw, double fh) {
    const Piece pieces[] = {
        {"ui.dlgFrame/wndFrameHorzTile", 44, -4.5, fw - 85, 0, "top,left,right"},
        {"ui.dlgFrame/wndFrameHorzTile", 44, fh - 8, fw - 85, 0, "bottom,left,right"},
        {"ui.dlgFrame/wndFrameVertTile", -5, 33, 0, fh - 75, "top,left,bottom"},
        {"ui.dlgFrame/wndFrameVertTile", fw - 8, 33, 0, fh - 75, "top,right,bottom"},
    };
    platform::ObjectTree& tree = game::platform().tree;
    for (const Piece& p : pieces) {
        Object& piece = tree.create("ImageBox", frame,
                                    Table{{"image", p.image},
                                          {"x", p.x},
                                          {"y", p.y},
                                          {"anchors", p.anchors},
                                          {"hit_test", "disabled"}});
        // The size is set after creation because the image's own size is known only from the
        // created piece. A frame no wider than 85 gives a width of 0 or less, which also falls
        // back to the image's own.
        piece.setSize(p.w > 0 ? p.w : piece.w(), p.h > 0 ? p.h : piece.h());
    }
    tree.create("ImageBox", frame,
                Table{{"name", "frameBorder"},
                      {"image", "ui.dlgFrame/wndFrame"},
                      {"x", -10},
                      {"y", -10},
                      {"w", fw + 20},
                      {"h", fh + 20},
                      {"anchors", "left,top,right,bottom"},
                      {"hit_test", "disabled"}});
}

// The button is created hidden, and nothing here makes it visible. It overlaps the corner: in a
// frame 400 wide it starts at 375, and its 44 units before scaling end 19 past the edge.
void addCloseButton(Object& frame, double fw, std::function<void()> close_callback) {
    Object& button =
        game::platform().tree.create("ImageButton", frame,
                                     Table{{"name", "closeButton"},
                                           {"image", "ui.dlgFrame/closedButton"},
                                           {"pushed_image", "ui.dlgFrame/closedButton_pushed"},
                                           {"x", fw - 25},
                                           {"y", -12},
                                           {"w", 44},
                                           {"h", 44},
                                           {"scale_x", 1.25},
                                           {"scale_y", 1.25},
                                           {"anchors", "top,right"},
                                           {"visible", false}});
    button.bind("Close", [close_callback](Object&, const platform::Args&) { close_callback(); });
    // A click does not call the callback directly: closeByRule may ignore it, and otherwise raises
    // Close, which the handler above answers.
    button.bind("Click", [](Object& self, const platform::Args&) { closeByRule(self); });
}

// Tells a developer how a background click behaves: enabled by the caller, enabled only through
// the developer override, or impossible for lack of a callback. The first case wins, whatever
// close_callback is.
void addDeveloperLabel(Object& parent, bool background_close, bool close_callback) {
    const char* text = background_close ? "[c:00FF00]DEBUG:[/c]\nbgClose enabled"
                       : close_callback
                           ? "[c:FF7F00]DEBUG:[/c]\nbgClose disabled\nOverriden for development"
                           : "[c:FF7F00]DEBUG:[/c]\nbgClose disabled\n[c:FFCC00] unable to "
                             "override, close_callback is nil";
    game::platform().tree.create("Label", parent,
                                 Table{{"text", text},
                                       {"w", parent.w()},
                                       {"h", parent.h()},
                                       {"horz_formatting", "left"},
                                       {"vert_formatting", "bottom"},
                                       {"effect", "border"},
                                       {"alpha", 192},
                                       {"anchors", "left,top,right,bottom"},
                                       {"hit_test", "disabled"}});
}

}  // namespace

void closeByRule(Object& clicked) {
    // An object at or below the threshold ignores the click, so a box that is still nearly
    // transparent neither closes nor plays the sound.
    if (clicked.derivedAlpha() <= kCloseAlpha) return;
    // The handler runs the caller's code, which may take the box down, so the clicked object is
    // not used after this.
    clicked.raise("Close");
    game::platform().sounds.play("ui.closeMessageBox");
}

// Builds the shadow, frame, title, borders, content and close button in that order, then decides
// what a click on the parent does. The width and height are those of the content, and the returned
// object is the inner content container, not the frame.
platform::ObjectRef createStandardFrame(Object& parent, const std::string& title_text_key, double w,
                                        double h, std::function<void()> close_callback,
                                        const Value& bgClose, const Table& params) {
    platform::Platform& p = game::platform();
    const double fw = w + 2 * kStandardFrameMargin, fh = h + 2 * kStandardFrameMargin;
    const Value offset = params.get("offsetX");
    // Centres the frame in its parent: 800 minus a frame width of 500 leaves 300, so x is 150, and
    // an offsetX of 20 makes it 170. An offsetX that is no number counts as 0.
    const double x = (parent.w() - fw) / 2 + (offset.isNumber() ? offset.asNumber() : 0);
    const double y = (parent.h() - fh) / 2 + (title_text_key.empty() ? 0 : kTitledFrameDrop);

    platform::ObjectRef shadow;
    // Only an explicit false leaves the shadow out; a missing createShadow gives one.
    if (params.get("createShadow") != Value(false))
        shadow = p.tree
                     .create("ImageBox", parent,
                             Table{{"image", "ui.dlgFrame/frameShadow"},
                                   {"w", 1},
                                   {"h", 1},
                                   {"pivot_x", 0},
                                   {"pivot_y", 0},
                                   {"scale_x", 2},
                                   {"scale_y", 2},
                                   {"hit_test", "disabled"},
                                   {"anchors", kNoAnchors}})
                     .ref();
    Object& frame = *createFramePolyObject(parent, x, y, fw, fh, "wndFrameBgTile");
    frame.set("anchors", kNoAnchors);
    // The shadow is a sibling of the frame, not its child, so this reference is how code that
    // holds the frame can reach it.
    if (shadow) frame.set("frame_shadow", Value(shadow));
    tileFramePolygon(frame);

    if (!title_text_key.empty())
        createTitleBar(frame, title_text_key, -40, fw / 2, fw, "dialogTitle");
    addBorders(frame, fw, fh);
    Object& content = p.tree.create("Container", frame,
                                    Table{{"x", kStandardFrameMargin},
                                          {"y", kStandardFrameMargin},
                                          {"w", w},
                                          {"h", h},
                                          {"anchors", "left,top,right,bottom"}});
    // An empty callback gets no button, since calling an empty std::function throws.
    if (close_callback) addCloseButton(frame, fw, close_callback);

    // A function in bgClose is called in place of close_callback. True, or nil together with a
    // callback, uses close_callback, and false leaves this empty. True without a callback also
    // ends up empty and so counts as no background close.
    std::function<void()> background_close;
    if (bgClose.isFunction())
        background_close = [bgClose] { bgClose.call({}); };
    else if (bgClose == Value(true) || (bgClose.isNil() && close_callback))
        background_close = close_callback;
    const bool developer = p.settings.get("developer_mode") == Value(1);
    // The label is made before the override below, so it reports what the caller asked for. After
    // the override a disabled background close would be shown as enabled.
    if (developer)
        addDeveloperLabel(parent, static_cast<bool>(background_close),
                          static_cast<bool>(close_callback));
    // In developer mode a box with bgClose false can still be closed by its background, provided
    // that it has a close callback.
    if (!background_close && developer) background_close = close_callback;  // for developers
    // If nothing was chosen, neither event is bound here and this function gives a click on the
    // parent no effect. Otherwise the click takes the same path as the button's: Click,
    // closeByRule, Close, then the callback.
    if (background_close) {
        parent.bind("Close",
                    [background_close](Object&, const platform::Args&) { background_close(); });
        parent.bind("Click", [](Object& self, const platform::Args&) { closeByRule(self); });
    }
    return content.ref();
}

}  // namespace ui::msgboxUtil
