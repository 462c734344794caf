// The homeless man by his burning trash can: his three wishes, the pocket knife found
// beside him, and his easter egg.
#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes.h"
#include "game/chapters/prologue/scenes/street_end_parts.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace prologue {

using Words = scenekit::SceneWords;
using platform::ObjectRef;
using platform::Table;
using platform::tbl;
using platform::Value;

namespace {

constexpr const char* kVisitCount = "homeless_guy_visitation_count";
constexpr int kEasterEggVisits = 12;

// The fire burning in the trash can (its parent is the scene's container); the easter egg
// flares it up once.
const scenekit::Clip kFire{.video = "StreetEnd/homeless_guy_trashcan_fire",
                           .name = "homeless_guy_trashcan_fire",
                           .x = 1137,
                           .y = 410,
                           .w = 200,
                           .h = 180,
                           .fill_parent = false,
                           .pause_below_alpha = 1};

// Plays once per profile: a puff of steam, the man shaking, the fire flaring up.
void easterEgg(const ObjectRef& man, const ObjectRef& container) {
    if (number(var::street_end_homeless_guy_easteregg_done) != 0 || !man) return;
    scenekit::write(var::street_end_homeless_guy_easteregg_done, 1);
    game::platform().sounds.play("beggart");
    Table puff{Value("rapid_steam_puff.particle"), Value(430), Value(450), Value(200), Value(10)};
    puff.set("parent", Value(man));
    puff.set("red", 220);
    puff.set("blue", 220);
    puff.set("alpha", 25);
    puff.set("hit_test", "disabled");
    Particle(puff);
    Table shake{{1, Value(man)},        {"func", "sine"}, {"periods", 2},
                {"amplitude", -0.0025}, {"speed", 2},     {"multiplier", -0.5}};
    attachScalerY(shake);
    scenekit::Clip flare_clip = kFire;
    flare_clip.parent = container.get();
    flare_clip.name = "homeless_guy_trashcan_fire_flare";
    if (ObjectRef flare = scenekit::loop(flare_clip)) {
        flare->setAlpha(0);
        sinFader(*flare, 255, 2);
        // Made when due, so that it fades out from the full flare.
        whenDelayEnds(flare, 2, [](platform::Object& shown) { sinFader(shown, 0, 2); });
    }
}

// Counts this build; an unset count counts as 1, so the first build gives 2.
int countVisit() {
    platform::Table& chapter = game::platform().scenes.chapterNamespace("prologue");
    const Value count = chapter.get(kVisitCount);
    const int visits = (count.isNumber() ? static_cast<int>(count.asNumber()) : 1) + 1;
    chapter.set(kVisitCount, visits);
    return visits;
}

}  // namespace

void StreetEndHomelessGuy::build() {
    ui::hopaUI::create();
    scenekit::Clip fire = kFire;
    fire.parent = container().get();
    scenekit::loop(fire);
    scenekit::dust(
        {.parent = container().get(), .name = "se_hg_dust_particle__retain", .z_order = 700});
    const ObjectRef man = obj("homeless_man"), root = container();
    if (countVisit() >= kEasterEggVisits)
        game::platform().scenes.delayedCall(0.5, [man, root] { easterEgg(man, root); });

    const int wish = state::street_end_homeless_guy.number();
    auto talk = walk("StreetEndDlgHomelessGuy", "talk", "");
    auto knife = genMultiple({Words::say("USE_POCKET_KNIFE_HOMELESS_WRONGITEM"),
                              genDelayedCall([man, root] { easterEgg(man, root); }, 1)});
    if (wish == number(step::street_end_homeless_guy::start_dialogue_need_bread)) {
        on(color::homeless_guy_man, talk);
    } else if (wish == number(step::street_end_homeless_guy::give_bread) ||
               wish == number(step::street_end_homeless_guy::give_milk)) {
        const bool bread = wish == number(step::street_end_homeless_guy::give_bread);
        const std::string item = bread ? "bread" : "milk";
        on(color::homeless_guy_man,
           genItemAction(
               {{"noitem", say(bread ? "COMMENT_SE_HG_NEED_BREAD" : "COMMENT_SE_HG_NEED_MILK")},
                {item, genMultiple({genRemoveItem(item), talk})},
                {"pocket_knife", knife}}));
    } else if (wish == number(step::street_end_homeless_guy::done)) {
        on(color::homeless_guy_man, run(
                                        [this, man] {
                                            street_end::floatOverMan(
                                                man_text_, *man,
                                                {"COMMENT_SE_HG_HOMELESS_GUY_DONE", "", 50, 50});
                                        },
                                        "look"));
    }
}

}  // namespace prologue
