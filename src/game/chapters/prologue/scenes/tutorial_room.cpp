// The tutorial room's build: its layers and loops from the holders, the step it plays out,
// and its colours. The furniture's close-ups stand in the layout; the spyglass's opens
// here. The sequences are in the files beside this one.
#include "game/chapters/prologue/scenes/tutorial_room.h"

#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace prologue {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::shown;
using scenekit::taken;
using namespace tutorial_room;

namespace {

// Whether the object takes clicks; a find taken already is passed over.
void clickable(const ObjectRef& object, bool on) {
    if (platform::Object* o = object.get()) o->set("hit_test", on ? "enabled" : "disabled");
}

// Asked by hotspots() at the step where the sheets are to be placed; a single sheet gives only a
// remark.
bool bothSheetsFound() {
    return taken(var::ho_bed_sheets_taken_1) && taken(var::ho_bed_sheets_taken_2);
}

namespace room = step::tutorial_room;
namespace cloth = step::canvas;
namespace wardrobe = step::zoomWardrobe;
namespace window = step::zoomWindow;
namespace sheets = step::escape_combiner;

// The layers each of the room's machines hides.
const scenekit::LayerState<room::Machine> kChairLayers[] = {
    {"chair", {{room::next_step, room::done}}},
    {"chair_door", {{room::scene_fade_in_from_black, room::chair_snapped_to_door}}}};
// Each pair is the first and last step of a hidden stretch, both ends included. The letter has two
// stretches, remove_canvas alone and take_small_brass_star to done, so take_letter is the one step
// that shows it, and byCanvasStep() makes it clickable there. The cloth is the reverse: on view at
// remove_canvas, gone from take_letter on.
const scenekit::LayerState<cloth::Machine> kCanvasLayers[] = {
    {"note_from_the_man",
     {{cloth::remove_canvas, cloth::remove_canvas}, {cloth::take_small_brass_star, cloth::done}}},
    {"ho_small_brass_star", {{cloth::remove_canvas, cloth::remove_canvas}}},
    {"blood_stains", {{cloth::remove_canvas, cloth::remove_canvas}}},
    {"canvas_cloth", {{cloth::take_letter, cloth::done}}}};
// The two stretches meet without overlapping: up to open_wardrobe the open door is hidden, from
// pick_up_items the closed one is. A step added between them must go into one of the stretches, or
// both doors would show at once. The window's table below is built the same way.
const scenekit::LayerState<wardrobe::Machine> kWardrobeLayers[] = {
    {"cabinet_door_open", {{wardrobe::place_star_to_unlock, wardrobe::open_wardrobe}}},
    {"cabinet_door_closed", {{wardrobe::pick_up_items, wardrobe::done}}}};
const scenekit::LayerState<window::Machine> kWindowLayers[] = {
    {"window_door_opened", {{window::use_chisel_to_unstuck_window, window::open_the_window}}},
    {"window_door_closed", {{window::use_sheets_to_climb_down, window::done}}}};
const scenekit::LayerState<sheets::Machine> kSheetLayers[] = {
    {"escape_bed_sheet", {{sheets::activate_combiner, sheets::place_items}}}};
// The paint box stands open while its close-up has opened it, until it is packed shut.
const scenekit::LayerState<step::zoomPaintBox::Machine> kPaintBoxLayers[] = {
    {"box_lid_opened", {{step::zoomPaintBox::open_paint_box, step::zoomPaintBox::open_paint_box}}},
    {"box_lid_closed", {{step::zoomPaintBox::open_drawer, step::zoomPaintBox::done}}},
    {"box_drawer_opened", {{step::zoomPaintBox::open_paint_box, step::zoomPaintBox::open_drawer}}},
    {"box_drawer_closed", {{step::zoomPaintBox::take_chisel, step::zoomPaintBox::done}}}};
// Names the same lid and drawer as kPaintBoxLayers but follows the escape's machine, so layers()
// applies one table or the other. With both applied, the close-up's last step would leave the box
// open again after it was packed.
const scenekit::LayerState<sheets::Machine> kPackedLayers[] = {
    {"box_lid_opened", {{sheets::place_items, sheets::done}}},
    {"box_drawer_opened", {{sheets::place_items, sheets::done}}}};

}  // namespace

