#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/dialogue_runner.h"
#include "game/scenekit/kit.h"

namespace chapter1 {

namespace {

using platform::ObjectRef;
using platform::Table;

constexpr const char* kFightClip = "HenrysOffice/henry_fight";
constexpr const char* kFightName = "henry_fight__retain";

void switchLater(const char* scene) {
    game::platform().scenes.delayedCall(1.5, [scene] { switchSceneEx(scene, 0.5); });
}

scenekit::Clip fightClip(platform::Object& office) {
    return {.video = kFightClip, .parent = &office, .name = kFightName, .z_order = 300};
}

// H1: Henry comes in, and his talk follows.
void henryAppears(platform::Object& office) {
    ObjectRef room = office.ref();
    ui::hopaUI::hide(false);
    scenekit::Sequence()
        .play([room] {
            return room ? scenekit::clip({.video = "HenrysOffice/henry_start",
                                          .parent = room.get(),
                                          .z_order = 300})
                        : ObjectRef();
        })
        .wait(1)
        .write(state::henry, step::henry::initial_talk_with_henry)
        .unlockAndReset();
}

// H2: the fight, once; the rebuild makes it loop until Henry is bribed.
void henryBecomesAggressive(platform::Object& office, ObjectRef threatening) {
    ObjectRef room = office.ref();
    scenekit::Sequence()
        .play([room, threatening] {
            scenekit::shown(threatening, false);
            return room ? scenekit::clip(fightClip(*room)) : ObjectRef();
        })
        .write(state::henry, step::henry::bribe_henry_with_earrings)
        .unlockAndReset();
}

}  // namespace

void HenrysOffice::build() {
    ui::hopaUI::create();
    platform::Platform& p = game::platform();
    platform::Object& office = *container();
    const bool bribing = state::henry.at(step::henry::bribe_henry_with_earrings);
    if (bribing)
        if (ObjectRef canister = find("ho_fuel_canister")) canister->set("hit_test", "disabled");
    const bool henry_here = !state::henry.before(step::henry::initial_talk_with_henry) &&
                            !state::henry.past(step::henry::bribe_henry_with_earrings);
    show("henry_amp", henry_here);
    if (state::henry.at(step::henry::initial_talk_with_henry))
        obj("henry_threatening")->set("alpha", 255);
    if (bribing) {
        for (const char* sound : {"henry_boxing1", "henry_boxing2"}) {
            Table loop{{"sound", sound}, {"loopDelay", 0}, {"parent", platform::Value(&office)}};
            LoopSound(loop);
        }
        ObjectRef fight = scenekit::loop(fightClip(office));
        if (fight && fight->text("playback_state") == "done") {
            // the clip kept from the fight's one-shot run has ended: a fresh one loops
            fight->destroy();
            fight = scenekit::loop(fightClip(office));
        }
        if (fight) fight->set("looping", 1);
    }
    scenekit::dust({.parent = &office,
                    .name = "ho_dust_particle__retain",
                    .w = 1820,
                    .h = 1024,
                    .z_order = 700});

    const bool rita_done = state::rita.at(step::rita::done);
    const bool rita_again =
        state::henry.at(step::henry::done) && state::rita.at(step::rita::talk_again_after_henry);
    if (!state::rita.at(step::rita::initial_talk_with_rita) && !rita_again &&
        (bribing || state::henry.at(step::henry::done)) && ui::hopaUI::isActive() &&
        !ui::hopaUI::isVisible())
        ui::hopaUI::show();  // hidden while the talks and Henry's entrance came by themselves
    if (rita_done && !ui::journal::isDiaryEntryUnlocked("rita")) ui::journal::addDiaryEntry("rita");
    if (state::rita.at(step::rita::initial_talk_with_rita)) {
        p.scenes.lock();
        ui::hopaUI::hide(false);
        switchLater("HenrysOfficeDlgRita");
    }

    if (state::henry.at(step::henry::henry_appears)) {
        henryAppears(office);
    } else if (state::henry.at(step::henry::initial_talk_with_henry)) {
        p.scenes.switchTo("HenrysOfficeDlgHenry");
    } else if (state::henry.at(step::henry::henry_becomes_aggressive)) {
        henryBecomesAggressive(office, obj("henry_threatening"));
    } else if (bribing) {
        on(color::office_henry,
           genItemAction({{"noitem", say("COMMENT_HO_NEED_EARRINGS")},
                          {"sashas_earrings",
                           genSwitch("HenrysOfficeDlgHenry",
                                     platform::tbl({{"fade_time", 0.5}, {"cursor", "talk"}}))}},
                         "talk"));
    } else if (state::henry.at(step::henry::done)) {
        if (state::rita.at(step::rita::talk_again_after_henry)) {
            event::safeLock(2);
            ui::hopaUI::hide(false);
            switchLater("HenrysOfficeDlgRita");
        } else if (rita_done) {
            on(color::office_rita, say("COMMENT_HO_RITA_DONE_TALKING"));
        }
    }
    // Henry bars the layout's way back from his fight on (the build that starts it too, whose
    // reset would otherwise leave the walk's icon over the say that follows).
    if (bribing || state::henry.at(step::henry::henry_becomes_aggressive))
        on(color::office_to_stage, say("COMMENT_HO_NEED_EARRINGS"));
}

// Rita: her first talk brings Henry in; her second follows his bribe. The way back of both
// talks stands in their layouts.
void HenrysOfficeDlgRita::build() {
    platform::Platform& p = game::platform();
    const std::string back = "HenrysOffice";
    if (state::rita.at(step::rita::initial_talk_with_rita)) {
        p.scenes.unlock();  // the office locked itself for the way here
        state::rita.write(step::rita::talk_again_after_henry);
        state::henry.write(step::henry::henry_appears);
        dlg::start("dlg_henrysoffice_rita_01", back);
    } else if (state::rita.at(step::rita::talk_again_after_henry) &&
               state::henry.at(step::henry::done)) {
        state::rita.write(step::rita::done);
        dlg::start("dlg_henrysoffice_rita_02", back);
    } else {
        switchSceneEx(back, 0);  // continued here after her talk: none is due
    }
}

// Henry: his first talk turns him aggressive; the earrings buy him off.
void HenrysOfficeDlgHenry::build() {
    platform::Platform& p = game::platform();
    const std::string back = "HenrysOffice";
    if (state::henry.at(step::henry::initial_talk_with_henry)) {
        state::henry.write(step::henry::henry_becomes_aggressive);
        dlg::start("dlg_henrysoffice_henry_01", back);
    } else if (state::henry.at(step::henry::bribe_henry_with_earrings)) {
        const int earrings = p.inventory.count("sashas_earrings");
        if (earrings > 0) p.inventory.remove("sashas_earrings", earrings);
        state::henry.write(step::henry::done);
        dlg::start("dlg_henrysoffice_henry_02", back);
    } else {
        switchSceneEx(back, 0);  // continued here after his talk: none is due
    }
}

}  // namespace chapter1
