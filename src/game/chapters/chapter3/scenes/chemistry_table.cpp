// The trophy room's chemistry table, where the poison is brewed: without the recipe a click
// anywhere on the table only says so; laid on the table, the recipe lists the work
// (scenes/chemistry_table_recipe.cpp), and the table's objects are clicked in its order,
// one step a click (scenes/chemistry_table_steps.cpp). The poison bottle stands on the
// table before the valve fills it, and the filled bottle is the find that ends the brew.
#include <functional>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/chapters/chapter3/scenes/chemistry_table.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

namespace {

using platform::ObjectRef;
using scenekit::flagged;
using scenekit::LayerState;
using scenekit::number;
using scenekit::taken;
namespace chem = step::chemTable;
namespace table = chemistry_table;

constexpr double kLiquidLevel1 = 155, kLiquidLevel2 = 255;
constexpr double kBlueAsideX = -75, kBlueAsideY = 20;
constexpr int kWayBackOverCatcher = static_cast<int>(const_::ZORDER_INFRONT_ALL) + 2;
constexpr int kFindOverTheMap = 150;

// The table's layers by the step; the rest stand as the layout gives them.
const LayerState<chem::Machine> kLayers[] = {
    {.obj = "red_element", .visible = {{chem::red_substance_placed, chem::done}}},
    {.obj = "blue_element", .visible = {{chem::blue_substance_placed, chem::done}}},
    {.obj = "yellow_element", .visible = {{chem::yellow_substance_placed, chem::done}}},
    {.obj = "dish_elements", .not_visible = {{chem::substances_ground, chem::done}}},
    {.obj = "crushed_elements", .visible = {{chem::substances_ground, chem::bottle_x_poured}}},
    {.obj = "pestle", .not_visible = {{chem::mixture_in_heating_pot, chem::done}}},
    {.obj = "container_liquid_heating_pot",
     .visible = {{chem::mixture_in_heating_pot, chem::heating_pot_opened}}},
    {.obj = "burner_door_closed",
     .not_visible = {{chem::heating_pot_opened, chem::heating_pot_opened}}},
    {.obj = "burner_door_opened",
     .visible = {{chem::heating_pot_opened, chem::heating_pot_opened}}},
    {.obj = "add_burner", .visible = {{chem::heating_pot_fired, chem::done}}},
    {.obj = "matches", .not_visible = {{chem::heating_pot_fired, chem::done}}},
};

// The item used anywhere on the table, while it is held.
void bindItemUse(platform::Object& container, const std::string& item, std::function<void()> use) {
    if (!game::platform().inventory.has(item)) return;
    createFullSceneItemUseDetector(container, item, color::kChemistryTableItemUse);
    bindColorHotspot(color::kChemistryTableItemUse,
                     genItemAction({{item, scenekit::SceneWords::run(std::move(use), "use")}}));
}

// An object of the table: its step when it is its turn ("use"), else the comment and the
// swing of `shaken` ("look").
SceneActionPtr object(bool in_turn, std::function<void()> step, const std::string& comment,
                      ObjectRef shaken = {}, double amplitude = 0) {
    if (in_turn) return scenekit::SceneWords::run(std::move(step), "use");
    return scenekit::SceneWords::run(
        [comment, shaken, amplitude] { table::outOfTurn(comment, shaken, amplitude); }, "look");
}

}  // namespace

void TrophyRoomChemistryTable::build() {
    ui::hopaUI::create();
    sayOnce("COMMENT_CHEM_TABLE_ARRIVAL_VO",
            platform::Value("voice_comment_chem_table_arrival_vo"));
    const table::Lookup lookup = [this](std::string_view name) { return obj(name); };
    setLayers();
    // The hint's call before it points at the table.
    ns().set("collapseRecipeIfNecessary", platform::Value([](const platform::Args&) {
                 table::collapseRecipeIfNecessary();
                 return platform::Value();
             }));
    const bool recipe = flagged(var::trct_recipe_placed);
    const bool brewing = state::chemTable.before(chem::done);
    if (recipe && brewing)
        table::setUpRecipe(lookup);
    else
        show("recipe", false);
    // The filled bottle waits on the table as the find that ends the brew.
    if (state::chemTable.at(chem::done)) {
        if (!taken(var::trct_poison_bottle_taken))
            scenekit::raise(find("ho_poison"), kFindOverTheMap);
        return;
    }
    if (!recipe) {
        waitForTheRecipe();
        return;
    }
    if (!flagged(var::trct_poison_bottle_placed))
        bindItemUse(*container(), "poison_bottle", [] {
            scenekit::sound("bottle_placed");
            game::platform().inventory.remove("poison_bottle");
            scenekit::finish(var::trct_poison_bottle_placed, 1);
        });
    bindObjects();
}

