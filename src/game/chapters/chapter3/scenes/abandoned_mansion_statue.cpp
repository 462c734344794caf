// The elephant statue, the mailbox and the plate: the mailbox holds the tusk, the tusk on
// the statue drops the plate over the compartment, and each of the three symbols opens one
// of the compartment's hatches over a hidden object. The tusk's step writes the plate's
// fall for the mansion in the frame it ends, in the same locked sequence.
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/abandoned_mansion.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/scenekit/kit.h"

namespace chapter3::abandoned_mansion {

namespace {

using platform::ObjectRef;
using platform::Table;
using Words = scenekit::SceneWords;
using scenekit::number;
using Channel = platform::Sounds::Channel;

constexpr int kFrontOfTheMap = 110;  // above the close-up's action map
constexpr double kMailboxSpeed = 5, kTuskFadeSpeed = 4, kSymbolFadeSpeed = 4;

// Builds the action only; the flag changes when the player clicks or uses the item. By then the
// lambda holds its own copy of var, and the build that follows finds -1 and starts the matching
// sequence.
SceneActionPtr setToMinusOne(scenekit::Var var, const char* cursor = "use") {
    return Words::run([var] { scenekit::finish(var, -1); }, cursor);
}

// A lid or a hatch falling away: down (500 px) and tilting, from a second in.
void fallAway(const ObjectRef& object, double tilt) {
    // Both animations wait the same 1 second, so the drop and the tilt begin together. A caller
    // with a sound or a shake to match has to time it against that delay.
    scenekit::animate(
        "MoverY", object,
        Table{{"amplitude", 500}, {"speed", 0.13}, {"acceleration", 2}, {"delay", 1}});
    // A quarter of a sine period runs from zero to its peak, so the turn ends at the full tilt and
    // doesn't swing back.
    scenekit::animate("Rotator", object,
                      Table{{"func", "sine"},
                            {"periods", 0.25},
                            {"amplitude", tilt},
                            {"speed", 0.2},
                            {"delay", 1}});
}

// The sequence ends in resetLocked, not unlockAndReset: the lock is still held when the mansion's
// build finds the compartment at -1, so no click gets in between the tusk settling and the plate's
// turn.
void placeTusk(ObjectRef tusk) {
    scenekit::Sequence()
        .write(var::mansion_elephant_tusk_placed, 1)
        .then([] {
            game::platform().inventory.remove("tusk");
            scenekit::sound("rwl_screw_placement_metal_click", 1.2);
        })
        .play([tusk] {
            // The movements below read the tusk's own x and y, so a missing tusk has to leave
            // here. The steps after this one still write the compartment's flag.
            if (!tusk) return tusk;
            scenekit::fadeIn(tusk, kTuskFadeSpeed);
            // Slides in from 60 px to the left: the offset starts it at x - 60, and the quarter
            // sine adds 0 rising to 60, which ends exactly on the layout's x.
            scenekit::animate("MoverX", tusk,
                              Table{{"func", "sine"},
                                    {"periods", 0.25},
                                    {"offset", tusk->x() - 60},
                                    {"amplitude", 60},
                                    {"speed", 0.3}});
            // Half a period goes from 0 to 30 and back to 0, so the tusk dips on its way and ends
            // at its own y.
            scenekit::animate("MoverY", tusk,
                              Table{{"func", "sine"},
                                    {"periods", 0.5},
                                    {"offset", tusk->y()},
                                    {"amplitude", 30},
                                    {"speed", 0.4}});
            // Turns from -60 to -60 + 60 = 0, the upright pose that a later build shows without
            // any animation.
            scenekit::animate("Rotator", tusk,
                              Table{{"func", "sine"},
                                    {"periods", 0.25},
                                    {"offset", -60},
                                    {"amplitude", 60},
                                    {"speed", 0.18}});
            return tusk;
        })
        .write(var::mansion_secret_compartment_opened, -1)
        .resetLocked();
}

// The flag flips first, and the door and the tusk follow 0.2 later. The end state matches what
// zoomMailbox sets outright once the flag is 1, so the rebuild changes nothing in view.
void openMailbox(const scenekit::ZoomBody& zoom) {
    ObjectRef flag_up = zoom.obj("flag_up"), flag_down = zoom.obj("flag_down");
    ObjectRef closed = zoom.obj("door_closed"), opened = zoom.obj("door_opened");
    ObjectRef tusk = zoom.find("ho_tusk");
    scenekit::Sequence()
        .write(var::mansion_mailbox_opened, 1)
        .play([=] {
            scenekit::sound("closet_open");
            scenekit::sound("mdzm_mailbox_opened");
            scenekit::fadeOut(flag_up, kMailboxSpeed);
            scenekit::fadeIn(flag_down, kMailboxSpeed);
            scenekit::fadeIn(tusk, kMailboxSpeed, 0.2);
            scenekit::fadeOut(closed, kMailboxSpeed, 0.2);
            // The opened door is returned because its fade is among the last to start; returning a
            // flag's fade would name one that began earlier.
            return scenekit::fadeIn(opened, kMailboxSpeed, 0.2);
        })
        .unlockAndReset();
}

// The plate, opened by the mansion after the tusk, falls off the compartment.
void dropPlate(ObjectRef plate) {
    // The channel is known only when the delayed call runs, after the step that scheduled it has
    // returned. The shared cell lets that call fill it in and the last step read it; 0 means
    // nothing has played yet.
    auto clatter = std::make_shared<Channel>(0);
    scenekit::Sequence()
        .then([clatter] {
            scenekit::sound("rusty_metal");
            // Delayed by a second to go with the start of the plate's fall in fallAway.
            game::platform().scenes.delayedCall(const_::ONE_SECOND, [clatter] {
                *clatter = game::platform().sounds.play("sfx_metal_cover_drop");
            });
        })
        .write(var::mansion_secret_compartment_opened, 1)
        .play([plate] {
            fallAway(plate, 40);
            return plate;
        })
        .then([clatter] {
            if (*clatter) game::platform().sounds.stop(*clatter, const_::HALF_SECOND);
        })
        .unlockAndReset();
}

// One row ties a flag and an inventory item to three objects of the close-up: the hatch, the
// symbol shown set into it, and the hidden object behind it.
struct Hatch {
    scenekit::Var placed;
    const char* item;
    const char* hatch;
    const char* symbol;
    const char* hidden;
    double sway;  // the side the hatch shakes and tilts to
};
// The order of the rows decides which hatch opens first when several flags are at -1.
const Hatch kHatches[] = {{var::mansion_plate_hatch01_swan_placed, "swan_symbol", "hatch_01",
                           "hatch_01_swan", "ho_gates_key", 1},
                          {var::mansion_plate_hatch02_bluebird_placed, "bluebird_symbol",
                           "hatch_02", "hatch_02_bluebird", "ho_triangle_shape", 1},
                          {var::mansion_plate_hatch03_owl_placed, "owl_symbol", "hatch_03",
                           "hatch_03_owl", "ho_figurine", -1}};

// The symbol set into its hatch, which shakes, drops and tilts away with it.
void openHatch(const Hatch& hatch, ObjectRef door, ObjectRef symbol) {
    scenekit::Sequence()
        .then([] {
            scenekit::sound("key_inserted", const_::HALF_SECOND);
            scenekit::sound("grass", 1.55);
        })
        .write(hatch.placed, 1)
        .then([item = hatch.item] { game::platform().inventory.remove(item); })
        .play([door, symbol, sway = hatch.sway] {
            scenekit::fadeIn(symbol, kSymbolFadeSpeed);
            // Hatch and symbol are separate objects, so both get identical animations; a change to
            // only one would pull the symbol off its hatch.
            for (const ObjectRef& part : {door, symbol}) {
                scenekit::animate("Rotator", part,
                                  Table{{"func", "sine"},
                                        {"periods", 4},
                                        {"amplitude", sway},
                                        {"speed", 6},
                                        {"delay", 0.5}});
                // The sign of sway carries over to the tilt: 40 * 1 = 40 for the first two
                // hatches, 40 * -1 = -40 for the owl's.
                fallAway(part, 40 * sway);
            }
            return door;
        })
        .unlockAndReset();
}

}  // namespace

void zoomElephantStatue(scenekit::ZoomBody& zoom) {
    const double placed = number(var::mansion_elephant_tusk_placed);
    if (placed == 0)
        zoom.on(color::zes_statue,
                genItemAction({{"tusk", setToMinusOne(var::mansion_elephant_tusk_placed)},
                               {"noitem", genSay("NOITEM_MANSION_NEED_TUSK")}}));
    else if (placed == -1)
        placeTusk(zoom.obj("tusk"));
    else
        scenekit::shown(zoom.obj("tusk"), true);
}

void zoomMailbox(scenekit::ZoomBody& zoom) {
    const double opened = number(var::mansion_mailbox_opened);
    if (opened == 0) return zoom.on(color::zmb_mailbox, setToMinusOne(var::mansion_mailbox_opened));
    if (opened == -1) return openMailbox(zoom);
    scenekit::shown(zoom.obj("flag_up"), false);
    scenekit::shown(zoom.obj("door_closed"), false);
    scenekit::shown(zoom.obj("flag_down"), true);
    scenekit::shown(zoom.obj("door_opened"), true);
    // Raised above the action map so that the map doesn't cover the tusk.
    scenekit::raise(zoom.find("ho_tusk"), kFrontOfTheMap);
}

void zoomPlate(scenekit::ZoomBody& zoom) {
    const double compartment = number(var::mansion_secret_compartment_opened);
    if (compartment == 0) {
        zoom.on(color::zp_plate, zoom.say("COMMENT_MANSION_PLATE_CLOSED"));
        zoom.on(color::zp_hatches, zoom.say("COMMENT_MANSION_PLATE_CLOSED"));
        return;
    }
    // Returns before the hatches are bound, so no symbol can be used while the plate is still
    // falling.
    if (compartment == -1) return dropPlate(zoom.obj("plate"));
    scenekit::shown(zoom.obj("plate"), false);

    // Holds only symbols whose flag is 0, so a placed one isn't accepted again. With flags 1, -1,
    // 0 the first hatch is drawn open, the second plays, and the map, holding just the owl, goes
    // unused until the rebuild.
    ItemActions symbols;
    const Hatch* opening = nullptr;
    for (const Hatch& hatch : kHatches) {
        const double placed = number(hatch.placed);
        if (placed == 0) symbols[hatch.item] = setToMinusOne(hatch.placed);
        if (placed == -1 && !opening) opening = &hatch;
        if (placed == 1) {
            scenekit::shown(zoom.obj(hatch.hatch), false);
            scenekit::shown(zoom.obj(hatch.symbol), false);
            scenekit::raise(zoom.find(hatch.hidden), kFrontOfTheMap);
        }
    }
    // One hatch opens at a time, in their order; the rebuild at its end opens the next.
    if (opening) return openHatch(*opening, zoom.obj(opening->hatch), zoom.obj(opening->symbol));
    // Has to come before "noitem" is added, since after that the map is never empty.
    if (symbols.empty()) return;  // all three placed: the hatches take nothing more
    symbols["noitem"] = genSay("NOITEM_MANSION_NEED_SYMBOLS");
    zoom.on(color::zp_hatches, genItemAction(std::move(symbols)));
}

}  // namespace chapter3::abandoned_mansion
