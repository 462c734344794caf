/*
 * Starts short animations and watchers for the scenes and returns while they still run. The text
 * and drop helpers put animators on an object; what must follow later, such as destroying a label
 * or unlocking the scene, is left to callbacks that hold their own copies of what they need. The
 * dog barker keeps its state in a shared object between updates. The tool removal alone is done at
 * once, from the game's variables and the inventory.
 */
#include "game/chapters/common/chapter_helpers.h"

#include <algorithm>
#include <array>
#include <memory>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/derived_constructors.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/const.h"
#include "game/scenekit/kit.h"
#include "platform/error.h"

namespace {

// The value starts at offset and moves by amplitude, so it ends at offset + amplitude;
// attachScaling below works the same way.
void attachRotation(platform::Object& o, double offset, double amplitude, double speed) {
    platform::Table p{{1, platform::Value(o.ref())},
                      {"offset", offset},
                      {"amplitude", amplitude},
                      {"speed", speed}};
    attachRotator(p);
}

void attachScaling(platform::Object& o, double offset, double amplitude, double speed) {
    platform::Table p{{1, platform::Value(o.ref())},
                      {"offset", offset},
                      {"amplitude", amplitude},
                      {"speed", speed}};
    attachScalerXY(p);
}

// The two flags are independent, but when both are set the unlock comes before the reset.
void finishScene(bool unlock, bool reset) {
    if (unlock) game::platform().scenes.unlock();
    if (reset) game::platform().scenes.reset();
}

// The label is made with alpha 0, so that it is unseen until floatingText fades it in.
platform::ObjectRef makeLabel(const FloatingTextParams& f) {
    platform::Table p{{"name", f.text_key + "_tmp_label"},
                      {"text_key", f.text_key},
                      {"w", f.w},
                      {"h", f.h},
                      {"font", "default2x:" + platform::Value(f.font_size).toString()},
                      {"text_color", f.text_color},
                      {"min_auto_scale", 0.5},
                      {"effect", "border"},
                      {"horz_formatting", "center_wrapped"},  // lines kept to its width
                      {"vert_formatting", "bottom"},
                      {"z_order", const_::ZORDER_INFRONT_ALL},
                      {"alpha", 0}};
    // Position and parent are set only when given; otherwise the keys stay absent and Label's own
    // defaults hold.
    if (f.x) p.set("x", *f.x);
    if (f.y) p.set("y", *f.y);
    if (f.parent) p.set("parent", platform::Value(f.parent));
    return Label(p);
}

// What one watcher remembers between updates. The stage goes from wait through should_bark to
// barking, and back to wait once the sound has ended.
struct DogBarker {
    enum class Stage { wait, should_bark, barking };
    platform::ObjectRef video;
    double start = 0, range = 0;
    std::string sound;
    std::string scene;
    Stage stage = Stage::wait;
};

// Both ends of the window count: a start of 3 and a range of 0.5 accept times from 3 to 3.5.
bool inWindow(const DogBarker& d, platform::Object& video) {
    // A loaded clip tells its time as `position`; a stand-in without a clip carries it as
    // `time_position`.
    const platform::Value position = video.get("position");
    const double t = position.isNumber() ? position.asNumber() : video.number("time_position");
    return t >= d.start && t <= d.start + d.range && video.text("playback_state") == "playing" &&
           video.tag() != "paused";
}

// Entering the window and starting the bark happen in the same update. After the sound ends the
// stage is wait again, so a video still inside the window sets off another bark; a range shorter
// than the sound gives one bark a pass.
void runBarker(DogBarker& d) {
    platform::Object* video = d.video.get();
    if (game::platform().scenes.isPaused() || !video) return;
    if (d.stage == DogBarker::Stage::wait && inWindow(d, *video))
        d.stage = DogBarker::Stage::should_bark;
    if (d.stage == DogBarker::Stage::should_bark) {
        // A sound of this name that is already playing is not started twice, yet the stage moves
        // on and waits for it to end.
        if (!game::platform().sounds.isPlaying(d.sound)) game::platform().sounds.play(d.sound);
        d.stage = DogBarker::Stage::barking;
        return;
    }
    if (d.stage == DogBarker::Stage::barking && !game::platform().sounds.isPlaying(d.sound))
        d.stage = DogBarker::Stage::wait;
}

}  // namespace

