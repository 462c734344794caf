// The tutorial room's build: its layers and loops from the holders, the step it plays out,
// and its colours by the hotspot table. The sequences are in the files beside this one.
#include "game/chapters/prologue/scenes/tutorial_room.h"

#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/scene_action.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_actions.h"

namespace prologue {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using namespace tutorial_room;

void TutorialRoom::build() {
    if (platform::Object* skip = skip_button_.get()) skip->destroy();
    ui::hopaUI::create();
    ns().set("sceneGetObject", Value([this](const platform::Args& args) {
                 return Value(find(args.at(0).asText()));
             }));
    Room::layers(*this);
    Room::animations(*this);
    if (state::zoomPoliceMan.before(step::zoomPoliceMan::done)) setHitTest(obj("chair"), false);

    const int scene = state::tutorial_room.number();
    const bool spyglass_done = state::zoomPoliceMan.at(step::zoomPoliceMan::done);
    if (scene == scenekit::number(step::tutorial_room::scene_fade_in_from_black)) {
        Room::fadeInFromBlack(*this);
    } else if (scene == scenekit::number(step::tutorial_room::police_on_the_door)) {
        ui::hopaUI::hide(true);
        Room::policeKnocking(*this);
    } else if (scene == scenekit::number(step::tutorial_room::player_comment_on_police_knocking)) {
        Room::playerComment(*this);
    } else if (scene == scenekit::number(step::tutorial_room::chair_snapped_to_door)) {
        if (spyglass_done && state::canvas.past(step::canvas::take_letter)) {
            Room::snapChairToDoor(*this);
        } else if (spyglass_done && state::canvas.at(step::canvas::take_letter)) {
            setHitTest(obj("chair"), false);
        } else {
            obj("chair")->set("z_order", 200);
            setHitTest(obj("chair"), false);
        }
    }
    if (!spyglass_done) {
        if (state::tutorial_room.before(step::tutorial_room::player_comment_on_police_knocking))
            Room::developerButton(*this);
    } else {
        Room::byCanvasStep(*this);
    }
    Room::hotspots(*this);
}

namespace tutorial_room {

void Room::layers(TutorialRoom& room) {
    const ObjectRef collectibles = room.obj("container_collectible_tutorialroom");
    collectibles::handleCollectibleItem({.image = "tutorialroom/collectible_tutorialroom",
                                         .position = "1332,690",
                                         .parent = collectibles.get()});
    if (state::canvas.past(step::canvas::remove_canvas)) collectibles->set("z_order", 110);
    if (!state::canvas.before(step::canvas::take_letter))
        setAlpha(room.obj("scene_painting_amp"), 255);

    const bool wardrobe_shut = !state::zoomWardrobe.past(step::zoomWardrobe::open_wardrobe);
    setAlpha(room.obj(wardrobe_shut ? "cabinet_door_open" : "cabinet_door_closed"), 0);

    if (state::canvas.before(step::canvas::take_small_brass_star))
        setHitTest(room.find("ho_small_brass_star"), false);
    if (state::escape_combiner.before(step::escape_combiner::close_paintbox))
        setHitTest(room.find("ho_bed_sheets"), false);

    const bool jammed = !state::tutorial_room.before(step::tutorial_room::next_step);
    setAlpha(room.obj(jammed ? "chair" : "chair_door"), 0);

    if (state::canvas.before(step::canvas::take_letter)) {
        for (const char* name : {"note_from_the_man", "ho_small_brass_star", "blood_stains"})
            setAlpha(room.find(name), 0);
    } else {
        setAlpha(room.obj("canvas_cloth"), 0);
        if (!state::canvas.before(step::canvas::take_small_brass_star))
            setAlpha(room.obj("note_from_the_man"), 0);
    }

    const bool window_shut = !state::zoomWindow.past(step::zoomWindow::open_the_window);
    setAlpha(room.obj(window_shut ? "window_door_opened" : "window_door_closed"), 0);
    if (!state::escape_combiner.at(step::escape_combiner::done))
        setAlpha(room.obj("escape_bed_sheet"), 0);

    // The paint box stands open while its close-up has opened it, until it is shut again.
    const bool packed = !state::escape_combiner.before(step::escape_combiner::place_items);
    const bool lid_shut = !state::zoomPaintBox.past(step::zoomPaintBox::open_paint_box) || packed;
    setAlpha(room.obj(lid_shut ? "box_lid_opened" : "box_lid_closed"), 0);
    const bool drawer_shut = !state::zoomPaintBox.past(step::zoomPaintBox::open_drawer) || packed;
    setAlpha(room.obj(drawer_shut ? "box_drawer_opened" : "box_drawer_closed"), 0);
}

void Room::animations(TutorialRoom& room) {
    const ObjectRef vignette = room.obj("dark_vignette_scaleme");
    setHitTest(vignette, false);
    vignette->set("z_order", 600);
    Table pulse{{1, Value(vignette)}, {"name", "tr_dark_vignette__retain"},
                {"func", "sine"},     {"offset", 200},
                {"amplitude", 55},    {"speed", 0.2},
                {"periods", -1}};
    attachAlphaChanger(pulse);

    if (state::zoomDrawer.at(step::zoomDrawer::turn_lamp_on)) {
        for (const char* name : {"lamp", "add_lamp_scaleme", "nightstand_drawer_closed"})
            setAlpha(room.obj(name), 0);
    } else {
        Table glow{{1, Value(room.obj("add_lamp_scaleme"))},
                   {"name", "tr_glow_drawer_lamp__retain"},
                   {"func", "sine"},
                   {"offset", 155},
                   {"amplitude", 40},
                   {"speed", 0.5},
                   {"periods", -1}};
        attachAlphaChanger(glow);
    }

    Table dust{{1, "dust_fullscreen.particle"},
               {2, 0},
               {3, 0},
               {4, 1820},
               {5, 1024},
               {"name", "tr_dust_particle__retain"},
               {"alpha", 155},
               {"hit_test", "disabled"},
               {"z_order", 600},
               {"parent", room.container()}};
    Particle(dust);
    if (zoom_scene::activeZoomScene() != "zoompoliceman/zoom_police_man") startRoomAmbience();
}

void Room::byCanvasStep(TutorialRoom& room) {
    if (state::canvas.at(step::canvas::remove_canvas)) {
        room.on(color::room_canvas, removeCanvas(room));
    } else if (state::canvas.at(step::canvas::take_letter)) {
        const ObjectRef letter = room.obj("note_from_the_man");
        setHitTest(letter, true);
        letter->set("z_order", 110);
        letter->bind("Click",
                     [&room](platform::Object&, const platform::Args&) { takeLetter(room); });
    } else if (state::canvas.at(step::canvas::take_small_brass_star)) {
        if (!taken(var::ho_small_brass_star_taken)) {
            room.obj("ho_small_brass_star")->set("z_order", 110);
        } else {
            pf().variables.set(var::tutorial_room_canvas_states,
                               scenekit::number(step::canvas::done));
            pf().scenes.reset();
        }
    }
}

namespace {

bool bothSheetsFound() {
    return taken(var::ho_bed_sheets_taken_1) && taken(var::ho_bed_sheets_taken_2);
}

}  // namespace

void Room::hotspots(TutorialRoom& room) {
    const bool spyglass_done = state::zoomPoliceMan.at(step::zoomPoliceMan::done);
    room.on(color::room_spyglass,
            zoom_scene::genZoomSceneOpen(
                {.image = "zoompoliceman/zoom_police_man", .condition = !spyglass_done},
                room.zoom("zoomPoliceMan", zoomPoliceMan), 855, 315,
                {.close_callback = replaceBackgroundAmbienceUponExit}));
    if (!spyglass_done) return;
    if (!state::tutorial_room.at(step::tutorial_room::next_step)) {
        if (!state::canvas.past(step::canvas::take_letter)) {
            room.on(color::room_spyglass, genSay("prologue.COMMENT_TR_ZPM_POLICE_KNOCKING"));
        } else {
            room.on(color::room_spyglass,
                    genSay("prologue.COMMENT_TR_ZPM_POLICE_KNOCKING_AFTER_LAST_WARNING_VO"));
            return;
        }
    }
    if (!state::canvas.before(step::canvas::take_letter))
        room.on(color::room_painting, genSay("prologue.COMMENT_PLAYER_TR_PAINTING"));
    if (!roomOpen()) return;
    if (state::zoomDrawer.at(step::zoomDrawer::turn_lamp_on)) {
        room.on(color::room_nightstand, turnDrawerLampOn(room));
    } else {
        room.on(color::room_nightstand,
                zoom_scene::genZoomSceneOpen(
                    {.image = "zoomdrawer/zoom_drawer",
                     .condition = !state::zoomDrawer.at(step::zoomDrawer::done)},
                    room.zoom("zoomDrawer", zoomDrawer), 1500, 500));
    }
    const bool wardrobe_done = state::zoomWardrobe.at(step::zoomWardrobe::done);
    room.on(color::room_wardrobe,
            zoom_scene::genZoomSceneOpen(
                {.image = "zoomwardrobe/zoom_wardrobe", .condition = !wardrobe_done},
                room.zoom("zoomWardrobe", zoomWardrobe), 650, 450));
    room.on(color::room_window,
            zoom_scene::genZoomSceneOpen({.image = "zoomwindow/zoom_window"},
                                         room.zoom("zoomWindow", zoomWindow), 425, 350));
    const bool box_done = state::zoomPaintBox.at(step::zoomPaintBox::done);
    room.on(color::room_paint_box,
            zoom_scene::genZoomSceneOpen(
                {.image = "zoompaintbox/zoom_paintbox", .condition = !box_done},
                room.zoom("zoomPaintbox", zoomPaintbox), 960, 500));
    room.obj("scene_drawer_amp")->setAlpha(255);

    if (!state::zoomWindow.at(step::zoomWindow::use_sheets_to_climb_down)) return;
    room.obj("scene_bed_frame_amp")->setAlpha(255);
    if (state::escape_combiner.at(step::escape_combiner::close_paintbox)) {
        room.on(color::room_paint_box, closePaintbox(room));
        room.on(color::room_bed_frame, closePaintbox(room));
    } else if (state::escape_combiner.at(step::escape_combiner::place_items)) {
        std::shared_ptr<platform::Hotspot> sheets =
            bothSheetsFound() ? placeBedSheets(room)
                              : std::shared_ptr<platform::Hotspot>(
                                    genSay("prologue.COMMENT_TR_NOT_ENOUGH_SHEETS"));
        room.on(color::room_bed_frame,
                genItemAction({{"bed_sheets", sheets},
                               {"noitem", genSay("prologue.COMMENT_TR_NEED_BED_SHEETS")}}));
    }
}

}  // namespace tutorial_room

}  // namespace prologue
