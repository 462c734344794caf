// The street end's dialogue launchers: each writes the story's next step, then starts the
// dialogue of the step it found; the dialogue's end switches to its exit scene.
#include <optional>
#include <string>

#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes.h"
#include "game/chapters/prologue/scenes/street_kit.h"
#include "game/core/game.h"
#include "game/runtime/dialogue_runner.h"

namespace prologue {

using namespace street_kit;

namespace {

struct Launch {
    std::optional<scenekit::Step> next;  // none: the step stays
    std::string dialogue;
};

void launch(scenekit::Var holder, const std::optional<Launch>& chosen, const std::string& exit) {
    if (!chosen) return;  // a step no dialogue belongs to: only the layout shows
    if (chosen->next) write(holder, *chosen->next);
    dlg::start(chosen->dialogue, exit);
}

std::optional<Launch> bakerDialogue() {
    const int bakery = now(var::street_end_zoom_bakery_states);
    const bool gloves = game::platform().inventory.has("fine_leather_gloves");
    if (bakery == at(step::bakery_start_bread_dialogue)) {
        if (now(var::street_end_homeless_guy_states) < at(step::homeless_give_bread))
            return Launch{step::bakery_baker_goes_inside_first, "dlg_streetend_baker_01"};
        return Launch{step::bakery_check_wallet_between_dialogs, "dlg_streetend_baker_02_2"};
    }
    if (bakery == at(step::bakery_baker_comes_outside_bread))
        return Launch{step::bakery_check_wallet_between_dialogs, "dlg_streetend_baker_02"};
    if (bakery == at(step::bakery_continue_dialog_after_wallet_video))
        return Launch{step::bakery_use_sashas_necklace, "dlg_streetend_baker_03"};
    if (bakery == at(step::bakery_start_milk_dialogue) ||
        bakery == at(step::bakery_start_gloves_dialogue)) {
        if (gloves) return Launch{step::bakery_use_fine_leather_gloves, "dlg_streetend_baker_05"};
        if (bakery == at(step::bakery_start_milk_dialogue))
            return Launch{step::bakery_start_gloves_dialogue, "dlg_streetend_baker_04"};
        return Launch{std::nullopt, "dlg_streetend_baker_04"};
    }
    return std::nullopt;
}

std::optional<Launch> homelessGuyDialogue() {
    const int wish = now(var::street_end_homeless_guy_states);
    if (wish == at(step::homeless_start_dialogue_need_bread))
        return Launch{step::homeless_give_bread, "dlg_streetend_homeless_guy_01"};
    if (wish == at(step::homeless_give_bread))
        return Launch{step::homeless_give_milk, "dlg_streetend_homeless_guy_02"};
    if (wish == at(step::homeless_give_milk))
        return Launch{step::homeless_done, "dlg_streetend_homeless_guy_03"};
    return std::nullopt;
}

}  // namespace

void StreetEndDlgBaker::build() {
    launch(var::street_end_zoom_bakery_states, bakerDialogue(), "prologue.StreetEnd");
}

void StreetEndDlgHomelessGuy::build() {
    launch(var::street_end_homeless_guy_states, homelessGuyDialogue(),
           "prologue.StreetEndHomelessGuy");
}

void StreetEndDlgTarnwick::build() {
    launch(var::street_end_scene_states, Launch{std::nullopt, "dlg_streetend_tarnwick_01"},
           "chapter1.Riverside");
}

}  // namespace prologue
