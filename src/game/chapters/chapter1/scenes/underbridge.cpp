#include "game/chapters/chapter1/scenes/underbridge.h"

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/clips.h"
#include "game/foundation/state/vars.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/scene_helpers.h"
#include "game/scenekit/sequence.h"

namespace chapter1 {

namespace {

using platform::tbl;
using scenekit::number;

constexpr const char* kGirlScene = "UnderbridgeDlgGirl";

// The rain and the dust, kept over resets.
void weather(platform::Object& root) {
    clips::emit({.file = "rain_underbridge.particle",
                 .parent = &root,
                 .name = "rain__retain",
                 .w = 1820,
                 .h = 1});
    clips::emit({.file = "rain_hit_ground.particle",
                 .parent = &root,
                 .name = "hit_ground_rain__retain",
                 .y = 900,
                 .w = 1820,
                 .h = 124});
    clips::emit({.file = "dust_fullscreen.particle",
                 .parent = &root,
                 .name = "ls_dust_particle__retain",
                 .w = 910,
                 .h = 1024,
                 .alpha = 155});
    clips::emit({.file = "dust_partscreen.particle",
                 .parent = &root,
                 .name = "lr_dust_particle__retain",
                 .x = 910,
                 .y = 512,
                 .w = 910,
                 .h = 512,
                 .alpha = 155});
}

// What the girl wants at her step: the item that walks to her talk, and her demand.
std::shared_ptr<platform::Hotspot> girlAction(int girl) {
    if (girl == number(step::girl::initial_talk_with_girl))
        return genSwitch(kGirlScene, tbl({{"cursor", "talk"}}));
    struct Want {
        scenekit::StepOf<step::girl::Machine> step;
        const char* item;
        const char* demand;
    };
    static const Want kWants[] = {
        {step::girl::give_bait_to_girl, "bait", "COMMENT_GIRL_EXTORTS_BAIT"},
        {step::girl::give_sandwich_to_girl, "cheese_sandwich", "COMMENT_GIRL_EXTORTS_SANDWICH"},
        {step::girl::give_fish_to_girl, "bucket_with_fish", "COMMENT_GIRL_EXTORTS_FISH_BUCKET"},
    };
    for (const Want& want : kWants)
        if (girl == number(want.step))
            return genItemAction(
                {{want.item, genSwitch(kGirlScene)}, {"noitem", genSay(want.demand)}});
    return nullptr;
}

// The first build after the girl has left: the diary learns of the murder, once.
void noteGirlGone() {
    scenekit::Sequence()
        .wait(0.5)
        .write(var::girl_diary_entry_added, 1)
        .then([] {
            ui::journal::addDiaryEntry("murder");
            sayOnce("COMMENT_U_PLAYER_PURSE_PLACED_ON_BODY");
        })
        .unlock();
}

}  // namespace

void Underbridge::build() {
    ui::hopaUI::create();
    const int girl = static_cast<int>(number(var::girl_scene_states));
    const bool girl_gone = girl == number(step::girl::done);
    const int cat = static_cast<int>(number(var::cat_scene_states));
    weather(*container());
    if (cat == number(step::cat::give_yarn_to_kitty))
        clips::play({.video = "Underbridge/cat_scene_idle",
                     .parent = container().get(),
                     .name = "cat_scene_idle__retain",
                     .looping = true,
                     .x = 450,
                     .y = 520,
                     .w = 200,
                     .h = 180});
    clips::play({.video = "Underbridge/water_scene",
                 .parent = container().get(),
                 .name = "water_scene",
                 .looping = true,
                 .y = 760,
                 .w = 1820,
                 .h = 264});

    if (girl == number(step::girl::give_fish_to_girl))
        sayOnce("COMMENT_U_PLAYER_GIRL_MANIPULATOR_VO", "comment_u_player_girl_manipulator_vo");
    if (girl_gone && number(var::girl_diary_entry_added) == 0) noteGirlGone();

    if (girl_gone) {
        obj("girl")->setAlpha(0);
        for (const char* ho : {"ho_motor_grease", "ho_crowbar"})
            if (platform::ObjectRef found = find(ho)) found->set("hit_test", "enabled");
    } else {
        on(color::u_girl_stuff, genSay("COMMENT_U_DONT_TOUCH_HER_STUFF"));
        on(color::u_girl, girlAction(girl));
    }

    const bool cat_open = girl_gone && cat != number(step::cat::done);
    auto cat_zoom = zoom_scene::genZoomSceneOpen(
        {.image = "zoomcat/zoom_cat", .condition = cat_open}, zoom("zoomCat", zoomCat), 550, 611);
    on(color::u_cat, girl_gone ? cat_zoom : genSay("LOOK_CAT_TOO_EARLY"));

    const bool rod_offered = girl >= number(step::girl::give_fish_to_girl);
    const bool fishing_open = rod_offered && !state::fishing.at(step::fishing::done);
    auto fishing_zoom = zoom_scene::genZoomSceneOpen(
        {.image = "zoomfishing/zoom_fishing", .condition = fishing_open},
        zoom("zoomFishing", zoomFishing), 1500, 670);
    on(color::u_fishing_spot, rod_offered ? fishing_zoom : genSay("COMMENT_SUCH_A_SHINY_ROD"));

    on(color::u_to_murder_scene,
       genSwitch("chapter1.MurderScene",
                 tbl({{"cursor", "walk_s"}, {"sound", "ui.steps_concrete"}})));
}

}  // namespace chapter1
