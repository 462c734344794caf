// The ship's bridge: dark while the deck is, seen only through the light window that follows
// the pointer, with the hammer and the screwdriver the fuse box needs; lit once the power is
// back, with the captain's chest, the ship's wheel and the record player
// (scenes/bridge_*.cpp). One scene builds either, chosen anew on every build.
#include "game/chapters/chapter2/scenes/bridge.h"

#include "game/chapters/chapter2/scenes.h"
#include "game/chapters/common/flashlight_overlay.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal_diary.h"
#include "game/scenekit/kit.h"

namespace chapter2 {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using scenekit::taken;
namespace player = step::zoom_recordPlayer;

constexpr const char* kCabinEntry = "captains_cabin";
constexpr double kDiaryDelay = 0.5;
constexpr int kInFrontOfAll = 600;

bool isDark() {
    return number(var::old_ship_scene_dark_done) == 0;
}

bool wheelDone() {
    return taken(var::bzsw_ho_gloves_taken) && taken(var::bzsw_ho_ship_master_key_taken);
}
bool chestDone() {
    return taken(var::bzc_ho_small_anchor_taken) && taken(var::bzc_ho_chamber_key_taken);
}

// The record player done and the cabin's entry still missing: it is added half a second
// after the build, by a call of the program's, so a walk away meanwhile does not lose it.
void scheduleCabinEntry() {
    if (!state::zoom_recordPlayer.at(player::done) ||
        ui::journal::isDiaryEntryUnlocked(kCabinEntry))
        return;
    game::platform().scenes.delayedCall(
        kDiaryDelay,
        [] {
            if (!ui::journal::isDiaryEntryUnlocked(kCabinEntry))
                ui::journal::addDiaryEntry(kCabinEntry, false);
        },
        platform::SceneManager::CallKind::Program);
}

}  // namespace

std::string Bridge::layoutFile() const {
    return isDark() ? "Bridge/BridgeDark" : "Bridge/BridgeLight";
}

void Bridge::build() {
    ui::hopaUI::create();
    dark_ = isDark();
    if (dark_)
        buildDark();
    else
        buildLit();
}

// The light window takes no clicks: the finds and the way back are clicked through it.
void Bridge::buildDark() {
    Table window{{"name", "bridge_light"},
                 {"parent", Value(container())},
                 {"z_order", kInFrontOfAll},
                 {"hit_test", "disabled_recursive"}};
    ObjectRef light = Container(window);
    createDynamicFlashlightOverlay(*light, "chapter2.bridgedark/flashlight_vision");
}

void Bridge::buildLit() {
    if (number(var::bzsw_small_anchor_placed) == 1) {
        show("ship_wheel_lid_far", false);
        show("ship_wheel_lid_opened_far", true);
    }
    if (number(var::bzc_hat_removed) == 1) {
        show("captains_hat_far", false);
        if (number(var::bzc_poseidon_figurine_placed) == 1)
            scenekit::shown(obj("poseidon_figure_far"), true);
        if (number(var::bzc_chest_opened) == 1) {
            scenekit::shown(obj("chest_lid_closed_far"), false);
            scenekit::shown(obj("chest_lid_opened_far"), true);
        }
    }
    if (number(var::bzrp_player_handle_placed) == 1)
        scenekit::shown(obj("record_player_handle_far"), true);
    if (state::zoom_recordPlayer.past(player::drawer_closed_empty) &&
        !state::zoom_recordPlayer.at(player::done))
        scenekit::shown(obj("record_player_opened_far"), true);

    ns().set("onCombinerItemPlaced", Value(bridge::onCombinerItemPlaced));
    scheduleCabinEntry();
    finished(color::bridge_ship_wheel, wheelDone());
    finished(color::bridge_chest, chestDone());
    finished(color::bridge_record_player, state::zoom_recordPlayer.at(player::done));
}

scenekit::ZoomBodies Bridge::zoomBodies() const {
    if (dark_) return {};
    return {{"zoomShipWheel", bridge::zoomShipWheel},
            {"zoomChest", bridge::zoomChest},
            {"zoomRecordPlayer", bridge::zoomRecordPlayer}};
}

}  // namespace chapter2
