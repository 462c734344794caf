#pragma once
// What the game gives the platform: its set-up, start and frame calls and the callbacks of
// the scene lifecycle, keys, pointer and window. Each may be left empty.

#include <any>
#include <functional>
#include <string>

namespace platform {

class Object;

struct EntryPoints {
    std::function<void()> setup;            // once, before init; the root carries the window size
    std::function<void()> init;             // once, before the first frame
    std::function<void(double dt)> update;  // every frame, also while paused

    // A switch: transition began, changing, activating, (entry point), activated,
    // changed, transition ended. A reset: resetting, (entry point), reset.
    std::function<void(const std::string&new_scene, const std::string&prev_scene)>
        onSceneTransitionBegan, onSceneChanging, onSceneChanged;
    std::function<void(const std::string&scene)> onSceneActivating, onSceneActivated;
    std::function<void()> onSceneTransitionEnded, onSceneResetting, onSceneReset;

    std::function<void(int key)> onKeyDown, onKeyUp;  // Windows virtual-key codes
    std::function<void()> onPointerPressed, onPointerReleased;
    std::function<void(double x, double y)> onPointerMoved;
    std::function<void(double w, double h)> onWindowSizeChanged;
    std::function<void(bool focused)> onFocusChanged;
    std::function<void()> onWindowClose;
    // Whether the profile may be saved now (no sequence half done); empty: whenever no lock
    // and no switch is under way.
    std::function<bool()> canSyncProfile;

    // The loading of a data set (loader.h): its name, then its progress 0..1, then its name.
    std::function<void(const std::string&set)> onBeginLoading, onFinishLoading;
    std::function<void(double progress)> onUpdateLoading;
    // Dresses each item object that an inventory pane creates.
    std::function<void(Object& item_object)> onCreatedInventoryItemObject;

    // Builds the active message box in the container the queue made for it.
    std::function<void(Object& container, const std::string& type, const std::any& params)>
        createMessageBox;
};

}  // namespace platform
