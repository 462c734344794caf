/*
 * Puts a background image on the scene root and turns a JSON description into an action map
 * object. The description is read and its regions checked before the tree is asked to create
 * anything.
 */
#include "platform/scene_view.h"

#include <algorithm>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json_file.h"
#include "platform/layout.h"
#include "platform/object_tree.h"

namespace platform {

void setSceneBackground(ObjectTree& tree, const std::string& image) {
    tree.sceneRoot().set("image", Value(image));
}

Object& createNamedActionMap(ObjectTree& tree, const DataFolder& data, const std::string& name,
                             Object& parent, const Table& properties) {
    if (name.empty()) throw ScriptError("an action map needs a name");
    std::string path = name;
    std::replace(path.begin(), path.end(), '.', '/');
    path = "actionmaps/" + path + ".json";
    Json json = readJsonFile(data, path);
    const std::string file = data.resolve(path).string();
    auto regions = json.find("regions");
    if (!json.is_object() || regions == json.end() || !regions->is_array())
        throw DataError(file, 0, "expected an object with a \"regions\" list");
    std::string below;
    if (const Json* bad = numberBeyond(*regions, kMaxLayoutNumber, below))
        throw DataError(file, 0,
                        "/regions" + below + ": the number " + bad->dump() +
                            " is out of range (an action map's numbers lie within -1e9 to 1e9)");
    // The regions from the file are set on the copy after the caller's properties, so the file
    // decides them even when the caller passes "regions" too.
    Table all = properties;
    all.set("regions", jsonToValue(*regions));
    try {
        return tree.create("ActionMap", parent, all);
    } catch (const DataError&) {
        // An error that already is a DataError goes on as it is; the handler below would otherwise
        // wrap it a second time.
        throw;
    } catch (const ScriptError& e) {
        throw DataError(file, 0, e.what());  // a bad region: the file is where to mend it
    }
}

}  // namespace platform
