/*
 * Builds and inspects the visible layers of a scene: background image, tiled scrolling bands,
 * developer labels and the inventory item under a point. New objects go under `defaultParent()` or
 * a parent the caller gives. The inventory lookup reads the held items from the `items` variable
 * and finds their bar objects by names stored on the pane.
 */
#include "game/foundation/objects/scene_layers.h"

#include <sstream>

#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/scene_view.h"

using platform::Table;
using platform::Value;

namespace {

// Empty pieces are dropped, so "a,,b" gives a and b, and an empty text gives an empty list. Spaces
// are kept as part of an item.
std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

}  // namespace

void setSceneBackground(const std::string& image_name) {
    platform::setSceneBackground(game::platform().tree, "");
    defaultParent().set("image", Value(image_name));
}

platform::ObjectRef ScrollingLayer(const std::string& img, double y, double speed,
                                   const std::string& name,
                                   std::optional<double> optional_scale_override,
                                   platform::Object* optional_parent) {
    // An explicit override beats the "_scaleme" suffix.
    double scale = optional_scale_override.value_or(img.ends_with("_scaleme") ? 2 : 1);
    platform::Object& parent = optional_parent ? *optional_parent : defaultParent();
    Table params{{"parent", Value(parent.ref())},    {"image", img},     {"y", y},
                 {"hit_test", "disabled_recursive"}, {"scale_x", scale}, {"scale_y", scale}};
    platform::ObjectRef box = ImageBox(params);
    if (scale < 1)
        functionError("ScrollingLayer", "optional_scale_override lower than 1 is not supported.");
    // The width is set before scaling: with a viewport 1000 wide and scale 2 the box gets 500,
    // which covers 1000 once scaled. The height stays as the image gave it.
    box->setSize(game::platform().tree.viewport().w() / scale, box->h());
    // `w()` is the unscaled width, so the box of 500 from above moves right by 250.
    if (scale != 1) box->setPosition(box->x() + box->w() / 2, box->y());
    // The amplitude is the width as drawn: 500 * 2 = 1000, one full band. It must follow the
    // `setSize` above, since it reads the new width.
    Table scroller{{1, Value(box)},
                   {"name", name},
                   {"periods", -1},
                   {"func", "saw"},
                   {"offset", 0},
                   {"speed", speed},
                   {"amplitude", box->w() * scale}};
    attachTiledScrollerX(scroller);
    return box;
}

void debugIdentifyLayers(platform::Object& parent) {
    // Each label is attached to the child and not to `parent`, so the list being walked does not
    // grow.
    for (const auto& child : parent.children()) {
        Table label{{"parent", Value(child->ref())},
                    {"w", child->w()},
                    {"h", child->h()},
                    {"text", child->text("image")},
                    {"font", "default:1.0"},
                    {"effect", "border"},
                    {"horz_formatting", "center_wrapped"},
                    {"hit_test", "disabled_recursive"}};
        Label(label);
    }
}

std::optional<std::string> getInventoryItemUnderPoiner(double x, double y) {
    platform::Platform& p = game::platform();
    std::string items = p.variables.getText("items");
    platform::Object* pane = p.tree.find("ui.invpane");
    if (items.empty() || !pane || !pane->get("inventoryEnabled").truthy()) return std::nullopt;
    platform::Object& root = p.tree.root();
    // Items are tried in the order of the variable, and the first hit wins where bar objects
    // overlap.
    for (const std::string& item : commaList(items)) {
        // The pane maps an item to its bar object through a text property: for the item "key",
        // `itemObject:key` holds the name to find.
        platform::Object* shown = p.tree.find(pane->text("itemObject:" + item));
        if (!shown || !shown->parent() || shown->derivedAlpha() < 250) continue;
        // An object's x and y are in its parent's space, so the parent does the transform into the
        // root's space, where the point is given.
        platform::Point at = shown->parent()->transformPoint({shown->x(), shown->y()}, root);
        if (platform::Rect{at.x, at.y, shown->w(), shown->h()}.contains({x, y})) return item;
    }
    return std::nullopt;
}

namespace util {
double timezoneDiff(std::optional<double> /*timestamp*/) {
    // The platform keeps one offset; a timestamp would matter only across a change of
    // daylight saving time, which it does not model.
    return game::platform().device.timezoneOffset();
}
}  // namespace util
