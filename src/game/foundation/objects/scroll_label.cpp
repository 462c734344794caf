/*
 * Measures the text at the box's width, then builds either a single label or a frame with a scroll
 * area, label and bar inside. Both paths copy the text entries from the caller's table into a
 * fresh one, so the child objects never receive that table itself.
 */
#include "game/foundation/objects/scroll_label.h"

#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/text_measure.h"

using platform::ObjectRef;
using platform::Table;
using platform::Value;

namespace {

std::string localised(const Value& key) {
    platform::Platform& p = game::platform();
    return p.texts.get(key.toString(), p.scenes.currentChapter());
}

// The label's own entries, copied from the caller's table.
void copyTextEntries(const Table& from, Table& to) {
    for (const char* key : {"font", "text_color", "text_key", "text", "horz_formatting",
                            "vert_formatting", "effect", "angle", "name"})
        to.set(key, from.get(key));
}

// The separate test makes a number 0 mean "not hidden", whatever truthy() says of it.
bool hidden(const Value& hide_scroll) {
    return hide_scroll.truthy() && !(hide_scroll == Value(0));
}

}  // namespace

ObjectRef scrollLabel(Table& p) {
    if (!p.has("font")) p.set("font", "normal:1.0");
    if (!p.has("tolerance")) p.set("tolerance", 0);
    Value scrollbar_x = p.take("scrollbar_x");
    Value scrollbar_y = p.take("scrollbar_y");
    std::string text = p.has("text_key") ? localised(p.get("text_key")) : p.get("text").toString();
    // Affects the measuring only: copyTextEntries leaves biggest_text out, so the label still
    // shows its own text.
    if (p.has("biggest_text")) text = localised(p.get("biggest_text"));
    double w = p.get("w").asNumber(0);
    double h = p.get("h").asNumber(0);
    double t = textHeight(text, p.get("font").asText(), w - scroll_label_tolerance);
    // With h 100 and tolerance 10, a text 110 high still gets the plain label and one 111 high
    // scrolls.
    if (!(h + p.get("tolerance").asNumber(0) < t)) {
        Table label{{"x", p.get("x")}, {"y", p.get("y")},           {"w", w},
                    {"h", h},          {"parent", p.get("parent")}, {"alpha", p.get("alpha")}};
        copyTextEntries(p, label);
        return Label(label);
    }
    Table frame{{"x", p.get("x")}, {"y", p.get("y")},           {"w", w},
                {"h", h},          {"parent", p.get("parent")}, {"alpha", p.get("alpha")}};
    ObjectRef container = Container(frame);
    // The area and its label take the full text height t; the frame around them and the bar keep
    // h.
    Table area{
        {"parent", Value(container)}, {"x", 0}, {"y", 0}, {"w", w}, {"h", t}, {"allow_drag", 1}};
    ObjectRef scroll = ScrollArea(area);
    Table label{{"parent", Value(scroll)}, {"w", w}, {"h", t}};
    copyTextEntries(p, label);
    Label(label);
    if (!hidden(p.get("hide_scroll"))) {
        Table bar{{"parent", Value(container)},
                  {"x", scrollbar_x.isNil() ? Value(w) : scrollbar_x},
                  {"y", scrollbar_y.isNil() ? Value(0) : scrollbar_y},
                  {"w", SCROLL_LABEL_BAR_WIDTH},
                  {"h", h},
                  {"skin", "ui.scroll_skin"},
                  {"use_stretched_slider", 0}};
        ScrollBarV(bar);
    }
    return container;
}
