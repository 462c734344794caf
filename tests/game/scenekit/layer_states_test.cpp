// Layers hidden by ranges of a named state's steps: both ends of a range are included,
// ranges add up, a layer shown only in its ranges is raised within them and hidden outside,
// and a misspelt or backward range is an error rather than a layer that never hides.
#include "game/scenekit/layer_states.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/error.h"

namespace {

// A repair's machine: its typed steps, and its loaded numbers.
struct Repair;
using Step = scenekit::StepOf<Repair>;
using LayerState = scenekit::LayerState<Repair>;
constexpr Step kOpen{"repair", "open"}, kLidOff{"repair", "lid_off"}, kHoseOn{"repair", "hose_on"},
    kPumped{"repair", "pumped"}, kDone{"repair", "done"};
constexpr Step kLidOf{"repair", "lid_of"};  // misspelt: the loaded machine has no such step

platform::Table repairSteps() {
    return platform::Table{{"open", 0},    {"lid_off", 1}, {"hose_on", 2},
                           {"fuel_in", 3}, {"pumped", 4},  {"done", 100}};
}

TEST(LayerStates, ALayerIsHiddenExactlyWithinItsRanges) {
    const LayerState hose{"hose", {{kOpen, kHoseOn}, {kDone, kDone}}};
    const LayerState cap{"cap", {{kPumped, kPumped}}};
    struct Case {
        const LayerState* layer;
        double value;
        bool hidden;
    };
    const Case cases[] = {
        {&hose, 0, true},   {&hose, 2, true}, {&hose, 3, false}, {&hose, 4, false},
        {&hose, 100, true}, {&cap, 3, false}, {&cap, 4, true},   {&cap, 100, false},
    };
    const platform::Table steps = repairSteps();
    for (const Case& c : cases)
        EXPECT_EQ(scenekit::layerHidden(*c.layer, steps, c.value), c.hidden)
            << c.layer->obj << " at " << c.value;
}

TEST(LayerStates, ALayerShownInItsRangesIsRaisedThereAndHiddenElsewhere) {
    const LayerState lid_open{.obj = "lid_open", .visible = {{kLidOff, kHoseOn}, {kDone, kDone}}};
    const LayerState hose{
        .obj = "hose", .not_visible = {{kPumped, kPumped}}, .visible = {{kHoseOn, kDone}}};
    const LayerState cap{"cap", {{kPumped, kPumped}}};
    struct Case {
        const LayerState* layer;
        double value;
        std::optional<int> alpha;
    };
    const Case cases[] = {
        {&lid_open, -1, 0}, {&lid_open, 0, 0},     {&lid_open, 1, 255},     {&lid_open, 2, 255},
        {&lid_open, 3, 0},  {&lid_open, 100, 255}, {&hose, 1, 0},           {&hose, 3, 255},
        {&hose, 4, 0},      {&hose, 100, 255},     {&cap, 3, std::nullopt}, {&cap, 4, 0},
    };
    const platform::Table steps = repairSteps();
    for (const Case& c : cases)
        EXPECT_EQ(scenekit::layerAlpha(*c.layer, steps, c.value), c.alpha)
            << c.layer->obj << " at " << c.value;
}

TEST(LayerStates, AnUnknownStepOrABackwardRangeNamesTheLayer) {
    const platform::Table steps = repairSteps();
    const LayerState misspelt{"lid", {{kOpen, kLidOf}}};
    const LayerState backward{"screws", {{kPumped, kLidOff}}};
    const LayerState misspelt_shown{.obj = "lid_open", .visible = {{kLidOf, kDone}}};
    for (const LayerState* layer : {&misspelt, &backward, &misspelt_shown}) {
        try {
            scenekit::layerHidden(*layer, steps, 0);
            ADD_FAILURE() << layer->obj << " was accepted";
        } catch (const platform::ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(layer->obj)), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
