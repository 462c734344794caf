// The master bedroom behind the hall's upper door. On the first visit the man is there: a
// second of his video leads into the mug talk, the whole video (he drinks, puts the cup
// away, takes up the gun) into the gun talk, each talk in the bedroom's dialogue scene.
// Afterwards the room offers the square box, whose close-up (scenes/master_bedroom_box.cpp)
// leads into the torn portrait and, once it is solved, opens on the golden elephant.
#include "game/chapters/chapter3/scenes/master_bedroom.h"
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

namespace {

using platform::ObjectRef;
using scenekit::number;
using scenekit::taken;

constexpr double kBoxSpeed = 4;     // the box's lid, in the room as in the close-up
constexpr double kBoxLidDelay = 3;  // the room's lid opens with the close-up's
constexpr const char* kTalk = "MasterBedroomDlg";

ObjectRef playTheMan(const ObjectRef& container) {
    scenekit::sound("drinking_medicine_low", 2.3);
    scenekit::sound("teacup_put_away", 4.9);
    scenekit::sound("metal_microrattle", 5.8);
    return scenekit::clip({.video = "MasterBedroom/bedroom_man_coffee_gun",
                           .parent = container.get(),
                           .name = "bedroom_man"});
}

}  // namespace

void MasterBedroom::build() {
    ui::hopaUI::create();
    const double intro = number(var::master_bedroom_intro_done);
    const ObjectRef video = intro == 1 ? ObjectRef() : playTheMan(container());
    if (intro == 0) {
        // A second of the man, then the mug talk; the switch ends the video and its sounds.
        ui::hopaUI::hide(true);
        scenekit::Sequence().wait(const_::ONE_SECOND).switchLocked(kTalk, 0);
    } else if (intro == -1) {
        // The mug talk held: the whole video, then the gun talk.
        ui::hopaUI::hide(true);
        scenekit::Sequence().play([video] { return video; }).switchLocked(kTalk, 0);
    } else {
        ui::hopaUI::show();
    }
    setBox();
    platform::Object* c = container().get();
    scenekit::loop({.video = "MasterBedroom/bedroom_fire",
                    .parent = c,
                    .name = "vid_fire__retain",
                    .blend_mode = "add"});
    scenekit::dust({.parent = c,
                    .name = "abandonedmansion_dust_particle__retain",
                    .z_order = static_cast<int>(const_::ZORDER_INFRONT_ALL)});
    finished(color::mb_square_box, taken(var::zsb_ho_golden_elephant_taken));
}

// The box in the room: it opens with the close-up's lid after the puzzle (again at every
// build until the close-up has played its opening), and stands open from then on.
void MasterBedroom::setBox() {
    const double box = number(var::master_bedroom_minigame_solved);
    const ObjectRef closed = obj("box_lid_closed"), opened = obj("box_lid_opened");
    const ObjectRef clasp = obj("clasp_down");
    if (box == -1) {
        scenekit::fadeIn(opened, kBoxSpeed, kBoxLidDelay);
        scenekit::fadeOut(closed, kBoxSpeed, kBoxLidDelay);
        scenekit::fadeOut(clasp, kBoxSpeed, kBoxLidDelay);
    } else if (box == 1) {
        scenekit::shown(opened, true);
        scenekit::shown(closed, false);
        scenekit::shown(clasp, false);
    }
}

scenekit::ZoomBodies MasterBedroom::zoomBodies() const {
    return {{"zoomSquareBox", master_bedroom::zoomSquareBox}};
}

}  // namespace chapter3
