#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/backstage.h"
#include "game/core/game.h"
#include "game/runtime/dialogue_runner.h"

namespace chapter1 {

namespace {

// Each visit moves the dancer on a step before her talk starts; the talk leads back.
struct DancerTalk {
    scenekit::Step at;
    scenekit::Step next;
    const char* item;  // taken from the inventory first; nullptr for none
    const char* dialogue;
};

constexpr DancerTalk kTalks[] = {
    {step::initial_talk_with_dancer, step::give_lipstick_to_dancer, nullptr,
     "dlg_dressingroom_dancer_01"},
    {step::give_lipstick_to_dancer, step::give_lucky_charm_to_dancer, "dark_red_lipstick",
     "dlg_dressingroom_dancer_02"},
    {step::give_lucky_charm_to_dancer, step::wait_for_dancer_to_return, "lucky_charm",
     "dlg_dressingroom_dancer_03"},
    {step::wait_for_dancer_to_return, step::dancer_done, nullptr, "dlg_dressingroom_dancer_04"},
};

}  // namespace

void DressingRoomDlgDancer::build() {
    platform::Platform& p = game::platform();
    for (const DancerTalk& talk : kTalks) {
        if (!backstage::at(var::dancer_states, talk.at)) continue;
        // the room left the scene locked through the dancer's absence
        if (backstage::at(var::dancer_states, step::wait_for_dancer_to_return)) p.scenes.unlock();
        if (talk.item) p.inventory.remove(talk.item);
        p.variables.set(var::dancer_states, scenekit::number(talk.next));
        dlg::start(talk.dialogue, std::string("chapter1.DressingRoom"));
        break;
    }
    on(color::dancer_talk_way_back, backstage::walk("chapter1.DressingRoom", "walk_s"));
}

}  // namespace chapter1
