#pragma once
// The item combiner `combiner`: a ring of slots that a scene opens over one of its spots, and
// into which the player puts a fixed set of inventory items, the recipe. Each distinct item
// has its own slot; an item the recipe names more than once fills its slot with a count.
// What was put in survives scene changes and restarts: every combiner is one record of the
// persisted text `varstash_combiners` (combiner_record.h).
//
// A scene binds a spot to genAssignCombiner. A click opens the ring; every placement resets
// the scene, whose build calls genAssignCombiner again: it rebuilds the open ring at once and,
// once the recipe is complete, runs the scene's callback and closes the ring with its solved
// animation. From then on the spot has no action.
//
// Files: combiner.cpp (the spot's action, the clicks on the ring, queries), combiner_record.cpp
// (the records), combiner_ring.cpp (building the ring), combiner_slots.cpp (the slots and their
// pictures), combiner_close.cpp (closing, killing and the throb).
//
// Decisions:
// - A recipe completed while an inventory item is still selected (the player held more of the
//   last item than the recipe wanted) drops the selection and closes with the solved
//   animation: the callback runs once, instead of the ring refusing its own close and running
//   the callback again at every reset.
// - A close asked for while an item is selected (Esc included) is refused with the item kept
//   selected; only an item being dragged is let go.
// - A recipe of more than MAX_ITEMS distinct items is refused before anything of the ring is
//   built or written, so no half ring stays behind its error.
// - Recipe items whose names hold ":", "|", "," or "/" are refused: their records would not
//   read back.
// - The delayed calls of an opening and of a close are scene events of the event manager:
//   one removed by a scene change before its time still gives the scene lock back.
// - A silhouette is made from the item's picture; an item without one shows an empty slot.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/combiner_record.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"
#include "platform/value.h"

struct SceneAction;

