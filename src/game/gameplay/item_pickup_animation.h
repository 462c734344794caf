#pragma once
// The item pickup flight `itemPickupAnimation`: a found item goes into the inventory and its
// picture flies on a curve into its slot of the inventory bar, trailing fog, while its
// name rises at the find spot. Found notes fly the same way to the journal button.
//
// Decisions:
// - The pane names an item's object "itemObject:" + item and its page "itemPage:" + item,
//   one spelling for every reader.
// - A flight to an item that has no object in the pane lands at the bar's centre (the
//   interface root's when no bar stands) at the landing height `item_land_y`.
// - A slot is hidden while its item flies when its count label is missing or reads exactly
//   "1" (a count of 10 to 19 stays shown). It shows again at the first frame after the
//   last flight of its item has ended, at the earliest `anim_duration` after it was hidden;
//   its count label fades in from `anim_duration` + 0.5 s after the first hide. The
//   restores are program calls: a scene change never leaves a slot hidden.
// - The landing of a journal flight is a program call too: the diary entry it unlocks is
//   progress and must not be lost to a scene change mid-flight.
// - A find given as a table without a `parent` has its position in interface-root
//   coordinates already. The flying picture is "ui.items/<item>", the pane's own image.
// - A "normal" find of a hidden object takes the object out of the scene at once (the
//   platform has already made it unclickable): the picture that flies is a copy, and the
//   spot gives nothing more before the scene is built again. A "manual" find leaves the
//   object to the scene, which animates it itself.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/object_ref.h"
#include "platform/value.h"
#include "platform/vector2.h"

namespace itemPickupAnimation {

// --- Configuration ---
inline constexpr const char* pickup_font_standard = "default:1.2";
inline constexpr const char* pickup_font_mobile = "default2x:1.0";
inline constexpr double anim_duration = 1.5;
inline constexpr double item_land_y = 275;
inline constexpr const char* hidden_object_found_sound = "ui.hidden_object_found";
inline constexpr double screen_edge_padding = 10;
inline constexpr double pickup_label_h = 100;
inline constexpr int label_container_z_order = 150;
inline constexpr double ITEM_W = 80;
inline constexpr double ITEM_H = 80;

// One running flight; callers may read `object` and `time`.
struct PickupFlight {
    std::string added_item;      // "" for a flight that carries no inventory item
    platform::ObjectRef object;  // the flying picture
    platform::ObjectRef holder;  // its container, destroyed anim_duration + 0.1 s after the start
    platform::Spline3 spline;
    platform::Vec2 mid_point;
    double time = anim_duration;  // flight time still to go
    double speed = 0.2;           // the rate `time` runs down; grows by 1 per second
    platform::ObjectRef particle_system, particle_space, particle_container, particle_emitter;
    platform::ObjectRef label;  // the name label of a find
};
using FlightPtr = std::shared_ptr<PickupFlight>;

// Module state (held by the Game).
struct State {
    std::vector<FlightPtr> flights;      // running, in starting order
    std::set<std::string> hidden_slots;  // items whose slot waits for its restore
};
// The running pickup flights of the running game.
State& state();

// A point in interface-root coordinates that may lack either axis.
struct Destination {
    std::optional<double> x, y;
};

// --- Module ---
void init();  // registers the module "itemPickupAnimation" (update: updatePickupAnimations)
void updatePickupAnimations(double timeDelta);

// --- Finds and flights ---
// `obj`: a found hidden object, or a table with x, y, item, parent (optionally w, h);
// `anim_type`: "normal" (into the inventory and fly), "given" (the item is in the inventory
// already: the flight only, and nothing without the inventory pane) or "manual" (the name
// label only). One
// that names no item raises ScriptError "onHiddenObjectFound: the found object names no item".
void onHiddenObjectFound(const platform::Value& obj, const std::string& anim_type);
// The rising name label at (x, y) of the interface root; returns its container.
platform::ObjectRef createPickupLabel(double x, double y, const std::string& text_key);
// A flight from a point of the interface root to `destination`, or to the item's slot.
FlightPtr createHOPickupAnimation(double start_x, double start_y, const std::string& image_name,
                                  const std::string& item_name,
                                  std::optional<platform::Vec2> destination = std::nullopt);
// A flight without item to the journal button; `callback` runs after the landing.
FlightPtr createDiaryHoPickupAnimation(double start_x, double start_y,
                                       const std::string& image_name,
                                       std::function<void()> callback);
// Flies the object's picture to the journal button, unlocks the diary entry and opens the
// journal on it; `finalCallback` runs at the landing.
void collectDiaryEntryItem(platform::Object& scene_object, const std::string& diary_entry,
                           std::function<void()> finalCallback = {});

// --- Steps ---
void hideItemInInventory(const std::string& item);
// The slot of an item (and the pane turned to its page); ScriptError "Item pickup animation
// failed because inventory pane is unavailable in this context" without the pane.
Destination getDestination(const std::string& item);
Destination getDestination(const platform::Object* item_object);
double getOpenInventoryHeight();
// Advances a flight by the frame time; false once it has ended.
bool gSplineAnimation(PickupFlight& flight, double timeDelta);

}  // namespace itemPickupAnimation
