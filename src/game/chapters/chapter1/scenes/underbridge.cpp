#include "game/chapters/chapter1/scenes/underbridge.h"

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal_diary.h"
#include "game/scenekit/kit.h"

namespace chapter1 {

namespace {

constexpr const char* kGirlScene = "UnderbridgeDlgGirl";

// What the girl wants at her later steps: the item that walks to her talk, and her demand.
struct Want {
    scenekit::StepOf<step::girl::Machine> step;
    const char* item;
    const char* demand;
};
constexpr Want kWants[] = {
    {step::girl::give_bait_to_girl, "bait", "COMMENT_GIRL_EXTORTS_BAIT"},
    {step::girl::give_sandwich_to_girl, "cheese_sandwich", "COMMENT_GIRL_EXTORTS_SANDWICH"},
    {step::girl::give_fish_to_girl, "bucket_with_fish", "COMMENT_GIRL_EXTORTS_FISH_BUCKET"},
};

}  // namespace

// The close-ups and the way back stand in the layout; the build makes the weather and the
// clips, binds the girl while she is there and says which close-ups are open yet.
void Underbridge::build() {
    ui::hopaUI::create();
    const bool girl_gone = state::girl.at(step::girl::done);
    showRainAndRiver();
    if (state::girl.at(step::girl::give_fish_to_girl))
        sayOnce("COMMENT_U_PLAYER_GIRL_MANIPULATOR_VO", "comment_u_player_girl_manipulator_vo");
    // The first build after the girl has left: the diary learns of the murder, once.
    if (girl_gone && scenekit::number(var::girl_diary_entry_added) == 0)
        scenekit::Sequence()
            .wait(0.5)
            .write(var::girl_diary_entry_added, 1)
            .then([] {
                ui::journal::addDiaryEntry("murder");
                sayOnce("COMMENT_U_PLAYER_PURSE_PLACED_ON_BODY");
            })
            .unlock();
    bindGirl();

    // The cat waits for the girl to leave, the fishing spot for the rod she offers.
    if (girl_gone)
        finished(color::u_cat, state::cat.at(step::cat::done));
    else
        on(color::u_cat, say("LOOK_CAT_TOO_EARLY"));
    if (!state::girl.before(step::girl::give_fish_to_girl))
        finished(color::u_fishing_spot, state::fishing.at(step::fishing::done));
    else
        on(color::u_fishing_spot, say("COMMENT_SUCH_A_SHINY_ROD"));
}

// The rain, the dust, the river and the cat waiting for its yarn: made again on every
// build; retained objects outlive resets.
void Underbridge::showRainAndRiver() {
    platform::Object* c = container().get();
    scenekit::emit({.file = "rain_underbridge.particle",
                    .parent = c,
                    .name = "rain__retain",
                    .w = 1820,
                    .h = 1});
    scenekit::rainOnGround(
        {.parent = c, .name = "hit_ground_rain__retain", .y = 900, .w = 1820, .h = 124});
    scenekit::dust({.parent = c, .name = "ls_dust_particle__retain", .w = 910, .h = 1024});
    scenekit::emit({.file = "dust_partscreen.particle",
                    .parent = c,
                    .name = "lr_dust_particle__retain",
                    .x = 910,
                    .y = 512,
                    .w = 910,
                    .h = 512,
                    .alpha = 155});
    if (state::cat.at(step::cat::give_yarn_to_kitty))
        scenekit::loop({.video = "Underbridge/cat_scene_idle",
                        .parent = c,
                        .name = "cat_scene_idle__retain",
                        .x = 450,
                        .y = 520,
                        .w = 200,
                        .h = 180});
    scenekit::loop({.video = "Underbridge/water_scene",
                    .parent = c,
                    .name = "water_scene",
                    .y = 760,
                    .w = 1820,
                    .h = 264});
}

// The girl and her stuff while she is there; once she has left, the finds she hid.
void Underbridge::bindGirl() {
    if (state::girl.at(step::girl::done)) {
        obj("girl")->setAlpha(0);
        for (const char* ho : {"ho_motor_grease", "ho_crowbar"})
            if (platform::ObjectRef found = find(ho)) found->set("hit_test", "enabled");
    } else {
        on(color::u_girl_stuff, say("COMMENT_U_DONT_TOUCH_HER_STUFF"));
        SceneActionPtr girl;
        if (state::girl.at(step::girl::initial_talk_with_girl)) girl = walk(kGirlScene, "talk", "");
        for (const Want& want : kWants)
            if (state::girl.at(want.step))
                girl = genItemAction(
                    {{want.item, walk(kGirlScene, "", "")}, {"noitem", say(want.demand)}});
        on(color::u_girl, girl);
    }
}

scenekit::ZoomBodies Underbridge::zoomBodies() const {
    return {{"zoomCat", zoomCat}, {"zoomFishing", zoomFishing}};
}

}  // namespace chapter1
