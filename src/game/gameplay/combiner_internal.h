#pragma once
// What the combiner's sources share. Not for other components.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace combiner::detail {

// The item pictures in the slots are named this and the item.
inline constexpr const char* kItemPicturePrefix = "combiner_item_";

// The pieces of a text cut at the separator; an empty text gives none.
std::vector<std::string> cut(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, char separator);
// The distinct items in the order of their first occurrence.
std::vector<std::string> distinctItems(const std::vector<std::string>& items);

// Runs fn after the delay as a scene event that survives resets; when a scene change removes
// it before its time, the scene is unlocked instead.
void afterDelay(double seconds, std::function<void()> fn);
// The ring's resting scale and the growth of its opening on the current idiom.
double restingScale();
double openingGrowth();

// The parts of openCombiner: the slots around the ring and the items in them.
struct RingGeometry {
    double glow_w = 0, glow_h = 0;  // the ring container's size
    double slot_w = 0, slot_h = 0;
    double step = 0;  // degrees between slots
    double gap = 0;   // from the glow's edge to a slot
    double angle_offset = 0;
};
void buildSlots(const std::string& combiner_uid, const std::vector<std::string>& items_table,
                const std::string& item_callback_name, const RingGeometry& g, bool maintain_mode);
void showItems(const std::vector<std::string>& items_table, const std::vector<std::string>& placed);

}  // namespace combiner::detail
