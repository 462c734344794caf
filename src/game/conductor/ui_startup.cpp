// Start-up: setup and init of ui, with the root sizing, the module order, the profile
// load and the scene-lock observer.

#include <algorithm>

#include "game/conductor/ui.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/module_manager.h"
#include "game/foundation/util/device.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/achievements.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/item_pickup_animation.h"
#include "game/gameplay/notifications.h"
#include "game/gameplay/sparkles.h"
#include "game/runtime/cursor.h"
#include "game/runtime/fonts.h"
#include "game/runtime/game_helpers.h"
#include "game/runtime/zoom_manager.h"
#include "game/runtime/zoom_scene.h"

namespace ui {

namespace {

// A setting "is 0" as a number or as the text "0"; absent is not 0.
bool settingIs(const char* key, double value) {
    const platform::Value v = game::platform().settings.get(key);
    if (v.isNumber()) return v.asNumber() == value;
    // Text is not parsed; it has to equal the number's own text form.
    return v.isText() && v.asText() == platform::Value(value).toString();
}

// Loads the current profile, or treats the failure as a damaged profile when the settings say the
// game has run before. In that case the folder is retired, the game goes back to its first-run
// state and the player is told.
void loadProfile() {
    platform::Platform& p = game::platform();
    // An absent setting does not match 0, so profiles are used unless this is switched off
    // explicitly.
    if (settingIs("debug_use_profile", 0)) return;
    const bool loaded = p.profiles.loadCurrent();
    // A player on disk was chosen (the settings may have lost them): no first run.
    if (!p.profiles.current().empty() && !settingIs("first_run", 0)) p.settings.set("first_run", 0);
    // A failed load is normal on a first run. Only with first_run at 0, perhaps set just above,
    // does it mean that an existing profile could not be read.
    if (loaded || !settingIs("first_run", 0)) return;
    // A profile that does not read: out of use, but kept aside for a mend by hand.
    const std::string folder(p.settings.get(platform::Profiles::kSetting).asText());
    const std::filesystem::path backup = p.profiles.retire(folder);
    if (!backup.empty()) p.log.warning("unreadable profile kept as " + backup.string());
    p.settings.set("first_run", 1);
    // A failed save is logged and goes no further, so start-up continues with first_run changed in
    // memory only.
    try {
        if (!p.settings.file().empty()) p.settings.save();
    } catch (const std::exception& e) {
        p.log.error(e.what());
    }
    // Handed to the scene manager as a call with zero delay instead of opening the box from within
    // start-up.
    p.scenes.delayedCall(
        0, [] { messageBox({.text_key = "ui.PROFILE_CORRUPTED_TEXT"}); },
        platform::SceneManager::CallKind::Program);
}

// The frame writes these two; the game-wide declarations declare them too, and the first
// declaration made stands (with the profile's value, when it holds one).
void declareFrameVariables() {
    platform::Variables& vars = game::platform().variables;
    if (!vars.isDeclared("play_time")) vars.declare("play_time", 0);
    // The -1 is the mark that updateGlobalTime reads as no earlier time.
    if (!vars.isDeclared("lastGlobalTime")) vars.declare("lastGlobalTime", -1);
}

// Compares the scene's lock state with the one seen on the previous visit and raises the callback
// only when they differ. A lock that is opened again between two visits goes unnoticed.
void addSceneLockObserver() {
    auto observer = std::make_shared<event::EventRecord>();
    observer->name = "scene_locked_unlocked_observer";
    observer->type = event::EventType::system;
    observer->pausable = true;
    // Starting from unlocked means that a scene already locked at the first visit raises
    // OnSceneLocked.
    observer->params.user.set("last_seen_state", "unlocked");
    observer->f = [](event::Params& p) {
        const bool locked = game::platform().scenes.isLocked();
        const bool seen_locked = p.user.get("last_seen_state") == platform::Value("locked");
        if (!locked && seen_locked) {
            // Stored before the callback, so the change already counts as seen while the callback
            // runs.
            p.user.set("last_seen_state", "unlocked");
            OnSceneUnlocked();
        } else if (locked && !seen_locked) {
            p.user.set("last_seen_state", "locked");
            OnSceneLocked();
        }
    };
    event::addUpdateEvent(observer);
}

void createNotchOverlays() {
    platform::ObjectTree& tree = game::platform().tree;
    platform::Object& root = tree.root();
    auto overlay = [&](const char* name, const char* image) -> platform::Object& {
        return tree.create(
            "ImageBox", root,
            {{"name", name}, {"image", image}, {"z_order", 100000}, {"hit_test", "disabled"}});
    };
    platform::Object& left = overlay("__debug_iphonex_overlay_left", "iphonex_debug/right_edge");
    // The negative scale mirrors the picture, since both sides use the right edge's image.
    left.setAll({{"scale_x", -1.34}, {"scale_y", 1.34}, {"x", -1}, {"pivot_y", 0}});
    left.set("pivot_x", left.w() / 1.74);
    platform::Object& right = overlay("__debug_iphonex_overlay_right", "iphonex_debug/right_edge");
    right.setAll({{"anchors", "right"}, {"scale_x", 1.34}, {"scale_y", 1.34}, {"pivot_y", 0}});
    right.set("pivot_x", right.w());
    right.set("x", root.w() - right.w() + 1);
    platform::Object& home =
        overlay("__debug_iphonex_overlay_home", "iphonex_debug/home_indicator");
    home.set("anchors", "");
    // Centred across the root: with a root 1820 wide and a picture 220 wide, x is 800.
    home.setPosition((root.w() - home.w()) / 2, 997);
}

}  // namespace

void setup() {
    platform::Platform& p = game::platform();
    // Each list pairs a file suffix with a factor. Low-end devices get the .ld files at 2.0,
    // others the .hd files at 0.5; both lists end with the plain suffixes.
    p.device.setTextureVariants(game::isLowEndDevice()
                                    ? ".ld.webp:2.0,.ld.jpg:2.0,.ld.png:2.0,.webp,.jpg,.png,.jpt"
                                    : ".hd.webp:0.5,.hd.jpg:0.5,.hd.png:0.5,.webp,.jpg,.png,.jpt");
    setupRootObject(p.tree.root().w(), p.tree.root().h());
}

// Gives the root a fixed logical height of 1024 and a width that follows the screen's shape, then
// scales it to w by h. The shape is held to at least 4:3 and, unless vertical, at most 16:9. A
// 1920 by 1080 screen gives a root about 1820 wide and both scales near 1.056; at 2400 by 1080 the
// width stays 1820 and only scale_x grows, to about 1.32.
void setupRootObject(double w, double h) {
    double aspect = std::max(w / h, 4.0 / 3.0);
    if (!isVertical()) aspect = std::min(aspect, 16.0 / 9.0);
    platform::Object& root = game::platform().tree.root();
    root.setSize(aspect * 1024, 1024);
    // Dividing by 1023 while the root measures 1024 makes the scaled root slightly larger than the
    // screen: a height of 1080 becomes about 1081.
    root.set("scale_x", w / (aspect * 1023));
    root.set("scale_y", h / 1023);
}

void setupVantrelViewport() {
    // 1820 is the width of a 16:9 picture 1024 high, rounded down.
    game::platform().tree.viewport().setSize(1820, 1024);
}

void initModules() {
    mmng::init();
    listener::init();
    cursor::init();
    event::init();
    itemPickupAnimation::init();
    zoomManager::init();
    hint::init();
    sparkles::init();
    gameAchievements::initAchievementTracking();
}

// The order matters: the modules, event among them, are set up before the lock observer is added
// as an event, and the frame variables are declared before the profile is loaded.
void init() {
    setupVantrelViewport();
    createFont();
    initModules();
    zoom_scene::initZoomSceneConfig();
    combiner::initCombinerConfig();
    hopaUI::init();
    notifications::init();
    declareFrameVariables();
    loadProfile();
    ui::state().frame_installed = true;
    addSceneLockObserver();
    platform::Platform& p = game::platform();
    if (p.device.inDevelopmentPlayer() && settingIs("iphonex", 1) && isMobile())
        createNotchOverlays();
}

}  // namespace ui
