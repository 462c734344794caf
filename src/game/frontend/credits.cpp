/*
 * Turns a list of steps into timed labels under one container. The builder functions merely wrap
 * their arguments in closures; runCredits resets the shared state, makes the container and runs
 * the closures in order. Texts and calls read the running delay at that moment, while Delay steps
 * add to it, so the order of the list sets the timing: a text, Delay(3) and another text start at
 * 0 and 3 seconds.
 */
#include "game/frontend/credits.h"

#include "game/core/event_helpers.h"
#include "game/core/game.h"

namespace credits {

namespace {

using platform::Object;
using platform::Table;

constexpr const char* kEffect = "border:0000007F";

enum class Style { Title, Name, Centered };

Table labelProperties(Style style, const Object& container, const std::string& text_key) {
    const double c = container.w();
    // Each column gives up half of the gap. In a container 1000 wide, the title spans 0 to 490 and
    // the name 510 to 1000.
    const double half = TITLE_NAME_HORZ_SEPARATION / 2;
    Table t;
    switch (style) {
        case Style::Title:
            t = Table{{"font", "default2x:1.7"},
                      {"text_color", "FFFFAA"},
                      {"horz_formatting", "right_wrapped"},
                      {"x", 0},
                      {"y", POSITION_Y},
                      {"w", c / 2 - half},
                      {"h", 700}};
            break;
        case Style::Name:
            t = Table{{"font", "default2x:1.7"},  {"horz_formatting", "left_wrapped"},
                      {"x", c / 2 + half},        {"y", POSITION_Y},
                      {"w", c / 2 - half},        {"h", 700},
                      {"auto_scaled_font", true}, {"min_auto_scale", "0.5"}};
            break;
        case Style::Centered:
            t = Table{{"font", "default2x:1.0"},
                      {"horz_formatting", "center_wrapped"},
                      {"x", 200},
                      {"y", (container.h() - 400) / 2},
                      {"w", c - 400},
                      {"h", 400}};
            break;
    }
    t.set("text_key", text_key);
    t.set("effect", kEffect);
    // Starts invisible, so the label doesn't show while the fade-in below is still waiting for its
    // delay.
    t.set("alpha", 0);
    return t;
}

void runText(Style style, const TextParams& params) {
    State& s = state();
    if (!s.container) return;
    platform::ObjectTree& tree = game::platform().tree;
    Object& label =
        tree.create("Label", *s.container, labelProperties(style, *s.container, params.text_key));
    tree.create(
        "AlphaChanger", label,
        Table{{"offset", 0}, {"amplitude", 255}, {"speed", params.fade_in}, {"delay", s.delay}});
    // The fade-out is created only from this callback, so its delay is the hold time alone and the
    // running delay isn't counted twice. The label is captured as a reference because a new run
    // can destroy it in the meantime.
    event::animationCallback(label.ref(), [ref = label.ref(), params] {
        if (!ref) return;
        game::platform().tree.create("AlphaChanger", *ref,
                                     Table{{"offset", ref->alpha()},
                                           {"amplitude", -255},
                                           {"speed", params.fade_out},
                                           {"delay", params.hold_time}});
    });
}

Step textStep(Style style, TextParams params) {
    // The parameters are moved into the closure, as it runs after the builder call has returned.
    return {[style, params = std::move(params)] { runText(style, params); }};
}

}  // namespace

State& state() {
    return game::current().state<State>();
}

Step TextTitle(TextParams params) {
    return textStep(Style::Title, std::move(params));
}
Step TextName(TextParams params) {
    return textStep(Style::Name, std::move(params));
}
Step TextCentered(TextParams params) {
    return textStep(Style::Centered, std::move(params));
}

Step Delay(double seconds) {
    // Added when the step runs, not when the list is built, so the same sequence can be run again.
    return {[seconds] { state().delay += seconds; }};
}

Step Execute(std::function<void()> callback) {
    return {[callback = std::move(callback)] {
        // The delay is read here once; Delay steps further down the list don't move this call.
        game::platform().scenes.delayedCall(state().delay, callback);
    }};
}

platform::ObjectRef runCredits(const Sequence& sequence, Object* parent) {
    State& s = state();
    // The state outlives a run, so without this reset a second roll would start after the first
    // one's total delay.
    s.delay = 0;
    if (s.container) s.container->destroy();
    platform::ObjectTree& tree = game::platform().tree;
    // The scene root takes no size of its own; the scene view's is the scene's then.
    const Object& scene = tree.sceneRoot().w() > 0 ? tree.sceneRoot() : tree.viewport();
    Object& container = tree.create("Container", parent ? *parent : tree.sceneRoot(),
                                    Table{{"w", scene.w()}, {"h", scene.h()}});
    // Must be stored before the steps run: the text steps take their parent from the state and do
    // nothing without it.
    s.container = container.ref();
    for (const Step& step : sequence)
        if (step.run) step.run();
    return s.container;
}

}  // namespace credits
