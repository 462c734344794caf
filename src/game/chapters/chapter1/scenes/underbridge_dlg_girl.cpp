#include <optional>
#include <string>

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/runtime/dialogue_runner.h"
#include "game/scenekit/kit.h"

namespace chapter1 {

namespace {

// Each of the girl's steps: the item she takes as her talk starts ("" for none) and the
// talk, whose script moves her to the next step.
struct Talk {
    scenekit::StepOf<step::girl::Machine> step;
    const char* item;
    const char* dialogue;
};
constexpr Talk kTalks[] = {
    {step::girl::initial_talk_with_girl, "", "dlg_underbridge_dialogue_girl"},
    {step::girl::give_bait_to_girl, "bait", "dlg_underbridge_dialogue_girl_got_bait"},
    {step::girl::give_sandwich_to_girl, "cheese_sandwich",
     "dlg_underbridge_dialogue_girl_got_sandwich"},
    {step::girl::give_fish_to_girl, "bucket_with_fish", "dlg_underbridge_dialogue_girl_got_fish"},
};

}  // namespace

// The way back stands in the layout. A talk that takes an item starts only while it is
// held: a game continued here after a talk had ended (her step moved on, the item given)
// goes straight back to the underbridge instead of playing the next talk for nothing.
void UnderbridgeDlgGirl::build() {
    const std::string back = "Underbridge";
    platform::Inventory& inventory = game::platform().inventory;
    for (const Talk& talk : kTalks) {
        if (!state::girl.at(talk.step)) continue;
        if (*talk.item && !inventory.has(talk.item)) break;
        if (*talk.item) inventory.remove(talk.item);
        return dlg::start(talk.dialogue, back);
    }
    switchSceneEx(back, 0);
}

}  // namespace chapter1
