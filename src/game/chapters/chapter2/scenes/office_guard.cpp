// The guard of the office: shut in the toilet on the first visit, and his time skip, which
// starts at his table's drink, passes over the harbour's curtain and ends with him asleep.
// Each part is one locked sequence, its flag written at its end, so a game left during one
// plays it again.
#include <string>

#include "game/chapters/chapter2/chapter2.h"
#include "game/chapters/chapter2/scenes/office.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter2::office {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::fadeIn;
using scenekit::fadeOut;

constexpr double kFast = 3;    // ANIM_SPEED_FAST
constexpr double kNormal = 2;  // ANIM_SPEED_NORMAL

// A sine motion of the kind on the object: `periods` long, by `amplitude`.
ObjectRef swing(ObjectRef (*attach)(Table&), const ObjectRef& object, double periods,
                double amplitude, double speed, double multiplier = 0) {
    Table motion{{1, Value(object)},
                 {"func", "sine"},
                 {"periods", periods},
                 {"amplitude", amplitude},
                 {"speed", speed}};
    if (multiplier != 0) motion.set("multiplier", multiplier);
    return attach(motion);
}

// The guard lifts his cup, seated, and puts it down again.
void drink(scenekit::Sequence& seq, const GuardParts& g) {
    seq.wait(2)
        .play([g] {
            for (const ObjectRef& o : {g.guard1, g.hand_down, g.light1}) fadeOut(o, kNormal);
            for (const ObjectRef& o : {g.guard2, g.hand_up, g.light2}) fadeIn(o, kNormal);
            for (const ObjectRef& o : {g.guard2, g.hand_up}) {
                o->set("pivot_y", g.guard2->h());
                swing(attachRotator, o, 0.5, 1, 0.2);
            }
            return g.guard2;
        })
        .play([g] {
            for (const ObjectRef& o : {g.guard1, g.hand_down, g.light1}) fadeIn(o, kNormal);
            for (const ObjectRef& o : {g.guard2, g.hand_up, g.light2}) fadeOut(o, kNormal);
            return g.guard2;
        });
}

}  // namespace

void playIntro(const ObjectRef& toilet_door) {
    scenekit::Sequence()
        .then([toilet_door] {
            ui::hopaUI::hide(false);
            toilet_door->set("scale_x", 0.7);
            for (const char* channel : {"red", "green", "blue"}) toilet_door->set(channel, 100);
        })
        .wait(1)
        .then([toilet_door] {
            scenekit::sound("door_squeek");
            scenekit::sound("unlock_sorta", 0.5);
            // The door swings back to its full width and colour.
            Table widen{{1, Value(toilet_door)}, {"func", "sine"}, {"periods", 0.25},
                        {"amplitude", 1 - 0.7},  {"speed", 0},     {"acceleration", 0.25}};
            attachScalerX(widen);
            for (ObjectRef (*attach)(Table&) :
                 {attachRedChanger, attachGreenChanger, attachBlueChanger}) {
                Table light{{1, Value(toilet_door)},  {"func", "sine"}, {"periods", 0.25},
                            {"amplitude", 255 - 100}, {"speed", 0},     {"acceleration", 0.25}};
                attach(light);
            }
        })
        .step(scenekit::focusOn(1000, 400, 0.5, 1.2))
        .then([] { scenekit::sound("coughing_behind_door"); })
        .wait(2)
        .then([] {
            disableSceneZoomIn();
            ui::say("COMMENT_OFFICE_PLAYER_GUARD_IN_THE_TOILET_VO",
                    Value("voice_comment_office_player_guard_in_the_toilet_vo"));
        })
        .write(var::office_inital_comment_done, 1)
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

void leaveForTheTimeSkip() {
    scenekit::Sequence::carriedOn().wait(2).switchLocked("Harbor", 2);
}

void playGuardFallingAsleep(const GuardParts& g) {
    scenekit::Sequence seq = scenekit::Sequence::carriedOn();
    seq.then([g] {
           g.mask->set("hit_test", "disabled");
           scenekit::sound("guard_drinking");
       })
        .wait(2)
        .play([g] {
            scenekit::sound("door_squeek");
            return fadeOut(g.door, kFast);
        })
        .play([g] {
            fadeOut(g.cup, kFast);
            for (const ObjectRef& o : {g.hand_down, g.light1}) fadeIn(o, kFast);
            return fadeIn(g.guard1, kFast);
        });
    for (int drinks = 0; drinks < 3; ++drinks) drink(seq, g);
    seq.wait(2)
        .play([g] {
            g.guard1->set("pivot_y", g.guard2->h());
            swing(attachRotator, g.guard1, 1.75, 0.5, 0.5, 2);
            swing(attachMoverX, g.hand_down, 1.75, -1, 0.5, 2);
            return g.guard1;
        })
        .play([g] {
            for (const ObjectRef& o : {g.guard1, g.light1}) fadeOut(o, kNormal);
            fadeIn(g.hat, kNormal);
            scenekit::fadeTo(g.light3, 200, kNormal);
            return fadeIn(g.guard3, kNormal);
        })
        .wait(1)
        .write(var::office_guard_on_the_toilet, kGuardAsleep)
        .then([] { ui::hopaUI::show(); })
        .unlockInto([] { switchSceneEx("Harbor", 2); });
}

}  // namespace chapter2::office
