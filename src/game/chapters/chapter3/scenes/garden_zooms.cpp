// The garden's close-ups but the entrance: the angel statue's hand pulled off with the
// lasso, the fountain's paper and keys, the jack-in-the-box with the man's note, the rock's
// loose stone and the rope swing's lasso.
#include <functional>
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/garden_zooms.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/say.h"
#include "game/scenekit/kit.h"

namespace chapter3::garden {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using scenekit::taken;

// Above the zoom's action map, so that an object raised to it can take its own clicks.
constexpr int kFrontOfTheMap = 110;

// True for exactly 1. The value -1, which the fountain and the rock use for a step begun but not
// finished, counts as not done.
bool done(scenekit::Var var) {
    return number(var) == 1;
}

// A click of the object's own, while the scene takes clicks.
void onClick(const ObjectRef& object, std::function<void()> fn) {
    // An absent object is passed over, so callers need not test it.
    if (!object) return;
    object->set("hit_test", "enabled");
    object->bind("Click", [fn = std::move(fn)](platform::Object&, const platform::Args&) {
        // The lock is asked at the time of the click, not of the binding, so a click during a
        // running sequence does nothing.
        if (!game::platform().scenes.isLocked()) fn();
    });
}

void pullTheHandOff(ObjectRef picture, ObjectRef hand, ObjectRef owl) {
    // A shared cell, because the steps capture by value: one step puts the clip in, a later one
    // takes it out to destroy it.
    auto lasso = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([hand] {
            scenekit::shown(hand, false);
            game::platform().inventory.remove("lasso_rope");
            scenekit::sound("bow_strain_right1", 0.5);
            scenekit::sound("mt_shake_stones", 2.5);
            scenekit::sound("lasso_thrown");
        })
        .play([picture, lasso] {
            *lasso = scenekit::clip({.video = "Garden/lasso_on_hand", .parent = picture.get()});
            return *lasso;
        })
        .play([lasso, owl] {
            // The clip goes before the owl drops, so its last frame does not cover the fall.
            if (*lasso) (*lasso)->destroy();
            if (!owl) return owl;
            // Starts at rest and gathers speed: speed 0 with acceleration 1. A quarter sine period
            // ends at the peak, 500 from where the owl hung.
            Table fall{{1, Value(owl)},    {"func", "sine"}, {"periods", 0.25},
                       {"amplitude", 500}, {"speed", 0},     {"acceleration", 1}};
            return attachMoverY(fall);
        })
        .write(var::garden_statue_hand_ripped_off, 1)
        .then([] { scenekit::sound("coin_and_statue_hand_dropped"); })
        .resetLocked();
}

// The variable is written ahead of the other steps, so removeItemIfNoLongerNeeded is called with
// the strings already counted as cut. The reset at the end rebuilds the zoom with the untied box.
void cutTheStrings(ObjectRef picture, ObjectRef tied) {
    scenekit::Sequence()
        .write(var::garden_jack_cut_strings_with_razor, 1)
        .then([tied] {
            removeItemIfNoLongerNeeded("razor");
            scenekit::shown(tied, false);
            // The numbers place each sound in the clip, which the next step starts; a change to
            // the video means timing them again.
            scenekit::sound("metal_twist", 0.65);
            scenekit::sound("cut_shorter", 1.9);
            scenekit::sound("cut_shorter", 3.5);
            scenekit::sound("metal_twist", 5.25);
        })
        .play([picture] {
            return scenekit::clip(
                {.video = "Garden/cut_strings_with_razor", .parent = picture.get()});
        })
        .unlockAndReset();
}

// Here the variable is written only after the clip, so the box counts as open once the jack has
// been seen to spring. The reset then lets jackInTheBoxBody show the opened box and bind the note.
void openTheBox(ObjectRef picture, ObjectRef untied) {
    scenekit::Sequence()
        .then([untied] {
            scenekit::shown(untied, false);
            scenekit::sound("cranking2");
            scenekit::sound("boing_box_activated", 1.25);
        })
        .play([picture] {
            return scenekit::clip({.video = "Garden/jack_in_the_box", .parent = picture.get()});
        })
        .write(var::garden_jack_open_the_box, 1)
        .unlockAndReset();
}

// The man's note into the journal; the player's thought once the journal is closed, however
// long it stays open, the scene held until then.
void readTheNote(ObjectRef note) {
    // collectDiaryPage supplies the sequence, and the steps below are added to its end, so the
    // remark cannot come before the page is collected.
    scenekit::collectDiaryPage(note, var::garden_jack_man_note_read, "mansion_code_note")
        .step(scenekit::until([] { return !ui::journal::isOpened(); }))
        .then([] {
            ui::say("COMMENT_GARDEN_PLAYER_NOT_FUNNY_VO",
                    Value("voice_comment_garden_player_not_funny_vo"));
        })
        .unlockAndReset();
}

// The first click on the stone only shows that it is loose. The variable written at the end makes
// the next rockBody ask for the tools instead.
void tryTheStone(ObjectRef stone) {
    scenekit::Sequence()
        .play([stone] {
            if (!stone) return stone;
            // Two whole sine periods end at zero, so the stone comes to rest at the angle it
            // started from.
            Table wobble{{1, Value(stone)},
                         {"func", "sine"},
                         {"periods", 2},
                         {"amplitude", 0.5},
                         {"speed", 4}};
            return attachRotator(wobble);
        })
        .then([] { ui::say("COMMENT_GARDEN_ROCK_LOOSE"); })
        .write(var::garden_rock_check_loose_stone, 1)
        .unlockAndReset();
}

// Started by rockBody during the build that finds the variable at -1, not by a click. Writing 1 at
// the end stops the following build from playing it again.
void removeTheStone(ObjectRef picture, ObjectRef stone) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .play([picture, stone, video] {
            scenekit::shown(stone, false);
            // One blow of the hammer for each time in the list, matched to the video begun just
            // below.
            for (double at : {1.3, 1.7, 2.1, 4.7, 5.3, 5.9})
                scenekit::sound("hammering_stone_metal", at);
            scenekit::sound("put_stone", 6.05);
            *video = scenekit::clip(
                {.video = "Garden/remove_loose_stone", .parent = picture.get(), .z_order = 1});
            return *video;
        })
        .play([video] { return scenekit::fadeOut(*video, const_::ANIM_SPEED_FAST); })
        .write(var::garden_rock_remove_loose_stone, 1)
        .unlockAndReset();
}

}  // namespace