void TrophyRoomChemistryTable::setLayers() {
    scenekit::setLayerStates(state::chemTable, kLayers,
                             [this](std::string_view name) { return obj(name); });
    const double step = state::chemTable.number();
    double level = 0;
    if (state::chemTable.at(chem::bottle_x_poured)) level = kLiquidLevel1;
    if (step >= scenekit::number(chem::bottle_y_poured) &&
        state::chemTable.before(chem::mixture_in_heating_pot))
        level = kLiquidLevel2;
    obj("liquid_left")->setAlpha(level);
    if (state::chemTable.past(chem::blue_substance_placed)) {
        ObjectRef blue = obj("blue_element_bottle");
        blue->setPosition(blue->x() + kBlueAsideX, blue->y() + kBlueAsideY);
    }
    const bool bottle = flagged(var::trct_poison_bottle_placed);
    if (ObjectRef poison = find("ho_poison"))
        scenekit::shown(poison, bottle && !taken(var::trct_poison_bottle_taken));
}

// Without the recipe the click catcher covers the table; the way-back strip, which the bar
// lays after the build, is raised over it a frame later.
void TrophyRoomChemistryTable::waitForTheRecipe() {
    game::platform().scenes.delayedCall(const_::DELAYED_CALL_SKIP_FRAME, [] {
        platform::Platform& p = game::platform();
        if (platform::Object* strip =
                p.tree.find(p.scenes.currentChapter() + "." + ui::hopaUI::kWayBackStrip))
            strip->set("z_order", kWayBackOverCatcher);
    });
    show("full_screen_click_catcher", true);
    obj("full_screen_click_catcher")->bind("Click", [](platform::Object&, const platform::Args&) {
        ui::say("LOOK_TABLE_NO_RECIPE");
    });
    const table::Lookup lookup = [this](std::string_view name) { return obj(name); };
    bindItemUse(*container(), "poison_recipe", [lookup] { table::placeRecipe(lookup); });
}

// Each object is bound while its step can still come: its step at the right click, a
// comment out of turn.
void TrophyRoomChemistryTable::bindObjects() {
    const table::Lookup o = [this](std::string_view name) { return obj(name); };
    const auto& step = state::chemTable;
    constexpr double kSwing = 0.5, kMatchesSwing = 1;
    if (step.before(chem::yellow_substance_placed)) {
        const table::Substance next = step.at(chem::initial) ? table::Substance::red
                                      : step.at(chem::red_substance_placed)
                                          ? table::Substance::blue
                                          : table::Substance::yellow;
        on(color::trct_substance_bottles,
           object(
               true, [o, next] { table::addSubstance(o, next); }, ""));
    }
    if (step.before(chem::mixture_in_heating_pot))
        on(color::trct_mortar, object(
                                   step.at(chem::yellow_substance_placed), [o] { table::grind(o); },
                                   "COMMENT_CHEM_TABLE_MORTAR_NOT_RELEVANT", obj("dish"), kSwing));
    if (step.before(chem::bottle_x_poured))
        on(color::trct_bottle_x,
           object(
               step.at(chem::substances_ground), [o] { table::pourBottleX(o); },
               "COMMENT_CHEM_TABLE_BOTTLE_X_NOT_RELEVANT", obj("bottle_x"), kSwing));
    if (step.before(chem::bottle_y_poured))
        on(color::trct_bottle_y,
           object(
               step.at(chem::bottle_x_poured), [o] { table::pourBottleY(o); },
               "COMMENT_CHEM_TABLE_BOTTLE_Y_NOT_RELEVANT", obj("bottle_y"), kSwing));
    if (step.before(chem::heating_pot_fired)) {
        const bool pour = step.at(chem::mix_stirred);
        on(color::trct_heating_pot,
           object(
               pour || step.at(chem::mixture_in_heating_pot),
               [o, pour] { pour ? table::pourIntoHeatingPot(o) : table::openBurnerDoor(o); },
               "COMMENT_CHEM_TABLE_HEATING_POT_NOT_RELEVANT"));
        on(color::trct_matches,
           object(
               step.at(chem::heating_pot_opened), [o] { table::fire(o); },
               "COMMENT_CHEM_TABLE_MATCHES_NOT_RELEVANT", obj("matches"), kMatchesSwing));
    }
    const bool valve_turn = step.at(chem::small_bottle_placed);
    const bool bottle = flagged(var::trct_poison_bottle_placed);
    on(color::trct_valve, object(
                              valve_turn && bottle, [o] { table::openValve(o); },
                              valve_turn ? "COMMENT_CHEM_TABLE_POISON_BOTTLE_NOT_PLACED"
                                         : "COMMENT_CHEM_TABLE_VALVE_NOT_RELEVANT"));
}

}  // namespace chapter3
