// The tutorial room's story once the spyglass is done: the canvas taken down, the letter
// into the journal and the police's last warning, the nightstand's lamp, the paint box
// shut again and the bed sheets tied to the bed frame.
#include <memory>

#include "game/chapters/common/chapter_helpers.h"
#include "game/chapters/prologue/scenes/tutorial_room.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/item_pickup_animation.h"
#include "game/gameplay/journal.h"
#include "game/scenekit/kit.h"

namespace prologue {

using namespace tutorial_room;

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::shown;

namespace {

constexpr double kTutorialLetterWait = 3.5;  // the collectible's tutorial step goes first

// The police's last word through the door, while the detective still reads.
void policemanWarning(scenekit::Sequence& sequence) {
    sequence
        .then([] {
            // The text is started in a then step, so the sequence does not wait for it; the five
            // seconds below set the pause before the detective answers.
            floatingText({.text_key = "prologue.POLICEMAN_LAST_WARNING",
                          .x = 700,
                          .y = 180,
                          .w = 300,
                          .h = 200,
                          .font_size = 1.2,
                          .amplitude = -30,
                          .speed = 0.25});
            scenekit::sound("prologue.policeman_last_warning");
        })
        .wait(5)
        .then([] {
            sayWithVoice("prologue.COMMENT_TR_ZPM_POLICE_KNOCKING_AFTER_LAST_WARNING_VO",
                         "prologue.comment_tr_zpm_police_knocking_after_last_warning_vo");
            ui::hopaUI::show();
        })
        .unlockAndReset();
}

}  // namespace

std::shared_ptr<platform::Hotspot> TutorialRoom::removeCanvas() {
    return run(
        [this] {
            const ObjectRef container = this->container();
            // Read at the click and kept, so the later wait does not depend on whether the
            // tutorial is still running by then: 3.5 seconds if it was, otherwise none.
            const bool tutorial = hopaTutorial::isRunning();
            scenekit::Sequence()
                .then([this] {
                    ui::hopaUI::hide(false);
                    shown(obj("canvas_cloth"), false);
                    // The things behind the cloth are switched on before the clip starts, so they
                    // are in place when it ends.
                    for (const char* name :
                         {"blood_stains", "note_from_the_man", "ho_small_brass_star"})
                        shown(find(name), true);
                    scenekit::sound("remove_canvas_cloth");
                    scenekit::sound("stinger2", 0.5);
                })
                .play([container] {
                    return scenekit::clip({.video = "TutorialRoom/remove_canvas",
                                           .parent = container.get(),
                                           .w = 1820,
                                           .h = 1024});
                })
                .step(scenekit::focusOn(1100, 200, 1, 1.1))
                .then([] {
                    sayWithVoice("prologue.COMMENT_PAINTING_RUINED_VO",
                                 "prologue.comment_painting_ruined_vo");
                })
                .wait(3)
                .step(scenekit::viewBack())
                .wait(tutorial ? kTutorialLetterWait : 0)
                .write(state::canvas, step::canvas::take_letter)
                .then([] { ui::hopaUI::show(); })
                .unlockAndReset();
        },
        "use");
}

// The journal opens once the letter has flown into it; the wait for its close starts there,
// not at the click, when the journal is not open yet.
void TutorialRoom::takeLetter() {
    const ObjectRef letter = obj("note_from_the_man");
    scenekit::Sequence reading;
    reading
        .then([letter] {
            // Hidden and closed to clicks first, so the letter can't be collected twice while its
            // flight is under way.
            letter->setAlpha(0);
            letter->set("hit_test", "disabled");
        })
        .write(state::canvas, step::canvas::take_small_brass_star)
        .step(scenekit::calledBack([letter](std::function<void()> landed) {
            itemPickupAnimation::collectDiaryEntryItem(*letter, "note", std::move(landed));
        }))
        .step(scenekit::until([] { return !ui::journal::isOpened(); }))
        .then([] {
            // The bar is hidden only once the journal is closed, and stays so until the
            // detective's answer in policemanWarning, about ten seconds later.
            ui::hopaUI::hide(false);
            sayWithVoice("prologue.COMMENT_PLAYER_TR_WRITTEN_MESSAGE_VO",
                         "prologue.comment_player_tr_written_message_vo");
        })
        .wait(5);
    policemanWarning(reading);
}

// The nightstand, the lamp's glow and the lamp all start in the same moment, but only the lamp's
// fade is waited for. The drawer can be unlocked from the step written after it.
std::shared_ptr<platform::Hotspot> TutorialRoom::turnDrawerLampOn() {
    return run(
        [this] {
            const ObjectRef lamp = obj("lamp");
            scenekit::Sequence()
                .then([this] {
                    scenekit::fadeIn(obj("nightstand_drawer_closed"), 3);
                    sinFader(*obj("add_lamp_scaleme"), 155, 3);
                    scenekit::sound("turn_on_lamp");
                })
                .play([lamp] { return scenekit::fadeIn(lamp, 3); })
                .write(state::zoomDrawer, step::zoomDrawer::unlock_the_drawer)
                .unlockAndReset();
        },
        "use");
}

// The open lid and drawer fade out while the closed ones fade in, all at speed 3, so waiting for
// the closed drawer alone covers the whole change.
std::shared_ptr<platform::Hotspot> TutorialRoom::closePaintbox() {
    return run(
        [this] {
            const ObjectRef drawer_closed = obj("box_drawer_closed");
            scenekit::Sequence()
                .then([this] {
                    scenekit::sound("close_paintbox");
                    scenekit::fadeOut(obj("box_lid_opened"), 3);
                    scenekit::fadeOut(obj("box_drawer_opened"), 3);
                    scenekit::fadeIn(obj("box_lid_closed"), 3);
                })
                .play([drawer_closed] { return scenekit::fadeIn(drawer_closed, 3); })
                .write(state::escape_combiner, step::escape_combiner::place_items)
                .wait(1)
                .unlockAndReset();
        },
        "use");
}

// The room's counterpart of the balcony action in the window's close-up: the same sound, the same
// removal and the same final step, but only the room's picture to fade in.
std::shared_ptr<platform::Hotspot> TutorialRoom::placeBedSheets() {
    return run(
        [this] {
            const ObjectRef sheet = obj("escape_bed_sheet");
            scenekit::Sequence()
                .then([] {
                    // The sheets leave the inventory before the fade, so they are not both held
                    // and tied.
                    removeBedSheets();
                    scenekit::sound("place_bedsheets_on_pillar");
                })
                .play([sheet] { return scenekit::fadeIn(sheet, 2); })
                .write(state::escape_combiner, step::escape_combiner::done)
                .unlockAndReset();
        },
        "use");
}

namespace tutorial_room {

void removeBedSheets() {
    // The count is read once, before the loop, so a change to it during the removals can't cut
    // them short: a count of 2 gives two removals, and 0 gives none.
    const int count = scenekit::number(var::item_bed_sheets_count);
    for (int i = 0; i < count; ++i) game::platform().inventory.remove("bed_sheets");
}

void sayWithVoice(const std::string& text_key, const std::string& voice) {
    ui::say(text_key, platform::tbl({{"sound", voice}}));
}

}  // namespace tutorial_room

}  // namespace prologue
