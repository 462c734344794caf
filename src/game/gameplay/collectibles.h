#pragma once
// The collectibles `collectibles`: ten pictures hidden one a scene beside the story's items.
// A scene places its collectible on every build (handleCollectibleItem); a click takes it:
// the take is recorded at once in the persisted table `takenCollectibles` ({id, slotted}
// records in taking order; none is ever removed), then a flash plays and onCollectibleItemTaken
// {id} of ui's event table is raised. The journal's page slots each newly taken one.
//
// Decisions:
// - A collectible's id is its chapter, ".", and its image name ("chapter1.stage/collectible_
//   stage"); ids compare exactly.
// - The picture is named after its slot ("collectible_stage", the image name after its
//   "/"), so a walkthrough can click it.
// - A records text that does not read as a table counts as no takes; the next take
//   replaces it.

#include <optional>
#include <string>
#include <vector>

#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace collectibles {

inline constexpr int TOTAL_COLLECTIBLES = 10;
inline constexpr const char* kVariable = "takenCollectibles";
inline constexpr const char* kTakeSound = "ui.collectible_item_taken";
inline constexpr const char* kTakeParticle = "collectible_taken.particle";

struct TakenCollectible {
    std::string id;
    int slotted = 0;  // 1 once the journal's page has started its drop into the slot
    friend bool operator==(const TakenCollectible&, const TakenCollectible&) = default;
};

// Where a scene places its collectible: the image (also its name), a point given as x and y
// or as a "x,y" text, an optional size ("w,h") and the parent object.
struct CollectibleParams {
    std::string image;
    std::optional<double> x{};
    std::optional<double> y{};
    std::string position{};
    std::string size{};
    platform::Object* parent = nullptr;
};
struct PlacedCollectible {
    platform::ObjectRef img;  // the picture
    platform::ObjectRef amp;  // its elliptical hit region
};

// Places the current chapter's collectible unless it was taken; nothing then. Missing
// parameters raise "handleCollectibleItem: missing one or more essential param(s).".
std::optional<PlacedCollectible> handleCollectibleItem(const CollectibleParams& params);

// Fresh copies of the records, in taking order.
std::vector<TakenCollectible> getTakenCollectiblesData();
int getTakenCollectiblesCount();
bool isCollectibleTaken(const std::string& id);
std::vector<std::string> getTakenUnslottedCollectibleIds();
// "markCollectibleSlotted failed; collectible not found: <id>" without a record.
void markCollectibleSlotted(const std::string& id);
// Records the take; a second take of the id only logs "WARNING: collectible item <id> was
// already taken!". True when recorded.
bool recordCollectibleTaken(const std::string& id);
// The flash over the taken picture, then onCollectibleItemTaken {id}.
void _animateCollectibleTaken(const std::string& id, platform::ObjectRef img);

}  // namespace collectibles