// Runs again after each reset, so whatever it shows is worked out from the saved steps. Layers
// come first, since the step's sequence and the click areas set single objects on top of them.
void TutorialRoom::build() {
    if (platform::Object* skip = skip_button_.get()) skip->destroy();
    ui::hopaUI::create();
    // The tutorial's steps read the room's objects through it.
    ns().set("sceneGetObject", Value([this](const platform::Args& args) {
                 return Value(find(args.at(0).asText()));
             }));
    layers();
    animations();
    // The chair stays dead to clicks until the policeman has been seen through the spyglass,
    // whichever step the room is at.
    if (state::zoomPoliceMan.before(step::zoomPoliceMan::done)) clickable(obj("chair"), false);

    const bool spyglass_done = state::zoomPoliceMan.at(step::zoomPoliceMan::done);
    // One chain of else-ifs, so a build starts at most one of the room's sequences.
    if (state::tutorial_room.at(room::scene_fade_in_from_black)) {
        fadeInFromBlack();
    } else if (state::tutorial_room.at(room::police_on_the_door)) {
        ui::hopaUI::hide(true);
        policeKnocking();
    } else if (state::tutorial_room.at(room::player_comment_on_police_knocking)) {
        playerComment();
    } else if (state::tutorial_room.at(room::chair_snapped_to_door)) {
        // The chair moves only when the policeman has been seen and the letter is taken. With the
        // letter still to take, the chair just refuses clicks; before that, with the spyglass or
        // the cloth outstanding, it is also raised to 200.
        if (spyglass_done && state::canvas.past(cloth::take_letter)) {
            snapChairToDoor();
        } else if (spyglass_done && state::canvas.at(cloth::take_letter)) {
            clickable(obj("chair"), false);
        } else {
            obj("chair")->set("z_order", 200);
            clickable(obj("chair"), false);
        }
    }
    // The canvas steps wait for the spyglass: byCanvasStep() isn't reached before that close-up is
    // done, so neither the cloth nor the letter gets its action here.
    if (!spyglass_done) {
        if (state::tutorial_room.before(room::player_comment_on_police_knocking)) developerButton();
    } else {
        byCanvasStep();
    }
    hotspots();
}

// The police close-up alone is paired with a second function, the one run at its close.
scenekit::ZoomBodies TutorialRoom::zoomBodies() const {
    return {{"zoomDrawer", zoomDrawer},
            {"zoomPaintbox", zoomPaintbox},
            {"zoomPoliceMan", {zoomPoliceMan, [] { replaceBackgroundAmbienceUponExit({}); }}},
            {"zoomWardrobe", zoomWardrobe},
            {"zoomWindow", zoomWindow}};
}

void TutorialRoom::layers() {
    const ObjectRef collectibles = obj("container_collectible_tutorialroom");
    collectibles::handleCollectibleItem({.image = "tutorialroom/collectible_tutorialroom",
                                         .position = "1332,690",
                                         .parent = collectibles.get()});
    if (state::canvas.past(cloth::remove_canvas)) collectibles->set("z_order", 110);
    if (!state::canvas.before(cloth::take_letter)) shown(obj("scene_painting_amp"), true);

    // The star takes no clicks until the letter is gone. It is fetched with find() because it may
    // have been taken already, and clickable() accepts an empty reference.
    if (state::canvas.before(cloth::take_small_brass_star))
        clickable(find("ho_small_brass_star"), false);
    if (state::escape_combiner.before(sheets::close_paintbox))
        clickable(find("ho_bed_sheets"), false);

    const auto layer = [this](std::string_view name) { return find(name); };
    scenekit::setLayerStates(state::tutorial_room, kChairLayers, layer);
    scenekit::setLayerStates(state::canvas, kCanvasLayers, layer);
    scenekit::setLayerStates(state::zoomWardrobe, kWardrobeLayers, layer);
    scenekit::setLayerStates(state::zoomWindow, kWindowLayers, layer);
    scenekit::setLayerStates(state::escape_combiner, kSheetLayers, layer);
    // From place_items on the box is packed, and the escape's step decides its look instead of the
    // close-up's own.
    if (state::escape_combiner.before(sheets::place_items))
        scenekit::setLayerStates(state::zoomPaintBox, kPaintBoxLayers, layer);
    else
        scenekit::setLayerStates(state::escape_combiner, kPackedLayers, layer);
}

void TutorialRoom::animations() {
    // The vignette lies over the room at 600, so it must refuse clicks or it would catch those
    // meant for the things beneath.
    const ObjectRef vignette = obj("dark_vignette_scaleme");
    clickable(vignette, false);
    vignette->set("z_order", 600);
    // The alpha swings 55 either side of 200, from 145 up to 255, which is fully opaque; a larger
    // amplitude would pass the top of the range.
    Table pulse{{1, Value(vignette)}, {"name", "tr_dark_vignette__retain"},
                {"func", "sine"},     {"offset", 200},
                {"amplitude", 55},    {"speed", 0.2},
                {"periods", -1}};
    attachAlphaChanger(pulse);

    // While the lamp is still to be turned on, its picture, its glow and the closed drawer are
    // hidden. At other steps the glow pulses between 115 and 195 (155 plus or minus 40).
    if (state::zoomDrawer.at(step::zoomDrawer::turn_lamp_on)) {
        for (const char* name : {"lamp", "add_lamp_scaleme", "nightstand_drawer_closed"})
            shown(obj(name), false);
    } else {
        Table glow{{1, Value(obj("add_lamp_scaleme"))},
                   {"name", "tr_glow_drawer_lamp__retain"},
                   {"func", "sine"},
                   {"offset", 155},
                   {"amplitude", 40},
                   {"speed", 0.5},
                   {"periods", -1}};
        attachAlphaChanger(glow);
    }

    scenekit::dust({.parent = container().get(),
                    .name = "tr_dust_particle__retain",
                    .w = 1820,
                    .h = 1024,
                    .z_order = 600});
    // A rebuild can happen while the spyglass close-up is open. That close-up has stopped the loop
    // and its close starts it again, so starting it here would play it too early.
    if (zoom_scene::activeZoomScene() != "zoompoliceman/zoom_police_man") startRoomAmbience();
}

