// The riverside's first entry: the film in which the detective's police badge and uniform
// go, then the chapter map flown from the screen's centre onto the bar's map button and
// opened there.
#include <memory>

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes/riverside.h"
#include "game/core/debug_mode.h"
#include "game/core/game.h"
#include "game/foundation/objects/video_objects.h"
#include "game/gameplay/chapter_map.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/item_pickup_animation.h"
#include "game/scenekit/kit.h"

namespace chapter1::riverside {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

constexpr double kFlightSeconds = itemPickupAnimation::anim_duration;
constexpr scenekit::Var kMapAvailable{"map_available"};

// The film over the whole scene, with its sounds.
ObjectRef startFilm(platform::Object& parent) {
    Table params{{"parent", Value(parent.ref())},
                 {"name", "police_uniform_intro"},
                 {"video", "Riverside/police_uniform_intro"},
                 {"sound_name", "police_uniform_intro"},
                 {"looping", 0},
                 {"x", 0},
                 {"y", 0},
                 {"w", 1820},
                 {"h", 1024},
                 {"z_order", 1000},
                 {"hit_test", "disabled"}};
    ObjectRef film = smartVideoObject(params);
    delayedSound("clothes_01", {0.3, 2});
    delayedSound("clothes_02", {4.6});
    delayedSound("clothes_03", {8});
    return film;
}

// In debug mode a button ends the film at once; the sequence goes on as at the film's end.
void offerSkip(const ObjectRef& film) {
    if (!game::isDebugModeEnabled() || !film) return;
    Table params{{"parent", Value(game::platform().tree.root().ref())},
                 {"name", "riverside_intro_skip"},
                 {"x", 20},
                 {"y", 20},
                 {"w", 150},
                 {"h", 50},
                 {"text_key", "ui.MINIGAME_SKIP"},
                 {"z_order", 2000}};
    ObjectRef button = TextImageButton(params);
    button->bind("Click", [film](platform::Object& self, const platform::Args&) {
        if (film) film->destroy();
        self.destroy();
    });
    film->bind("PlaybackDone", [button](platform::Object&, const platform::Args&) {
        if (button) button->destroy();
    });
}

// A bar built while the map was available has a map button already: it is built again
// without one, so that the flight brings it.
void barWithoutMap() {
    if (scenekit::number(kMapAvailable) != 1) return;
    scenekit::write(kMapAvailable, 0);
    ui::hopaUI::resetUI();
    ui::hopaUI::hide(true);
}

// The map button's picture from the screen's centre onto the button.
ObjectRef flyMap() {
    platform::Object& root = game::platform().tree.root();
    ObjectRef button = ui::hopaUI::obj("btn_map");
    const platform::Rect to = button->transformRect({0, 0, button->w(), button->h()}, root);
    itemPickupAnimation::FlightPtr flight = itemPickupAnimation::createHOPickupAnimation(
        root.w() / 2 - button->w() / 2, root.h() / 2 - button->h() / 2, button->text("image"), "",
        platform::Vec2(to.x, to.y));
    flight->object->setSize(button->w(), button->h());
    return flight->object;
}

// The flight has landed: the button takes the picture's place and its clicks.
void landMap(const ObjectRef& picture) {
    ObjectRef button = ui::hopaUI::obj("btn_map");
    button->setAlpha(255);
    button->set("hit_test", "enabled");
    if (picture) picture->setAlpha(0);
}

// The scene is built again as the ordinary riverside, while still held; the map opens on
// the free scene in the step that frees it (opening locks it again), and its comment follows.
void rebuildAsRiverside() {
    game::platform().scenes.reset();
}

void openMap() {
    if (ObjectRef bar = ui::hopaUI::root()) ui::map::open(*bar);
    game::platform().scenes.delayedCall(
        0.25, [] { ui::say("COMMENT_MAP_OBTAINED_VO"); },
        platform::SceneManager::CallKind::Program);
}

}  // namespace

void playIntro(ObjectRef scene_container) {
    auto flown = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .wait(1)
        .play([scene_container] {
            ui::hopaUI::hide(false);
            platform::Inventory& inventory = game::platform().inventory;
            inventory.remove("police_badge");
            inventory.remove("police_uniform");
            if (!scene_container) return ObjectRef();
            ObjectRef film = startFilm(*scene_container);
            offerSkip(film);
            return film;
        })
        .then(barWithoutMap)
        .then([] { ui::hopaUI::show(); })
        .play([] { return ui::hopaUI::state().pane; })
        .then([flown] { *flown = flyMap(); })
        .wait(kFlightSeconds)
        .then([flown] { landMap(*flown); })
        .wait(0.5)
        .write(kMapAvailable, 1)
        .write(var::riverside_intro_done, 1)
        .then(rebuildAsRiverside)
        .wait(0)  // the rebuild comes after the frame's events
        .unlockInto(openMap);
}

}  // namespace chapter1::riverside
