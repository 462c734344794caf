// The tutorial room's opening: the fade from black, the police's two calls at the door and
// the detective's comment, after which the room is the player's (and, in the platform's
// debug mode, a button that skips it all).
#include "game/chapters/common/chapter_helpers.h"
#include "game/chapters/prologue/scenes/tutorial_room.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace prologue {

using namespace tutorial_room;

using platform::ObjectRef;
using platform::Table;
using platform::Value;

namespace {

constexpr int kLastKnock = 2;
constexpr double kSkipButtonLife = 16;

void shake(const ObjectRef& target, double delay) {
    shakeObject(Table{
        {"obj", Value(target)}, {"periods", 3}, {"amplitude", 1}, {"speed", 4}, {"delay", delay}});
}

// The first knock: the view closes in on the door, shakes with the next blows and draws
// back six seconds later.
void firstKnock(const ObjectRef& container) {
    scenekit::sound("police_knock_scene_1");
    shake(container, 0.3);
    const FocusDestination to = forcedFocusPoint(900, 200, 1, 1.25);
    triggerCallbackAfterFocusPointFinishes(platform::tbl({to.x, to.y, to.scale}), [container] {
        shake(container, 0);
        game::platform().scenes.delayedCall(6, [] { disableSceneZoomIn(); });
    });
}

// One call through the door; its floating text is what the sequence waits for.
ObjectRef policeCall(const ObjectRef& container, int knock) {
    const bool odd = knock % 2 == 1;
    scenekit::sound(odd ? "police_knock_scene_1" : "police_knock_scene_2");
    scenekit::sound(knock == 1 ? "prologue.comment_tr_police_1" : "prologue.comment_tr_police_2");
    shake(container, 0);
    return floatingText(
        {.text_key = knock == 1 ? "prologue.COMMENT_TR_POLICE_1" : "prologue.COMMENT_TR_POLICE_2",
         .x = 600,
         .y = 180,
         .w = 400,
         .h = 200,
         .font_size = 1.2,
         .amplitude = -30,
         .speed = 0.2});
}

// The end of the opening: the chair can be reached for, and the bar comes back.
void endIntro(scenekit::Sequence& sequence) {
    sequence.write(state::tutorial_room, step::tutorial_room::chair_snapped_to_door)
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

}  // namespace

void TutorialRoom::fadeInFromBlack() {
    const ObjectRef container = this->container();
    ui::hopaUI::hide(true);
    Table black{{"name", "tr_black_cover"},
                {"image", "0x000000FF"},
                {"x", 0},
                {"y", 0},
                {"w", 1820},
                {"h", 1024},
                {"z_order", 601},
                {"alpha", 255},
                {"hit_test", "disabled"},
                {"parent", Value(container)}};
    const ObjectRef cover = ImageBox(black);
    Table tremor{{1, Value(container)}, {"func", "sine"}, {"periods", 2},
                 {"amplitude", 1},      {"speed", 4},     {"delay", 5}};
    attachMoverX(tremor);
    scenekit::Sequence()
        .play([cover] { return scenekit::fadeOut(cover, 0.4, 1); })
        .then([] {
            // The developer's skip may have ended the opening meanwhile.
            if (state::tutorial_room.at(step::tutorial_room::scene_fade_in_from_black))
                state::tutorial_room.write(step::tutorial_room::police_on_the_door);
        })
        .unlockAndReset();
}

void TutorialRoom::policeKnocking() {
    const ObjectRef container = this->container();
    scenekit::Sequence knocking;
    for (int knock = knocks_; knock <= kLastKnock; ++knock) {
        if (knock == 1) knocking.then([container] { firstKnock(container); }).wait(4);
        knocking.play([container, knock] { return policeCall(container, knock); }).then([this] {
            ++knocks_;
        });
    }
    knocking.write(state::tutorial_room, step::tutorial_room::player_comment_on_police_knocking)
        .unlockAndReset();
}

void TutorialRoom::playerComment() {
    scenekit::Sequence comment;
    comment
        .then([] {
            sayWithVoice("prologue.COMMENT_PLAYER_TR_WHAT_IS_GOING_ON_VO",
                         "prologue.comment_player_tr_what_is_going_on_vo");
        })
        .wait(1);
    endIntro(comment);
}

void TutorialRoom::developerButton() {
    if (!game::platform().log.debug()) return;
    Table skip{{"name", "tr_skip_intro"},
               {"image", "0xFFAA007F"},
               {"text", "Skip"},
               {"text_color", "000000"},
               {"size", "150,50"},
               {"x", 20},
               {"y", 20},
               {"w", 150},
               {"h", 50},
               {"parent", Value(game::platform().tree.root().ref())}};
    const ObjectRef button = TextImageButton(skip);
    skip_button_ = button;
    button->bind("Click", [](platform::Object& self, const platform::Args&) {
        self.destroy();
        scenekit::Sequence ending;
        endIntro(ending);
    });
    // Gone after a while, at the next build and with the scene.
    game::platform().scenes.delayedCall(kSkipButtonLife, [button] {
        if (platform::Object* b = button.get()) b->destroy();
    });
    Table guard{{"parent", Value(button)}};
    SceneSwitchDestructor(guard);
}

}  // namespace prologue
