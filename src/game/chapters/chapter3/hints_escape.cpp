// The hints from the prison cell to the sewer: the brick, the bench part, the wet sheet and
// the window's bars, then the alley's crowbar and its sewer lid.
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/hints.h"

namespace chapter3::hints {

namespace {

constexpr const char* kBrick = "zoombrick/zoom_brick";
constexpr const char* kWindow = "zoomwindow/zoom_window";
constexpr const char* kTable = "zoomtable/zoom_table";
constexpr const char* kSink = "zoomsink/zoom_sink";
constexpr const char* kRope = "zoomrope/zoom_rope";

// Where the wet sheet is made: the bed, by the point its water is poured on.
constexpr platform::Point kBedSheet{1410, 650};
// The sewer's lid, in the frame of the whole tall alley.
constexpr platform::Point kSewerLid{730, 1239};

Answer GH_getOutOfPrison() {
    if (number(var::pc_brick_ho_acid_taken) == 0) {
        if (state::zoom_brick.at(step::zoom_brick::loosen_brick_with_knife))
            return zoom(color::pc_brick, kBrick, "pocket_knife2", color::pczb_brick);
        return zoom(color::pc_brick, kBrick, std::nullopt, color::pczb_brick);
    }
    if (number(var::pc_window_tested_bars_with_knife) == 0)
        return zoom(color::pc_window, kWindow, "pocket_knife2", color::pczw_bars);
    if (number(var::pc_table_ho_bench_part_taken) == 0) {
        if (number(var::pc_table_acid_poured_on_bench_part) == 0)
            return zoom(color::pc_table, kTable, "acid", color::pczt_bench);
        return spark(color::pc_table);
    }
    if (number(var::pc_ho_wet_bed_sheet_taken) == 0) {
        if (number(var::pc_sink_mug_filled_with_water) == 0)
            return zoom(color::pc_sink, kSink, "mug", color::pczs_sink);
        if (number(var::prison_cell_poured_water_on_sheet) == 0)
            return sparkAt("PrisonCell", kBedSheet, "mug_with_water");
        return std::nullopt;  // the wet sheet lies there: the hidden objects' turn
    }
    if (number(var::pc_window_bars_bent) == 0) {
        const std::optional<std::string> item = firstHeld({"wet_bed_sheet", "bench_part"});
        if (!item) return std::nullopt;
        return zoom(color::pc_window, kWindow, item, color::pczw_bars);
    }
    if (number(var::aw_ho_shoelace_taken) == 0) return hint::guideTo("Alleyway");
    return std::nullopt;
}

Answer GH_getIntoTheSewersAndFindWayOut() {
    if (number(var::aw_ho_crowbar_taken) == 0) {
        if (!value(var::alleyway_camera_position).isText("up")) return spark(color::aw_pan_up);
        const double cut = number(var::aw_zr_crowbar_rope_cut);
        // All three placed and the game left before the cut: it plays as the close-up opens.
        if (cut == -1) return zoom(color::aw_rope, kRope, std::nullopt, color::awzr_rope);
        if (cut != 0) return std::nullopt;  // the fallen crowbar lies there to be found
        const std::optional<std::string> item =
            firstHeld({"old_broom", "shoelace", "pocket_knife2"});
        if (!item) return std::nullopt;
        return zoom(color::aw_rope, kRope, item, color::awzr_rope);
    }
    if (number(var::aw_opened_sewer_with_crowbar) == 0)
        return sparkAt("Alleyway", kSewerLid, "crowbar");
    return std::nullopt;
}

}  // namespace

std::vector<hint::GuidedTest> escapeTests() {
    return {
        {"GH_getOutOfPrison", GH_getOutOfPrison},
        {"GH_getIntoTheSewersAndFindWayOut", GH_getIntoTheSewersAndFindWayOut},
    };
}

}  // namespace chapter3::hints
