#pragma once
// Objects that show an image: "ImageBox", and the buttons drawn with images
// ("ImageButton", "TextImageButton", "ToggleButton").
//
// - Created with an `image` and without `w` or `h`, an image object takes the missing
//   dimension from the image's size (images.h; 100 x 100 for an image that does not exist).
//   Later changes of `image` keep the size, so a layout's own sizes stand.
// - Buttons take every click that reaches them, handler or not, so a click never falls
//   through a button to what lies behind it; a disabled button raises nothing, even when
//   code sends the click.
// - A toggle button flips its `checked` property (false at first) on each click, then
//   raises "Click": the handler sees the new state.

#include <string>

#include "platform/object.h"

namespace platform {

// Fills in the object's w and h from its `image`, where `properties` give none.
void takeImageSize(Object& object, const Table& properties);

class ImageBox : public Object {
public:
    using Object::Object;

protected:
    void onCreated(const Table& properties) override { takeImageSize(*this, properties); }
};

class ImageButton : public ImageBox {
public:
    using ImageBox::ImageBox;
    bool handlesClick() const override { return true; }

protected:
    void onClick(Point top) override;
};

class ToggleButton : public ImageButton {
public:
    ToggleButton(ObjectTree& tree, std::string kind);
    bool checked() const { return get("checked").truthy(); }

protected:
    void onClick(Point top) override;
};

}  // namespace platform
