// The prison cell: its layers and hotspots by the story's state, the sheet wetted on the
// bed, and the bent bars that become the way out. The close-ups are fixed zooms of the
// layout; the sink and the table only comment until the bars have been tested.
#include "game/chapters/chapter3/scenes/prison_cell.h"

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/chapter_map.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

namespace {

using platform::ObjectRef;
using scenekit::number;
using scenekit::taken;
namespace cell = step::prison_cell;
namespace brick = step::zoom_brick;

constexpr int kFrontOfTheMap = 110;  // above the action map's 100, so the find takes the click

bool barsTested() {
    return number(var::pc_window_tested_bars_with_knife) == 1;
}

bool watered() {
    return number(var::prison_cell_poured_water_on_sheet) == 1;
}

// The mug's water on the sheet: the wet sheet takes the dry one's place.
void pourWaterOnSheet(ObjectRef container, ObjectRef wet, ObjectRef dry) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("mug_with_water"); })
        .play([container] {
            scenekit::sound("splash_cup_bed", 2.4);
            return scenekit::clip(
                {.video = "PrisonCell/pour_water_on_bed", .parent = container.get()});
        })
        .play([wet, dry] {
            scenekit::fadeIn(wet, const_::ANIM_SPEED_FAST);
            return scenekit::fadeOut(dry, const_::ANIM_SPEED_FAST, const_::TENTH_OF_A_SECOND);
        })
        .write(var::prison_cell_poured_water_on_sheet, 1)
        .unlockAndReset();
}

}  // namespace

void PrisonCell::build() {
    ui::hopaUI::create();
    setLayers();
    platform::Object* c = container().get();
    if (state::prison_cell.at(cell::done))
        scenekit::loop({.video = "PrisonCell/monkey_standing_loop",
                        .parent = c,
                        .name = "pc_monkey_standing_loop__retain",
                        .z_order = 3});
    scenekit::dust({.parent = c,
                    .name = "prison_cell_dust_particle__retain",
                    .z_order = static_cast<int>(const_::ZORDER_INFRONT_ALL)});
    startStory();
    bindHotspots();
}

void PrisonCell::setLayers() {
    const bool bent = number(var::pc_window_bars_bent) == 1;
    scenekit::shown(obj("window"), !bent);
    scenekit::shown(obj("brick"), !state::zoom_brick.past(brick::remove_the_brick));
    if (watered()) {
        scenekit::shown(obj("dry_bed_sheet"), false);
        scenekit::raise(find("ho_wet_bed_sheet"), kFrontOfTheMap);
    }
    // Alan stands in the cell only as the talk has left him, until he has gone.
    scenekit::shown(obj("alan"), state::prison_cell.at(cell::player_comment_after_alan));
    // The knife lies unseen on the table until the monkey has left it there.
    if (state::prison_cell.at(cell::done)) scenekit::raise(find("ho_small_knife"), kFrontOfTheMap);
}

// Each opening step plays its part of the story on every entry; the step moves on only at
// the part's end, so a game closed within one plays it again from its start.
void PrisonCell::startStory() {
    if (state::prison_cell.at(cell::inital_alan_dialogue)) {
        ui::hopaUI::hide(true);
        // Banned at once, so the chapter map offers no way back while the talk is pending.
        ui::map::disableSceneTeleportation("chapter3.PrisonCell");
        prison_cell::alanLedIn(container());
    } else if (state::prison_cell.at(cell::player_comment_after_alan)) {
        prison_cell::commentsAfterAlan(obj("alan"));
    } else if (state::prison_cell.at(cell::monkey_enters_prison_cell)) {
        ui::hopaUI::hide(true);
        prison_cell::monkeyEnters(container());
    }
}

void PrisonCell::bindHotspots() {
    const bool note_and_acid_done =
        number(var::prison_cell_man_note_read) == 1 && taken(var::pc_brick_ho_acid_taken);
    finished(color::pc_brick, note_and_acid_done);

    const bool bent = number(var::pc_window_bars_bent) == 1;
    finished(color::pc_window, bent);
    if (bent) on(color::pc_window, walk("Alleyway", "walk_n", "ui.steps_concrete"));

    // The sink and the table are out of reach until the bars have shown the way.
    finished(color::pc_sink, number(var::pc_sink_mug_filled_with_water) == 1);
    finished(color::pc_table, taken(var::pc_table_ho_bench_part_taken));
    if (!barsTested()) {
        on(color::pc_sink, say("COMMENT_PRISON_CELL_SINK_LOCKED"));
        on(color::pc_table, say("COMMENT_PRISON_CELL_TABLE_LOCKED"));
    }

    if (state::prison_cell.past(cell::player_comment_after_alan))
        on(color::pc_monkey,
           say(note_and_acid_done ? "LOOK_MONKEY_BRICK_DONE" : "LOOK_MONKEY_BRICK"));

    if (!watered()) {
        ObjectRef c = container(), wet = find("ho_wet_bed_sheet"), dry = obj("dry_bed_sheet");
        on(color::pc_bed_sheet,
           genItemAction(
               {{"mug_with_water", run([c, wet, dry] { pourWaterOnSheet(c, wet, dry); }, "use")},
                {"noitem", genSay("COMMENT_PRISON_CELL_SHEET_ON_BED")}}));
    }
}

scenekit::ZoomBodies PrisonCell::zoomBodies() const {
    return {{"zoomBrick", prison_cell::brickBody},
            {"zoomWindow", prison_cell::windowBody},
            {"zoomTable", prison_cell::tableBody},
            {"zoomSink", prison_cell::sinkBody}};
}

}  // namespace chapter3
