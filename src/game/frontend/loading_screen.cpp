/*
 * Shows a backdrop with a progress bar while a chapter loads and takes it away once the bar has
 * filled. OnBeginLoading builds the screen, OnUpdateLoading sets a target, and updateLoadingScreen
 * moves the bar towards it by the time passed. OnFinishLoading merely raises a flag;
 * updateLoadingScreen acts on it when the bar is full, starting a fade whose delayed event
 * destroys the backdrop. These steps meet in LoadingScreenState, where an empty background means
 * that no screen stands.
 */
#include "game/frontend/loading_screen.h"

#include <algorithm>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/util/device.h"
#include "platform/tweens.h"

namespace ui {

namespace {

using platform::Object;
using platform::Table;

constexpr double kBarPulseAmplitude = 0.005;

// Clears the shared references only if they still belong to this backdrop, because a delayed call
// for an old screen may arrive when a new one is already up.
void destroyScreen(const platform::ObjectRef& backdrop) {
    LoadingScreenState& s = loadingScreenState();
    game::platform().log.info("Destroying loading screen");
    if (backdrop) backdrop->destroy();
    if (s.background == backdrop) {
        // The argument can be s.background itself, so it must not be read after this assignment.
        s.background = {};
        s.progressBar = {};
        s.loadingLabel = {};
        s.progressBackground = {};
    }
}

void attachPulse(Object& bar) {
    platform::ObjectTree& tree = game::platform().tree;
    // The two scalers get the same values, so the bar swells equally in width and height.
    for (const char* kind : {"ScalerX", "ScalerY"})
        tree.create(kind, bar,
                    Table{{"func", "sine"},
                          {"amplitude", kBarPulseAmplitude},
                          {"speed", 1},
                          {"periods", -1}});
}

void buildScreen() {
    LoadingScreenState& s = loadingScreenState();
    platform::Platform& p = game::platform();
    Object& root = p.tree.root();
    // Centred across the root: a backdrop 200 wider than the root starts at x = -100. The label,
    // bar and frame are its children, so destroying it removes them too, and the recursive
    // hit_test setting covers them as well.
    Object& backdrop = p.tree.create("ImageBox", root,
                                     Table{{"image", "loadingscreen/background_skewed_2254"},
                                           {"x", -(kBackdropWidth - root.w()) / 2},
                                           {"y", 0},
                                           {"w", kBackdropWidth},
                                           {"h", root.h()},
                                           {"anchors", "left,top,right,bottom"},
                                           {"z_order", LOADING_OBJ_ZORDER},
                                           {"hit_test", "disabled_recursive"}});
    s.background = backdrop.ref();
    s.loadingLabel = p.tree
                         .create("Label", backdrop,
                                 Table{{"x", 0},
                                       {"y", 750},
                                       {"w", backdrop.w()},
                                       {"h", 50},
                                       {"text_key", "ui.LOADING_PLEASE_WAIT"},
                                       // the backdrop runs past both edges of the screen
                                       {"horz_formatting", "center"},
                                       {"text_color", "FFFFFF"},
                                       {"effect", "border"},
                                       {"alpha", 235},
                                       {"font", isMobile() ? "default2x:1.0" : "default:2"}})
                         .ref();
    const platform::ImageSize bar_size = p.images.size("ui.loadingscreen/loading_bar");
    s.progressBar = p.tree
                        .create("ProgressBar", backdrop,
                                Table{{"progress_image", "ui.loadingscreen/loading_bar"},
                                      {"x", (backdrop.w() - bar_size.w) / 2},
                                      {"y", 820},
                                      {"w", bar_size.w},
                                      {"h", bar_size.h},
                                      {"progress", 0}})
                        .ref();
    // Created without a width and centred afterwards, once its own width can be read.
    Object& frame = p.tree.create("ImageBox", backdrop,
                                  Table{{"image", "ui.loadingscreen/loading_frame"}, {"y", 800}});
    frame.setPosition((backdrop.w() - frame.w()) / 2, frame.y());
    s.progressBackground = frame.ref();
    attachPulse(*s.progressBar);
    // A target left from the previous load would otherwise start filling the new bar at once.
    s.targetProgress = 0;
}

// Starts the fade and the scaling, then destroys the backdrop after 1 / FADEOUT_SPEED; a speed of
// 2 would give a delay of 0.5.
void fadeOut(Object& backdrop) {
    platform::fadeTo(backdrop, 0, FADEOUT_SPEED);
    platform::scaleTo(backdrop, backdrop.scaleX() * BACKGROUND_FADEOUT_SCALE,
                      backdrop.scaleY() * BACKGROUND_FADEOUT_SCALE, FADEOUT_SPEED);
    event::DelayedEventParams params;
    // Holds this particular backdrop, not whichever one the state names when the event fires.
    params.f = [going = backdrop.ref()](event::Params&) { destroyScreen(going); };
    params.delay = 1 / FADEOUT_SPEED;
    event::EventPtr record = event::genDelayedEvent(std::move(params));
    record->type = event::EventType::system;
    // Keeps the removal from waiting on a pause, which would leave the faded backdrop standing.
    record->pausable = false;
    event::addUpdateEvent(record);
}

}  // namespace

LoadingScreenState& loadingScreenState() {
    return game::current().state<LoadingScreenState>();
}

// Loads of "ui" show no screen until some other chapter has begun loading; from then on "ui" gets
// one too. The listeners are called in either case, after the screen is up.
void OnBeginLoading(const std::string& chapter) {
    LoadingScreenState& s = loadingScreenState();
    game::platform().log.info("Creating loading screen for chapter : " + chapter);
    if (!s.uiLoaded && chapter != "ui") s.uiLoaded = true;
    // A screen still standing, perhaps in the middle of its fade, is removed at once so that two
    // never overlap.
    if (s.background) destroyScreen(s.background);
    if (s.uiLoaded) buildScreen();
    listener::call(listener::eventLists().find("onBeginLoading"),
                   platform::tbl({{"chapter", chapter}}));
}

// Stores the target alone; the visible bar follows in updateProgressBar. Without a bar the value
// is dropped.
void OnUpdateLoading(double state) {
    LoadingScreenState& s = loadingScreenState();
    if (!s.progressBar) return;
    s.targetProgress = state;
}

void OnFinishLoading(const std::string& chapter) {
    if (chapter != "ui") OnFinishInGameLoading();
}

void OnFinishInGameLoading() {
    loadingScreenState().loadingFinished = true;
}

// The bar only moves forward and stops at the target: from 0.45 with a step of 0.1 and a target of
// 0.5 it goes to 0.5. A target below the present progress leaves it where it is.
void updateProgressBar(double timeDelta) {
    LoadingScreenState& s = loadingScreenState();
    if (!s.progressBar) return;
    const double progress = s.progressBar->number("progress");
    if (progress < s.targetProgress)
        s.progressBar->set(
            "progress", std::min(s.targetProgress, progress + timeDelta * PROGRESSBAR_SYNC_SPEED));
}

void updateLoadingScreen(double timeDelta) {
    // Moved before the checks below, so a bar that fills in this call can start the fade in the
    // same call.
    updateProgressBar(timeDelta);
    LoadingScreenState& s = loadingScreenState();
    if (!s.loadingFinished) return;
    // A load that ended without a screen just uses up the flag, which would otherwise act on the
    // next screen.
    if (!s.background) {
        s.loadingFinished = false;
        return;
    }
    if (s.background->alpha() > 0) {
        // The screen waits for a full bar, so OnUpdateLoading must have passed at least 1 for the
        // fade to begin.
        if (s.progressBar && s.progressBar->number("progress") < 1) return;
        // Lowered before the fade, so that later calls do not start a second one.
        s.loadingFinished = false;
        fadeOut(*s.background);
        return;
    }
    // The backdrop is already transparent and needs no fade. The flag stays up until the next
    // call, which finds no background and lowers it.
    destroyScreen(s.background);
}

}  // namespace ui
