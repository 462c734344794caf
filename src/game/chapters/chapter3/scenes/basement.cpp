// The basement below the hall: total darkness until the burning log gives it a flickering
// fire light, then the light switch in the bottles' close-up; lit, the map, the brick and
// its button, the hatch in the wall and the golden elephant that opens the trophy room
// (scenes/basement_zooms.cpp).
#include "game/chapters/chapter3/scenes/basement.h"

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/chapters/common/flashlight_overlay.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using scenekit::shown;
using scenekit::taken;

constexpr const char* kDetector = "FFFFFF";  // the log's use anywhere on the dark room
constexpr double kInFrontOfAll = const_::ZORDER_INFRONT_ALL;
// The z-order buildLit gives the lit room's cinematograph part.
constexpr int kFrontOfTheMap = 150;

// Only an exact 1 counts as lit; any other value leaves the choice to fireLit.
bool lightOn() {
    return number(var::basement_light_on) == 1;
}
// The switch outranks the log: with both flags at 1 this is false, so the fire layers are not
// built over a lit room.
bool fireLit() {
    return !lightOn() && number(var::basement_burning_wood_used) == 1;
}

// An endless sine of the object's alpha about `offset`.
void flicker(const ObjectRef& object, double offset, double amplitude, double speed,
             const std::string& name = "") {
    // The alpha swings between offset minus amplitude and offset plus amplitude: 80 and 15 give 65
    // to 95. The -1 for periods is what keeps it going without end.
    Table swing{{1, Value(object)}, {"func", "sine"},         {"periods", -1},
                {"offset", offset}, {"amplitude", amplitude}, {"speed", speed}};
    if (!name.empty()) swing.set("name", name);
    attachAlphaChanger(swing);
}

// Clicks on the dark cover end here. One made while the scene is locked or with an inventory item
// selected is ignored, so trying an item on the dark does not also bring the spoken comment.
void darkClick() {
    if (game::platform().scenes.isLocked() || !game::platform().inventory.selected().empty())
        return;
    // The sound and the flag belong to the first click alone; the comment below is spoken on later
    // clicks too.
    if (number(var::basement_needs_light) == 0) {
        scenekit::sound("ui.realized");
        scenekit::write(var::basement_needs_light, 1);
    }
    ui::say("COMMENT_PLAYER_BASEMENT_DARK",
            platform::tbl({{"sound", "voice_comment_player_basement_dark"}}));
}

// The way-back strip is laid by the bar after the build; a frame later it is lifted above
// the dark, so the player can leave to fetch a light.
void liftWayBack() {
    game::platform().scenes.delayedCall(0, [] {
        if (platform::Object* strip =
                game::platform().tree.find(std::string("chapter3.") + ui::hopaUI::kWayBackStrip))
            strip->set("z_order", kInFrontOfAll + 2);
    });
}

}  // namespace

namespace basement {

// One set of references for the whole program, outliving any single build. Basement::build empties
// it, then buildDark or buildFireLight records the layers it made.
Covers& covers() {
    static Covers held;
    return held;
}

}  // namespace basement

// The covers are cleared before the branch because buildLit records none, and references from an
// earlier dark or fire-lit build would otherwise linger. The picture is set first, then any
// pending opening starts from it, and the hotspots come last.
void Basement::build() {
    ui::hopaUI::create();
    basement::covers() = {};
    if (lightOn())
        buildLit();
    else if (fireLit())
        buildFireLight();
    else
        buildDark();
    startOpenings();
    bindHotspots();
}

// The cover is a black rectangle over the whole 1820 by 1024 view, at alpha 0xAF (175). It takes
// the hits itself, and the click catcher is its child, so the two stay together.
void Basement::buildDark() {
    obj("amp_Basement")->set("visible", false);
    Table cover{{"name", "basement_dark"},
                {"parent", Value(container())},
                {"color", "000000"},
                {"x", 0},
                {"y", 0},
                {"w", 1820},
                {"h", 1024},
                {"alpha", 0xAF},
                {"z_order", kInFrontOfAll},
                {"hit_test", "enabled"}};
    ObjectRef dark = FilledRect(cover);
    Table catcher{{"name", "basement_dark_clicks"},
                  {"parent", Value(dark)},
                  {"x", 0},
                  {"y", 0},
                  {"w", 1820},
                  {"h", 1024},
                  {"image", ""}};
    ObjectRef clicks = ImageBox(catcher);
    clicks->bind("Click", [](platform::Object&, const platform::Args&) { darkClick(); });
    // The fire and light members stay empty, as build has just reset them.
    basement::covers().dark = dark;
    liftWayBack();
}

