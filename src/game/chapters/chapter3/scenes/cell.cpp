// The Cell, where the game ends: the player only watches. It binds nothing and has no
// inventory bar; each build plays the stage of the ending that the story has reached
// (scenes/cell_stages.cpp), the man standing guard with his gun and the dust in the air.
#include "game/chapters/chapter3/scenes/cell.h"
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/dialogue_runner.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

namespace {

using platform::ObjectRef;

constexpr double kManScale = 0.8;
constexpr double kIntro = 0, kMiddleTalk = 1, kCinematic = 2, kMadness = 4, kOutro = 5;

}  // namespace

void Cell::build() {
    ui::hopaUI::destroy();
    const double stage = scenekit::number(var::cell_cutscene_state_new);
    if (stage > kIntro) scenekit::addBackgroundSound("final_outro_cinematics");
    const cell::Lookup lookup = [this](std::string_view name) { return obj(name); };
    if (stage == kIntro)
        cell::intro(lookup);
    else if (stage == kMiddleTalk)
        cell::middleTalk(lookup);
    else if (stage == kCinematic)
        cell::alansCinematic();
    else if (stage == kMadness)
        cell::madnessComment();
    else if (stage == kOutro)
        cell::outro(lookup);
    // What stands in the Cell at every stage.
    ObjectRef& man = cell::manVideo();
    man = scenekit::loop(
        {.video = "Cell/man_with_gun", .parent = obj("man_with_gun_video_hardpoint").get()});
    if (man) {
        man->set("scale_x", kManScale);
        man->set("scale_y", kManScale);
    }
    cell::dust() = scenekit::dust({.parent = container().get(),
                                   .name = "garden_dust_particle__retain",
                                   .z_order = static_cast<int>(const_::ZORDER_INFRONT_ALL)});
}

// The man's talk in the Cell, which leads on to Alan at the mansion.
void CellDlgMan::build() {
    game::platform().scenes.unlock();
    dlg::start("dlg_cell_man", "chapter3.AbandonedMansion");
}

}  // namespace chapter3
