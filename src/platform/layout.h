#pragma once
// Layouts: JSON files of objects attached under a parent object.
//
//   { "name": "Riverside", "objects": [
//       { "type": "ImageBox", "name": "lamp", "x": 10, "children": [ ... ] }, ... ] }
//
// The layout becomes a "Container" named by its "name", created under the parent, with
// the file's optional "x", "y", "w", "h" (numbers) and "tag" (a text) as its own; its
// objects and their children are created inside it in file order through
// ObjectTree::create(type, parent, properties). Every key of an object but "type" and
// "children" is a property of the same name (numbers, texts, booleans; arrays and objects
// as tables, so an action map's "regions" arrive as a list of tables).
//
// A file is parsed once and kept while its text stays the same (DataFolder::parsed), so a
// scene that attaches its layout at every build reads it without parsing it again.
//
// Errors raise DataError naming the file: with the line for a file that is not JSON or
// nests deeper than kMaxJsonDepth (json_file.h), with a JSON pointer ("/objects/3",
// "/objects/0/children/1") for a misshapen object or a number beyond +-1e9 (anywhere in
// a property's value) or a name that two objects of the file give (at any depth: the
// second's pointer), and with the pointer for an error raised while creating an object.
// A misshapen file creates nothing; after an error while creating, the container is
// destroyed with whatever it already held.
//
// A "type" that the tree has no kind of is made a plain object, as the tree makes any
// unknown kind, so that the rest of the layout and the names the game looks up stay; the
// tree's log gets a warning naming the file, the object's pointer and the type, once for
// each text of the file.

#include <functional>
#include <string>

#include "platform/geometry.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace platform {

class DataFolder;
class Object;
class ObjectTree;

// Numbers of a layout are positions, sizes, counts and values of that order: one beyond
// this is a slip or damage, refused before anything converts it. Named action maps
// (scene_view.h) hold to it too.
inline constexpr double kMaxLayoutNumber = 1e9;

struct LayoutOptions {
    // Use "<name>.mobile.layout" beside the file instead when it exists.
    bool mobile = false;
    // Objects refused here are not created, nor their children. It sees the object's kind
    // and its properties as they would be set.
    std::function<bool(const std::string& type, const Table& properties)> accept;
    // Told of each object the attach places, in file order, before its children: `made` is
    // false for a retained object handed back as it stood, with its own children.
    std::function<void(Object& object, bool made)> placed;
    // Put around every object's name (the container's only with name_container), so that one file
    // can be attached twice under one namespace.
    std::string name_prefix;
    std::string name_suffix;
    // The prefix and suffix go around the container's name too.
    bool name_container = false;
    // Added to the position of the layout's top-level objects.
    Point offset;
};

struct AttachedLayout {
    ObjectRef container;
    // Prepended to an object's name to find it by full name: tree.find(prefix + "lamp").
    // It is the namespace of the parent's tree and a dot ("" outside every namespace),
    // since full names carry the namespace and not the path through the container, then
    // the options' name_prefix (the suffix goes after the plain name).
    std::string prefix;
};

// Creates the layout's objects under `parent`; `relative_path` is under the data folder.
AttachedLayout attachLayout(ObjectTree& tree, const DataFolder& data,
                            const std::string& relative_path, Object& parent,
                            const LayoutOptions& options = {});

// The object of that plain name in the layout's container (the container included), by a
// depth-first walk in child order; empty when there is none or the layout is gone.
ObjectRef findInLayout(const AttachedLayout& layout, const std::string& name);

}  // namespace platform
