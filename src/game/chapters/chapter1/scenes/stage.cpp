#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/stage_zooms.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter1 {

using platform::ObjectRef;
using scenekit::number;
using scenekit::shown;

namespace {

struct HenryLine {
    const char* voice;
    const char* text_key;
};
constexpr HenryLine kHenryLines[] = {{"voice_henry_stage_01", "COMMENT_S_HENRY_01_VO"},
                                     {"voice_henry_stage_02", "COMMENT_S_HENRY_02_VO"}};

// A line of Henry's introduction: its voice and its subtitle rising over him.
ObjectRef speak(const HenryLine& line) {
    platform::Platform& p = game::platform();
    p.sounds.play(line.voice);
    FloatingTextParams text;
    text.text_key = line.text_key;
    text.x = 700;
    text.y = 180;
    text.w = 300;
    text.h = 200;
    text.font_size = 1.2;
    text.amplitude = -30;
    text.speed = scenekit::subtitleSpeed(p.sounds.duration(line.voice));
    return floatingText(text);
}

}  // namespace

// Henry's introduction: the view closes in, he speaks two lines (each once the last one's
// subtitle has gone) and walks off to his talk, while the dancers end their warm-up.
void Stage::playIntro(ObjectRef dancing) {
    platform::Object* stage = container().get();
    ObjectRef talk =
        scenekit::clip({.video = "Stage/henry_talk", .parent = stage, .name = "henry_talk"});
    ObjectRef idle =
        scenekit::clip({.video = "Stage/dancers_idle", .parent = stage, .name = "dancers_idle"});
    ObjectRef walk =
        scenekit::clip({.video = "Stage/henry_walk", .parent = stage, .name = "henry_walk"});
    shown(walk, false);
    if (walk) walk->set("paused", true);  // seen from its start when the talk ends
    if (idle)
        idle->bind("PlaybackDone", [idle, dancing](platform::Object&, const platform::Args&) {
            shown(idle, false);
            shown(dancing, true);
        });
    scenekit::Sequence()
        .then([] { ui::hopaUI::hide(true); })
        .wait(0.1)
        .then([] { forcedFocusPoint(1054, 312, 0.25, 1.5); })
        .play([talk] { return talk; })
        .then([talk, walk] {
            shown(talk, false);
            shown(walk, true);
            if (walk) walk->set("paused", false);
        })
        .play([walk] { return walk; })
        .then([] {
            // the view back as it was, for the stage's next build
            platform::Object& view = sceneParentRoot();
            for (const char* key : {"x", "y"}) view.set(key, 0);
            for (const char* key : {"scale_x", "scale_y"}) view.set(key, 1);
        })
        .write(state::stage, step::stage::intro_dialogue_finished)
        .then([] { game::platform().scenes.switchTo("StageDlgHenry"); })
        .unlock();
    // The lines go on beside the clips; the switch to the talk ends them where they are.
    scenekit::Sequence()
        .wait(1)
        .play([] { return speak(kHenryLines[0]); })
        .play([] { return speak(kHenryLines[1]); })
        .unlock();
}

// The walk to the dressing room, the comment on the dancers and the close-ups of the vase,
// the bar and the policeman stand in the layout; until Henry's first talk has started they
// are inert, as is the whole stage.
void Stage::build() {
    ui::hopaUI::create();
    if (ObjectRef spot = obj("container_collectible_stage"))
        collectibles::handleCollectibleItem(
            {.image = "stage/collectible_stage", .position = "902,69", .parent = spot.get()});
    platform::Object* stage = container().get();
    ObjectRef dancing = scenekit::loop(
        {.video = "Stage/dancers_dancing", .parent = stage, .name = "vid_dancers_dancing__retain"});
    ObjectRef henry_idle = scenekit::loop(
        {.video = "Stage/henry_idle", .parent = stage, .name = "vid_henry_idle__retain"});
    const double state = state::stage.number();
    shown(dancing, state != 0);
    shown(henry_idle, state != 0 && !state::dancer.at(step::dancer::done));
    scenekit::dust(
        {.parent = stage, .name = "s_dust_particle__retain", .w = 1820, .h = 1024, .z_order = 700});
    stage::zoomStates([this](std::string_view name) { return obj(name); });

    if (state != 1) {
        for (scenekit::Color fixed :
             {color::stage_to_dressing_room, color::stage_vase, color::stage_bar,
              color::stage_policeman, color::stage_dancers, color::stage_office_door})
            on(fixed, nullptr);
    }
    if (state == 0) {
        playIntro(dancing);
        return;
    }
    if (!ui::journal::isDiaryEntryUnlocked("cabaret")) ui::journal::addDiaryEntry("cabaret");
    if (state != 1) return;
    // the bar back, hidden by the introduction
    if (ui::hopaUI::isActive() && !ui::hopaUI::isVisible()) ui::hopaUI::show();

    const double flowers = number(var::flowers_given_to_henry);
    const bool vase_placed = number(var::vase_flowers_placed) == 1;
    const bool office_open = number(var::unlocked_henrys_office) == 1;
    if (flowers == 1)
        finished(color::stage_vase, vase_placed && taken(var::s_ho_wrench_taken));
    else
        on(color::stage_vase, genItemAction({{"noitem", say("COMMENT_S_JUST_VASE")},
                                             {"flowers", say("COMMENT_S_FIRST_GIVE_FLOWERS")}}));
    if (vase_placed)
        finished(color::stage_bar, taken(var::s_ho_bottle_taken));
    else
        on(color::stage_bar, say("COMMENT_S_BAR_UNAVAILABLE"));
    finished(color::stage_policeman, taken(var::policeman_code_taken));
    if (flowers == -1) {
        game::platform().scenes.switchTo("StageDlgHenry");
    } else if (flowers == 0) {
        on(color::stage_henry,
           genItemAction({{"noitem", say("COMMENT_S_HENRY_USE_FLOWERS")},
                          {"flowers", genSetVarValue(var::flowers_given_to_henry, -1)}},
                         "talk"));
    }
    // Unlocked, the door's close-up is finished and the door is the way to the office.
    finished(color::stage_office_door, office_open);
    if (office_open)
        on(color::stage_office_door, walk("HenrysOffice", "walk_n", "ui.steps_wooden_floor"));
}

scenekit::ZoomBodies Stage::zoomBodies() const {
    return {{"zoomVase", stage::vase},
            {"zoomBar", stage::bar},
            {"zoomPoliceman", stage::policeman},
            {"zoomOfficeDoor", stage::officeDoor}};
}

}  // namespace chapter1
