// The chamber's close-ups: the water where the pump part floats, the pump (the part, then
// the handle that drains the room), the decompression chamber (the key, then the dive in
// the suit with its cut scene) and the weight (the chain hung and connected over the
// pulley, then its rope sawn so that the statue rises under water).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/chapters/chapter2/scenes/chamber.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/cut_scene.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter2::chamber {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::fadeIn;
using scenekit::fadeOut;
using scenekit::number;
using scenekit::taken;
using Words = scenekit::SceneWords;

// True at 1 and nothing else. Variables that also pass through negative steps, such as
// chamber_water_drained (-1) and chamber_chain_pulled_statue (-1, -2), are read with number()
// instead, since here those would look like 0.
bool flag(scenekit::Var var) {
    return number(var) == 1;
}

void fadeAll(std::initializer_list<ObjectRef> objects, bool in, double speed, double delay = 0) {
    for (const ObjectRef& o : objects) in ? fadeIn(o, speed, delay) : fadeOut(o, speed, delay);
}

// Moves the object by the offset and eases it back into its place.
void slideIn(const ObjectRef& object, double dx, double dy, double speed) {
    // The jump comes first and the easing is by the opposite amount, so the object ends where the
    // layout put it. With placePumpPart's 20 and 10, a part at (300, 200) jumps to (320, 210) and
    // moves back by -20 and -10. An axis with no offset gets no animator.
    if (!object) return;
    object->setPosition(object->x() + dx, object->y() + dy);
    if (dx != 0) scenekit::easeBy("MoverX", object, -dx, speed);
    if (dy != 0) scenekit::easeBy("MoverY", object, -dy, speed);
}

void placePumpPart(ObjectRef part) {
    scenekit::Sequence()
        .write(var::chamber_water_pump_part_placed, 1)
        .then([] {
            game::platform().inventory.remove("water_pump_part");
            scenekit::sound("place_water_part", const_::TENTH_OF_A_SECOND);
        })
        .play([part] {
            slideIn(part, 20, 10, 4);
            return fadeIn(part, const_::ANIM_SPEED_VERY_FAST);
        })
        .unlockAndReset();
}

// Filled by position in zoomWaterPump, so the order of the fields matters. The numbers in the
// layer names run opposite ways: in the close-up handles_1 is the look before the turn and
// handles_2 after it, while far_turned is pump_handles_pos1_far and far_initial is
// pump_handles_pos2_far.
struct PumpParts {
    ObjectRef handles_1, handles_2, pump;         // the close-up's
    ObjectRef far_turned, far_part, far_initial;  // the chamber's
};

// The handle turned: the pump works, and the chamber's rebuild drains the room.
void turnHandle(PumpParts parts) {
    // Only -1 is written here, and the lock and the hidden bar are kept through the reset.
    // Chamber::setWater finds the -1 and starts drain(), which picks the sequence up, shows the
    // bar, writes 1 and unlocks. Ending with unlockAndReset() would let clicks in while the water
    // is still sinking.
    scenekit::Sequence()
        .then([] { ui::hopaUI::hide(false); })
        .write(var::chamber_water_drained, -1)
        .play([parts] {
            for (const char* s :
                 {"turn_water_part_handle", "chamber_water_pump", "chamber_water_draining"})
                scenekit::sound(s);
            fadeAll({parts.far_turned, parts.far_part}, true, const_::ANIM_SPEED_FAST);
            fadeAll({parts.handles_1, parts.far_initial}, false, const_::ANIM_SPEED_FAST);
            if (parts.pump)
                shakeObject(Table{
                    {"obj", Value(parts.pump)}, {"periods", 20}, {"amplitude", 1}, {"speed", 6}});
            return fadeIn(parts.handles_2, const_::ANIM_SPEED_FAST);
        })
        .resetLocked();
}

