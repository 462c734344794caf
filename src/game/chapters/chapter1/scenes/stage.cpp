#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/backstage.h"
#include "game/chapters/chapter1/scenes/stage_zooms.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_actions.h"

namespace chapter1 {

namespace {

using platform::ObjectRef;
using platform::Value;

constexpr double kSubtitleX = 700, kSubtitleY = 180;
constexpr const char* kHenryLines[] = {"COMMENT_S_HENRY_01_VO", "COMMENT_S_HENRY_02_VO"};
constexpr int kHenryLineCount = 2;

void henryLine(int n);

// The next line starts once this line's label has gone.
void waitForLabel(ObjectRef label, int n) {
    if (!label) {
        henryLine(n + 1);
        return;
    }
    game::platform().scenes.delayedCall(0.1, [label, n] { waitForLabel(label, n); });
}

// Line n of Henry's introduction (1-based): its voice and its rising subtitle; the next
// line starts once this one's label has gone.
void henryLine(int n) {
    if (n > kHenryLineCount) return;
    platform::Platform& p = game::platform();
    const std::string voice = n % 2 == 1 ? "voice_henry_stage_01" : "voice_henry_stage_02";
    p.sounds.play(voice);
    FloatingTextParams text;
    text.text_key = kHenryLines[n - 1];
    text.x = kSubtitleX;
    text.y = kSubtitleY;
    text.w = 300;
    text.h = 200;
    text.font_size = 1.2;
    text.amplitude = -30;
    text.speed = backstage::subtitleSpeed(p.sounds.duration(voice));
    waitForLabel(floatingText(text), n);
}

void whenDone(const ObjectRef& video, std::function<void()> then) {
    if (!video) {
        then();
        return;
    }
    video->bind("PlaybackDone",
                [then = std::move(then)](platform::Object&, const platform::Args&) { then(); });
}

// Henry's introduction: the view closes in, he speaks two lines and walks off to his talk.
void introSequence(platform::Object& stage, ObjectRef dancing) {
    platform::Platform& p = game::platform();
    p.scenes.lock();
    ui::hopaUI::hide(true);
    p.scenes.delayedCall(0.1, [] { forcedFocusPoint(1054, 312, 0.25, 1.5); });
    ObjectRef talk = backstage::clip(stage, "Stage/henry_talk", {{"name", "henry_talk"}});
    ObjectRef idle = backstage::clip(stage, "Stage/dancers_idle", {{"name", "dancers_idle"}});
    ObjectRef walk =
        backstage::clip(stage, "Stage/henry_walk", {{"name", "henry_walk"}, {"alpha", 0}});
    if (walk) walk->set("paused", true);  // seen from its start when the talk ends
    whenDone(talk, [talk, walk] {
        backstage::setAlpha(talk, 0);
        if (walk) {
            walk->set("alpha", 255);
            walk->set("paused", false);
        }
    });
    whenDone(idle, [idle, dancing] {
        backstage::setAlpha(idle, 0);
        backstage::setAlpha(dancing, 255);
    });
    whenDone(walk, [] {
        platform::Platform& pf = game::platform();
        pf.scenes.unlock();
        // the view back as it was, for the stage's next build
        platform::Object& view = sceneParentRoot();
        for (const char* key : {"x", "y"}) view.set(key, 0);
        for (const char* key : {"scale_x", "scale_y"}) view.set(key, 1);
        pf.variables.set(var::stage_scene_state,
                         scenekit::number(step::stage::intro_dialogue_finished));
        pf.scenes.switchTo("chapter1.StageDlgHenry");
    });
    p.scenes.delayedCall(1, [] { henryLine(1); });
}

SceneActionPtr zoomOn(const char* image, zoom_scene::BodyCallback body, bool open, double x,
                      double y) {
    return zoom_scene::genZoomSceneOpen({.image = image, .condition = open}, std::move(body), x, y);
}

}  // namespace

void Stage::build() {
    ui::hopaUI::create();
    platform::Platform& p = game::platform();
    platform::Object& stage = *container();
    if (ObjectRef spot = obj("container_collectible_stage"))
        collectibles::handleCollectibleItem(
            {.image = "stage/collectible_stage", .position = "902,69", .parent = spot.get()});
    ObjectRef dancing = backstage::clip(
        stage, "Stage/dancers_dancing",
        {{"name", "vid_dancers_dancing__retain"}, {"looping", 1}, {"hit_test", "disabled"}});
    ObjectRef henry_idle = backstage::clip(stage, "Stage/henry_idle",
                                           {{"name", "vid_henry_idle__retain"}, {"looping", 1}});
    backstage::setAlpha(dancing, 0);
    backstage::setAlpha(henry_idle, 0);
    ns().set("vid_dancers_dancing", Value(dancing));
    backstage::dust(stage, "s_dust_particle__retain", 700);
    const double state = state::stage.number();
    if (state != 0) {
        backstage::setAlpha(dancing, 255);
        if (state::dancer.number() != 100) backstage::setAlpha(henry_idle, 255);
    }
    stage::zoomStates([this](std::string_view name) { return obj(name); });
    ns().set("getZoomCodeObject",
             Value([](const platform::Args&) { return Value(stage::zoomCodeObject()); }));

    if (state == 0) {
        introSequence(stage, dancing);
        return;
    }
    if (!ui::journal::isDiaryEntryUnlocked("cabaret")) ui::journal::addDiaryEntry("cabaret");
    if (state != 1) return;
    backstage::showBar();  // hidden by the introduction

    const double flowers = number(var::flowers_given_to_henry);
    const double vase_placed = number(var::vase_flowers_placed);
    const double office = number(var::unlocked_henrys_office);
    on(color::stage_to_dressing_room,
       backstage::walk("DressingRoom", "walk_s", "ui.steps_wooden_floor"));
    if (flowers == 1)
        on(color::stage_vase,
           zoomOn("zoomvase/zoom_vase", zoom("zoomVase", stage::vase),
                  vase_placed != 1 || number(var::s_ho_wrench_taken) == 0, 1338, 753));
    else
        on(color::stage_vase, genItemAction({{"noitem", genSay("COMMENT_S_JUST_VASE")},
                                             {"flowers", genSay("COMMENT_S_FIRST_GIVE_FLOWERS")}}));
    if (vase_placed == 1)
        on(color::stage_bar, zoomOn("zoombar/zoom_bar", zoom("zoomBar", stage::bar),
                                    number(var::s_ho_bottle_taken) == 0, 475, 436));
    else
        on(color::stage_bar, genSay("COMMENT_S_BAR_UNAVAILABLE"));
    on(color::stage_policeman,
       zoomOn("zoompoliceman/zoom_policeman", zoom("zoomPoliceman", stage::policeman),
              number(var::policeman_code_taken) != 1, 440, 663));
    if (flowers == -1) {
        p.scenes.switchTo("chapter1.StageDlgHenry");
    } else if (flowers == 0) {
        on(color::stage_henry,
           genItemAction({{"noitem", genSay("COMMENT_S_HENRY_USE_FLOWERS")},
                          {"flowers", genSetVarValue(var::flowers_given_to_henry, -1)}},
                         "talk"));
    }
    // The door is first the close-up's, so that the rebuild after the unlocking closes an
    // open one; then, unlocked, it is the way to the office.
    on(color::stage_office_door,
       zoomOn("zoomofficedoor/zoom_office_door", zoom("zoomOfficeDoor", stage::officeDoor),
              office != 1, 745, 420));
    if (office == 1)
        on(color::stage_office_door,
           backstage::walk("HenrysOffice", "walk_n", "ui.steps_wooden_floor"));
    on(color::stage_dancers, genSay("COMMENT_S_POOR_GIRLS"));
}

}  // namespace chapter1
