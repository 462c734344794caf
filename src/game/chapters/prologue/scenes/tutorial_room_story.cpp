// The tutorial room's story once the spyglass is done: the canvas taken down, the letter
// into the journal and the police's last warning, the nightstand's lamp, the paint box
// shut again and the bed sheets tied to the bed frame.
#include "game/chapters/common/chapter_helpers.h"
#include "game/chapters/prologue/scenes/tutorial_room.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/scene_action.h"
#include "game/foundation/objects/sound_helpers.h"
#include "game/foundation/objects/video_objects.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "game/runtime/item_pickup_animation.h"
#include "game/runtime/say.h"

namespace prologue::tutorial_room {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scene_actions::useAction;

namespace {

constexpr double kTutorialLetterWait = 3.5;  // the collectible's tutorial step goes first

ObjectRef canvasVideo(const ObjectRef& container) {
    Table clip{{"video", "TutorialRoom/remove_canvas"},
               {"video_clip_use_alpha", 1},
               {"looping", 0},
               {"x", 0},
               {"y", 0},
               {"w", 1820},
               {"h", 1024},
               {"hit_test", "disabled_recursive"},
               {"parent", Value(container)}};
    return smartVideoObject(clip);
}

// The police's last word through the door, while the detective still reads.
void policemanWarning(scenekit::Sequence& sequence) {
    sequence
        .then([] {
            floatingText({.text_key = "prologue.POLICEMAN_LAST_WARNING",
                          .x = 700,
                          .y = 180,
                          .w = 300,
                          .h = 200,
                          .font_size = 1.2,
                          .amplitude = -30,
                          .speed = 0.25});
            pf().sounds.play("prologue.policeman_last_warning");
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

std::shared_ptr<platform::Hotspot> Room::removeCanvas(TutorialRoom& room) {
    return useAction([&room] {
        const ObjectRef container = room.container();
        const bool tutorial = hopaTutorial::isRunning();
        scenekit::Sequence()
            .then([&room] {
                ui::hopaUI::hide(false);
                setAlpha(room.obj("canvas_cloth"), 0);
                for (const char* name :
                     {"blood_stains", "note_from_the_man", "ho_small_brass_star"})
                    setAlpha(room.find(name), 255);
                pf().sounds.play("remove_canvas_cloth");
                delayedSound("stinger2", {0.5});
            })
            .play([container] { return canvasVideo(container); })
            .step(focusOn(1100, 200, 1, 1.1))
            .then([] {
                sayWithVoice("prologue.COMMENT_PAINTING_RUINED_VO",
                             "prologue.comment_painting_ruined_vo");
            })
            .wait(3)
            .step(zoomOut())
            .wait(tutorial ? kTutorialLetterWait : 0)
            .write(state::canvas, step::canvas::take_letter)
            .then([] { ui::hopaUI::show(); })
            .unlockAndReset();
    });
}

// The journal opens once the letter has flown into it; the wait for its close starts there,
// not at the click, when the journal is not open yet.
void Room::takeLetter(TutorialRoom& room) {
    const ObjectRef letter = room.obj("note_from_the_man");
    scenekit::Sequence reading;
    reading
        .then([letter] {
            letter->setAlpha(0);
            setHitTest(letter, false);
        })
        .write(state::canvas, step::canvas::take_small_brass_star)
        .step(whenCalled([letter](std::function<void()> landed) {
            itemPickupAnimation::collectDiaryEntryItem(*letter, "note", std::move(landed));
        }))
        .step(until([] { return !ui::journal::isOpened(); }))
        .then([] {
            ui::hopaUI::hide(false);
            sayWithVoice("prologue.COMMENT_PLAYER_TR_WRITTEN_MESSAGE_VO",
                         "prologue.comment_player_tr_written_message_vo");
        })
        .wait(5);
    policemanWarning(reading);
}

std::shared_ptr<platform::Hotspot> Room::turnDrawerLampOn(TutorialRoom& room) {
    return useAction([&room] {
        const ObjectRef lamp = room.obj("lamp");
        scenekit::Sequence()
            .then([&room] {
                aniFadeIn(*room.obj("nightstand_drawer_closed"), 3);
                sinFader(*room.obj("add_lamp_scaleme"), 155, 3);
                pf().sounds.play("turn_on_lamp");
            })
            .play([lamp] { return aniFadeIn(*lamp, 3); })
            .write(state::zoomDrawer, step::zoomDrawer::unlock_the_drawer)
            .unlockAndReset();
    });
}

std::shared_ptr<platform::Hotspot> Room::closePaintbox(TutorialRoom& room) {
    return useAction([&room] {
        const ObjectRef drawer_closed = room.obj("box_drawer_closed");
        scenekit::Sequence()
            .then([&room] {
                pf().sounds.play("close_paintbox");
                aniFadeOut(*room.obj("box_lid_opened"), 3);
                aniFadeOut(*room.obj("box_drawer_opened"), 3);
                aniFadeIn(*room.obj("box_lid_closed"), 3);
            })
            .play([drawer_closed] { return aniFadeIn(*drawer_closed, 3); })
            .write(state::escape_combiner, step::escape_combiner::place_items)
            .wait(1)
            .unlockAndReset();
    });
}

void removeBedSheets() {
    const int count = number(var::item_bed_sheets_count);
    for (int i = 0; i < count; ++i) pf().inventory.remove("bed_sheets");
}

std::shared_ptr<platform::Hotspot> Room::placeBedSheets(TutorialRoom& room) {
    return genExecute([&room](const Value&) {
        const ObjectRef sheet = room.obj("escape_bed_sheet");
        scenekit::Sequence()
            .then([] {
                removeBedSheets();
                pf().sounds.play("place_bedsheets_on_pillar");
            })
            .play([sheet] { return aniFadeIn(*sheet, 2); })
            .write(state::escape_combiner, step::escape_combiner::done)
            .unlockAndReset();
        return Value();
    });
}

}  // namespace prologue::tutorial_room
