#include "platform/layout.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json_file.h"
#include "platform/log.h"
#include "platform/object_tree.h"
#include "platform/region_verb.h"

namespace platform {

namespace {

// "a/x.layout" -> "a/x.mobile.layout" when it exists on the mobile idiom.
std::string chooseVariant(const DataFolder& data, const std::string& relative_path, bool mobile) {
    if (!mobile) return relative_path;
    std::filesystem::path variant(relative_path);
    variant.replace_extension(".mobile" +
                              std::filesystem::path(relative_path).extension().string());
    return data.exists(variant.string()) ? variant.string() : relative_path;
}

// A layout file as read: its objects with their properties already made values.
struct LayoutObject {
    std::string type;
    Table properties;
    bool has_tables = false;  // some property is a table (such as an action map's regions)
    std::vector<LayoutObject> children;
    std::string pointer;  // where it stands in the file, for the errors of its creation
};

struct ParsedLayout {
    std::string file;  // the absolute path, which errors name
    std::string name;
    Table container;  // the container's own properties besides its name
    std::vector<LayoutObject> objects;
    mutable bool unknown_kinds_told = false;  // warned of once, not at every attach
};

[[noreturn]] void fail(const std::string& file, const std::string& pointer,
                       const std::string& what) {
    throw DataError(file, 0, pointer.empty() ? what : pointer + ": " + what);
}

// Checks the file's shape and turns it into LayoutObjects.
class LayoutReader {
public:
    explicit LayoutReader(const std::string& file) : file_(file) {}

    ParsedLayout read(const Json& layout) {
        if (!layout.is_object()) fail(file_, "", "expected a layout object");
        auto name = layout.find("name");
        if (name == layout.end() || !name->is_string() || name->get<std::string>().empty())
            fail(file_, "/name", "expected the layout's name");
        ParsedLayout parsed{file_, name->get<std::string>(), {}, {}};
        for (const char* key : {"x", "y", "w", "h"}) {
            auto value = layout.find(key);
            if (value == layout.end()) continue;
            if (!value->is_number() || !std::isfinite(value->get<double>()) ||
                std::fabs(value->get<double>()) > kMaxLayoutNumber)
                fail(file_, std::string("/") + key, "expected a number within -1e9 to 1e9");
            parsed.container.set(key, Value(value->get<double>()));
        }
        if (auto tag = layout.find("tag"); tag != layout.end()) {
            if (!tag->is_string()) fail(file_, "/tag", "expected a text");
            parsed.container.set("tag", Value(tag->get<std::string>()));
        }
        auto objects = layout.find("objects");
        if (objects != layout.end()) parsed.objects = readObjects(*objects, "/objects");
        return parsed;
    }

private:
    std::vector<LayoutObject> readObjects(const Json& list, const std::string& pointer) {
        if (!list.is_array()) fail(file_, pointer, "expected a list of objects");
        std::vector<LayoutObject> objects;
        objects.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            objects.push_back(readObject(list[i], pointer + "/" + std::to_string(i)));
        return objects;
    }

    LayoutObject readObject(const Json& item, const std::string& pointer) {
        if (!item.is_object()) fail(file_, pointer, "expected an object");
        auto type = item.find("type");
        if (type == item.end()) fail(file_, pointer, "missing \"type\"");
        if (!type->is_string() || type->get<std::string>().empty())
            fail(file_, pointer + "/type", "expected the name of an object kind");
        LayoutObject object;
        object.type = type->get<std::string>();
        object.pointer = pointer;
        for (const auto& [key, value] : item.items()) {
            if (key == "type" || key == "children") continue;
            std::string below;
            if (const Json* bad = numberBeyond(value, kMaxLayoutNumber, below))
                fail(file_, pointer + "/" + quoteCut(jsonPointerPart(key)) + below,
                     "the number " + bad->dump() + " is out of range (a layout's numbers lie " +
                         "within -1e9 to 1e9)");
            object.has_tables = object.has_tables || value.is_structured();
            object.properties.set(Value(key), jsonToValue(value));
        }
        checkRegionVerbs(object.properties, pointer);
        checkNameUnique(item, pointer);
        auto children = item.find("children");
        if (children != item.end()) object.children = readObjects(*children, pointer + "/children");
        return object;
    }

    // The fixed verbs of an action map's regions, checked as the file is read so that the
    // error points at the field.
    void checkRegionVerbs(const Table& properties, const std::string& pointer) const {
        const Value list = properties.get(Value("regions"));
        const TablePtr& regions = list.asTable();
        if (!regions) return;
        for (std::size_t i = 1; i <= regions->length(); ++i) {
            const Value item = regions->get(static_cast<int>(i));
            const TablePtr& region = item.asTable();
            if (!region) continue;  // the map's own check names it at creation
            std::string name;
            RegionVerb verb;
            if (auto bad = readRegionVerb(*region, name, verb))
                fail(file_, pointer + "/regions/" + std::to_string(i - 1) + bad->pointer,
                     bad->what);
        }
    }

    // Full names carry the namespace and not the path through the file, so a name given
    // twice at any depth would make two objects that one lookup cannot tell apart.
    void checkNameUnique(const Json& item, const std::string& pointer) {
        auto name = item.find("name");
        if (name == item.end() || !name->is_string()) return;
        auto [first, added] = names_.emplace(name->get<std::string>(), pointer);
        if (!added)
            fail(file_, pointer + "/name",
                 "the name \"" + quoteCut(first->first) + "\" is given twice (first at " +
                     first->second + ")");
    }