namespace combiner {

// --- Fixed values ---
inline constexpr int MAX_ITEMS = 8;          // distinct items of a recipe
inline constexpr int kWideSpacingAbove = 6;  // slots beyond this take the wider spacing
inline constexpr int kBackgroundZOrder = 450;
inline constexpr double kBackgroundAlpha = 64;
inline constexpr int kRingZOrder = 600;
inline constexpr int kSlotZOrder = 400;
inline constexpr double kItemPictureSize = 154;
inline constexpr double kItemPictureScale = 0.5;
inline constexpr double kCountLabelW = 65, kCountLabelH = 40;
inline constexpr int kCountLabelZOrder = 200;
inline constexpr double kCatcherOffset = 1.25;  // the catcher's corner, in ring sizes
inline constexpr double kCatcherSize = 3.5;     // the catcher's side, in ring sizes
inline constexpr bool COMBINER_HINTS = true;
inline constexpr double kDefaultAngleOffset = 270;
inline constexpr double kOpeningUnlockDelay = 0.25;
inline constexpr double kCloseResetDelay = 0.25;
inline constexpr double kSolvedCloseResetDelay = 0.75;
inline constexpr const char* kBackgroundName = "combiner";
inline constexpr const char* kCatcherName = "ib_extended_center_event_catcher";
inline constexpr const char* kOpenSound = "ui.combiner_open";
inline constexpr const char* kNoItemKey = "ui.GENERIC_COMBINER_NOITEM";

// The configuration, as start-up sets it (initCombinerConfig fills in the images).
struct Config {
    std::string silhouette_color = "B5C1D0AA";
    double distance_from_circle = 25;
    double distance_from_circle_when_more_than_six_slots = 40;
    double angular_distance = 60;
    double angular_distance_when_more_than_six_slots = 45;
    std::string fx_passed = "ui.click";
    std::string fx_noitem = "ui.unavailable";
    bool COMBINER_OPEN_SOUND = true;
    double DEFAULT_COMBINER_CONTAINER_SCALE = 0.67;
    double CONTAINER_FIRST_SCALER_AMPLITUDE = 0.67;
    double DEFAULT_COMBINER_CONTAINER_SCALE_MOBILE = 1;
    double CONTAINER_FIRST_SCALER_AMPLITUDE_MOBILE = 1;
    double CONTAINER_FIRST_SCALER_OFFSET = 0.1;
    std::string glow_image, center_image, slot_image;
};

// Module state (held by the Game). Lives in memory only: after a restart no ring is open,
// whatever a record's `int_opened` says.
struct State {
    Config config;
    std::string current_combiner_opened;  // the uid of the open ring; "" for none
    bool on_zoom = false;                 // the open ring stands on a zoom scene
    bool ring_built = false;              // a ring has been built since start-up
    platform::ObjectRef combiner_background;
    platform::ObjectRef combiner_container;
    // The centre button, then each slot's inner holder (slot button, item picture, label).
    std::vector<platform::ObjectRef> combiner_slots;
    std::vector<std::string> missing_items;  // distinct recipe items with nothing placed
    std::vector<std::string> silhouettes;    // full names of the last ring's silhouettes
};
// The item combiner of the running game.
State& state();

// The options of a spot (`extra` of genAssignCombiner).
struct CombinerExtra {
    // A function of the current scene's namespace, called after each placement with the item
    // and the number of it the player held before; "" for none.
    std::string item_callback_name{};
    // Runs when the ring opens with its animation (not at a rebuild after a placement); a
    // scene action runs as [say = genSay(key)] { say->handler(); }.
    std::function<void()> open_callback{};
    // Runs at each rebuild of the scene while this ring is open, before the ring is rebuilt.
    std::function<void()> maintain_callback{};
    double angle_offset = kDefaultAngleOffset;  // the ring's start angle, in degrees
    platform::Value sound{};                    // played on the click on the spot
    // The other scene-action options: `cursor` ("look"; "none" for none), `rollover`, ...
    platform::Table action{};
};

// --- The spot ---
// The spot's action: the recipe (names may repeat), the ring's centre in the coordinates of
// the scene's root object (its secondary root while a zoom is open; whole numbers), the
// callback run once the recipe is complete. Null once the combiner is solved or while its
// ring stands. Raises through functionError for an origin that is not whole, a recipe item
// name the record cannot hold, or a store that is not text.
std::shared_ptr<SceneAction> genAssignCombiner(const std::vector<std::string>& items_table,
                                               platform::Point origin_xy,
                                               std::function<void()> callback,
                                               const CombinerExtra& extra = {});
// Sets the glow, centre and slot images from the inventory bar's texture prefix.
void initCombinerConfig();

// --- The ring ---
// Builds the ring; `maintain_mode` rebuilds it at once, without the opening animation.
// Raises "Too much slots required, 8 is currently maximum." beyond MAX_ITEMS distinct items.
void openCombiner(const std::string& combiner_uid, platform::Point origin_xy,
                  const std::vector<std::string>& items_table, bool maintain_mode,
                  const CombinerExtra& extra);
// A click on the ring: slot 0 is the centre and the catcher around it, 1 to n the slots;
// `items_table` is the recipe joined by ",".
void onCombinerSlot(const std::string& combiner_uid, int slot_id, const std::string& items_table,
                    const std::string& item_callback_name);
// Closes the ring, with the solved animation or without; true when it refused to close.
bool closeCombiner(const std::string& combiner_uid, bool solved_anim);
// A click on the dark background.
void onCombinerFader(const std::string& combiner_uid);
// Closes the open ring (logs when none is open); true when it refused.
bool closeActiveCombiner(bool solved_anim = false);
// Removes the open ring at once, without a reset or a write; whether one stood.
bool killCurrentCombiner();
bool isCombinerOpened();
const std::vector<std::string>& getCurrentCombinerMissingItems();
bool isCurrentCombinerOnZoom();
// A short throb of the ring.
void highlightCombiner();
// Blanks the previous ring's pictures and releases its silhouettes.
void disassociateAndDestroyDynamicImages();

}  // namespace combiner

using combiner::genAssignCombiner;
