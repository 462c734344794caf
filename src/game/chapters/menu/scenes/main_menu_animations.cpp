// The menu's animations: the title and character coming in, the buttons' appearance, the
// periodic glow over the title and the buttons' hover.
#include <string>

#include "game/chapters/menu/scenes/main_menu.h"
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/derived_constructors.h"
#include "game/scenekit/kit.h"
#include "platform/object.h"
#include "platform/tweens.h"

namespace menu {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

constexpr double kGlowPeriod = 7;
constexpr double kGlowStart = 2;
// Counted from the call that starts the button animation, not from the end of the title's.
constexpr double kButtonsDelay = 3;
constexpr const char* kAnimated[] = {"game_title",  "game_character", "welcome_label_button",
                                     "btn_play",    "btn_settings",   "btn_achievements",
                                     "btn_credits", "btn_exit"};
// The order sets who comes in first, and the final entry also carries the callback that unlocks
// the scene.
constexpr const char* kAppearing[] = {"btn_play",    "btn_settings", "btn_achievements",
                                      "btn_credits", "btn_exit",     "welcome_label_button"};

// A quarter sine from the value `from` by `by`, at `speed`, after `delay`.
Table quarterSine(Object& object, double from, double by, double speed, double delay) {
    // A quarter period ends at the sine's peak, so the value slows down as it reaches `from` +
    // `by`. The run lasts periods / speed: at speed 1 that is 0.25 seconds.
    return Table{{1, Value(object.ref())}, {"func", "sine"}, {"offset", from}, {"amplitude", by},
                 {"periods", 0.25},        {"speed", speed}, {"delay", delay}};
}

// The object's fade to `alpha` at `speed` (1/speed seconds) after `delay`.
void fadeAfter(Object& object, double alpha, double speed, double delay) {
    // The distance is measured from the alpha at the time of the call, not after the delay. An
    // object already at the target gets an amplitude of 0 and shows no fade, which is why the
    // elements are hidden beforehand.
    Table fade = quarterSine(object, object.alpha(), alpha - object.alpha(), speed / 4, delay);
    attachAlphaChanger(fade);
}

// Lays an additive copy of the object's image over it and fades it from 200 to 0 within one second
// after the delay. The copy takes no hits, so clicks still reach the button below.
void additiveFlash(Object& object, double delay) {
    Table copy{{"parent", Value(object.ref())},
               {"image", object.get("image")},
               {"blend_mode", "add"},
               {"w", object.w()},
               {"h", object.h()},
               {"alpha", 200},
               {"hit_test", "disabled"}};
    ObjectRef flash = ImageBox(copy);
    Table fade = quarterSine(*flash, 200, -200, 0.25, delay);
    attachAlphaChanger(fade);
}

// The object must be at its resting place when this is called, since the current position becomes
// the end of the move. A button at x 300 slides from 320 to 300; anything not named "btn_" rises
// by its own height instead.
void appear(Object& object, double delay) {
    additiveFlash(object, delay);
    fadeAfter(object, 255, 2, delay);
    if (object.name().starts_with("btn_")) {
        Table slide = quarterSine(object, object.x() + 20, -20, 1, delay);
        attachMoverX(slide);
    } else {
        Table rise = quarterSine(object, object.y() + object.h(), -object.h(), 0.5, delay);
        attachMoverY(rise);
    }
}

}  // namespace

void prepareMainMenuElementsForAnimation(const MainMenuView& view) {
    for (const char* name : kAnimated)
        if (ObjectRef object = view.find(name)) object->setAlpha(0);
}

// Expects the elements to be hidden already. The character starts 50 to the left of its place and
// the title 100 above; both end where the layout put them.
void animateMainMenuElementsAppearance(const View& view) {
    Object& character = *view->obj("game_character");
    fadeAfter(character, 255, 2, 0.5);
    Table slide = quarterSine(character, character.x() - 50, 50, 0.15, 0.5);
    attachMoverX(slide);
    Object& title = *view->obj("game_title");
    fadeAfter(title, 255, 2, 1.8);
    Table drop = quarterSine(title, title.y() - 100, 100, 0.25, 1.8);
    attachMoverY(drop);
    // The glow begins at 2, while the title's fade, running from 1.8 to 2.3, is still under way.
    game::platform().scenes.delayedCall(kGlowStart, [view] { runPeriodicGlowLogo(view); });
}

void animateMainMenuButtonsAppearance(const View& view) {
    double extra = 0;
    ObjectRef last;
    for (const char* name : kAppearing) {
        ObjectRef object = view->find(name);
        if (object) appear(*object, kButtonsDelay + extra);
        // Grows for a missing object too, so the others keep their times: 3, 3.25, 3.5 and so on
        // up to 4.25 for the plate.
        extra += 0.25;
        last = object;
    }
    // Ends the lock that activate() takes for a first run, tied to the entry that comes in last.
    if (last) event::animationCallback(last, [] { game::platform().scenes.unlock(); });
}

void runPeriodicGlowLogo(const View& view) {
    // A tick that finds the container gone schedules no further one, which is how the chain ends.
    if (!view->stands()) return;
    Object& glow = *view->obj("game_title_glow_container");
    Object& copy = *view->obj("game_title_add");
    const double width = view->obj("game_title")->w();
    destroyObjectAnimators(glow);
    destroyObjectAnimators(copy);
    Table sweep{{1, Value(glow.ref())}, {"offset", 0}, {"amplitude", width}, {"speed", 1}};
    attachMoverX(sweep);
    // Equal and opposite to the container's move: with a title 600 wide, the container stands at
    // +300 halfway while the copy stands at -300.
    Table stay{{1, Value(copy.ref())}, {"offset", 0}, {"amplitude", -width}, {"speed", 1}};
    attachMoverX(stay);
    platform::fadeTo(glow, 255, 3);
    // Each period's animators replace the last period's, ended ones kept until destroyed.
    Object& sparkle = *view->obj("add_glow_play_sparkle");
    destroyObjectAnimators(sparkle);
    // Half a period rises from 0 to 255 and falls back to 0. It takes two seconds after a delay of
    // 0.5, well within the glow period of 7.
    Table pulse{{1, Value(sparkle.ref())}, {"func", "sine"}, {"offset", 0}, {"amplitude", 255},
                {"periods", 0.5},          {"speed", 0.25},  {"delay", 0.5}};
    attachAlphaChanger(pulse);
    game::platform().scenes.delayedCall(kGlowPeriod, [view] { runPeriodicGlowLogo(view); });
}

void addHoverEffect(Object& button) {
    // The handlers use the object passed to them and capture nothing, so they hold no reference to
    // `button`. Both scalings run between the fixed values 1 and 1.03, whatever the scale is at
    // that moment.
    button.bind("HoverStarted", [](Object& b, const platform::Args&) {
        game::platform().sounds.play("ui.button_hover");
        Table grow = quarterSine(b, 1, 0.03, 1, 0);
        attachScalerXY(grow);
    });
    button.bind("HoverFinished", [](Object& b, const platform::Args&) {
        Table shrink = quarterSine(b, 1.03, -0.03, 1, 0);
        attachScalerXY(shrink);
    });
}

}  // namespace menu
