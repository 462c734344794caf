/*
 * Attaches interface layouts, makes buttons in code and reads box numbers and priorities for the
 * message boxes. Object names carry the link between a box and its layouts: boxInstanceOf finds
 * the number on the platform's container, attachLayoutFile puts it into the prefix of the layout's
 * names, and getFrameContainerInstanceNumber reads it back from such a name. Buttons from
 * createButton gather in one shared row in State, which is centred again after each addition and
 * starts afresh when the parent changes.
 */
#include "game/frontend/msgbox_util.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/util/device.h"
#include "game/frontend/layout_tags.h"
#include "game/frontend/message_box.h"
#include "game/frontend/standard_frame.h"
#include "platform/layout.h"
#include "platform/message_box_queue.h"

namespace ui::msgboxUtil {

namespace {

using platform::Object;
using platform::ObjectRef;

// Has to match the name createBoxFrame gives its content and the start of boxNamePrefix; its
// length is also where getFrameContainerInstanceNumber begins to read the number.
constexpr std::string_view kAnimatedContainer = "msgbox_animated_container_";

// "ui/layout/<filename>", with the "../layout/" climbs of the journal pages folded in.
std::string interfaceLayoutPath(const std::string& filename) {
    // "../layout/a.layout" becomes "ui/layout/../layout/a.layout" and then "ui/layout/a.layout".
    // The folding works on the text alone and the result has forward slashes on every platform.
    return (std::filesystem::path("ui/layout") / filename).lexically_normal().generic_string();
}

// The number a name holds from `from` to `to`; 0 when it holds none.
int numberIn(std::string_view name, std::size_t from, std::size_t to) {
    int n = 0;
    // The second test also catches a `to` of npos.
    if (from >= to || to > name.size()) return 0;
    auto [end, ec] = std::from_chars(name.data() + from, name.data() + to, n);
    // The whole range must be the number: "3" gives 3, while "3a" or a value too large for int
    // gives 0. A written 0 therefore looks the same as no number.
    return ec == std::errc() && end == name.data() + to ? n : 0;
}

// Takes a number or its text, so 5 and "5" both give 5; text that does not start with a number
// gives 0, as does any other kind of value.
double priorityOf(const platform::Value& v) {
    if (v.isNumber()) return v.asNumber();
    if (v.isText() && !v.asText().empty())
        return std::strtod(std::string(v.asText()).c_str(), nullptr);
    return 0;
}

// Lays the row of buttons made by code out again, centred in its parent.
void layOutRow(State& s) {
    // Buttons destroyed since the last call go first, because the loops below read through every
    // handle.
    std::erase_if(s.row, [](const ObjectRef& b) { return !b; });
    if (!s.row_parent) return;
    double total = 0;
    for (const ObjectRef& b : s.row) total += b->w();
    // The test for an empty row matters: size() is unsigned, and 0 - 1 would wrap to a huge count.
    if (!s.row.empty()) total += kButtonRowGap * static_cast<double>(s.row.size() - 1);
    // Buttons 160 and 200 wide in a parent of 600 make a total of 370 with the gap, so they start
    // at 115 and 285. A row wider than its parent starts at a negative x.
    double x = (s.row_parent->w() - total) / 2;
    for (const ObjectRef& b : s.row) {
        b->setPosition(x, b->y());
        x += b->w() + kButtonRowGap;
    }
}

}  // namespace

State& state() {
    return game::current().state<State>();
}

// Walks from the object itself up to the tree's root, and the nearest container with a number
// wins. A name that has the prefix but no number after it does not stop the walk.
int boxInstanceOf(const Object& object) {
    constexpr std::string_view prefix = platform::MessageBoxQueue::kContainerPrefix;
    for (const Object* o = &object; o; o = o->parent()) {
        const std::string& name = o->name();
        if (name.starts_with(prefix)) {
            if (int n = numberIn(name, prefix.size(), name.size())) return n;
        }
    }
    return 0;
}

std::string boxNamePrefix(int instance) {
    return std::string(kAnimatedContainer) + std::to_string(instance) + "_/";
}

game::LayoutFile attachLayoutFile(Object* parent, const std::string& filename,
                                  bool autoParseLayoutComponents) {
    if (!parent) {
        warning("Trying to create layout with parent = nil");
        return {};
    }
    if (filename.empty()) {
        warning("Trying to create layout with invalid name (nil or empty string)");
        return {};
    }
    platform::Platform& p = game::platform();
    platform::LayoutOptions options;
    options.mobile = isMobile();
    if (int box = boxInstanceOf(*parent)) {
        options.name_prefix = boxNamePrefix(box);
        options.name_container = true;  // its instance number is read from its name
    }
    platform::AttachedLayout layout =
        platform::attachLayout(p.tree, p.data, interfaceLayoutPath(filename), *parent, options);
    if (autoParseLayoutComponents) parseLayoutComponents(*layout.container);
    const std::string& tag = layout.container->tag();
    // The 12 is the length of "mobileScale:", so the tag "mobileScale:0.8" scales the container to
    // 0.8 both ways.
    if (isMobile() && tag.starts_with("mobileScale:")) {
        const double scale = std::strtod(tag.c_str() + 12, nullptr);
        layout.container->setScale(scale, scale);
    }
    // Prefix and file name are captured by value because the getter outlives this call. Each use
    // searches the tree again, so it reports what exists at that moment.
    game::LayoutGetter get = [prefix = layout.prefix, filename](std::string_view name,
                                                                bool allowFail) {
        const std::string full = prefix + std::string(name);
        ObjectRef found = game::platform().tree.findRef(full);
        if (!found && !allowFail)
            error("Failed getting object '%s' from layout '%s', object not found", full, filename);
        return found;
    };
    return {layout.container, std::move(get)};
}

game::LayoutFile createStandardLayoutFrame(Object& parent, const std::string& filename,
                                           const std::string& title_text_key,
                                           std::function<void()> close_callback,
                                           const platform::Value& bgClose,
                                           const platform::Table& params) {
    platform::Platform& p = game::platform();
    // The frame needs the layout's size before it can be made, so the layout is first attached in
    // a temporary holder. The holder stands under the parent so that attachLayoutFile still finds
    // the box's number.
    Object& holder = p.tree.create("Container", parent, platform::Table{{"w", 400}, {"h", 400}});
    game::LayoutFile layout = attachLayoutFile(&holder, filename);
    if (!layout.container) {
        holder.destroy();
        return layout;
    }
    Object& container = *layout.container;
    container.set("anchors", "left,top,right,bottom");
    ObjectRef content = createStandardFrame(parent, title_text_key, container.w(), container.h(),
                                            std::move(close_callback), bgClose, params);
    // Must come before the holder is destroyed, or the container would go with it.
    container.reparent(*content);
    holder.destroy();
    return layout;
}

double getButtonWidth(const std::string& text_key) {
    platform::Platform& p = game::platform();
    const std::string text = p.texts.get(text_key, p.scenes.currentChapter());
    // A text 80 wide gives 140, which createStandardButton then raises to kMinButtonWidth.
    return p.textMetrics().width(text, {"default", 1}) + kButtonTextMargin;
}

ObjectRef createStandardButton(Object& parent, double x, double y, double w,
                               const std::string& text_key, bool, std::function<void()> callback) {
    State& s = state();
    // Only one row is remembered. A button for another parent drops it, even one made without
    // createButton, and going back to the first parent starts a new row there.
    if (!(s.row_parent == parent.ref())) {
        s.row_parent = parent.ref();
        s.row.clear();
    }
    // A w of 0 or less means the width is measured from the text; a given width below 160 is
    // raised as well.
    const double width = std::max(w > 0 ? w : getButtonWidth(text_key), kMinButtonWidth);
    Object& button = game::platform().tree.create(
        "TextImageButton", parent,
        platform::Table{{"x", x},
                        {"y", y},
                        {"w", width},
                        {"text_key", text_key},
                        {"effect", "border:0000007F"},
                        {"image", std::string("ui.genericmessagebox/") + CHANGE_SECONDARY_BUTTON},
                        {"text_offset_y", -1}});
    if (!callback) {
        button.bind("Click", [](Object&, const platform::Args&) {
            game::platform().sounds.play("ui.defaultMsgBoxButton");
            cancelActiveMessageBox();
        });
        return button.ref();
    }
    // With a callback the click does not close the box by itself; the callback has to do that.
    // Raising "_Click" directly runs the callback without the sound.
    button.bind("_Click", [callback](Object&, const platform::Args&) { callback(); });
    button.bind("Click", [](Object& self, const platform::Args&) {
        game::platform().sounds.play("ui.defaultMsgBoxButton");
        self.raise("_Click");
    });
    return button.ref();
}

ObjectRef createButton(Object& parent, std::optional<double> y, const std::string& text_key,
                       bool special, std::function<void()> callback) {
    // The x of 0 is a placeholder that layOutRow replaces; the y is kept.
    ObjectRef button = createStandardButton(parent, 0, y.value_or(parent.h() - kButtonRowBottom), 0,
                                            text_key, special, std::move(callback));
    State& s = state();
    // Added only after createStandardButton has returned, since that call clears the row when the
    // parent is new.
    s.row.push_back(button);
    layOutRow(s);
    return button;
}

double getActivePriority() {
    return priorityOf(game::platform().boxes.parameter("priority"));
}

double getTopPriority() {
    return priorityOf(game::platform().boxes.parameter("topPriority"));
}

// In "msgbox_animated_container_3_/frame" the number lies between the fixed prefix and the last
// underscore before the slash, which gives 3. A name without a slash counts as instance 1; a slash
// with no underscore before it gives 0.
int getFrameContainerInstanceNumber(const Object& frame) {
    const std::string& name = frame.name();
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) return 1;
    const std::size_t underscore = name.rfind('_', slash);
    if (underscore == std::string::npos) return 0;
    return numberIn(name, kAnimatedContainer.size(), underscore);
}

bool shouldReverseButtonPositions() {
    return !currentPlatformIs({"android", "ios"});
}

}  // namespace ui::msgboxUtil
