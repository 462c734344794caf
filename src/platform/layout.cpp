#include "platform/layout.h"

#include <filesystem>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json_file.h"
#include "platform/object_tree.h"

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

class LayoutBuilder {
public:
    LayoutBuilder(ObjectTree& tree, std::string file, const LayoutOptions& options)
        : tree_(tree), file_(std::move(file)), options_(options) {}

    // Creates the objects of a JSON array (at `pointer`) under `parent`.
    void addObjects(const Json& list, const std::string& pointer, Object& parent,
                    bool top = false) {
        if (!list.is_array()) fail(pointer, "expected a list of objects");
        for (std::size_t i = 0; i < list.size(); ++i)
            addObject(list[i], pointer + "/" + std::to_string(i), parent, top);
    }

    [[noreturn]] void fail(const std::string& pointer, const std::string& what) const {
        throw DataError(file_, 0, pointer.empty() ? what : pointer + ": " + what);
    }

private:
    void addObject(const Json& item, const std::string& pointer, Object& parent, bool top) {
        if (!item.is_object()) fail(pointer, "expected an object");
        auto type = item.find("type");
        if (type == item.end()) fail(pointer, "missing \"type\"");
        if (!type->is_string() || type->get<std::string>().empty())
            fail(pointer + "/type", "expected the name of an object kind");
        Table properties;
        for (const auto& [key, value] : item.items())
            if (key != "type" && key != "children") properties.set(Value(key), jsonToValue(value));
        adjust(properties, top);
        if (options_.accept) {
            Table seen = properties;
            seen.set("type", Value(type->get<std::string>()));
            if (!options_.accept(seen)) return;
        }
        Object& object = create(type->get<std::string>(), parent, properties, pointer);
        if (tree_.lastCreateReused()) return;  // a retained object goes on as it is
        auto children = item.find("children");
        if (children != item.end()) addObjects(*children, pointer + "/children", object);
    }

    // The options' name affixes, and their offset for a top-level object.
    void adjust(Table& properties, bool top) const {
        if (!options_.name_prefix.empty() || !options_.name_suffix.empty()) {
            const Value name = properties.get("name");
            if (name.isText())
                properties.set("name", options_.name_prefix + name.asText() + options_.name_suffix);
        }
        if (!top || (options_.offset.x == 0 && options_.offset.y == 0)) return;
        const Value x = properties.get("x"), y = properties.get("y");
        properties.set("x", (x.isNumber() ? x.asNumber() : 0) + options_.offset.x);
        properties.set("y", (y.isNumber() ? y.asNumber() : 0) + options_.offset.y);
    }

    // Errors of the tree (an unknown property value, a kind's own checks) name the object.
    Object& create(const std::string& kind, Object& parent, const Table& properties,
                   const std::string& pointer) {
        try {
            return tree_.create(kind, parent, properties);
        } catch (const DataError&) {
            throw;
        } catch (const ScriptError& e) {
            fail(pointer, e.what());
        }
    }

    ObjectTree& tree_;
    std::string file_;
    const LayoutOptions& options_;
};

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
    std::string chosen = chooseVariant(data, relative_path, options.mobile);
    std::string file = data.resolve(chosen).string();
    Json layout = parseJson(data.readText(chosen), file);
    LayoutBuilder builder(tree, file, options);
    if (!layout.is_object()) builder.fail("", "expected a layout object");
    auto name = layout.find("name");
    if (name == layout.end() || !name->is_string() || name->get<std::string>().empty())
        builder.fail("/name", "expected the layout's name");

    Table container_properties;
    container_properties.set("name", Value(name->get<std::string>()));
    ObjectRef container = tree.create("Container", parent, container_properties).ref();
    try {
        auto objects = layout.find("objects");
        if (objects != layout.end()) builder.addObjects(*objects, "/objects", *container, true);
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
