// Story state through typed step variables on the game's own data: the comparisons by the
// loaded step numbers, the silent write, a hidden object's flag, and a step of another
// machine refused at compile time.
#include "game/scenekit/story.h"

#include <gtest/gtest.h>

#include "game/foundation/names/chapter1.h"
#include "support/step_machines.h"

namespace {

using namespace chapter1;
using StoryTest = testing_support::StepMachinesTest;

template <class Var, class Step>
concept Comparable = requires(Var v, Step s) {
    v.at(s);
    v.past(s);
    v.before(s);
    v.write(s);
    v.finish(s);
};
static_assert(Comparable<decltype(state::hatch), decltype(step::hatch::done)>);
static_assert(!Comparable<decltype(state::hatch), decltype(step::window::done)>);
static_assert(!Comparable<decltype(state::hatch), scenekit::Step>);

TEST_F(StoryTest, AStepVariableComparesByTheLoadedStepNumbers) {
    namespace hatch = step::hatch;  // pry_open 0, finish_combiner 1, play_video 2, done 100
    state::hatch.write(hatch::finish_combiner_to_fish_earring);
    EXPECT_EQ(scenekit::value(state::hatch.var), platform::Value(1));
    struct Case {
        scenekit::StepOf<hatch::Machine> step;
        bool at, past, before;
    };
    const Case cases[] = {
        {hatch::pry_open_the_hatch, false, true, false},
        {hatch::finish_combiner_to_fish_earring, true, false, false},
        {hatch::play_video_fish_out_earring, false, false, true},
        {hatch::done, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(state::hatch.at(c.step), c.at) << c.step.step;
        EXPECT_EQ(state::hatch.past(c.step), c.past) << c.step.step;
        EXPECT_EQ(state::hatch.before(c.step), c.before) << c.step.step;
    }
    state::hatch.write(hatch::done);
    EXPECT_EQ(state::hatch.number(), 100);
}

TEST_F(StoryTest, AHiddenObjectIsTakenOnlyWhenItsFlagIsOne) {
    for (const auto& [value, taken] : {std::pair{0, false}, {1, true}, {2, false}}) {
        scenekit::write(var::zcs_ho_rope_taken, value);
        EXPECT_EQ(scenekit::taken(var::zcs_ho_rope_taken), taken) << value;
    }
}

}  // namespace
