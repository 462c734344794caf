/*
 * Gives image objects their missing size at creation and decides which clicks on image buttons go
 * on to the base class.
 */
#include "platform/image_box.h"

#include "platform/images.h"
#include "platform/object_tree.h"

namespace platform {

void takeImageSize(Object& object, const Table& properties) {
    bool has_w = properties.has("w"), has_h = properties.has("h");
    if (has_w && has_h) return;
    Value image = object.get("image");
    if (!image.isText() && !image.isNil()) image = image.toString();  // as text() reads it
    const Images* images = object.tree().images();
    if (image.asText().empty() || !images) return;
    ImageSize size = images->size(image.asText());
    // With only w given as 50 and an 80 x 40 image, the object becomes 50 x 40.
    object.setSize(has_w ? object.w() : size.w, has_h ? object.h() : size.h);
}

void ImageButton::onClick(Point top) {
    if (enabled()) ImageBox::onClick(top);
}

ToggleButton::ToggleButton(ObjectTree& tree, std::string kind)
    : ImageButton(tree, std::move(kind)) {
    set("checked", false);
}

void ToggleButton::onClick(Point top) {
    // Checked here as well as in the base, or a disabled button would still flip.
    if (!enabled()) return;
    set("checked", !checked());
    ImageButton::onClick(top);
}

}  // namespace platform
