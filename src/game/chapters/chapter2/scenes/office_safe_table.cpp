// The office's wall safe and the guard's table. The safe's puzzle is played once; back from
// it the player opens the close-up again and the door, and the door closes by itself once
// the lock element is taken. On the table the sleeping pill goes into the guard's drink and
// the spoon stirs it in, which starts the guard's time skip.
#include "game/chapters/chapter2/chapter2.h"
#include "game/chapters/chapter2/scenes/office.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter2::office {

namespace {

using platform::ObjectRef;
using platform::Value;
using scenekit::fadeIn;
using scenekit::fadeOut;
using scenekit::number;
using scenekit::shown;
using scenekit::taken;

namespace safe = step::zoom_safe;
namespace table = step::zoom_table_with_food;

constexpr double kFast = 3;  // ANIM_SPEED_FAST

// --- The safe ---

void openSafeDoor(const ObjectRef& closed, const ObjectRef& opened) {
    scenekit::Sequence()
        .play([closed, opened] {
            scenekit::sound("safe_open");
            fadeOut(closed, kFast);
            return fadeIn(opened, kFast, 0.1);
        })
        .write(state::zoom_safe, safe::take_item_from_safe)
        .unlockAndReset();
}

// A second after the lock element is taken.
void closeSafeDoor(const ObjectRef& closed, const ObjectRef& opened) {
    scenekit::Sequence()
        .wait(1)
        .play([closed, opened] {
            scenekit::sound("safe_close");
            fadeOut(opened, kFast);
            return fadeIn(closed, kFast, 0.1);
        })
        .write(state::zoom_safe, safe::done)
        .unlockAndReset();
}

// Into the safe's puzzle: the close-up is not open any more when the office is seen again,
// solved or not.
SceneActionPtr playTheLock() {
    return genMultiple({scene_actions::runAction([] { zoom_scene::clearActiveZoomScene(); }),
                        scenekit::SceneWords::walk("OfficeMinigame", "minigame", "")},
                       platform::tbl({{"cursor", "minigame"}}));
}

// --- The table ---

// A clip of the drink played once under the close-up's picture, then the next step.
ObjectRef drinkClip(const ObjectRef& picture, const char* video) {
    return scenekit::clip({.video = video, .parent = picture.get(), .z_order = 0});
}

void dropThePill(const ObjectRef& picture) {
    scenekit::Sequence()
        .play([picture] {
            scenekit::sound("use_sleeping_pill");
            game::platform().inventory.remove("sleeping_pill");
            return drinkClip(picture, "Office/sleeping_pill_in_water");
        })
        .write(state::zoom_table_with_food, table::mix_pill_with_spoon)
        .unlockAndReset();
}

// The stir starts the time skip: the rebuilds that follow keep the lock and the hidden bar
// until the guard sleeps.
void stirTheDrink(const ObjectRef& picture, const ObjectRef& button) {
    scenekit::Sequence()
        .play([picture, button] {
            ui::hopaUI::hide(false);
            scenekit::sound("mix_pill_with_spoon");
            game::platform().inventory.remove("spoon");
            button->set("visible", false);
            return drinkClip(picture, "Office/spoon_mixing_pill");
        })
        .write(var::office_guard_on_the_toilet, kDrinkDrugged)
        .write(state::zoom_table_with_food, table::done)
        .resetLocked();
}

void onClick(const ObjectRef& button, std::function<void()> fn) {
    button->bind("Click", [fn = std::move(fn)](platform::Object&, const platform::Args&) {
        if (!game::platform().scenes.isLocked()) fn();
    });
}

}  // namespace

void zoomSafe(scenekit::ZoomBody& zoom) {
    const ObjectRef closed = zoom.obj("door_closed"), opened = zoom.obj("door_opened");
    const bool door_open = !state::zoom_safe.before(safe::take_item_from_safe) &&
                           !state::zoom_safe.past(safe::close_safe_doors);
    if (door_open) {
        shown(closed, false);
        shown(opened, true);
        zoom.obj("amp_office_safe")->set("visible", false);
    }
    if (ObjectRef element = zoom.find("ho_gates_lock_element")) {
        const bool reachable = state::zoom_safe.at(safe::take_item_from_safe);
        element->set("hit_test", reachable ? "enabled" : "disabled");
        if (reachable) element->set("z_order", 110);
    }

    if (state::zoom_safe.at(safe::start_office_minigame)) {
        zoom.on(color::office_zs_safe_door,
                number(var::office_minigame_solved) == 1
                    ? zoom.run([closed, opened] { openSafeDoor(closed, opened); }, "use")
                    : playTheLock());
    } else if (state::zoom_safe.at(safe::take_item_from_safe)) {
        if (taken(var::office_zs_ho_gates_lock_element_taken))
            state::zoom_safe.finish(safe::close_safe_doors);
    } else if (state::zoom_safe.at(safe::close_safe_doors)) {
        closeSafeDoor(closed, opened);
    } else if (state::zoom_safe.at(safe::done)) {
        ui::say("COMMENT_OFFICE_ZS_PLAYER_LUCKY", Value("voice_comment_office_zs_player_lucky"));
    }
}

void zoomTableWithFood(scenekit::ZoomBody& zoom) {
    const ObjectRef button = zoom.obj("button_spoon"), picture = zoom.picture().ref();
    if (platform::Scene* scene = game::platform().scenes.current())
        scene->ns().set(kSpoonButtonEntry, Value(button));
    const bool done = state::zoom_table_with_food.at(table::done);
    button->set("visible", !done);
    zoom.show("spoon", done);

    if (state::zoom_table_with_food.at(table::use_sleeping_pill)) {
        zoom.on(color::office_ztwf_drink,
                genItemAction({{"sleeping_pill", zoom.run([picture] { dropThePill(picture); })},
                               {"noitem", zoom.say("COMMENT_OFFICE_ZTWF_SLEEPING_PILL")}}));
        button->set("tag", "forceCursor_look");
        onClick(button, [] { ui::say("CLICK_SPOON_TOO_SOON"); });
    } else if (state::zoom_table_with_food.at(table::mix_pill_with_spoon)) {
        zoom.on(color::office_ztwf_drink, zoom.say("COMMENT_OFFICE_ZTWF_SPOON"));
        button->set("tag", "forceCursor_use");
        // Without the spoon there is nothing to stir with.
        onClick(button, [picture, button] {
            if (game::platform().inventory.count("spoon") > 0)
                stirTheDrink(picture, button);
            else
                ui::say("COMMENT_OFFICE_ZTWF_SPOON");
        });
    }
}

}  // namespace chapter2::office