// The fire light is two layers: an orange tint inside the room's container, and a flashlight
// overlay with a flame image under the secondary root. Both have hit testing disabled recursively,
// so the room beneath can still be clicked.
void Basement::buildFireLight() {
    Table glow{{"name", "basement_fire"},
               {"parent", Value(container())},
               {"x", 0},
               {"y", 0},
               {"w", 1820},
               {"h", 1024},
               {"z_order", kInFrontOfAll},
               {"hit_test", "disabled_recursive"}};
    ObjectRef fire = Container(glow);
    Table tint{{"name", "basement_fire_tint"},
               {"parent", Value(fire)},
               {"color", "FF5500"},
               {"x", 0},
               {"y", 0},
               {"w", 1820},
               {"h", 1024},
               {"hit_test", "disabled"}};
    ObjectRef rect = FilledRect(tint);
    // The container and its tint swing over the same range, but the tint at half the speed, so the
    // glow does not pulse as one plain sine.
    flicker(fire, 80, 15, 1);
    flicker(rect, 80, 15, 0.5);

    // Without a secondary root the light falls back to the room's own container.
    platform::Object* secondary = ns().get("secondary_root_object").asObject().get();
    Table window{{"name", "basement_light"},
                 {"parent", Value(secondary ? secondary->ref() : container())},
                 {"z_order", kInFrontOfAll},
                 {"hit_test", "disabled_recursive"}};
    ObjectRef light = Container(window);
    ObjectRef overlay =
        createDynamicFlashlightOverlay(*light, "chapter3.basement/lightmask_overlay");
    Table flame{{"name", "basement_add_fire_light"},
                {"parent", Value(overlay ? overlay : light)},
                {"image", "chapter3.basement/add_fire_light_scaleme"},
                {"scale_x", 2},
                {"scale_y", 2},
                {"z_order", -1},
                {"hit_test", "disabled"}};
    // The flame runs from 130 to 200, brighter and slower than the tint. Its parent is the
    // overlay, or the light container if no overlay came back.
    flicker(ImageBox(flame), 165, 35, 0.25, "add_fire_ac__retain");
    basement::covers() = {.dark = {}, .fire = fire, .light = light};
    // The dark version of the reel is made clickable in the fire light only; buildLit hides it and
    // raises the light version instead.
    if (ObjectRef reel = find("ho_cinematograph_part_dark")) reel->set("hit_test", "enabled");
}

void Basement::buildLit() {
    collectibles::handleCollectibleItem({.image = "basement/collectible_basement",
                                         .x = 0,
                                         .y = 0,
                                         .parent = obj("container_collectible_basement").get()});
    shown(obj("container_dark"), false);
    shown(obj("container_light"), true);
    shown(obj("switch_on_dark"), true);
    scenekit::shown(find("ho_cinematograph_part_dark"), false);
    scenekit::raise(find("ho_cinematograph_part_light"), kFrontOfTheMap);
    // At -1 the closed cover is left in place, because startOpenings still has to fade it; only 1
    // shows the hatch already open.
    if (number(var::basement_wall_opened) == 1) {
        shown(obj("minigame_cover_closed"), false);
        shown(obj("minigame_cover_opened"), true);
    }
    // The placed elephant shows at both -1 and 1, but the door goes only at 1: at -1 it must still
    // be there for startOpenings to fade out.
    const double elephant = number(var::basement_elephant_placed);
    if (elephant != 0) shown(obj("minigame_elephant_placed_far"), true);
    if (elephant == 1) shown(obj("trophy_door"), false);
}

