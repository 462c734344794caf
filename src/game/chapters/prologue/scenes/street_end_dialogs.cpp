// The street end's dialogue launchers: each writes the story's next step, then starts the
// dialogue of the step it found; the dialogue's end switches to its exit scene.
//
// A game continued inside a dialogue comes back to its launcher from the menu, with the
// step already written. Launching again from that step would skip a dialogue (and what it
// gives: the phone book) or start none at all and leave the player on an empty scene; so a
// launcher entered from anywhere but its own scene plays again the dialogue whose step it
// had written, and the step stays. The homeless man's last dialogue gives the phone book:
// once the book is held or placed, playing it again would give a second one, so his
// launcher goes straight back to him instead.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes.h"
#include "game/chapters/prologue/scenes/street_kit.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/runtime/dialogue_runner.h"

namespace prologue {

using namespace street_kit;

namespace {

struct Launch {
    std::optional<scenekit::Step> next;  // none: the step stays
    std::string dialogue;
};
using Written = std::vector<std::pair<scenekit::Step, std::string>>;

bool enteredFrom(const std::string& scene) {
    return game::platform().variables.getText("prev_scene") == scene;
}

// The dialogue a launcher had started when it wrote the holder's present step.
std::optional<Launch> replay(scenekit::Var holder, const Written& written) {
    for (const auto& [step, dialogue] : written)
        if (now(holder) == at(step)) return Launch{std::nullopt, dialogue};
    return std::nullopt;
}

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

bool phonebookGiven() {
    return game::platform().inventory.has("phonebook") ||
           now(var::street_end_zoom_phone_states) > at(step::phone_place_phonebook);
}

}  // namespace

void StreetEndDlgBaker::build() {
    const std::string exit = "prologue.StreetEnd";
    if (!enteredFrom(exit))
        return launch(var::street_end_zoom_bakery_states,
                      replay(var::street_end_zoom_bakery_states,
                             {{step::bakery_baker_goes_inside_first, "dlg_streetend_baker_01"},
                              {step::bakery_check_wallet_between_dialogs, "dlg_streetend_baker_02"},
                              {step::bakery_use_sashas_necklace, "dlg_streetend_baker_03"},
                              {step::bakery_start_gloves_dialogue, "dlg_streetend_baker_04"},
                              {step::bakery_use_fine_leather_gloves, "dlg_streetend_baker_05"}}),
                      exit);
    launch(var::street_end_zoom_bakery_states, bakerDialogue(), exit);
}

void StreetEndDlgHomelessGuy::build() {
    const std::string exit = "prologue.StreetEndHomelessGuy";
    if (!enteredFrom(exit) && now(var::street_end_homeless_guy_states) == at(step::homeless_done) &&
        phonebookGiven())
        return switchSceneEx(exit, 0);
    if (!enteredFrom(exit))
        return launch(var::street_end_homeless_guy_states,
                      replay(var::street_end_homeless_guy_states,
                             {{step::homeless_give_bread, "dlg_streetend_homeless_guy_01"},
                              {step::homeless_give_milk, "dlg_streetend_homeless_guy_02"},
                              {step::homeless_done, "dlg_streetend_homeless_guy_03"}}),
                      exit);
    launch(var::street_end_homeless_guy_states, homelessGuyDialogue(), exit);
}

void StreetEndDlgTarnwick::build() {
    launch(var::street_end_scene_states, Launch{std::nullopt, "dlg_streetend_tarnwick_01"},
           "chapter1.Riverside");
}

}  // namespace prologue
