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
#include "game/core/game.h"
#include "game/runtime/dialogue_runner.h"
#include "game/scenekit/kit.h"

namespace prologue {

namespace {

template <class Machine>
struct Launch {
    std::optional<scenekit::StepOf<Machine>> next;  // none: the step stays
    std::string dialogue;
};
template <class Machine>
using Written = std::vector<std::pair<scenekit::StepOf<Machine>, std::string>>;
using Bakery = Launch<step::zoom_bakery::Machine>;
using HomelessGuy = Launch<step::street_end_homeless_guy::Machine>;

bool enteredFrom(const std::string& scene) {
    return game::platform().variables.getText("prev_scene") == scene;
}

// The dialogue a launcher had started when it wrote the holder's present step.
template <class Machine>
std::optional<Launch<Machine>> replay(scenekit::StepVar<Machine> holder,
                                      const Written<Machine>& written) {
    for (const auto& [step, dialogue] : written)
        if (holder.at(step)) return Launch<Machine>{std::nullopt, dialogue};
    return std::nullopt;
}

template <class Machine>
void launch(scenekit::StepVar<Machine> holder, const std::optional<Launch<Machine>>& chosen,
            const std::string& exit) {
    if (!chosen) return;  // a step no dialogue belongs to: only the layout shows
    if (chosen->next) holder.write(*chosen->next);
    dlg::start(chosen->dialogue, exit);
}

std::optional<Bakery> bakerDialogue() {
    const int bakery = state::zoom_bakery.number();
    const bool gloves = game::platform().inventory.has("fine_leather_gloves");
    if (bakery == number(step::zoom_bakery::start_bread_dialogue)) {
        if (state::street_end_homeless_guy.before(step::street_end_homeless_guy::give_bread))
            return Bakery{step::zoom_bakery::baker_goes_inside_first, "dlg_streetend_baker_01"};
        return Bakery{step::zoom_bakery::check_wallet_between_dialogs, "dlg_streetend_baker_02_2"};
    }
    if (bakery == number(step::zoom_bakery::baker_comes_outside_bread))
        return Bakery{step::zoom_bakery::check_wallet_between_dialogs, "dlg_streetend_baker_02"};
    if (bakery == number(step::zoom_bakery::continue_dialog_after_wallet_video))
        return Bakery{step::zoom_bakery::use_sashas_necklace, "dlg_streetend_baker_03"};
    if (bakery == number(step::zoom_bakery::start_milk_dialogue) ||
        bakery == number(step::zoom_bakery::start_gloves_dialogue)) {
        if (gloves)
            return Bakery{step::zoom_bakery::use_fine_leather_gloves, "dlg_streetend_baker_05"};
        if (bakery == number(step::zoom_bakery::start_milk_dialogue))
            return Bakery{step::zoom_bakery::start_gloves_dialogue, "dlg_streetend_baker_04"};
        return Bakery{std::nullopt, "dlg_streetend_baker_04"};
    }
    return std::nullopt;
}

std::optional<HomelessGuy> homelessGuyDialogue() {
    const int wish = state::street_end_homeless_guy.number();
    if (wish == number(step::street_end_homeless_guy::start_dialogue_need_bread))
        return HomelessGuy{step::street_end_homeless_guy::give_bread,
                           "dlg_streetend_homeless_guy_01"};
    if (wish == number(step::street_end_homeless_guy::give_bread))
        return HomelessGuy{step::street_end_homeless_guy::give_milk,
                           "dlg_streetend_homeless_guy_02"};
    if (wish == number(step::street_end_homeless_guy::give_milk))
        return HomelessGuy{step::street_end_homeless_guy::done, "dlg_streetend_homeless_guy_03"};
    return std::nullopt;
}

bool phonebookGiven() {
    return game::platform().inventory.has("phonebook") ||
           state::zoom_phone.past(step::zoom_phone::place_phonebook);
}

}  // namespace

void StreetEndDlgBaker::build() {
    const std::string exit = "prologue.StreetEnd";
    if (!enteredFrom(exit))
        return launch(
            state::zoom_bakery,
            replay(state::zoom_bakery,
                   {{step::zoom_bakery::baker_goes_inside_first, "dlg_streetend_baker_01"},
                    {step::zoom_bakery::check_wallet_between_dialogs, "dlg_streetend_baker_02"},
                    {step::zoom_bakery::use_sashas_necklace, "dlg_streetend_baker_03"},
                    {step::zoom_bakery::start_gloves_dialogue, "dlg_streetend_baker_04"},
                    {step::zoom_bakery::use_fine_leather_gloves, "dlg_streetend_baker_05"}}),
            exit);
    launch(state::zoom_bakery, bakerDialogue(), exit);
}

void StreetEndDlgHomelessGuy::build() {
    const std::string exit = "prologue.StreetEndHomelessGuy";
    if (!enteredFrom(exit) &&
        state::street_end_homeless_guy.at(step::street_end_homeless_guy::done) && phonebookGiven())
        return switchSceneEx(exit, 0);
    if (!enteredFrom(exit))
        return launch(
            state::street_end_homeless_guy,
            replay(state::street_end_homeless_guy,
                   {{step::street_end_homeless_guy::give_bread, "dlg_streetend_homeless_guy_01"},
                    {step::street_end_homeless_guy::give_milk, "dlg_streetend_homeless_guy_02"},
                    {step::street_end_homeless_guy::done, "dlg_streetend_homeless_guy_03"}}),
            exit);
    launch(state::street_end_homeless_guy, homelessGuyDialogue(), exit);
}

void StreetEndDlgTarnwick::build() {
    launch(
        state::street_end,
        std::optional{Launch<step::street_end::Machine>{std::nullopt, "dlg_streetend_tarnwick_01"}},
        "chapter1.Riverside");
}

}  // namespace prologue