    const std::string& file_;
    std::map<std::string, std::string> names_;  // each name given, with its first pointer
};

// Creates a parsed layout's objects in a tree.
class LayoutBuilder {
public:
    LayoutBuilder(ObjectTree& tree, const std::string& file, const LayoutOptions& options)
        : tree_(tree), file_(file), options_(options) {}

    void addObjects(const std::vector<LayoutObject>& objects, Object& parent, bool top = false) {
        for (const LayoutObject& object : objects) addObject(object, parent, top);
    }
    // The kinds of object the tree does not know, each with the first place it stands.
    const std::vector<std::pair<std::string, std::string>>& unknownKinds() const {
        return unknown_;
    }

private:
    void addObject(const LayoutObject& item, Object& parent, bool top) {
        const bool adjusted = !options_.name_prefix.empty() || !options_.name_suffix.empty() ||
                              (top && (options_.offset.x != 0 || options_.offset.y != 0));
        Table own;
        if (adjusted || item.has_tables) {
            own = item.has_tables ? item.properties.deepCopy() : item.properties;
            adjust(own, top);
        }
        const Table& properties = adjusted || item.has_tables ? own : item.properties;
        if (options_.accept && !options_.accept(item.type, properties)) return;
        Object& object = create(item, parent, properties);
        const bool made = !tree_.lastCreateReused();
        if (options_.placed) options_.placed(object, made);
        if (made) addObjects(item.children, object);  // a retained object goes on as it is
    }

    // The options' name affixes, and their offset for a top-level object.
    void adjust(Table& properties, bool top) const {
        if (!options_.name_prefix.empty() || !options_.name_suffix.empty()) {
            const Value name = properties.get("name");
            if (name.isText())
                properties.set("name", options_.name_prefix + std::string(name.asText()) +
                                           options_.name_suffix);
        }
        if (!top || (options_.offset.x == 0 && options_.offset.y == 0)) return;
        const Value x = properties.get("x"), y = properties.get("y");
        properties.set("x", (x.isNumber() ? x.asNumber() : 0) + options_.offset.x);
        properties.set("y", (y.isNumber() ? y.asNumber() : 0) + options_.offset.y);
    }

    // Errors of the tree (an unknown property value, a kind's own checks) name the object.
    // An unknown kind is made a plain object as before (so its children and names stay),
    // and noted for a warning.
    Object& create(const LayoutObject& item, Object& parent, const Table& properties) {
        if (!tree_.hasKind(item.type) &&
            std::none_of(unknown_.begin(), unknown_.end(),
                         [&](const auto& seen) { return seen.first == item.type; }))
            unknown_.emplace_back(item.type, item.pointer);
        try {
            return tree_.create(item.type, parent, properties);
        } catch (const DataError&) {
            throw;
        } catch (const ScriptError& e) {
            fail(file_, item.pointer, quoteCut(e.what(), 2 * kQuoteLimit));
        }
    }

    ObjectTree& tree_;
    const std::string& file_;
    const LayoutOptions& options_;
    std::vector<std::pair<std::string, std::string>> unknown_;
};

// Once for each file read: the kinds that no registered kind matches (a typo draws nothing
// of the object's own, but the layout stays whole).
void tellUnknownKinds(const ObjectTree& tree, const ParsedLayout& layout,
                      const LayoutBuilder& builder) {
    if (layout.unknown_kinds_told || !tree.log()) return;
    layout.unknown_kinds_told = true;
    for (const auto& [kind, pointer] : builder.unknownKinds())
        tree.log()->warning(DataError(layout.file, 0,
                                      pointer + ": unknown object type '" + quoteCut(kind) +
                                          "', made as a plain object")
                                .what());
}

ObjectRef findBelow(Object& object, const std::string& name) {
    if (object.name() == name) return object.ref();
    for (const auto& child : object.children())
        if (ObjectRef found = findBelow(*child, name)) return found;
    return {};
}

}  // namespace

AttachedLayout attachLayout(ObjectTree& tree, const DataFolder& data,
                            const std::string& relative_path, Object& parent,
                            const LayoutOptions& options) {
    const std::string chosen = chooseVariant(data, relative_path, options.mobile);
    const auto layout =
        data.parsed<ParsedLayout>(chosen, [](const std::string& text, const std::string& file) {
            return LayoutReader(file).read(parseJson(text, file));
        });

    Table container_properties = layout->container;
    container_properties.set(
        "name",
        Value(options.name_container ? options.name_prefix + layout->name + options.name_suffix
                                     : layout->name));
    ObjectRef container = tree.create("Container", parent, container_properties).ref();
    try {
        LayoutBuilder builder(tree, layout->file, options);
        builder.addObjects(layout->objects, *container, true);
        tellUnknownKinds(tree, *layout, builder);
    } catch (...) {
        if (container) container->destroy();
        throw;
    }
    const std::string& ns = parent.treeNamespace();
    return {container, (ns.empty() ? std::string() : ns + ".") + options.name_prefix};
}

ObjectRef findInLayout(const AttachedLayout& layout, const std::string& name) {
    Object* container = layout.container.get();
    return container ? findBelow(*container, name) : ObjectRef();
}

}  // namespace platform
