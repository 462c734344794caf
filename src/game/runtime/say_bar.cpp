/*
 * Builds the comment bar as a closed strip with a label inside, then unrolls it and starts its
 * voice. Geometry and full names come ready from the caller; the configuration and the current
 * voice live in SayState. The message-box check and the voice's stop event hold references that
 * can outlive their objects, so both test them before use. The animator removal here also serves
 * the pulse and roll-up of say.
 */
#include "game/runtime/say_bar.h"

#include <vector>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/smart_label.h"
#include "game/foundation/util/const.h"
#include "platform/animator.h"

namespace ui {

namespace {

constexpr int kBarZOrder = 750;
constexpr const char* kScaleCheck = "sayContainerScale";

// The first root that exists wins: the bar root, then the minigame frame, then the interface root.
platform::Object& barParent() {
    if (platform::Object* root = ui_state::barRoot().get()) return *root;
    if (platform::Object* root = ui_state::minigameFrameRoot()) return *root;
    return game::platform().tree.root();
}

// Scale 0 with the pivot at the top edge makes the bar start closed and open downwards. The
// scene-switch destructor is a child of the bar, so it goes with a bar dismissed earlier.
platform::ObjectRef makeBar(const SayGeometry& g) {
    const std::string& image = ui::sayState().config.say_background_image;
    platform::Table params{{"parent", platform::Value(barParent().ref())},
                           {"image", image},
                           {"pushed_image", image},
                           {"x", 0},
                           {"y", 0},
                           {"w", g.bar_w},
                           {"h", g.bar_h},
                           {"name", "vantrel_text_container"},
                           {"pivot_y", 0},
                           {"z_order", kBarZOrder},
                           {"scale_y", 0}};
    platform::ObjectRef bar = ImageButton(params);
    platform::Table destructor{{"parent", platform::Value(bar)}};
    SceneSwitchDestructor(destructor);
    return bar;
}

// Hit testing is off for the label so that clicks reach the button beneath it, which carries the
// Click handler.
void makeLabel(platform::ObjectRef bar, const SayGeometry& g, const std::string& key) {
    platform::Table params{{"parent", platform::Value(bar)},
                           {"x", g.label_x},
                           {"y", g.metrics.label_y},
                           {"w", g.label_w},
                           {"h", g.label_h},
                           {"font", g.metrics.font},
                           {"name", "vantrel_say_label"},
                           {"text_key", key},
                           {"horz_formatting", "center_wrapped"},
                           {"effect", "border"},
                           {"hit_test", "disabled_recursive"},
                           {"anchors", "left,right"}};
    smartLabel(params);
}

// While a message box is up the bar stands fully open, without animators.
void watchMessageBoxes(platform::ObjectRef bar) {
    // The key is the same for each bar, so the check of the previous bar must leave the list
    // before the new one is registered.
    listener::unregisterIfExists(listener::uiLists(), "onUpdate", kScaleCheck);
    listener::register_(listener::uiLists(), "onUpdate",
                        [bar](const platform::Value&) -> platform::Value {
                            if (!bar) return false;
                            if (!ui_state::boxStands()) return {};
                            // The animators go as well, since a running unroll would write its own
                            // scale over the 1.
                            if (bar->scaleY() != 1) bar->set("scale_y", 1);
                            destroyBarAnimators(*bar);
                            return {};
                        },
                        {.functionName = kScaleCheck, .key = kScaleCheck});
}

// Keeps at most one voice in the state, the one dismissSay can stop. An empty name only drops the
// reference: the earlier sound is then out of reach of dismissSay and is ended by its own stop
// event.
void startVoice(const std::string& voice) {
    platform::Platform& p = game::platform();
    SayState& state = ui::sayState();
    if (voice.empty()) {  // a voice of an earlier comment plays on to its own end
        state.voice = {};
        return;
    }
    if (state.voice) state.voice->destroy();
    platform::Table params{{"parent", platform::Value(p.tree.root().ref())},
                           {"sound", voice},
                           {"fadeInTime", 0},
                           {"fadeOutTime", 0.25},
                           {"pausable", true},
                           {"loopDelay", const_::MAX_INT - 10}};
    platform::ObjectRef sound = LoopSound(params);
    state.voice = sound;
    // A system event: the voice plays to its end across a scene change.
    event::EventPtr stop =
        event::genDelayedEvent({.f =
                                    [sound](event::Params&) {
                                        // A dismissal or a newer voice may have destroyed the
                                        // sound before its time is up.
                                        if (sound) sound->destroy();
                                    },
                                .delay = p.media.soundDuration(voice).value_or(0)});
    // An unknown duration gives a delay of 0, so the length must be known for the voice to be
    // heard out.
    stop->type = event::EventType::system;
    stop->pausable = true;
    event::addUpdateEvent(stop);
}

}  // namespace

// The animators are collected first and destroyed after the loop, because destroying one while
// walking the children would change the list being walked. The kind filter is passed down to
// descendants, but the children of an animator are not searched.
void destroyBarAnimators(platform::Object& object, const std::string& kind, bool recursive) {
    std::vector<platform::Object*> going;
    for (const auto& child : object.children()) {
        if (dynamic_cast<platform::Animator*>(child.get())) {
            if (kind.empty() || child->kind() == kind) going.push_back(child.get());
        } else if (recursive) {
            destroyBarAnimators(*child, kind, recursive);
        }
    }
    for (platform::Object* animator : going) animator->destroy();
}

platform::ObjectRef buildSayBar(const SayGeometry& g, const std::string& key,
                                const std::string& voice) {
    // After a roll-up the old bar is already gone; this keeps the name unique for a caller that
    // comes here directly.
    if (platform::Object* old = game::platform().tree.find(kSayBarName)) old->destroy();
    platform::ObjectRef bar = makeBar(g);
    makeLabel(bar, g, key);
    sinScaleY(*bar, 1, 4);
    watchMessageBoxes(bar);
    startVoice(voice);
    return bar;
}

}  // namespace ui
