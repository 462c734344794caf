#pragma once
// The pointers at the objective itself, both answering 1 (the press uses the charge): the
// sparkle shot, a trail from the hint bar to a point or hotspot (by way of an item's slot
// in the inventory bar when an item is to be used there), and the item-use arrow, an arrow
// with an icon beside it. While auto-guiding both show nothing and answer 1; in map query
// mode the shot answers 1 and the arrow the current scene's name. A pointer on the scene
// closes an open zoom and kills its combiner first, unless it shows an item that combiner
// still misses; while a combiner stands, the item-use arrow is drawn just over its ring.
//
// Decisions:
// - A shot by way of an item that has no slot in the bar shows nothing and answers 0, so the
//   press keeps its charge and says there is no hint.
// - An item-use arrow's icon is an icon code or an item's name; an item whose slot is not in
//   the bar still gets its arrow and icon, without the slot's wobble.

#include <optional>
#include <string>
#include <variant>

#include "game/gameplay/hint_content.h"
#include "platform/object_ref.h"

namespace hint {

// The record of a sparkle shot; every field is optional.
struct SparkleHintParams {
    std::optional<double> x{}, y{};          // the destination in the layout's (or zoom's) frame
    std::optional<std::string> amp_color{};  // or the centre of this hotspot colour
    std::optional<std::string> inv_item{};   // fly from this item's slot in the bar
    bool force_on_zoom = false;              // the destination lies in the open zoom
    bool ui_destination = false;             // the destination lies in the interface
    double target_correction_offset_x = 0, target_correction_offset_y = 0;
    std::optional<double> force_source_x{}, force_source_y{};  // where the trail starts
};
// 1 at once (the shot may wait for a pending zoom close); 0 for an item without a slot.
int shootSparklesTo(const SparkleHintParams& params);

// --- Item-use arrows ---
inline constexpr int ICON_LOOK = 1;
inline constexpr int ICON_USE = 2;
inline constexpr int ICON_TALK = 3;
inline constexpr int ICON_MINIGAME = 4;
inline constexpr int ICON_WALK = 5;
inline constexpr const char* HINT_ICON_PREFIX = "ui.ui/hint_icon";
inline constexpr const char* kItemArrowName = "gh_item_arrow_obj";

// An icon code, or an item's name.
using HintIcon = std::variant<int, std::string>;

// Where an item-use arrow stands: a walk arrow's place, a point inside the open zoom, or
// hung in an object at its pivot moved by (dx, dy).
struct ItemArrowData {
    enum class Kind { Scene, InZoom, Attached };
    Kind kind = Kind::Scene;
    ArrowData at;  // Scene: its form; InZoom: a point and a direction
    platform::ObjectRef object;
    double dx = 0, dy = 0;  // Attached; the direction is at.direction

    static ItemArrowData onScene(ArrowData at) { return {Kind::Scene, std::move(at), {}, 0, 0}; }
    static ItemArrowData inZoom(double x, double y, std::string direction) {
        return {Kind::InZoom, ArrowData::atPoint(x, y, std::move(direction)), {}, 0, 0};
    }
    static ItemArrowData attached(platform::ObjectRef object, double dx, double dy,
                                  std::string direction) {
        return {Kind::Attached, ArrowData::atPoint(0, 0, std::move(direction)), std::move(object),
                dx, dy};
    }
};
GuidedAnswer hintUseItemOnScene(const HintIcon& icon, const ItemArrowData& arrow,
                                bool do_not_destroy_previous = false);
GuidedAnswer hintUseItemOnObject(const HintIcon& icon, const platform::ObjectRef& object, double dx,
                                 double dy, const std::string& direction,
                                 bool do_not_destroy_previous = false);
// The item-use arrow over the item's slot in the bar; false when it has no slot.
std::optional<GuidedAnswer> pointToItemInInventory(const std::string& item);

}  // namespace hint
