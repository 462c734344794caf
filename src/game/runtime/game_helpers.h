#pragma once
// The game-wide helpers of the `game` namespace that scenes and the runtime call: the
// layout attach with its getter, the object-file reader, the record of visited scenes,
// the game-level debug mode and the low-end device; and, through the topic headers it
// includes, the waits, the overlay, the image helpers, the statistics, the durations and
// the inventory items' hooks.
//
// Decisions:
// - The layout attach leaves found hidden objects (declared variable already 1) out while
//   the layout is read, instead of creating and then destroying them; the others are made
//   again through the HiddenObject constructor, which fails loudly on an undeclared
//   variable and wires "Found" to the item pickup flight. A rebuilt object goes last among
//   its siblings. A rebuild that fails (an undeclared variable) takes the whole layout
//   away again and lets the error through.
// - A layout path is the chapter's "chapters/<chapter>/layout/" plus the file name; on the
//   mobile idiom the ".mobile.layout" file beside it is taken when it exists.
// - parseObjectFile reads an object file as it stands: its hidden objects are not
//   rebuilt. The platform's reader has no object styles, so it takes no style name.

#include <functional>
#include <string>
#include <string_view>

// The topic headers: one include gives a scene every helper of `game`.
#include "game/runtime/game_helpers_images.h"
#include "game/runtime/game_helpers_inventory_items.h"
#include "game/runtime/game_helpers_overlay.h"
#include "game/runtime/game_helpers_stats.h"
#include "game/runtime/game_helpers_time.h"
#include "game/runtime/game_helpers_waits.h"
#include "platform/geometry.h"
#include "platform/layout.h"
#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace game {

// --- Layout attach ---
// The layout's object of that plain name; a miss raises "Failed getting object '<full
// name>' from layout '<file>', object not found" unless allowFail, which gives nothing.
using LayoutGetter = std::function<platform::ObjectRef(std::string_view name, bool allowFail)>;
struct LayoutFile {
    platform::ObjectRef container;  // empty when nothing was attached
    LayoutGetter get;               // empty when nothing was attached
};
// Attaches the current chapter's layout `filename` ("Street/Street.layout") under
// `parent`, rebuilds its hidden objects and widens the container to the scene's
// root_object. A missing parent or an empty name warns and attaches nothing.
LayoutFile attachLayoutFile(platform::Object* parent, const std::string& filename);
// The same checks and warnings and the same path (".layout" appended when missing), then
// the platform's reader with the name affixes and the offset of the top-level objects.
platform::AttachedLayout parseObjectFile(std::string filename, platform::Object* parent,
                                         const std::string& name_prefix = "",
                                         const std::string& name_suffix = "",
                                         platform::Point offset = {});

// --- Visited scenes (full names in `visited_scenes`, joined by ",") ---
bool wasChapterSceneVisited(const std::string& chapter_scene);   // ignoring case
void markChapterSceneVisited(const std::string& chapter_scene);  // once

}  // namespace game
