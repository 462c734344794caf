// The kiosk lady's dialogue scene: her talk follows the girl's, her own and the dancer's
// steps. One talk leads into her pencil puzzle, which comes back here; the lipstick she
// sells waits for the player to put the coin on her counter.
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/riverside.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/dialogue_runner.h"
#include "game/scenekit/kit.h"

namespace chapter1 {

namespace {

using platform::ObjectRef;
using platform::Value;
using Words = scenekit::SceneWords;
using scenekit::number;

constexpr const char* kRiverside = "Riverside";

// Every talk first takes the lady's still picture and spot away.
void talk(ObjectRef amp, ObjectRef head, const std::string& dialogue, const std::string& exit) {
    for (const ObjectRef& shown : {amp, head})
        if (shown) shown->set("visible", false);
    dlg::start(dialogue, exit);
}

SceneActionPtr talkAction(ObjectRef amp, ObjectRef head, std::string dialogue) {
    return Words::run([amp, head, dialogue] { talk(amp, head, dialogue, kRiverside); }, "use");
}

}  // namespace

riverside::KioskTalk riverside::kioskLadyTalk(bool holds_coin) {
    const bool bait_wanted = state::girl.at(step::girl::give_bait_to_girl);
    if (state::girl.at(step::girl::initial_talk_with_girl))
        return {"dlg_riverside_kiosklady_need_nothing", kRiverside};
    if (bait_wanted && state::kiosk_lady.at(step::kiosk_lady::play_the_minigame))
        return {"dlg_riverside_kiosklady_play_minigame", "RiversideMinigame"};
    if (bait_wanted && state::kiosk_lady.at(step::kiosk_lady::talk_to_lady_get_bait))
        return {"dlg_riverside_kiosklady_gives_bait", kRiverside};
    if (state::kiosk_lady.at(step::kiosk_lady::talk_to_lady_to_get_lipstick) &&
        state::dancer.at(step::dancer::give_lipstick_to_dancer) && holds_coin)
        return {"", kRiverside};
    return {"dlg_riverside_kiosklady_need_nothing", kRiverside};
}

void RiversideDlgKioskLady::build() {
    ui::hopaUI::create();
    // Her rain takes clicks, as the layout's part at the kiosk's left edge.
    scenekit::emit({.file = "rain.particle",
                    .parent = container().get(),
                    .name = "rain_kiosk_left__retain",
                    .w = 320,
                    .h = 840,
                    .z_order = 300,
                    .clicks = true,
                    .system = true});
    const ObjectRef amp = obj("kiosk_lady_amp"), head = obj("kiosk_lady_head");
    const riverside::KioskTalk next =
        riverside::kioskLadyTalk(game::platform().inventory.has("coin"));
    if (!next.dialogue.empty()) return talk(amp, head, next.dialogue, next.exit_scene);
    on(color::kiosk_lady_counter,
       genItemAction(
           {{"coin", talkAction(amp, head, "dlg_riverside_kiosklady_sells_lipstick")},
            {"noitem", talkAction(amp, head, "dlg_riverside_kiosklady_needs_real_money")}},
           "talk"));
}

}  // namespace chapter1
