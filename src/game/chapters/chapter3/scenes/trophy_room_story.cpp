// The trophy room's story: the man coming to talk, the ending started at the open cell door,
// and the room's part of the ending, Alan in the trophy room, seen while the muffled voices
// from the Cell are heard, before the Cell again.
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/trophy_room.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter3::trophy_room {

namespace {

using platform::ObjectRef;

constexpr double kTalkAfter = const_::TWO_SECONDS;
constexpr double kBackToTheCellAfter = const_::FOUR_SECONDS;
constexpr double kAlanVideoSpeed = 0.8;
constexpr double kSlideIn = 20;  // px a floating line slides right into its place

// A white line of the voices heard from the Cell, over the scene's secondary root.
void muffledLine(const char* text_key, double x, double y) {
    platform::Scene* scene = game::platform().scenes.current();
    platform::Object* secondary =
        scene ? scene->ns().get("secondary_root_object").asObject().get() : nullptr;
    FloatingTextParams text;
    text.text_key = text_key;
    text.x = x;
    text.y = y;
    text.w = 600;
    text.h = 120;
    text.font_size = 1.2;
    text.amplitude = -10;
    text.speed = const_::ANIM_SPEED_VERY_SLOW;
    text.parent = secondary;
    ObjectRef label = floatingText(text);
    scenekit::easeBy("MoverX", label, kSlideIn, const_::ANIM_SPEED_VERY_SLOW);
}

}  // namespace

void manComesToTalk(ObjectRef hardpoint) {
    scenekit::Sequence()
        .then([hardpoint] {
            ui::hopaUI::hide(false);
            scenekit::loop({.video = "TrophyRoom/the_man_gun", .parent = hardpoint.get()});
        })
        .wait(kTalkAfter)
        .switchLocked("TrophyRoomDlgMan", const_::HALF_SECOND);
}

// The lock is held from here to the outro: the Cell and the scenes it sends the player to
// go on from the persisted stage.
void startTheEnding(ObjectRef door) {
    scenekit::Sequence()
        .then([] {
            ui::hopaUI::hide(false);
            scenekit::sound("metal_door_open");
        })
        .write(var::chapter3_endcinematic_mode, 1)
        .play([door] { return scenekit::fadeOut(door, const_::ANIM_SPEED_FAST); })
        .switchLocked("Cell", const_::ONE_SECOND);
}

// Four seconds after the entry the Cell's last stage follows, whatever the video does.
void alanInTheTrophyRoom(ObjectRef alan_hardpoint) {
    scenekit::Sequence::carriedOn()
        .then([alan_hardpoint] {
            scenekit::sound("voice_comment_cell_stop_this_madness_part2", const_::HALF_SECOND);
            scenekit::sound("voice_comment_cell_man_02_make_your_choice_muffled",
                            const_::THREE_SECONDS);
            platform::SceneManager& scenes = game::platform().scenes;
            scenes.delayedCall(const_::HALF_SECOND,
                               [] { muffledLine("COMMENT_CELL_MADNESS_PART2", 660, 120); });
            scenes.delayedCall(const_::THREE_SECONDS,
                               [] { muffledLine("COMMENT_CELL_MAN_02", 660, 220); });
            scenekit::clip({.video = "TrophyRoom/alan_trophy_room",
                            .parent = alan_hardpoint.get(),
                            .speed = kAlanVideoSpeed});
        })
        .wait(kBackToTheCellAfter)
        .switchLocked("Cell", const_::TWO_SECONDS);
}

}  // namespace chapter3::trophy_room
