// The prison cell's opening, one sequence a step: Alan led in before his talk, the
// player's comments after it, and the monkey that climbs in through the bars, leaves the
// knife and points at the loose brick. Alan's and the monkey's parts start a second after
// the entry and hold the scene from the entry on, so that no click in that second opens a
// close-up under them.
#include <array>
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/prison_cell.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal_diary.h"
#include "game/scenekit/kit.h"

namespace chapter3::prison_cell {

namespace {

using platform::ObjectRef;
namespace cell = step::prison_cell;

constexpr double kAlanFocusX = 300, kAlanFocusY = 300, kAlanFocusScale = 1.25;
constexpr double kMonkeyFocusX = 1000, kMonkeyFocusY = 300, kMonkeyFocusScale = 1.1;
constexpr double kFocusSpeed = 0.5;

ObjectRef alanWalksIn(const ObjectRef& container) {
    forcedFocusPoint(kAlanFocusX, kAlanFocusY, kFocusSpeed, kAlanFocusScale);
    delayedSound("steps_left", {0, 0.7, 1.4});
    delayedSound("steps_turn_left", {2.1, 2.8});
    return scenekit::clip(
        {.video = "PrisonCell/alan_walking_in", .parent = container.get(), .z_order = 5});
}

// The view follows the monkey two seconds in and draws back three seconds after it got
// there, beside the monkey's clips.
void followTheMonkey() {
    game::platform().scenes.delayedCall(const_::TWO_SECONDS, [] {
        const FocusDestination to =
            forcedFocusPoint(kMonkeyFocusX, kMonkeyFocusY, kFocusSpeed, kMonkeyFocusScale);
        triggerCallbackAfterFocusPointFinishes(platform::tbl({to.x, to.y, to.scale}), [] {
            game::platform().scenes.delayedCall(const_::THREE_SECONDS,
                                                [] { disableSceneZoomIn(); });
        });
    });
}

using MonkeyParts = std::array<ObjectRef, 3>;

// The three parts of the monkey's climb, the later two held unseen until their turn.
void startMonkeyParts(const ObjectRef& container, MonkeyParts& parts) {
    static constexpr const char* kParts[] = {"PrisonCell/monkey_enters_prison_cell_part1",
                                             "PrisonCell/monkey_enters_prison_cell_part2",
                                             "PrisonCell/monkey_enters_prison_cell_part3"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        scenekit::Clip clip{.video = kParts[i], .parent = container.get(), .z_order = 5};
        if (i > 0) {
            clip.alpha = const_::MIN_ALPHA;
            clip.pause_below_alpha = 1;
        }
        parts[i] = scenekit::clip(clip);
    }
    scenekit::sound("monkey_drop", 0.4);
    scenekit::sound("moneky_through_bars", 3.8);
    scenekit::sound("monkey_jumps_to_bed", 6.75);
    scenekit::sound("monkey_floor", 8.45);
    scenekit::sound("monkey_on_metal_table", 9.3);
    scenekit::sound("monkey_bag", 12.15);
    scenekit::sound("monkey_places_knife", 14.25);
    scenekit::sound("monkey_shows_brick", 14.8);
}

// The part that ended gives way to the next.
void nextPart(const ObjectRef& ended, const ObjectRef& next) {
    scenekit::shown(ended, false);
    scenekit::shown(next, true);
}

}  // namespace

void alanLedIn(ObjectRef container) {
    scenekit::Sequence()
        .wait(const_::ONE_SECOND)
        .then([] { ui::hopaUI::hide(true); })
        .play([container] { return alanWalksIn(container); })
        .wait(const_::ONE_SECOND)
        .switchLocked("PrisonCellDlgAlan", const_::TWO_SECONDS);
}

void commentsAfterAlan(ObjectRef alan) {
    scenekit::Sequence()
        .then([alan] {
            ui::hopaUI::hide(true);
            scenekit::fadeOut(alan, const_::ANIM_SPEED_SLOW);
            ui::say("COMMENT_PRISON_CELL_INIT_PLAYER_BROTHER_1_VO",
                    platform::Value("voice_comment_prison_cell_init_player_brother_1_vo"));
            scenekit::sound("steps_turn_left", 0.7);
            scenekit::sound("steps_left", 1.4);
        })
        .wait(const_::THREE_SECONDS)
        .then([] {
            ui::say("COMMENT_PRISON_CELL_INIT_PLAYER_BROTHER_2_VO",
                    platform::Value("voice_comment_prison_cell_init_player_brother_2_vo"));
        })
        .wait(const_::FOUR_SECONDS - const_::THREE_SECONDS)
        .write(state::prison_cell, cell::monkey_enters_prison_cell)
        .unlockAndReset();
}

void monkeyEnters(ObjectRef container) {
    auto parts = std::make_shared<MonkeyParts>();
    scenekit::Sequence()
        .wait(const_::ONE_SECOND)
        .then([container, parts] {
            startMonkeyParts(container, *parts);
            followTheMonkey();
        })
        .play([parts] { return (*parts)[0]; })
        .then([parts] { nextPart((*parts)[0], (*parts)[1]); })
        .play([parts] { return (*parts)[1]; })
        .then([parts] { nextPart((*parts)[1], (*parts)[2]); })
        .play([parts] { return (*parts)[2]; })
        .then([parts] {
            for (ObjectRef& part : *parts)
                if (part) part->destroy();
            ui::hopaUI::show();
            ui::journal::addDiaryEntry("prison_cell");
        })
        .write(state::prison_cell, cell::done)
        .unlockAndReset();
}

}  // namespace chapter3::prison_cell
