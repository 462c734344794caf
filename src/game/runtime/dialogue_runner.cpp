/*
 * Plays a dialogue step by step. start() reads the script, expands its commands into
 * internalSequence, opens the pane and runs the first step, at once or when the scene has been
 * activated. resume() is the engine: it advances sequence_index, runs callbacks until one has to
 * wait, and calls endDialogue() past the last step; Next clicks, timers and item watches come back
 * through it. The handler's is_valid flag marks the dialogue as running, and it is tested again
 * after callbacks that may have ended it.
 */
#include "game/runtime/dialogue_runner.h"

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/runtime/dialogue_pane.h"
#include "platform/error.h"

namespace dlg {

namespace {

using platform::Value;
namespace pane = ui::dialogueUI;

constexpr double kNextLock = 0.15;

// Counts interactive steps from a zero-based position. sequence_index counts from 1, so passing it
// unchanged counts the steps after the current one, and passing it less 1 includes the current
// one.
int interactiveFrom(const DialogueHandlerPrivate& h, std::size_t from) {
    int n = 0;
    for (std::size_t i = from; i < h.internalSequence.size(); ++i)
        n += h.internalSequence[i].interactive ? 1 : 0;
    return n;
}

// Cancels whatever could still reach the dialogue that ends.
void dropContinuations() {
    State& s = state();
    stopVoice();
    for (event::EventPtr* e : {&s.item_watch, &s.start_event})
        if (*e) {
            // The slot in State is emptied before the event is destroyed, so nothing that runs
            // during the destruction finds the old event there.
            event::EventPtr going = std::move(*e);
            *e = nullptr;
            event::destroy(going);
        }
    for (platform::SceneManager::CallId* id : {&s.wait_call, &s.unlock_call}) {
        if (*id) game::platform().scenes.cancelCall(*id);
        *id = 0;
    }
}

void endDialogue() {
    DialogueHandlerPrivate& h = checked();
    // pause() goes through checked() and so must run while is_valid is still true. It turns Next
    // off for the slide-out. Once is_valid is false, the pane's later destroy() no longer finds a
    // dialogue to end.
    pause(true);
    pane::hideAndDestroy();
    h.is_valid = false;
    std::optional<std::string> exit = h.exit_scene_name;
    dropContinuations();
    if (ui_state::barStands()) ui_state::destroyBar();
    if (exit)
        switchSceneEx(*exit, 1.0);
    else
        game::platform().scenes.reset();
}

void placeDividers(DialogueHandlerPrivate& h) {
    platform::ObjectRef bar = pane::obj("progressbar", true);
    if (!bar) return;
    // Runs after the first resume(), so sequence_index is at least 1. With two or fewer
    // interactive steps left, counting the current one, the bar is hidden.
    if (interactiveFrom(h, h.sequence_index - 1) <= 2) {
        bar->set("visible", false);
        return;
    }
    platform::ObjectRef tpl = pane::obj("progressbar_divider_template");
    int total = interactiveFrom(h, 0);
    // At least three interactive steps exist here, so the division is sound. Four steps on a bar
    // 400 wide give a spacing of 100 and dividers at 100, 200 and 300.
    double step = bar->w() / total;
    for (int i = 1; i < total; ++i) {
        platform::Object& divider = game::platform().tree.create(
            tpl->kind(), *bar,
            platform::Table{{"name", "progressbar_divider_" + std::to_string(i)},
                            {"image", tpl->get("image")},
                            {"w", tpl->w()},
                            {"h", tpl->h()},
                            {"y", tpl->y()}});
        divider.setPosition(i * step, tpl->y());
    }
}

void firstStep(const std::shared_ptr<DialogueHandlerPrivate>& h) {
    if (!h->is_valid) return;
    resume();
    // resume() may already have ended the dialogue, for example when the script holds nothing but
    // async steps.
    if (h->is_valid) placeDividers(*h);
}

void showProgress(DialogueHandlerPrivate& h) {
    int total = interactiveFrom(h, 0);
    if (total == 0) return;
    // The current step counts as done: on the first of four interactive steps three remain, giving
    // (4 - 3) / 4 = 0.25. The last one gives 1 and fades the bar out.
    double progress = static_cast<double>(total - interactiveFrom(h, h.sequence_index)) / total;
    platform::ObjectRef bar = pane::obj("progressbar", true);
    if (!bar) return;
    bar->set("progress", progress);
    if (progress >= 1) aniFadeOut(*bar, 1);
}

}  // namespace

DialogueHandlerPrivate& checked() {
    const std::shared_ptr<DialogueHandlerPrivate>& h = state().handler;
    if (!h)
        throw platform::ScriptError(
            "dialogueHandler failure: private class not instantiated. Use dlg.start(name) to "
            "activate the dialogue system.");
    if (!h->is_valid)
        throw platform::ScriptError(
            "dialogueHandler failure: access denied, private class instance expired.");
    return *h;
}

void start(const std::string& name, const std::optional<std::string>& exit_scene_name) {
    if (isActive()) throw platform::ScriptError("dlg.start: dialogue is already active.");
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) throw platform::ScriptError("dlg.start: no scene is running");
    // Everything is read and checked before anything changes.
    std::string file = dialogueFile(game::platform().scenes.currentChapter(), name);
    DialogueScript script = parseDialogueScript(game::platform().data.readText(file), file);
    std::vector<DialogueCommand> commands = commandsOf(script);

