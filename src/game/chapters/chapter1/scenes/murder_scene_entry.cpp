// The first visit of the murder scene: the view closes in, an officer speaks, and the view
// opens out again before the scene is handed to the player.
#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/murder_scene.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter1 {

using namespace murder_scene;
using platform::ObjectRef;

namespace {

constexpr double kFocusX = 900, kFocusY = 500, kFocusScale = 1.5, kFocusSpeed = 1.5;

// Moves the view and gives it, so that the sequence waits for its tweens.
ObjectRef focusView(double x, double y, double scale) {
    forcedFocusPoint(x, y, kFocusSpeed, scale);
    return sceneParentRoot().ref();
}

// The officer's line, floating up from beside him.
ObjectRef officerSpeaks() {
    platform::Platform& p = game::platform();
    scenekit::easeBy("MoverX", sceneParentRoot().ref(), 100, 0.25, 0.5);
    p.sounds.play("comment_ms_entry_police_officer_vo");
    FloatingTextParams line;
    line.text_key = "COMMENT_MS_ENTRY_POLICE_OFFICER_VO";
    line.w = 400;
    line.h = 100;
    line.font_size = 1.25;
    line.speed = 0.25;
    if (ObjectRef officer = p.tree.findRef("chapter1.ms_police_man_left__retain")) {
        line.x = officer->x() - 150;
        line.y = officer->y() - 100;
    }
    return floatingText(line);
}

}  // namespace

void MurderScene::startEntryAnimation() {
    const platform::Object& view = game::platform().tree.viewport();
    const double centre_x = view.w() / 2, centre_y = view.h() / 2;
    scenekit::Sequence()
        .wait(0.5)
        .then([] { ui::hopaUI::hide(false); })
        .wait(0.5)
        .play([] { return focusView(kFocusX, kFocusY, kFocusScale); })
        .play(officerSpeaks)
        .wait(1)
        .play([centre_x, centre_y] { return focusView(centre_x, centre_y, 1); })
        .write(var::murder_scene_inital_animation_done, 1)
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

}  // namespace chapter1