// A step left at -1 (the button pushed, the elephant placed) opens on this build: the hatch
// before the door.
void Basement::startOpenings() {
    // At most one opening runs in a build. If both flags were -1, the elephant's would stay
    // pending until a build that finds the hatch at 1.
    if (number(var::basement_wall_opened) == -1) {
        ObjectRef room = container(), closed = obj("minigame_cover_closed"),
                  opened = obj("minigame_cover_opened");
        // Scales the room on both axes along a quarter sine, ending at `from` plus `by`. The two
        // animators share their timing, so returning the last one is enough for the sequence to
        // wait on.
        auto ease = [room](double from, double by, double delay) {
            ObjectRef last;
            for (auto attach : {attachScalerX, attachScalerY}) {
                Table t{{1, Value(room)},      {"func", "sine"},  {"periods", 0.25},
                        {"offset", from},      {"amplitude", by}, {"speed", 0},
                        {"acceleration", 0.1}, {"delay", delay}};
                last = attach(t);
            }
            return last;
        };
        // The flag becomes 1 before anything moves, so a later build finds the hatch open and does
        // not replay this. The zoom goes from 1 to 1.5 and back from 1.5 to 1; the second offset
        // must match the first one's end or the room would jump.
        scenekit::Sequence::carriedOn()
            .write(var::basement_wall_opened, 1)
            .wait(0.5)
            .play([ease] { return ease(1, 0.5, 0); })
            .play([closed, opened] {
                scenekit::sound("metal_door_open");
                scenekit::fadeOut(closed, const_::ANIM_SPEED_FAST);
                return scenekit::fadeIn(opened, const_::ANIM_SPEED_FAST);
            })
            .play([ease] { return ease(1.5, -0.5, 0.5); })
            .then([] {
                ui::hopaUI::show();
                ui::say("PLAYER_COMMENT_WALL_COVER_OPENED");
            })
            .unlockAndReset();
    } else if (number(var::basement_elephant_placed) == -1) {
        // As with the hatch, the flag is settled first and the door's fade follows.
        scenekit::Sequence::carriedOn()
            .write(var::basement_elephant_placed, 1)
            .wait(1.5)
            .play([door = obj("trophy_door")] {
                scenekit::sound("old_door_short");
                scenekit::sound("door_squeek");
                return scenekit::fadeOut(door, const_::ANIM_SPEED_FAST);
            })
            .then([] { ui::hopaUI::show(); })
            .unlockAndReset();
    }
}

void Basement::bindHotspots() {
    const bool lit = lightOn();
    // The log's detector exists only in full darkness and only while the log is carried. Using it
    // removes the log and sets the flag that makes fireLit true for the next build.
    if (!lit && !fireLit()) {
        if (game::platform().inventory.has("burning_log")) {
            createFullSceneItemUseDetector(*container(), "burning_log", kDetector);
            bindColorHotspot(
                kDetector, genItemAction({{"burning_log", run([] {
                                               game::platform().inventory.remove("burning_log");
                                               scenekit::finish(var::basement_burning_wood_used, 1);
                                           })}}));
        }
    }
    finished(color::bm_bottles, number(var::zbb_map_taken) == 1);
    // Testing against 0 counts -1 as done too, so the result is the same whether or not
    // startOpenings has written its 1 yet.
    finished(color::bm_brick_button, number(var::basement_wall_opened) != 0);
    finished(color::bm_wall, number(var::basement_elephant_placed) != 0);
    // Without the switch on, the brick, wall and door get no action. The bottles lose theirs only
    // in full darkness, since the fire light must let the player reach the switch in their
    // close-up.
    if (!lit) {
        if (!fireLit()) on(color::bm_bottles, nullptr);
        on(color::bm_brick_button, nullptr);
        on(color::bm_wall, nullptr);
        on(color::bm_trophy_door, nullptr);
        return;
    }
    // Even in the light, the brick button stays without an action until the map has been taken.
    if (number(var::zbb_map_taken) != 1) on(color::bm_brick_button, nullptr);
    if (number(var::basement_elephant_placed) == 0)
        on(color::bm_trophy_door, say("LOOK_TROPHY_ROOM_DOOR"));
    else
        on(color::bm_trophy_door, walk("TrophyRoom", "walk_n", "ui.steps_concrete"));
}

scenekit::ZoomBodies Basement::zoomBodies() const {
    return {{"zoomBottles", basement::zoomBottles},
            {"zoomBrickButton", basement::zoomBrickButton},
            {"zoomWall", basement::zoomWall}};
}

}  // namespace chapter3