    scene->bindHotspot("FFFF00", nullptr);
    auto h = std::make_shared<DialogueHandlerPrivate>();
    h->id = name;
    h->exit_scene_name = exit_scene_name;
    h->setup = script.setup;
    state().handler = h;
    ui_state::hideBar(false);
    pane::create();
    // With a previous scene recorded, the pane is first put away without a slide, so that show()
    // has a way to bring it in.
    if (!game::platform().variables.getText("prev_scene").empty()) {
        pane::hide(true);
        pane::show();
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        DialogueCommand& c = commands[i];
        if (c.init)
            for (DialogueCommand& made : c.init(static_cast<int>(i + 1)))
                h->internalSequence.push_back(std::move(made));
        if (c.callback) h->internalSequence.push_back(std::move(c));
    }
    if (!game::platform().scenes.inTransition()) {
        firstStep(h);
        return;
    }
    state().start_event = event::add(event::List::sceneActivatedEvent,
                                     event::EventRecord{.f =
                                                            [h](event::Params&) {
                                                                // Cleared before the first step, since that step may
                                                                // end the dialogue and dropContinuations() would
                                                                // then destroy the event that is still running.
                                                                state().start_event = nullptr;
                                                                firstStep(h);
                                                            },
                                                        .kill_condition = event::singleExecution});
}

bool isActive() {
    const std::shared_ptr<DialogueHandlerPrivate>& h = state().handler;
    return h && h->is_valid;
}

std::string activeId() {
    return isActive() ? state().handler->id : "";
}

void triggerNext() {
    DialogueHandlerPrivate& h = checked();
    if (h.is_paused || h.is_locked_ui) return;
    h.is_locked_ui = true;
    std::weak_ptr<DialogueHandlerPrivate> weak = state().handler;
    // Scheduled before resume(), so that if this click ends the dialogue, dropContinuations()
    // finds the call and cancels it. The weak pointer keeps the timer from holding an ended
    // dialogue alive.
    state().unlock_call = game::platform().scenes.delayedCall(kNextLock, [weak] {
        state().unlock_call = 0;
        if (auto locked = weak.lock()) locked->is_locked_ui = false;
    });
    resume();
}

void pause(bool keep_ui) {
    DialogueHandlerPrivate& h = checked();
    h.is_paused = true;
    if (platform::ObjectRef next = pane::obj("button_next", true)) next->set("enabled", false);
    if (!keep_ui) pane::hide(false);
}

void resume() {
    // This own reference keeps the dialogue alive while a callback ends it or starts another one.
    std::shared_ptr<DialogueHandlerPrivate> h = state().handler;
    for (;;) {
        checked();
        h->is_paused = false;
        if (platform::ObjectRef next = pane::obj("button_next", true)) next->set("enabled", true);
        pane::show();
        int index = ++h->sequence_index;
        if (index > static_cast<int>(h->internalSequence.size())) {
            endDialogue();
            return;
        }
        pane::obj("character_name_label")->set("text_key", "ui.BLANK");
        pane::obj("dialogue_text_label")->set("text_key", "ui.BLANK");
        // Next becomes End as soon as no interactive step follows. In a line, a line and a wait,
        // that happens at the second line already.
        if (index == static_cast<int>(h->internalSequence.size()) ||
            interactiveFrom(*h, index) == 0) {
            platform::ObjectRef next = pane::obj("button_next");
            next->set("image", "ui.dialogueui/button_end");
            next->set("text_key", "ui.DIALOGUE_UI_BUTTON_END");
        }
        DialogueCommand step = h->internalSequence[index - 1];
        step.callback(index);
        // The callback may have ended or replaced the dialogue; the progress bar and the next step
        // must then be left alone.
        if (!h->is_valid || state().handler != h) return;
        // An async step leads straight to the next one unless its callback paused the dialogue.
        // Other steps stop the loop here until something calls resume() again.
        if (!(step.async && !h->is_paused)) break;
    }
    showProgress(*h);
}

Progress getProgress() {
    DialogueHandlerPrivate& h = checked();
    return {h.sequence_index, static_cast<int>(h.internalSequence.size())};
}

void forceDestroy() {
    const std::shared_ptr<DialogueHandlerPrivate>& h = state().handler;
    if (!h || !h->is_valid) return;
    // Cleared first, because pane::destroy() calls back into this function and must then return at
    // the test above.
    h->is_valid = false;
    dropContinuations();
    pane::destroy();
}

}  // namespace dlg

namespace dlg {

State& state() {
    return game::current().state<State>();
}

}  // namespace dlg