// Here the flag is written late, after the key's clip, so a build that came during the clip would
// still find the door shut. It is set before the last fade, and the reset then brings the opened
// door and the harpoon in their final state.
void unlockChamber(ObjectRef hardpoint, ObjectRef closed, ObjectRef opened, ObjectRef harpoon) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([=] {
            game::platform().inventory.remove("chamber_key");
            scenekit::sound("chamber_unlock", const_::THREE_QUARTER_SECOND);
            *video = scenekit::clip({.video = "Chamber/zoomDecompressionChamber/key_unlock",
                                     .parent = hardpoint.get()});
        })
        .play([video] { return *video; })
        .then([=] {
            scenekit::sound("metal_cage");
            if (*video) (*video)->destroy();
            scenekit::sound("chamber_open_door");
            fadeOut(closed, const_::ANIM_SPEED_FAST);
            fadeIn(harpoon, const_::ANIM_SPEED_FAST);
        })
        .write(var::chamber_door_opened, 1)
        .play([opened] { return fadeIn(opened, const_::ANIM_SPEED_FAST); })
        .unlockAndReset();
}

void lookWithoutSuit() {
    ui::say("LOOK_CHAMBER_READY_NOITEM");
    // The line is said at each click without the suit, but the flag and its sound come once: the
    // first click takes it from 0 to 1, and later ones skip both.
    if (number(var::needs_diving_suit) == 0) {
        scenekit::write(var::needs_diving_suit, 1);
        scenekit::sound("ui.realized");
    }
}

platform::ObjectRef secondaryRoot() {
    return game::platform().scenes.current()->ns().get("secondary_root_object").asObject();
}

// The dive: the chamber goes dark, the cut scene plays (or is skipped), and the player
// arrives under water, where the intro gives the lock and the bar back.
void dive() {
    auto overlay = std::make_shared<ObjectRef>();
    auto stage = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([] {
            game::platform().inventory.remove("diving_suit");
            ui::hopaUI::hide(false);
        })
        .write(var::chamber_exited, 1)
        .play([overlay] {
            // The black sheet starts clear and takes no clicks. No step here removes it, so the
            // room stays dark when the cut scene's stage is destroyed ahead of the switch.
            Table black{{"name", "chamber_dive_overlay"},
                        {"parent", Value(secondaryRoot())},
                        {"image", "0x000000"},
                        {"x", 0},
                        {"y", 0},
                        {"w", 1820},
                        {"h", 1024},
                        {"z_order", const_::ZORDER_INFRONT_ALL},
                        {"hit_test", "disabled"},
                        {"alpha", 0}};
            *overlay = ImageBox(black);
            return fadeIn(*overlay, const_::ANIM_SPEED_SLOW, const_::QUARTER_SECOND);
        })
        .step(scenekit::calledBack([stage](std::function<void()> done) {
            scenekit::removeBackgroundSound("music_chapter2");
            scenekit::removeBackgroundSound("ambiance_chamber");
            cut_scene::CutSceneSetup setup;
            setup.video_path = "Chamber/zoomDecompressionChamber/dive_exit";
            // Playing to the end and skipping both have to call done(), because the sequence goes
            // no further without it: a skip left out would keep the scene locked after the video.
            setup.done_callback = [done](const Value&) { done(); };
            setup.skip_callback = [done](const Value&) { done(); };
            // On a stage of the chapter's own on the interface root, not under the scene: the
            // dive holds the scene lock, which keeps every click off the scene's objects, and
            // the video must still take the click that shows its skip button (made after the
            // stage, the button lies in front of it).
            Table over{{"name", "chamber_dive_stage"},
                       {"parent", Value(game::platform().tree.root().ref())},
                       {"w", 1820},
                       {"h", 1024},
                       {"hit_test", "disabled"}};
            *stage = Container(over);
            (*stage)->setNamespace("chapter2");
            setup.parent = *stage;
            cut_scene::setup(std::move(setup));
            scenekit::sound("dive_exit");
            auto [root, video] = cut_scene::play(false);
            if (root) {
                root->set("z_order", const_::ZORDER_INFRONT_ALL + 2);
                scenekit::fadeTo(root, const_::MAX_ALPHA, const_::ANIM_SPEED_NORMAL, 0, 0);
            }
        }))
        .then([stage] {
            // The stage hangs from the interface root, outside the scene, so it is taken down by
            // hand. The intro mark is set before the switch, so that it is already there when the
            // next scene is built.
            if (*stage) (*stage)->destroy();
            game::platform().scenes.chapterNamespace("chapter2").set("underwater_intro", true);
            zoom_scene::close();
        })
        .switchLocked("Underwater", const_::TWO_SECONDS);
}

