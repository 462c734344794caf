// The menu's roads into the story: the first run's name, a new game, Continue, and the
// end of the story with its rewards.
#include <memory>
#include <string>

#include "game/chapters/menu/scenes/main_menu.h"
#include "game/core/debug_mode.h"
#include "game/core/event_helpers.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/state/chapter_manifest.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/strings.h"
#include "game/frontend/difficulty.h"
#include "game/frontend/message_box.h"
#include "game/frontend/player_profiles.h"
#include "game/gameplay/achievements.h"
#include "game/gameplay/journal.h"
#include "game/runtime/debug_notification.h"
#include "game/scenekit/kit.h"
#include "platform/object.h"
#include "platform/tweens.h"

namespace menu {

namespace {

using platform::Value;

// Menu scenes are refused even when registered, since continuing at one would only lead back here.
bool resumable(const std::string& scene) {
    return game::platform().scenes.isRegistered(scene) && !scene.starts_with("menu.");
}

// In debug mode: minigame counts that cannot add up at the end are reported; nothing changes.
void checkMinigameCount() {
    if (!game::isDebugModeEnabled()) return;
    const int skipped =
        static_cast<int>(game::platform().variables.getNumber("minigames_skipped_count"));
    const int solved =
        static_cast<int>(game::platform().variables.getNumber("minigames_solved_count"));
    const int total = ui::journal::TOTAL_MINIGAMES;
    // Only a run without skips can be judged: with one skipped minigame a lower solved count is
    // expected and nothing is reported.
    if (skipped != 0 || solved == total) return;
    const std::string title =
        "Minigames solved count mismatches the total amount of minigames (while no minigames "
        "were skipped)";
    ui::debugCritical(title + ";\nSkipped: " + std::to_string(skipped) +
                      "\nSolved: " + std::to_string(solved) + " / " + std::to_string(total));
    ui::debugCritical(title + "! Expand for more info...");
}

}  // namespace

// Reads the profile's name at the time of the call, so it must run again after each change of
// profile. The view must have its container; callers test stands() first.
void updateWelcomeLabel(const MainMenuView& view) {
    platform::Platform& p = game::platform();
    const std::string text = p.texts.get("WELCOME_LABEL_NAME", "menu");
    view.obj("welcome_label_name")
        ->set("text", replaceAll(text, "%playername%", p.profiles.currentName()));
}

void firstTimeRun(const View& view) {
    // A name box already in the queue makes this call do nothing, so neither the box nor the
    // opening animation is doubled.
    if (!view->stands() || ui::countQueuedMessageBoxes("enterPlayerName") > 0) return;
    animateMainMenuElementsAppearance(view);
    ui::messageBox({.type = "enterPlayerName",
                    .ok_callback =
                        [view](const std::string& name) {
                            // The profile is created and made current before the view is tested,
                            // so the name is kept even if the layout has gone. The label comes
                            // after it because it shows the current profile's name.
                            ui::changeProfile(game::platform().profiles.create(name));
                            if (!view->stands()) return;
                            updateWelcomeLabel(*view);
                            // The buttons wait for the name, and the end of their animation lifts
                            // the lock taken for the first run.
                            animateMainMenuButtonsAppearance(view);
                        },
                    .first_time_profile = true});
}

void startNewGame() {
    platform::Platform& p = game::platform();
    platform::Table kept;
    // The difficulty options are read before the reset and written back after it, so that the
    // player's choice in the chooser outlasts the reset.
    for (const char* option : ui::kDifficultyOptions) kept.set(option, getVarValue(option));
    p.profiles.reset();
    for (const char* option : ui::kDifficultyOptions) setVarValueSilent(option, kept.get(option));
    // Set after the reset, or it would be lost; from here on the menu offers Continue until the
    // game is finished.
    setVarValueSilent("game_started", 1);
    setVarValueSilent("lastOpenedLocation_category", "diary");
    setVarValueSilent("map_available", 0);
    gameAchievements::disableHigherTierAchievements();
    // Has to be registered before the switch below, which is the scene change it waits for.
    releaseLockOnLeave();
    switchSceneEx(kNewGameScene, 2);
}

std::string continueTarget(const std::string& resume_scene) {
    if (resumable(resume_scene)) return resume_scene;
    // With no dot in the name the whole text is taken as the chapter.
    const std::string chapter = resume_scene.substr(0, resume_scene.find('.'));
    std::string target;
    if (const auto chapters = chapter_manifest::read(game::platform().data)) {
        // For a `resume_scene` of "prologue.Gone" this looks for the chapter "prologue" and tries
        // its first scene. There is no early exit, so among chapters of the same name the last
        // usable one wins. The menu's own chapter cannot match, as resumable() refuses it.
        for (const chapter_manifest::Chapter& c : *chapters)
            if (c.name == chapter && !c.first_scene.empty() &&
                resumable(c.name + "." + c.first_scene))
                target = c.name + "." + c.first_scene;
    }
    // Also reached when the manifest cannot be read, since `target` is still empty then.
    if (target.empty() && resumable(kNewGameScene)) target = kNewGameScene;
    game::platform().log.warning(
        "resume_scene '" + resume_scene + "' is no scene to continue at: " +
        (target.empty() ? "staying in the menu" : "continuing at " + target));
    return target;
}

void onPlay(const View& view) {
    const Value started = getVarValue("game_started");
    const Value finished = getVarValue("game_finished");
    // A game not yet started and one already finished both lead to the difficulty chooser, which
    // in turn starts a new game.
    if (started == Value(0) || finished == Value(1)) {
        ui::messageBox({.type = "difficultyWindow", .parent = view->layout.container});
        return;
    }
    // A game_finished that is neither 0 nor 1 leaves the click without effect.
    if (finished != Value(0)) return;
    const std::string target = continueTarget(game::platform().variables.getText("resume_scene"));
    if (!target.empty()) switchSceneEx(target, 2);
}

void openFinalDiaryEntry(const View& view) {
    if (!view->stands()) return;
    ui::journal::addDiaryEntry("love", true);
    // The page number is read after the entry is added, so the journal opens at a count that takes
    // the new page in.
    ui::journal::open(game::platform().tree.root(),
                      {"diary", ui::journal::diary::getCurrentNumberOfPages()});
    event::EventRecord watch;
    watch.f = [](event::Params&) {};
    // The condition does the work and `f` stays empty: it returns false until the journal has
    // closed, then runs the closing steps once and returns true, which ends the event.
    watch.kill_condition = [view](event::Params&) {
        // Both tests are needed, because a journal that is still sliding shut may no longer count
        // as opened.
        if (ui::journal::isOpened() || ui::journal::isInTransition()) return false;
        if (platform::ObjectRef buttons = view->find("container_buttons"))
            platform::fadeTo(*buttons, 255, 2);
        giveEndgameAchievements();
        game::platform().scenes.unlock();
        return true;
    };
    watch.type = event::EventType::scene;
    event::addUpdateEvent(std::move(watch));
}

void giveEndgameAchievements() {
    gameAchievements::grantGameFinished();
    gameAchievements::grantGameFinishedAtHard();
    gameAchievements::grantGameFinishedWithoutHints();
    gameAchievements::grantAllDiaryEntries();
    // The mark that activate() checks; without it the diary page and the rewards would come on
    // each entry to the menu.
    setVarValueSilent("postgame_achievements_given", 1);
    checkMinigameCount();
}

void releaseLockOnLeave() {
    event::EventRecord release;
    release.f = [](event::Params&) { game::platform().scenes.unlock(); };
    // Limits the release to one scene change, so that it does not undo locks taken by later
    // scenes.
    release.kill_condition = event::singleExecution;
    release.type = event::EventType::system;
    event::addSceneChangingEvent(std::make_shared<event::EventRecord>(std::move(release)));
}

}  // namespace menu