void TutorialRoom::byCanvasStep() {
    if (state::canvas.at(cloth::remove_canvas)) {
        on(color::room_canvas, removeCanvas());
    } else if (state::canvas.at(cloth::take_letter)) {
        const ObjectRef letter = obj("note_from_the_man");
        clickable(letter, true);
        letter->set("z_order", 110);
        letter->bind("Click", [this](platform::Object&, const platform::Args&) { takeLetter(); });
    } else if (state::canvas.at(cloth::take_small_brass_star)) {
        // The star may have been taken before this build. Then nothing is left to raise and the
        // canvas's story is closed here.
        if (!taken(var::ho_small_brass_star_taken))
            obj("ho_small_brass_star")->set("z_order", 110);
        else
            state::canvas.finish(cloth::done);
    }
}

// The spyglass first; once it is done, the police's calls, and once the door is jammed the
// furniture's close-ups (the layout's), the lamp and the escape over the bed frame.
void TutorialRoom::hotspots() {
    const bool spyglass_done = state::zoomPoliceMan.at(step::zoomPoliceMan::done);
    finished(color::room_spyglass, spyglass_done);
    // warned means the letter has been taken; jammed means the chair is against the door. Between
    // the two the player has to deal with the door, so the other click areas go quiet.
    const bool warned = state::canvas.past(cloth::take_letter);
    const bool jammed = state::tutorial_room.at(room::next_step);
    if (spyglass_done && !jammed)
        on(color::room_spyglass,
           say(warned ? "prologue.COMMENT_TR_ZPM_POLICE_KNOCKING_AFTER_LAST_WARNING_VO"
                      : "prologue.COMMENT_TR_ZPM_POLICE_KNOCKING"));
    // Follows the gap above: at take_letter the painting has its remark, once the letter is taken
    // it loses it, and with the door jammed it has it again.
    if (spyglass_done && !(warned && !jammed) && !state::canvas.before(cloth::take_letter))
        on(color::room_painting, say("prologue.COMMENT_PLAYER_TR_PAINTING"));
    if (!spyglass_done || (warned && !jammed) || !roomOpen()) {
        // Shut until then: the close-ups are the layout's, made for unbound colours.
        for (scenekit::Color furniture : {color::room_nightstand, color::room_wardrobe,
                                          color::room_window, color::room_paint_box})
            on(furniture, nullptr);
        // Everything below may count on an open room.
        return;
    }
    // At this one step the nightstand runs the lamp's sequence in place of its close-up.
    if (state::zoomDrawer.at(step::zoomDrawer::turn_lamp_on))
        on(color::room_nightstand, turnDrawerLampOn());
    finished(color::room_nightstand, state::zoomDrawer.at(step::zoomDrawer::done));
    finished(color::room_wardrobe, state::zoomWardrobe.at(wardrobe::done));
    finished(color::room_paint_box, state::zoomPaintBox.at(step::zoomPaintBox::done));
    shown(obj("scene_drawer_amp"), true);

    // The bed frame joins in only while the window waits for the sheets, that is, once it has been
    // opened.
    if (!state::zoomWindow.at(window::use_sheets_to_climb_down)) return;
    shown(obj("scene_bed_frame_amp"), true);
    // The box has to be closed before the sheets can be laid out, so the box and the bed frame
    // both lead to the same sequence.
    if (state::escape_combiner.at(sheets::close_paintbox)) {
        on(color::room_paint_box, closePaintbox());
        on(color::room_bed_frame, closePaintbox());
    } else if (state::escape_combiner.at(sheets::place_items)) {
        // Chosen at build time, not at the click: with one sheet found the action is the remark,
        // and it takes another build after the second find to turn it into the placing.
        std::shared_ptr<platform::Hotspot> sheets =
            bothSheetsFound() ? placeBedSheets() : say("prologue.COMMENT_TR_NOT_ENOUGH_SHEETS");
        on(color::room_bed_frame,
           genItemAction(
               {{"bed_sheets", sheets}, {"noitem", say("prologue.COMMENT_TR_NEED_BED_SHEETS")}}));
    }
}

namespace tutorial_room {

bool roomOpen() {
    // The letter need not be taken for this: past(remove_canvas) already holds at take_letter.
    // hotspots() therefore adds its own test for the letter.
    return state::zoomPoliceMan.at(step::zoomPoliceMan::done) &&
           state::canvas.past(step::canvas::remove_canvas) &&
           !state::tutorial_room.before(step::tutorial_room::next_step);
}

}  // namespace tutorial_room

}  // namespace prologue