// Held by value in the steps' lambdas, which run after zoomWeight has returned. It is filled by
// position there, so a new field has to be added in both places in the same order.
struct WeightParts {
    ObjectRef chain, pulley_empty, weight, final_state, hardpoint;  // the close-up's
};

// The chamber's own pulley and chain layers, which the weight's steps animate with the
// close-up's.
using Far = std::function<ObjectRef(const char*)>;
// The layers are looked up now, while the zoom body is at hand, and the returned function keeps
// them through a shared map, so its copies share one map and none holds on to `zoom`. A name
// missing from the list gives an empty ref, so a step that needs another layer must add it here.
// std::less<> lets find() take the plain char pointer without building a string.
Far farLayers(const scenekit::ZoomBody& zoom) {
    auto layers = std::make_shared<std::map<std::string, ObjectRef, std::less<>>>();
    for (const char* name : {"hook", "weight", "pulley_chain", "pulley", "pulley_rope",
                             "chain_connected", "chain_batrljak", "pulley_chain_weight", "chain"})
        (*layers)[name] = zoom.sceneObj(name);
    return [layers](const char* name) {
        auto found = layers->find(name);
        return found == layers->end() ? ObjectRef() : found->second;
    };
}

void hangChain(WeightParts z, Far far) {
    // The far layers end up as Chamber::setChainLayers sets them for a chain attached but not
    // connected (hook, weight, pulley_chain and pulley shown, pulley_rope hidden), so the reset
    // causes no jump. Change the two together.
    scenekit::Sequence()
        .write(var::chamber_chain_attached, 1)
        .then([z, far] {
            game::platform().inventory.remove("chain");
            scenekit::sound("chamber_chain_placed");
            const double fast = const_::ANIM_SPEED_FAST;
            fadeIn(z.chain, fast);
            fadeOut(z.pulley_empty, fast);
            fadeAll({far("hook"), far("weight"), far("pulley_chain"), far("pulley")}, true, fast);
            fadeOut(far("pulley_rope"), fast);
        })
        .wait(const_::ONE_SECOND)
        .unlockAndReset();
}

void connectChain(WeightParts z, Far far) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .write(var::chamber_chain_connected, 1)
        .then([z, far] {
            fadeAll({z.chain, z.weight}, false, 4);
            scenekit::sound("chamber_chain_hooked");
            for (const char* name : {"pulley", "weight"}) {
                // The chamber's sway turns these two without end (periods -1), so their animators
                // are destroyed before the layers are turned back to zero; left running, they
                // would go on swinging under a connected chain.
                if (ObjectRef o = far(name)) {
                    destroyObjectAnimators(*o);
                    sinRotate(*o, const_::ANGLE_ZERO, const_::ANIM_SPEED_NORMAL);
                }
            }
            fadeAll({far("chain_connected"), far("pulley_chain")}, true, const_::ANIM_SPEED_SLOW);
            fadeAll({far("hook"), far("chain_batrljak")}, false, const_::ANIM_SPEED_SLOW);
        })
        .play([z, video] {
            *video = scenekit::clip({.video = "Chamber/zoomWeight/weight_connected",
                                     .parent = z.hardpoint.get(),
                                     .alpha = 0});
            scenekit::fadeTo(*video, const_::MAX_ALPHA, 4);
            return *video;
        })
        .play([z, video] {
            scenekit::shown(z.final_state, true);
            scenekit::shown(z.pulley_empty, false);
            scenekit::shown(z.weight, false);
            return fadeOut(*video, const_::ANIM_SPEED_FAST);
        })
        .unlockAndReset();
}

