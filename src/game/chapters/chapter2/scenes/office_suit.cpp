// The office's diving suit: of no use until the chamber asks for one, and not while the guard
// could hear it; then its helmet is lifted on and its oxygen bottle put in, in either order,
// and the whole suit is the find.
#include "game/chapters/chapter2/chapter2.h"
#include "game/chapters/chapter2/scenes/office.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace chapter2::office {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;

// Both scales, eased from 1.5 to the bottle's own size.
void settleFromLarger(const ObjectRef& object, double speed) {
    for (ObjectRef (*attach)(Table&) : {attachScalerX, attachScalerY}) {
        Table scale{{1, Value(object)}, {"func", "sine"},    {"periods", 0.25},
                    {"offset", 1.5},    {"amplitude", -0.5}, {"speed", speed}};
        attach(scale);
    }
}

}  // namespace

void placeHelmet(const ObjectRef& mask) {
    scenekit::Sequence()
        .play([mask] {
            mask->set("z_order", 1);
            scenekit::easeBy("MoverX", mask, -239, 0.5);
            scenekit::easeBy("MoverY", mask, -530, 0.5);
            return mask;
        })
        .play([mask] {
            scenekit::sound("place_diving_suit");
            scenekit::easeBy("MoverY", mask, 24, 0.5, 0.5);
            return mask;
        })
        .write(var::office_helmet_placed_on_suit, 1)
        .unlockAndReset();
}

void placeOxygen(const ObjectRef& oxygen) {
    scenekit::Sequence()
        .play([oxygen] {
            scenekit::sound("place_diving_suit");
            scenekit::fadeIn(oxygen, 2);
            game::platform().inventory.remove("oxygen");
            oxygen->set("y", oxygen->y() + 50);
            settleFromLarger(oxygen, 0.3);
            scenekit::easeBy("MoverY", oxygen, -50, 0.25);
            return oxygen;
        })
        .write(var::office_oxygen_placed_on_suit, 1)
        .unlockAndReset();
}

SceneActionPtr suitAction(const ObjectRef& oxygen) {
    using Words = scenekit::SceneWords;
    if (number(var::needs_diving_suit) == 0) return Words::say("COMMENT_OFFICE_JUST_A_DIVING_SUIT");
    if (number(var::office_guard_on_the_toilet) == kGuardInTheToilet)
        return Words::say("COMMENT_OFFICE_GUARD_COULD_HEAR_SUIT");
    const bool helmet = number(var::office_helmet_placed_on_suit) == 1;
    if (number(var::office_oxygen_placed_on_suit) == 0)
        return genItemAction({{"oxygen", Words::run([oxygen] { placeOxygen(oxygen); })},
                              {"noitem", Words::say(helmet ? "COMMENT_OFFICE_SUIT_NEEDS_OXYGEN"
                                                           : "COMMENT_OFFICE_COMBINER_OPENED")}});
    if (!helmet) return Words::say("COMMENT_OFFICE_SUIT_NEEDS_HELMET");
    return nullptr;
}

}  // namespace chapter2::office
