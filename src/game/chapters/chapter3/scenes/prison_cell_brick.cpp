// The brick close-up: the knife loosens the brick, a click pulls it out, and behind it lie
// the man's note, read into the journal, and the acid, which can be taken once the note is
// read. Once both are done the cell offers the close-up no more.
#include <functional>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/prison_cell.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/item_pickup_animation.h"
#include "game/scenekit/kit.h"

namespace chapter3::prison_cell {

namespace {

using platform::ObjectRef;
using Words = scenekit::SceneWords;
using scenekit::number;
namespace brick = step::zoom_brick;

constexpr double kLooseDrop = 4;     // px the loosened brick sits lower
constexpr int kFrontOfTheMap = 110;  // above the zoom's action map
constexpr double kShake = 2, kShakeSpeed = 0.1;

// The knife works the brick loose: it shifts right and down, then back to its first x and
// down again, ending 4 px below where it started.
SceneActionPtr loosen(ObjectRef picture, ObjectRef stone) {
    return Words::run(
        [picture, stone] {
            scenekit::Sequence()
                .play([picture, stone] {
                    scenekit::sound("use_key_to_unlock_locker", 0.8);
                    scenekit::sound("use_key_to_unlock_locker", 5);
                    scenekit::easeBy("MoverX", stone, kShake, kShakeSpeed, 1);
                    scenekit::easeBy("MoverY", stone, kShake, kShakeSpeed, 1);
                    game::platform().scenes.delayedCall(5.5, [stone] {
                        scenekit::easeBy("MoverX", stone, -kShake, kShakeSpeed);
                        scenekit::easeBy("MoverY", stone, kShake, kShakeSpeed);
                    });
                    return scenekit::clip(
                        {.video = "PrisonCell/loosen_brick_with_knife", .parent = picture.get()});
                })
                .write(state::zoom_brick, brick::remove_the_brick)
                .unlockAndReset();
        },
        "use");
}

// The loose brick comes out towards the player and fades, in the close-up and in the cell.
SceneActionPtr pullOut(ObjectRef stone, ObjectRef cell_brick) {
    return Words::run(
        [stone, cell_brick] {
            scenekit::Sequence()
                .play([stone, cell_brick] {
                    scenekit::sound("put_stone");
                    const double speed = const_::ANIM_SPEED_VERY_SLOW;
                    scenekit::easeBy("MoverX", stone, 100, speed);
                    scenekit::easeBy("MoverY", stone, 100, speed);
                    scenekit::easeBy("ScalerX", stone, 0.2 * stone->scaleX(), speed);
                    scenekit::easeBy("ScalerY", stone, 0.2 * stone->scaleY(), speed);
                    scenekit::fadeOut(stone, const_::ANIM_SPEED_FAST);
                    scenekit::fadeOut(cell_brick, const_::ANIM_SPEED_FAST);
                    return stone;
                })
                .write(state::zoom_brick, brick::take_items)
                .unlockAndReset();
        },
        "use");
}

// The note flies into the journal, which opens on it; the player's thought on it comes
// once the journal is closed again.
void readNote(ObjectRef note) {
    scenekit::Sequence()
        .then([note] {
            scenekit::shown(note, false);
            note->set("hit_test", "disabled");
        })
        .step(scenekit::calledBack([note](std::function<void()> landed) {
            itemPickupAnimation::collectDiaryEntryItem(*note, "prison_note", std::move(landed));
        }))
        .then([] {
            sayAfterJournal("COMMENT_PRISON_CELL_PLAYER_AFTER_READING_NOTE",
                            "voice_comment_prison_cell_player_after_reading_note");
        })
        .write(var::prison_cell_man_note_read, 1)
        .unlockAndReset();
}

}  // namespace

void brickBody(scenekit::ZoomBody& zoom) {
    const ObjectRef stone = zoom.obj("brick");
    const ObjectRef note = zoom.obj("message_from_the_man");
    const ObjectRef acid = zoom.find("ho_acid");
    // The machine rests at take_items; anything past remove_the_brick is the brick gone.
    const bool loose = state::zoom_brick.past(brick::loosen_brick_with_knife);
    const bool out = state::zoom_brick.past(brick::remove_the_brick);
    const bool read = number(var::prison_cell_man_note_read) == 1;
    if (loose) stone->setPosition(stone->x(), stone->y() + kLooseDrop);
    scenekit::shown(stone, !out);
    scenekit::shown(note, !read);
    if (out) {
        scenekit::raise(acid, kFrontOfTheMap, read);
        if (!read) {
            scenekit::raise(note, kFrontOfTheMap);
            note->bind("Click", [note](platform::Object&, const platform::Args&) {
                if (!game::platform().scenes.isLocked()) readNote(note);
            });
        }
    }

    // The brick's place keeps its colour at every step, for the hint that aims there.
    if (!loose)
        zoom.on(color::pczb_brick,
                genItemAction({{"pocket_knife2", loosen(zoom.picture().ref(), stone)},
                               {"noitem", genSay("COMMENT_PRISON_CELL_BRICK_LOOSE")}}));
    else if (!out)
        zoom.on(color::pczb_brick, pullOut(stone, zoom.sceneFind("brick")));
}

}  // namespace chapter3::prison_cell