void angelStatueBody(scenekit::ZoomBody& zoom) {
    const ObjectRef hand = zoom.obj("angel_hand"), owl = zoom.obj("owl_symbol");
    const bool hand_off = done(var::garden_statue_hand_ripped_off);
    if (hand_off) {
        scenekit::shown(hand, false);
        scenekit::shown(owl, false);
    }
    // Attached before the early return, so the clouds drift whether the hand is still there or
    // not.
    Table clouds{{1, Value(zoom.obj("tiled_anim_clouds"))},
                 {"func", "linear"},
                 {"periods", -1},
                 {"amplitude", -1062},
                 {"speed", 0.025}};
    attachTiledScrollerX(clouds);
    if (hand_off) return;
    // A reference of its own for the click to capture, since the handler runs after this function
    // has returned and the zoom argument is gone.
    ObjectRef picture(&zoom.picture());
    // The item in use picks the entry: the lasso starts the sequence, and "noitem" answers a click
    // with empty hands.
    zoom.on(color::gas_hand,
            genItemAction({{"lasso_rope",
                            zoom.run([picture, hand, owl] { pullTheHandOff(picture, hand, owl); })},
                           {"noitem", genSay("COMMENT_GARDEN_STATUE_HAND_TOO_HIGH")}}));
}

// The keys can be taken only once the fountain is dry. The diary page is offered in both states.
void fountainBody(scenekit::ZoomBody& zoom) {
    const bool dry = done(var::garden_pump_water_from_fountain);
    // Unlike the objects fetched with obj, the keys may be absent, so each use tests them.
    const ObjectRef keys = zoom.find("ho_set_of_keys");
    if (!dry) {
        // Under water the keys take no clicks, which are left to the water's colour.
        if (keys) keys->set("hit_test", "disabled");
        scenekit::loop({.video = "Garden/fountain_water_loop",
                        .parent = &zoom.picture(),
                        .name = "garden_fountain_water__retain",
                        .alpha = 155});
        zoom.on(color::gf_water,
                genItemAction({{"water_pump", zoom.run([] {
                                    // Lock, write, reset, in this order: no click can come between
                                    // the pump's use and the rebuilt scene. The -1 marks the pump
                                    // as just placed; the water is gone only when
                                    // garden_pump_water_from_fountain is 1.
                                    game::platform().scenes.lock();
                                    scenekit::write(var::garden_fountain_placed_water_pump, -1);
                                    game::platform().scenes.reset();
                                })},
                               {"noitem", genSay("COMMENT_GARDEN_FOUNTAIN_SOMETHING_IN_WATER")}}));
    } else if (keys) {
        keys->set("z_order", kFrontOfTheMap);
    }
    scenekit::offerDiaryPage(zoom.obj("diary_sewers"),
                             var::garden_fountain_diary_sewers_paper_taken, "sewers_barrel");
}

