#pragma once
// The main menu "menu.MainMenu": the game's home screen. Each entry and each reset builds
// it whole from the profile's variables and the settings: the first run asks the new
// player's name, Play opens the difficulty chooser (whose Start calls this scene's
// `startNewGame`), Continue goes back to `resume_scene`, and once the story has ended the
// end-game diary page and rewards come, once.
//
// The scene namespace holds `mainMenuWnd` (the layout's container, the parent of the
// boxes the menu opens), `btnLang`, and the hooks `startNewGame`, `updateWelcomeLabel`
// and `OnEsc`.
//
// Decisions:
// - Settings without `first_run` and no current profile are a first run (a fresh save
//   folder): the new player is asked a name, so that a profile keeps the game.
// - Continue to a `resume_scene` that is no scene of this game (a save of another version,
//   a damaged profile), or one of the menu chapter, goes with a warning to the first scene
//   of its chapter (the manifest's `first_scene`), else to the game's first scene; with
//   neither registered it stays in the menu.
// - A scene lock the menu holds (a first run, the end-game page, the custom box's Start)
//   ends as the menu is left: the next scene is built unlocked.
// - The maker's more-games and rate buttons come only with the maker's service; this
//   platform's service offers no more-games screen, so the menu shows neither.

#include <memory>
#include <string>

#include "game/runtime/game_helpers.h"
#include "platform/scene.h"

namespace menu {

inline constexpr const char* kMainMenuLayout = "MainMenu/MainMenu.layout";
inline constexpr const char* kNewGameScene = "prologue.IntroVideo";
inline constexpr const char* kButtonClickSound = "ui.pauseMenu_button";
inline constexpr const char* kVersionLabel = "label_version";

// The attached layout, shared with the menu's delayed calls and animation callbacks.
struct MainMenuView {
    game::LayoutFile layout;
    platform::ObjectRef obj(const std::string& name) const { return layout.get(name, false); }
    platform::ObjectRef find(const std::string& name) const {
        return layout.get ? layout.get(name, true) : platform::ObjectRef();
    }
    bool stands() const { return static_cast<bool>(layout.container); }
};
using View = std::shared_ptr<MainMenuView>;

class MainMenu : public platform::Scene {
public:
    void activate(const std::string& scene_folder, const std::string& scene_file) override;

private:
    void publishHooks(const View& view);
    void bindButtons(const View& view);
    void addCornerObjects(const View& view);
};

// --- Scene operations (main_menu_story.cpp) ---
void updateWelcomeLabel(const MainMenuView& view);
// The first run: the name box, then the buttons come in.
void firstTimeRun(const View& view);
// Resets the profile for a new game and switches to its first scene.
void startNewGame();
// Play or Continue, by the profile's state.
void onPlay(const View& view);
// Where Continue goes for that resume_scene (see Decisions); "" to stay.
std::string continueTarget(const std::string& resume_scene);
// The end-game diary page, then the rewards once the journal has closed.
void openFinalDiaryEntry(const View& view);
void giveEndgameAchievements();
// Unlocks the scene when the menu is left (see Decisions).
void releaseLockOnLeave();

// --- Animations (main_menu_animations.cpp) ---
void prepareMainMenuElementsForAnimation(const MainMenuView& view);
void animateMainMenuElementsAppearance(const View& view);
void animateMainMenuButtonsAppearance(const View& view);
void runPeriodicGlowLogo(const View& view);
void addHoverEffect(platform::Object& button);

}  // namespace menu