platform::ObjectRef floatingText(const FloatingTextParams& f) {
    // Checked before the label is made, because the delay below divides by speed. It applies with
    // destroy_delay too, though that way does not use the speed.
    if (f.speed == 0) throw platform::ScriptError("floatingText: speed must not be 0");
    platform::ObjectRef label = makeLabel(f);
    aniFadeIn(*label.get(), const_::ANIM_SPEED_NORMAL);
    // Copied because the callbacks run after this call has returned, when the caller's parameters
    // may be gone.
    bool unlock = f.unlock, reset = f.reset;
    if (f.destroy_delay) {
        double wait = *f.destroy_delay;
        event::animationCallback(label, [label, wait, unlock, reset] {
            game::platform().scenes.delayedCall(wait, [label, unlock, reset] {
                // The label may have gone during the wait; the scene is still unlocked or reset as
                // asked.
                if (platform::Object* o = label.get()) o->destroy();
                finishScene(unlock, reset);
            });
        });
        return label;
    }
    platform::Table mover{
        {1, platform::Value(label)}, {"amplitude", f.amplitude}, {"speed", f.speed}};
    attachMoverY(mover);
    // The default speed 0.5 gives 1 / 0.5 - 0.5 = 1.5 seconds; speed 4 would give -0.25 and is
    // raised to 0.
    double delay = f.fade_delay.value_or(std::max(0.0, 1 / f.speed - 0.5));
    // From full alpha, not from the 0 the label has while it fades in.
    scenekit::fadeTo(label, 0, const_::ANIM_SPEED_NORMAL, delay, const_::MAX_ALPHA);
    event::EventPtr watch = event::animationCallback(label, [label, unlock, reset] {
        if (label.exists()) event::animationDestructor(label);
        finishScene(unlock, reset);
    });
    watch->type = event::EventType::scene;
    return label;
}

void placeObjectOnScene(platform::Object& obj, const DropParams& p) {
    // With the defaults the scale runs from 1.25 by -0.25 to 1, whatever scale the object had
    // before.
    attachScaling(obj, 1 + p.amplitude, -p.amplitude, p.speed);
    aniFadeIn(obj, p.speed);
    // Starts short of the object's own angle and ends on it: at 30 degrees with an angle of 10 it
    // turns from 20 to 30.
    if (p.angle) attachRotation(obj, obj.angle() - *p.angle, *p.angle, p.speed);
}

void removeObjectFromScene(platform::Object& obj, const DropParams& p) {
    // Starts from the present scale, with scaleX standing for both axes: 1 grows to 1.25 by
    // default.
    attachScaling(obj, obj.scaleX(), p.amplitude, p.speed);
    scenekit::fadeTo(obj.ref(), 0, p.speed);
    if (p.angle) attachRotation(obj, obj.angle(), *p.angle, p.speed);
}

void removeItemIfNoLongerNeeded(const std::string& item) {
    struct Tool {
        const char* item;
        const char* first;
        const char* second;
    };
    static constexpr std::array<Tool, 3> kTools = {
        Tool{"pocket_knife", "bzc_chest_opened", "cc_strings_removed"},
        Tool{"razor", "garden_swing_cut", "garden_jack_cut_strings_with_razor"},
        Tool{"screwdriver_2", "zlc_removed_screw", "zrc_removed_screw"}};
    auto it =
        std::find_if(kTools.begin(), kTools.end(), [&](const Tool& t) { return item == t.item; });
    if (it == kTools.end())
        throw platform::ScriptError("removeItemIfNoLongerNeeded unhandled item: " + item);
    // Both variables must already be 1, so call this after writing the one for the use just made;
    // otherwise the item stays.
    if (getVarValue(it->first) == platform::Value(1) &&
        getVarValue(it->second) == platform::Value(1))
        game::platform().inventory.remove(item);
}

void attachDogBarker(const platform::ObjectRef& videoDogIdle, double bark_start_time,
                     double bark_start_time_range, const std::string& soundname) {
    // Both closures below share this one object, so the stage lasts from one update to the next.
    auto barker = std::make_shared<DogBarker>();
    barker->video = videoDogIdle;
    barker->start = bark_start_time;
    barker->range = bark_start_time_range;
    barker->sound = soundname;
    // The name is taken at the call, so the barker belongs to the scene that is current now.
    barker->scene = game::platform().scenes.currentName();
    event::EventRecord record;
    record.f = [barker](event::Params&) { runBarker(*barker); };
    record.kill_condition = [barker](event::Params&) {
        return game::platform().scenes.currentName() != barker->scene || !barker->video.exists();
    };
    record.type = event::EventType::scene;
    event::addUpdateEvent(std::move(record));
}
