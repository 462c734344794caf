#pragma once
// The loading screen of ui. The platform loads the game's data in named sets (the
// interface set "ui" at start-up, a chapter's set when the chapter is entered) and tells
// of each load through OnBeginLoading, OnUpdateLoading and OnFinishLoading. While a
// chapter's set loads, a backdrop with a waiting text and a progress bar covers the
// interface; the bar catches up with the reported progress at PROGRESSBAR_SYNC_SPEED per
// second and never moves back; once the load has finished and the bar is full the screen
// fades out and grows for 1 / FADEOUT_SPEED s and is destroyed.
//
// Decisions:
// - The start-up load of "ui" shows no screen; every later load does, whatever its set.
// - The screen takes no pointer: the platform holds the program while it loads, and what
//   the player clicks while the screen fades out is the scene coming in under it.
// - A finish without a screen is forgotten at the next frame; a finish of "ui" marks
//   nothing.

#include <string>

#include "platform/object_ref.h"

namespace ui {

inline constexpr double PROGRESSBAR_SYNC_SPEED = 3;
inline constexpr double FADEOUT_SPEED = 2;
inline constexpr double BACKGROUND_FADEOUT_SCALE = 1.1;
inline constexpr int LOADING_OBJ_ZORDER = 30000;
inline constexpr double kBackdropWidth = 2254;

// Module state (held by the Game).
struct LoadingScreenState {
    bool uiLoaded = false;         // a set other than "ui" has begun loading
    bool loadingFinished = false;  // the screen should go once the bar is full
    double targetProgress = 0;
    platform::ObjectRef background, loadingLabel, progressBar, progressBackground;
};
LoadingScreenState& loadingScreenState();

void OnBeginLoading(const std::string& chapter);
void OnUpdateLoading(double state);
void OnFinishLoading(const std::string& chapter);
// Marks loading as finished: the screen goes once its bar is full.
void OnFinishInGameLoading();
// Called first in every frame: the bar's catch-up, then the fade-out once loading finished.
void updateLoadingScreen(double timeDelta);
void updateProgressBar(double timeDelta);

}  // namespace ui