// The rope sawn: the weight drops and the chain pulls the statue up, which the player
// watches under water; the lock and the hidden bar go on with the lift there.
void sawRope(WeightParts z, Far far) {
    // The flag stops at kRopeSawn (-1). Chamber::build moves it to kStatueLifted (1) only when it
    // comes back as kLiftSeen (-2), and shows the bar again there, so writing 1 here would leave
    // out that last step.
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("saw"); })
        .write(var::chamber_chain_pulled_statue, kRopeSawn)
        .play([z, far] {
            ui::hopaUI::hide(false);
            scenekit::sound("chamber_saw_rope");
            scenekit::sound("chains", 2);
            // The far layers wait two seconds, the same delay as the chain's sound, so the chamber
            // changes as that sound starts; the close-up's own layers go after a quarter second,
            // while the clip fades in.
            const double normal = const_::ANIM_SPEED_NORMAL, later = const_::TWO_SECONDS;
            fadeAll({far("pulley_rope"), far("pulley_chain_weight"), far("chain_batrljak"),
                     far("pulley"), far("chain")},
                    true, normal, later);
            fadeAll({far("hook"), far("chain_connected"), far("weight"), far("pulley_chain")},
                    false, normal, later);
            fadeAll({z.chain, z.weight, z.final_state}, false, normal, const_::QUARTER_SECOND);
            ObjectRef video = scenekit::clip({.video = "Chamber/zoomWeight/rope_sawed_off",
                                              .parent = z.hardpoint.get(),
                                              .alpha = 0});
            scenekit::fadeTo(video, const_::MAX_ALPHA, const_::ANIM_SPEED_VERY_FAST);
            return video;
        })
        .then([] { zoom_scene::close(); })
        .switchLocked("Underwater", const_::THREE_SECONDS);
}

}  // namespace

void zoomDivingMask(scenekit::ZoomBody& zoom) {
    // Chamber::zoomBodies pairs this body with a callback that calls holdWater(false). A body that
    // holds the water without that pairing would leave the chamber's clip paused. After the drain
    // there is no clip and the call does nothing.
    holdWater(true);
    scenekit::loop({.video = "Chamber/zoomDivingMask/water",
                    .parent = zoom.obj("zoomdivingmask_water_video_hardpoint").get(),
                    .name = "zdm_water__retain",
                    .use_alpha = false});
}

void zoomWaterPump(scenekit::ZoomBody& zoom) {
    holdWater(true);
    scenekit::loop({.video = "Chamber/zoomWaterPump/water",
                    .parent = zoom.obj("zoom_water_pump_water_video_hardpoint").get(),
                    .name = "zwp_water__retain",
                    .use_alpha = false});
    const bool placed = flag(var::chamber_water_pump_part_placed);
    const double drained = number(var::chamber_water_drained);
    if (placed) scenekit::shown(zoom.obj("water_pump_part_placed"), true);
    // Tested against 0 rather than 1, so the handle already stands turned at -1, when the close-up
    // is rebuilt while the room drains.
    if (drained != 0) {
        scenekit::shown(zoom.obj("handles_1"), false);
        scenekit::shown(zoom.obj("handles_2"), true);
    }
    const auto& pump = color::zwp_pump;
    if (!placed) {
        zoom.on(pump, genItemAction({{"noitem", Words::say("LOOK_WATER_PUMP_NOITEM")},
                                     {"water_pump_part",
                                      Words::run([part = zoom.obj("water_pump_part_placed")] {
                                          placePumpPart(part);
                                      })}}));
    } else if (drained == 0) {
        zoom.on(
            pump,
            Words::run(
                [parts = PumpParts{zoom.obj("handles_1"), zoom.obj("handles_2"), zoom.obj("pump"),
                                   zoom.sceneObj("pump_handles_pos1_far"),
                                   zoom.sceneObj("missing_part_pos1_far"),
                                   zoom.sceneObj("pump_handles_pos2_far")}] { turnHandle(parts); },
                "use"));
    } else {
        zoom.on(pump, nullptr);
    }
}

