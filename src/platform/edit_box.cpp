/*
 * Edits UTF-8 text whose caret and selection count characters while the string is cut in bytes, so
 * byteOffset converts positions before each insert or erase. Typing and backspace take out the
 * selection first and raise the change event after the edit. The property setters write the same
 * state without raising it, and keep the selection no longer than the text before the caret.
 */
#include "platform/edit_box.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"
#include "platform/object_tree.h"

namespace platform {

namespace {

// Bytes after the first of a UTF-8 character have the form 10xxxxxx, so counting the others counts
// characters: "é" is two bytes but one character.
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

bool EditBox::focused() const {
    return tree().focus() == this;
}

void EditBox::typeText(const std::string& typed) {
    if (!enabled() || typed.empty()) return;
    // Must come before the insert, since it moves the caret back to where the selection began.
    eraseSelection();
    text_.insert(byteOffset(caret_), typed);
    caret_ += static_cast<std::size_t>(
        std::count_if(typed.begin(), typed.end(), [](char c) { return !continuation(c); }));
    raise("TextChanged", {text_});
}

void EditBox::backspace() {
    if (!enabled()) return;
    if (eraseSelection()) {
        raise("TextChanged", {text_});
        return;
    }
    if (caret_ == 0) return;
    std::size_t end = byteOffset(caret_), begin = byteOffset(caret_ - 1);
    text_.erase(begin, end - begin);
    --caret_;
    raise("TextChanged", {text_});
}

bool EditBox::eraseSelection() {
    if (selection_ == 0) return false;
    // With caret 5 and selection 3, characters 2 to 4 go and the caret ends at 2.
    const std::size_t from = caret_ - selection_;
    const std::size_t begin = byteOffset(from), end = byteOffset(caret_);
    text_.erase(begin, end - begin);
    caret_ = from;
    selection_ = 0;
    return true;
}

void EditBox::submit() {
    raise("Submit", {text_});
}

void EditBox::onClick(Point top) {
    if (!enabled()) return;
    tree().setFocus(this);
    Object::onClick(top);
}

std::size_t EditBox::length() const {
    return static_cast<std::size_t>(
        std::count_if(text_.begin(), text_.end(), [](char c) { return !continuation(c); }));
}

// Finds the first byte of character number `chars`, counted from 0: in "aéb" position 2 gives byte
// 3. A position at or past the end gives the size in bytes, so an insert there appends.
std::size_t EditBox::byteOffset(std::size_t chars) const {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text_.size(); ++i) {
        if (continuation(text_[i])) continue;
        if (seen++ == chars) return i;
    }
    return i;
}

std::vector<std::string> EditBox::propertyNames() const {
    std::vector<std::string> names = Object::propertyNames();
    names.emplace_back("text");
    names.emplace_back("caret");
    names.emplace_back("selection");
    return names;
}

bool EditBox::getOwn(std::string_view name, Value& out) const {
    if (name == "text")
        out = text_;
    else if (name == "caret")
        out = caret_;
    else if (name == "selection")
        out = selection_;
    else if (name == "focused")
        out = focused();
    else
        return false;
    return true;
}

bool EditBox::setOwn(std::string_view name, const Value& value) {
    if (name == "text") {
        text_ = value.isNil() ? std::string() : value.toString();
        caret_ = length();
        selection_ = 0;
    } else if (name == "caret") {
        if (!value.isNumber())
            throw ScriptError(std::string("property 'caret' takes a number, not a ") +
                              value.typeName());
        double at = std::clamp(std::floor(value.asNumber()), 0.0, static_cast<double>(length()));
        caret_ = static_cast<std::size_t>(at);
        selection_ = 0;
    } else if (name == "selection") {
        if (!value.isNumber())
            throw ScriptError(std::string("property 'selection' takes a number, not a ") +
                              value.typeName());
        // Bounded by the caret, so that the unsigned caret_ - selection_ in eraseSelection can't
        // wrap below zero.
        double back = std::clamp(std::floor(value.asNumber()), 0.0, static_cast<double>(caret_));
        selection_ = static_cast<std::size_t>(back);
    } else if (name == "focused") {
        // The number 0 counts as off, whatever truthy() makes of it. Turning focus off acts only
        // when this box holds it, so another object's focus stays.
        bool focus = value.truthy() && !(value.isNumber() && value.asNumber() == 0);
        if (focus)
            tree().setFocus(this);
        else if (focused())
            tree().setFocus(nullptr);
    } else {
        return false;
    }
    return true;
}

}  // namespace platform