// The box goes through cut, open and read, and each state offers one action at most. Uncut shows
// the tied box, cut the untied one, open neither of them but the sprung jack, with the note until
// it is read.
void jackInTheBoxBody(scenekit::ZoomBody& zoom) {
    const bool cut = done(var::garden_jack_cut_strings_with_razor);
    const bool open = done(var::garden_jack_open_the_box);
    const bool read = done(var::garden_jack_man_note_read);
    const ObjectRef tied = zoom.obj("box_tied"), untied = zoom.obj("box_untied");
    const ObjectRef note = zoom.obj("message_from_the_man");
    if (!cut) scenekit::shown(untied, false);
    if (cut) scenekit::shown(tied, false);
    if (open) scenekit::shown(untied, false);
    // Everything that belongs to the sprung jack is hidden together, its part of the action map
    // included.
    if (!open) {
        scenekit::shown(zoom.obj("box_jack_no_paper"), false);
        zoom.obj("jack_box_opened_amp")->set("visible", false);
        scenekit::shown(note, false);
    }
    ObjectRef picture(&zoom.picture());
    if (!cut) {
        zoom.on(color::gj_box,
                genItemAction(
                    {{"razor", zoom.run([picture, tied] { cutTheStrings(picture, tied); }, "use")},
                     {"noitem", genSay("COMMENT_JACK_BOX_NEED_RAZOR_TO_OPEN")}}));
    } else if (!open) {
        zoom.on(color::gj_box, zoom.run([picture, untied] { openTheBox(picture, untied); }, "use"));
    } else if (!read) {
        // The note is clicked as an object, not by a colour of the map, so it has to lie above the
        // map.
        note->set("z_order", kFrontOfTheMap);
        onClick(note, [note] { readTheNote(note); });
    }
    if (read) scenekit::shown(note, false);
}

// garden_rock_remove_loose_stone steers the body: 0 is a stone in place, -1 the tools just used
// with the removal still to be played, 1 a stone gone.
void rockBody(scenekit::ZoomBody& zoom) {
    const ObjectRef stone = zoom.obj("rock");
    const ObjectRef rhombus = zoom.find("ho_rhombus_shape");
    const double removed = number(var::garden_rock_remove_loose_stone);
    if (removed == 1) {
        scenekit::shown(stone, false);
        if (rhombus) rhombus->set("z_order", kFrontOfTheMap);
        return;
    }
    // While the stone is in place, the piece behind it must not take clicks.
    if (rhombus) rhombus->set("hit_test", "disabled");
    ObjectRef picture(&zoom.picture());
    // Returns before any click is bound, as the removal ends in a reset that builds the zoom
    // again.
    if (removed == -1) return removeTheStone(picture, stone);
    if (number(var::garden_rock_check_loose_stone) == 0)
        zoom.on(color::gr_stone, zoom.run([stone] { tryTheStone(stone); }, "use"));
    else
        zoom.on(color::gr_stone, genAssignCombiner({"chisel_2", "wooden_hammer"}, {866, 410}, [] {
                    // The combiner's end only locks the scene and notes -1; the removal itself is
                    // played by the build that finds this value.
                    game::platform().scenes.lock();
                    scenekit::write(var::garden_rock_remove_loose_stone, -1);
                }));
}

}  // namespace chapter3::garden
