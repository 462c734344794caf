// The hints from the chemistry table to the Cell: the recipe, its steps in order, the
// poison bottle filled, then the cell door's padlock and bolt.
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/hints.h"

namespace chapter3::hints {

namespace {

constexpr const char* kTable = "TrophyRoomChemistryTable";
constexpr const char* kDoorLock = "zoomdoorlock/zoom_door_lock";
// Where the recipe and the poison bottle are put down on the table.
constexpr platform::Point kRecipeSpot{970, 540};
constexpr platform::Point kBottleSpot{1045, 700};

Answer GH_makePoison() {
    // A recipe read large hides the table the sparkles go to.
    askScene("collapseRecipeIfNecessary");
    namespace table = step::chemTable;
    const auto& at = [](table::Step step) { return state::chemTable.at(step); };
    if (number(var::trct_recipe_placed) == 0) return sparkAt(kTable, kRecipeSpot, "poison_recipe");
    if (at(table::initial) || at(table::red_substance_placed) || at(table::blue_substance_placed))
        return spark(color::trct_substance_bottles);
    if (at(table::yellow_substance_placed)) return spark(color::trct_mortar);
    if (at(table::substances_ground)) return spark(color::trct_bottle_x);
    if (at(table::bottle_x_poured)) return spark(color::trct_bottle_y);
    if (at(table::mix_stirred) || at(table::mixture_in_heating_pot))
        return spark(color::trct_heating_pot);
    if (at(table::heating_pot_opened)) return spark(color::trct_matches);
    if (number(var::trct_poison_bottle_placed) == 0)
        return sparkAt(kTable, kBottleSpot, "poison_bottle");
    if (at(table::small_bottle_placed)) return spark(color::trct_valve);
    if (number(var::trct_poison_bottle_taken) == 0) return hint::guideTo(kTable);
    return std::nullopt;
}

Answer GH_enterCellOutro() {
    if (number(var::trophyroom_bolt_opened) != 0) return hint::guideTo("Cell");
    if (number(var::trophyroom_padlock_unlocked) == 0)
        return zoom(color::tr_cell_door, kDoorLock, "cell_door_key", color::trzdl_lock);
    return zoom(color::tr_cell_door, kDoorLock, std::nullopt, color::trzdl_lock);
}

}  // namespace

std::vector<hint::GuidedTest> endingTests() {
    return {
        {"GH_makePoison", GH_makePoison},
        {"GH_enterCellOutro", GH_enterCellOutro},
    };
}

}  // namespace chapter3::hints
