/*
 * Walks a freshly attached layout from the top down and gives its tagged objects their behaviour
 * and size. walk hands each descendant to applyTag before going into that object's own children,
 * so a button row is laid out before the tags inside its buttons are looked at. Widths come from
 * measured text plus the margins the layout had, bounded by "minW:" tags. Handlers that stay
 * behind hold object references or plain numbers, since the layout may be destroyed before they
 * run.
 */
#include "game/frontend/layout_tags.h"

#include <cstdlib>
#include <vector>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/objects/window_builders.h"
#include "game/foundation/util/device.h"
#include "game/frontend/message_box.h"
#include "game/frontend/msgbox_util.h"
#include "platform/text_metrics.h"

namespace ui::msgboxUtil {

namespace {

using platform::Object;
using platform::ObjectRef;

double textWidth(const Object& label) {
    return game::platform().textMetrics().width(shownText(label),
                                                platform::parseFontRef(label.text("font")));
}

bool backgroundDismissAllowed(const Object& container) {
    platform::Platform& p = game::platform();
    return p.settings.get("noBgDismiss").toString() != "1" && container.tag() != "noBgDismiss" &&
           p.variables.getNumber("tutorial_complete") == 1;
}

// The button does not cancel the box itself: it raises "Dismiss" on the container, and the
// cancelling handler is bound only where the background rule holds. Elsewhere the event is still
// raised, for whoever else listens.
void armCloseButton(Object& button, Object& container) {
    if (isMobile()) createTapExtender(button, kCloseButtonTapScale);
    ObjectRef layout = container.ref();
    button.bind("Click", [layout](Object&, const platform::Args&) {
        if (layout) layout->raise("Dismiss");
    });
    if (!backgroundDismissAllowed(container)) return;
    container.bind("Dismiss", [](Object&, const platform::Args&) { cancelActiveMessageBox(); });
    Object* parent = container.parent();
    if (!parent) return;
    // The parent can outlive the container, so the reference is tested at each click.
    parent->bind("Click", [layout](Object&, const platform::Args&) {
        if (layout) layout->raise("Dismiss");
    });
    if (parent->kind() != "Container") parent->set("push_dead_zone", kDismissDeadZone);
}

// The bar follows its label: the text's width plus the margins, between its least width
// and the width it had in the layout; an empty text leaves it as it is.
void fitTitleBar(Object& label, Object& bar, double most, double margins) {
    if (shownText(label).empty()) return;
    // The inner min keeps the lower bound from passing the upper one, which std::clamp requires.
    // With most = 400, margins = 60, a least width of 200 and a text 250 wide, w is 310.
    double w = std::clamp(textWidth(label) + margins, std::min(minWidthOf(bar), most), most);
    // The offset is added after the clamp, so the final width is not itself held to the bounds.
    bar.setSize(w + TITLE_BAR_OFFSET_W, bar.h());
    if (Object* holder = bar.parent()) bar.setPosition((holder->w() - bar.w()) / 2, bar.y());
}

void armTitleBar(Object& label) {
    Object* bar = label.parent();
    if (!bar) return;
    // Measured before the first fit, which changes the bar. The handler keeps these layout values,
    // so repeated text changes do not build on one another.
    const double most = bar->w(), margins = bar->w() - label.w();
    fitTitleBar(label, *bar, most, margins);
    ObjectRef bar_ref = bar->ref();
    label.bind("TextChanged", [bar_ref, most, margins](Object& self, const platform::Args&) {
        if (bar_ref) fitTitleBar(self, *bar_ref, most, margins);
    });
}

struct RowButton {
    Object* object;
    double min_w;
};

// Takes the first child as the label and keeps the space around it: a button of 200 with a label
// of 160 has margins of 40, so a text 210 wide makes it 250. A button without children keeps its
// width.
void fitToLabel(const RowButton& b) {
    if (b.object->children().empty()) return;
    const Object& label = *b.object->children().front();
    const double margins = b.object->w() - label.w();
    b.object->setSize(std::max(textWidth(label) + margins, b.min_w), b.object->h());
}

void setWidth(const RowButton& b, double w) {
    b.object->setSize(std::max(w, b.min_w), b.object->h());
}

// Sets two buttons on either side of the row's middle, s apart in a row c wide. A button too wide
// for its half first uses up the gap, and is narrowed only when the gap cannot help; its least
// width wins over the half.
void layOutTwo(RowButton first, RowButton second, double s, double c, bool reverse) {
    for (const RowButton& b : {first, second}) {
        const double w = b.object->w();
        if (w + s / 2 <= c / 2) continue;
        if (w < c / 2) {
            // With c = 600 and s = 40, a button of 290 needs 310 of its 300, so s becomes 20. The
            // gap can only shrink here, so a first button that fitted still fits.
            s = (c / 2 - w) * 2;
        } else {
            s = 0;
            setWidth(b, c / 2);
        }
    }
    Object& a = *first.object;
    Object& b = *second.object;
    // Reversed, the first button takes the right half and the second the left.
    if (reverse) {
        a.setPosition(c / 2 + s / 2, a.y());
        b.setPosition(c / 2 - s / 2 - b.w(), b.y());
    } else {
        a.setPosition(c / 2 - s / 2 - a.w(), a.y());
        b.setPosition(c / 2 + s / 2, b.y());
    }
}

// One side of a three-button row: the outer button and its gap against the middle one.
void fitSide(const RowButton& outer, double& gap, const RowButton& middle, double c) {
    // The outer button, the gap and half the middle button share half the row. With c = 600 and a
    // middle of 200, an outer button has 200 including its gap: at 190 with a gap of 20, the gap
    // drops to 10; at 240 with a least width of 150, the gap goes and the button becomes 200.
    const double half_middle = middle.object->w() / 2;
    const double w = outer.object->w();
    if (w + gap + half_middle <= c / 2) return;
    gap = 0;
    if (w + half_middle < c / 2) {
        gap = c / 2 - (w + half_middle);
    } else if (outer.min_w + half_middle < c / 2) {
        outer.object->setSize(c / 2 - half_middle, outer.object->h());
    } else {
        outer.object->setSize(outer.min_w, outer.object->h());
        setWidth(middle, c / 2 - outer.min_w);
    }
}

// The positions are worked out only after both sides are fitted, because either fit may resize the
// middle button that they are measured from.
void layOutThree(RowButton left, RowButton middle, RowButton right, double left_gap,
                 double right_gap, double c) {
    fitSide(left, left_gap, middle, c);
    fitSide(right, right_gap, middle, c);
    Object& m = *middle.object;
    const double mx = c / 2 - m.w() / 2;
    m.setPosition(mx, m.y());
    left.object->setPosition(mx - left_gap - left.object->w(), left.object->y());
    right.object->setPosition(c / 2 + m.w() / 2 + right_gap, right.object->y());
}

// Child order decides the roles: the first spacer is the first gap, the second the other, and
// visible buttons run from left to right. Hidden buttons take no part, while spacers count even
// when hidden.
void layOutButtonRow(Object& row, const LayoutComponentParams& params) {
    std::vector<double> spacers;
    std::vector<RowButton> buttons;
    for (const std::shared_ptr<Object>& child : row.children()) {
        if (child->tag() == "spacer") {
            spacers.push_back(child->w());
        } else if (child->visible()) {
            buttons.push_back({child.get(), minWidthOf(*child)});
        }
    }
    const double c = row.w();
    const double gap1 = spacers.empty() ? 0 : spacers[0];
    const double gap2 = spacers.size() < 2 ? 0 : spacers[1];
    // Leaves before anything is bound or resized, so a longer row keeps its layout.
    if (buttons.size() > 3) {
        warning("You have more than three buttons! Please write the code for this case here.");
        return;
    }
    for (const RowButton& b : buttons) {
        b.object->bind("MouseDown", [](Object&, const platform::Args&) {
            game::platform().sounds.play("ui.click");
        });
        fitToLabel(b);
    }
    if (buttons.size() == 1) {
        Object& b = *buttons[0].object;
        if (b.w() > c) setWidth(buttons[0], c);
        b.setPosition(c / 2 - b.w() / 2, b.y());
    } else if (buttons.size() == 2) {
        const bool reverse = params.swap_buttons && shouldReverseButtonPositions();
        layOutTwo(buttons[0], buttons[1], gap1, c, reverse);
    } else if (buttons.size() == 3) {
        layOutThree(buttons[0], buttons[1], buttons[2], gap1, gap2, c);
    }
}

// Works in the container's own space and takes the container to be centred on the screen. For a
// root 1000 wide and a container of 600, x is -200 - 100 = -300 and the width 1200, which leaves
// 100 beyond both edges.
void coverViewport(Object& rect, const Object& container) {
    const Object& root = game::platform().tree.root();
    const double vw = root.w(), vh = root.h();
    rect.setPosition(-(vw - container.w()) / 2 - kShadeSpare,
                     -(vh - container.h()) / 2 - kShadeSpare);
    rect.setSize(vw + 2 * kShadeSpare, vh + 2 * kShadeSpare);
}

void applyTag(Object& object, Object& container, const LayoutComponentParams& params) {
    const std::string& tag = object.tag();
    if (tag == "closeButton")
        armCloseButton(object, container);
    else if (tag == "titleBarLabel")
        armTitleBar(object);
    else if (tag == "standardButtonContainer")
        layOutButtonRow(object, params);
    else if (tag == "shadowFilledRect")
        coverViewport(object, container);
}

void walk(Object& object, Object& container, const LayoutComponentParams& params) {
    // A list of references taken beforehand, because destroying a child changes the object's own
    // list during the loop.
    std::vector<ObjectRef> children;
    children.reserve(object.children().size());
    for (const std::shared_ptr<Object>& child : object.children()) children.emplace_back(child);
    const bool frame = &object != &container && object.tag() == "pgFrame";
    for (const ObjectRef& child : children) {
        if (!child) continue;
        applyTag(*child, container, params);
        // Applying a tag may have removed the child, so it is tested once more.
        if (!child) continue;
        // Hidden children of a frame go after their tag was applied, so a hidden "closeButton"
        // still arms the background dismiss before it is destroyed.
        if (frame && !child->visible()) {
            child->destroy();
            continue;
        }
        walk(*child, container, params);
    }
}

}  // namespace

// Reads the number after the five characters of the prefix: "minW:120" gives 120. Text that does
// not start with a number gives 0, the same as no tag.
double minWidthOf(const Object& object) {
    const std::string& tag = object.tag();
    if (!tag.starts_with("minW:")) return 0;
    return std::strtod(tag.c_str() + 5, nullptr);
}

std::string shownText(const Object& label) {
    std::string text = label.text("text");
    if (!text.empty()) return text;
    const std::string key = label.text("text_key");
    if (key.empty()) return {};
    platform::Platform& p = game::platform();
    return p.texts.get(key, p.scenes.currentChapter());
}

void parseLayoutComponents(Object& container, const LayoutComponentParams& params) {
    // Passed as both arguments, the container is the root of the walk: its own tag is not applied
    // here and it is not treated as a frame.
    walk(container, container, params);
}

}  // namespace ui::msgboxUtil