void zoomDecompressionChamber(scenekit::ZoomBody& zoom) {
    const bool open = flag(var::chamber_door_opened);
    if (open) {
        scenekit::shown(zoom.obj("chamber_door_closed"), false);
        scenekit::shown(zoom.obj("chamber_door_opened"), true);
        // The harpoon is given clicks here and not in unlockChamber, which only fades it in, so it
        // is enabled by the reset and not during the door's opening. It may be absent, hence the
        // test.
        if (ObjectRef harpoon = zoom.find("ho_harpoon")) {
            scenekit::shown(harpoon, true);
            harpoon->set("hit_test", "enabled");
        }
    }
    const auto& door = color::zdc_door;
    if (!open) {
        zoom.on(door,
                genItemAction({{"noitem", Words::say("LOOK_CHAMBER_DOOR_LOCKED_NOITEM")},
                               {"chamber_key",
                                Words::run([hardpoint = zoom.obj("zoom_dc_key_video_hardpoint"),
                                            closed = zoom.obj("chamber_door_closed"),
                                            opened = zoom.obj("chamber_door_opened"),
                                            harpoon = zoom.find("ho_harpoon")] {
                                    unlockChamber(hardpoint, closed, opened, harpoon);
                                })}}));
    } else if (!flag(var::chamber_exited)) {
        // Before the first dive the door asks for the suit. dive() spends it and writes
        // chamber_exited, so from then on the branch below lets the player through with no item.
        zoom.on(door, genItemAction({{"noitem", Words::run(lookWithoutSuit)},
                                     {"diving_suit", Words::run(dive)}}));
    } else {
        zoom.on(door, Words::walk("Underwater", "walk_se"));
    }
}

void zoomWeight(scenekit::ZoomBody& zoom) {
    const bool attached = flag(var::chamber_chain_attached);
    const bool connected = flag(var::chamber_chain_connected);
    // Connected is tested first because attached stays 1 after it: with both at 1 the single
    // final_state layer stands in for the chain, the weight and the empty pulley.
    if (connected) {
        scenekit::shown(zoom.obj("final_state"), true);
        scenekit::shown(zoom.obj("pulley_empty"), false);
        scenekit::shown(zoom.obj("weight"), false);
    } else if (attached) {
        scenekit::shown(zoom.obj("chain"), true);
        scenekit::shown(zoom.obj("pulley_empty"), false);
    }
    const WeightParts parts{zoom.obj("chain"), zoom.obj("pulley_empty"), zoom.obj("weight"),
                            zoom.obj("final_state"), zoom.obj("zoom_weight_video_hardpoint")};
    const Far far = farLayers(zoom);
    const auto& weight = color::zw_weight;
    // With attached 0 the spot wants the chain; with attached 1 and connected 0 a plain click
    // connects it; with both at 1 and the lift at 0 it wants the saw. With the lift at -1, -2 or 1
    // the rope is already cut and the spot does nothing.
    if (!attached) {
        zoom.on(weight,
                genItemAction({{"noitem", Words::say("LOOK_WEIGHT_PREMATURE_NOITEM")},
                               {"chain", Words::run([parts, far] { hangChain(parts, far); })}}));
    } else if (!connected) {
        zoom.on(weight, Words::run([parts, far] { connectChain(parts, far); }, "use"));
    } else if (number(var::chamber_chain_pulled_statue) == kStatueDown) {
        zoom.on(weight,
                genItemAction({{"noitem", Words::say("LOOK_WEIGHT_NEED_SAW_NOITEM")},
                               {"saw", Words::run([parts, far] { sawRope(parts, far); })}}));
    } else {
        zoom.on(weight, nullptr);
    }
}

}  // namespace chapter2::chamber
