#pragma once
// The rate-me box: an invitation to rate the game in its app store, which a scene may put
// on one of its hotspots. Two variants by the setting `rate_me_type`: "system" (the
// platform's system message box) and "game" (the game's own box of type "RateMeBox").
// Once the player chose to rate (`app_rated` 1) it never comes again; a scene offers it
// only on its first build after its chapter namespace was made, and never again at the
// location where the player last chose "later".
//
// Decisions:
// - The in-game box is built from the record the trigger queued, with the game's own
//   title "RATEME_TITLE" and text "wrenfold.WrenfoldRateMeText" in place of the keys the
//   trigger chose: the box reads the same whatever the store; the system variant shows
//   the store-specific keys it chose.
// - The settings are saved when the platform knows the save folder; without one (a run
//   with no settings loaded) the rating is only held for the run.

#include <string>

#include "game/foundation/objects/scene_action.h"
#include "game/frontend/message_box.h"
#include "platform/object.h"

namespace ui {

// Module state (held by the Game).
struct RateMeState {
    std::string rateme_last_query_location;  // where the box was last shown; "" at start
    bool rateMeBoxVisible = false;           // the system variant is up
};
// Where the rate-me box was shown in the running game.
RateMeState& rateMeState();

// The store's suffix for text keys ("IPHONE", "GOOGLE_PLAY", ...).
std::string getStoreSuffix();
// The store's name (see the rules in rate_me.cpp).
std::string getStoreName();
// The text key shown for a base key: "<base>_<suffix>", "<base>_<suffix>_FULL",
// "<base>_FULL" or the base key, the first that has a text.
std::string chooseRateMeKey(const std::string& base_key);

// The current scene may offer the box now (false on every later build of the same scene).
bool canShowRateMeBox();
// A scene action that shows the box for the scene current when it is made.
SceneActionPtr ratemeboxAction();
// Shows the box at the location unless it is rated, has no link or was put off there.
void triggerRateMeBox(const std::string& query_location);
// The player chose to rate: `app_rated` 1, the store's rating, saves, a scene reset.
void OnRateMeBoxRate();
// The in-game box: a standard box built in the container with its title and text and the
// rate and later buttons.
void createMessageBox_RateMeBox(platform::Object& container, const MessageBoxParams& params);

}  // namespace ui
