#pragma once
// "HiddenObject": an object the player finds in a scene. Properties: `var`, the persisted
// variable a find writes; `value`, what it writes (1 unless given); `item`, the inventory
// item the find gives (the game reads it in its "Found" handler). A click writes the
// variable, then raises "Found" (its listeners have seen the write by then), then "Click".
// A click on a hidden object without a `var` raises ScriptError. Like an image box it takes
// its image's size where it is made without `w` or `h` (image_box.h).
//
// An object is found once: from the find on it no longer takes the pointer (its hit test
// turns "disabled_recursive", so a click on the spot reaches what lies beneath) and a
// click sent to it by code does nothing. Taking it out of the scene is its finder's
// business (the game's pickup flight flies a copy and removes it); a finder that keeps
// it, to animate it, keeps an object that gives nothing more.

#include <string>

#include "platform/object.h"
#include "platform/object_tree.h"
#include "platform/variables.h"

namespace platform {

class HiddenObject : public Object {
public:
    HiddenObject(ObjectTree& tree, std::string kind, Variables& variables);
    bool handlesClick() const override { return !found_; }
    // Whether the player found it (it gives nothing more).
    bool found() const { return found_; }
    std::vector<std::string> propertyNames() const override;

protected:
    void onClick(Point top) override;
    void onCreated(const Table& properties) override;
    bool getOwn(std::string_view name, Value& out) const override;
    bool setOwn(std::string_view name, const Value& value) override;

private:
    Variables& variables_;
    // `value`, kept apart from the other properties: as a property it would be one more
    // entry in a table that the finders' own entries then outgrow. Nothing: not set.
    Value value_ = 1;
    bool found_ = false;
};

// Makes "HiddenObject" objects in the tree, writing finds into `variables`.
void registerHiddenObjectKind(ObjectTree& tree, Variables& variables);

}  // namespace platform
