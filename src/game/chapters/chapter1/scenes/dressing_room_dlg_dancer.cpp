#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/runtime/dialogue_runner.h"

namespace chapter1 {

namespace {

// Each visit moves the dancer on a step before her talk starts; the way back stands in the
// layout.
struct DancerTalk {
    scenekit::StepOf<step::dancer::Machine> at;
    scenekit::StepOf<step::dancer::Machine> next;
    const char* item;  // taken from the inventory first; nullptr for none
    const char* dialogue;
};

constexpr DancerTalk kTalks[] = {
    {step::dancer::initial_talk_with_dancer, step::dancer::give_lipstick_to_dancer, nullptr,
     "dlg_dressingroom_dancer_01"},
    {step::dancer::give_lipstick_to_dancer, step::dancer::give_lucky_charm_to_dancer,
     "dark_red_lipstick", "dlg_dressingroom_dancer_02"},
    {step::dancer::give_lucky_charm_to_dancer, step::dancer::wait_for_dancer_to_return,
     "lucky_charm", "dlg_dressingroom_dancer_03"},
    {step::dancer::wait_for_dancer_to_return, step::dancer::done, nullptr,
     "dlg_dressingroom_dancer_04"},
};

// Whether the talk's occasion stands in the persisted story: its item held, or for the last
// talk the dancer come back. A game continued here after a talk had ended (her step moved
// on already) finds none and goes straight back to the room.
bool due(const DancerTalk& talk) {
    if (talk.item) return game::platform().inventory.has(talk.item);
    if (state::dancer.at(step::dancer::wait_for_dancer_to_return))
        return scenekit::number(var::dancer_returning) == 1;
    return true;
}

}  // namespace

void DressingRoomDlgDancer::build() {
    platform::Platform& p = game::platform();
    const std::string back = "DressingRoom";
    for (const DancerTalk& talk : kTalks) {
        if (!state::dancer.at(talk.at)) continue;
        if (!due(talk)) break;
        // the room left the scene locked through the dancer's absence
        if (state::dancer.at(step::dancer::wait_for_dancer_to_return)) p.scenes.unlock();
        if (talk.item) p.inventory.remove(talk.item);
        state::dancer.write(talk.next);
        return dlg::start(talk.dialogue, back);
    }
    switchSceneEx(back, 0);
}

}  // namespace chapter1
