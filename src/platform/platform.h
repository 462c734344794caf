#pragma once
// The platform as one object: every service the game is written against, wired together.
// Headless and deterministic: time advances only through step(dt) and input is injected
// through the same pointer path that a window would use.
//
// Decisions:
// - A settings file, media manifest or image manifest that does not read is logged as an
//   error and the game goes on with the defaults (the bad settings file is replaced at the
//   next save; a settings file that its backup restored is only warned of).
// - The root follows the window: start() and resizeWindow() give it the window's size.
// - start() a second time does nothing. Errors of set-up and init are logged and the
//   start goes on.
// - A click through runHotspot is one game call: a reset its handler asks for runs after
//   the selection rule was applied.
// - Fullscreen is a state of the platform's window: headless it is only kept; a window
//   hands over its mode switch (setWindowModeSwitch) and tells the state the system gave
//   it (noteFullscreen).
// - The saved settings apply at construction: `fullscreen` is the window's wanted state
//   (a window opened later asks for it), and the saved `locale` is the localisation once
//   the player has chosen one (`useUserLocale`); a saved code that is no localisation is
//   logged and the base language stays.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/autosave.h"
#include "platform/cursor.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/dialogue_service.h"
#include "platform/entry_points.h"
#include "platform/images.h"
#include "platform/inventory.h"
#include "platform/loader.h"
#include "platform/log.h"
#include "platform/maker_service.h"
#include "platform/media.h"
#include "platform/message_box_queue.h"
#include "platform/network_time.h"
#include "platform/object_tree.h"
#include "platform/particle_library.h"
#include "platform/pointer.h"
#include "platform/profiles.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/settings.h"
#include "platform/sounds.h"
#include "platform/system_message_box.h"
#include "platform/text_metrics.h"
#include "platform/texts.h"
#include "platform/unit_test_runner.h"
#include "platform/variables.h"

namespace platform {

struct PlatformConfig {
    std::filesystem::path data_dir;  // the game's data/ folder
    std::filesystem::path save_dir;  // profiles and settings
    double window_w = 1820;
    double window_h = 1024;
    std::uint64_t seed = 1;
};

class Platform {
    EntryPoints entry_;  // first: the services below keep a reference to it

public:
    explicit Platform(const PlatformConfig& config);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The game registers its entry points before start().
    EntryPoints& entryPoints() { return entry_; }
    // Sizes the root to the window, then runs set-up, loads the "ui" set and runs init,
    // once each.
    void start();
    // One frame: animators and tweens (ObjectTree::advance), delayed calls, scene
    // transition, deferred resets, the message boxes, the unit tests, then the game's frame call,
    // also while paused, the cursor and the autosave. Errors thrown by game code are logged and the
    // frame goes on with its next part.
    void step(double dt);
    std::uint64_t frame() const { return frame_; }

    // --- Services ---
    Log log;
    Random random;
    ObjectTree tree;
    Variables variables;
    Settings settings;
    Profiles profiles;
    DataFolder data;
    Texts texts;
    MediaManifest media;
    ParticleLibrary particles;  // the particle files of the effects
    Images images;
    Inventory inventory;
    MessageBoxQueue boxes;  // builds the active box through createMessageBox
    SceneManager scenes;
    Autosave autosave;  // the profile at its safe points, the settings when changed
    Loader loader;      // the data sets: "ui" at start(), a chapter's as a switch enters it
    Pointer pointer;
    Cursor cursor;  // asked for its mode after the game's frame call
    // The object selected in the developer's object inspector (none headless).
    ObjectRef inspected;
    Device device;
    NetworkTime network;  // advanced by step()
    Sounds sounds;
    DialogueService dialogues;
    SystemMessageBox systemBox;  // the operating system's message box
    MakerService wrenfold;       // the maker's service (may be absent)
    UnitTestRunner unitTests;    // the in-game unit tests, played once a frame

    // --- Text measuring ---
    // The headless metrics until a window hands over its own (and again after null); the
    // fonts the game created carry over to the metrics handed over.
    TextMetrics& textMetrics() { return *text_metrics_; }
    void setTextMetrics(std::shared_ptr<TextMetrics> metrics);

    // --- Window ---
    double windowWidth() const { return window_w_; }
    double windowHeight() const { return window_h_; }
    // Calls onWindowSizeChanged; a size without area (minimised) changes nothing.
    void resizeWindow(double w, double h);
    bool focused() const { return focused_; }
    // Calls onFocusChanged on a change; a loss first saves what may be saved.
    void setFocus(bool focused);
    void requestClose();  // calls onWindowClose
    bool fullscreen() const { return fullscreen_; }
    // Asks the window for fullscreen or a window; the state is what the window reached.
    void setFullscreen(bool on);
    // The window's mode switch, returning the state reached; null: none (headless).
    void setWindowModeSwitch(std::function<bool(bool fullscreen)> fn) {
        window_mode_switch_ = std::move(fn);
    }
    // The window's mode as the system changed it.
    void noteFullscreen(bool on) { fullscreen_ = on; }
    // The game ends the program: the window loop stops before its next frame.
    void exit() { exit_requested_ = true; }
    bool exitRequested() const { return exit_requested_; }
    // Keys by Windows virtual-key code. A key pressed while an edit box has the focus
    // reaches the box first: Backspace (8) deletes before the caret, Enter (13) submits.
    void keyDown(int key);
    void keyUp(int key);
    // Text typed on the keyboard: into the focused edit box; nothing without one.
    void typeText(const std::string& typed);

    // --- Program ---
    // A restart of the game asked for; the program acts on it between frames (headless,
    // the request is only kept).
    void requestRestart() { restart_requested_ = true; }
    bool restartRequested() const { return restart_requested_; }
    // How many times a window shows each frame again after drawing it (0: once);
    // headless, only kept.
    int frameDuplication() const { return frame_duplication_; }
    void setFrameDuplication(int extra_times) {
        frame_duplication_ = extra_times < 0 ? 0 : extra_times;
    }

    // Runs the current scene's hotspot for an action-map colour, as a click on it does:
    // ignored while the scene is locked or in transition; with an item selected and an
    // action that does not take items the selection is dropped and nothing runs; the
    // selection stays only when the handler returns true. Returns whether a handler ran.
    bool runHotspot(const std::string& color);

private:
    void applySavedWindowAndLocale();

    std::uint64_t frame_ = 0;
    double window_w_;
    double window_h_;
    bool focused_ = true;
    bool fullscreen_ = false;
    std::function<bool(bool)> window_mode_switch_;
    bool exit_requested_ = false;
    bool started_ = false;
    bool restart_requested_ = false;
    int frame_duplication_ = 0;
    std::shared_ptr<TextMetrics> headless_metrics_;
    std::shared_ptr<TextMetrics> text_metrics_;
};

}  // namespace platform
