// The tutorial step of the scene-changed callback (the events configuration): offer the
// tutorial once the new scene has settled, or start it at once when the player opted in.

#include <string>

#include "game/conductor/ui.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_tutorial.h"

namespace ui {

namespace {

bool isOne(const char* var) {
    return game::platform().variables.getNumber(var) == 1;
}

void queueTutorialQuestion() {
    MessageBoxParams box;
    box.text_key = "ui.TUTORIAL_QUESTION";
    box.yes_button = buttonAction(startTutorial);
    box.no_button = buttonAction([] { game::platform().variables.set("tutorial_enabled", 0); });
    messageBox(std::move(box));
}

// Waits, across scene changes, for a scene that is neither in transition nor locked.
void addTutorialQuestionWait() {
    if (event::exists(kTutorialQuestionEvent)) return;
    event::EventRecord wait;
    wait.name = kTutorialQuestionEvent;
    wait.type = event::EventType::system;
    wait.f = [](event::Params&) {};
    wait.kill_condition = [](event::Params&) {
        if (!ui::gameUI::isSceneInteractable()) return false;
        queueTutorialQuestion();
        return true;
    };
    event::addUpdateEvent(std::move(wait));
}

}  // namespace

void startTutorial() {
    platform::Platform& p = game::platform();
    p.variables.set("tutorial_opted_in", 1);
    hopaTutorial::run(hopaTutorial::stepListFor(p.device.idiom()));
}

void onSceneChangedConfig(const std::string& new_scene, const std::string&) {
    const std::string chapter = chapterPart(new_scene);
    if (chapter.empty() || chapter == "menu" || new_scene == "prologue.IntroVideo") return;
    if (!isOne("tutorial_enabled") || isOne("tutorial_complete")) return;
    if (hopaTutorial::isRunning()) return;
    if (!isOne("tutorial_opted_in")) return addTutorialQuestionWait();
    startTutorial();
}

}  // namespace ui
