#pragma once
// "EditBox": a one-line text field, the least the game needs headlessly.
//
// - `text` holds the text; `caret` the insertion point, counted in characters (UTF-8 code
//   points), kept within 0..length; setting `text` puts the caret at its end.
// - A click gives the box the tree's focus (ObjectTree::setFocus); `focused` reads it.
// - typeText() and backspace() edit at the caret (the platform's text input goes to the
//   focused box through them; code may call them on any box) and raise "TextChanged"
//   with the new text; nothing is raised when code sets `text` itself.
// - submit() raises "Submit" with the text (the Enter key of the focused box).
// - A disabled box takes no focus and no typing.
// - `selection` counts the characters selected back from the caret (0: none); typing or a
//   backspace replaces the selected text. Setting `text` or `caret` clears it.

#include <cstddef>
#include <string>

#include "platform/object.h"

namespace platform {

class EditBox : public Object {
public:
    using Object::Object;

    const std::string& text() const { return text_; }
    std::size_t caret() const { return caret_; }
    bool focused() const;
    void typeText(const std::string& typed);
    void backspace();
    void submit();

    bool handlesClick() const override { return true; }
    std::vector<std::string> propertyNames() const override;

protected:
    void onClick(Point top) override;
    bool getOwn(std::string_view name, Value& out) const override;
    bool setOwn(std::string_view name, const Value& value) override;

private:
    std::size_t length() const;                       // in characters
    std::size_t byteOffset(std::size_t chars) const;  // of a character position

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t selection_ = 0;  // characters before the caret
    // Takes the selected text out; false when nothing was selected.
    bool eraseSelection();
};

}  // namespace platform
