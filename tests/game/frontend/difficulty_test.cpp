// The difficulty presets: the idiom of a combination from each kind of source, and the
// preset's write of its five options without a rebuild of the scene.
#include "game/frontend/difficulty.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/frontend/box_fixture.h"
#include "support/errors.h"

namespace {

using platform::Table;

// Builds a source of options without touching the game's variables. The values follow the order of
// kDifficultyOptions, with hint_skip_speed first.
Table options(std::array<double, 5> v) {
    Table t;
    for (std::size_t i = 0; i < v.size(); ++i) t.set(ui::kDifficultyOptions[i], v[i]);
    return t;
}

class DifficultyTest : public box_test::BoxTest {
protected:
    void write(std::array<double, 5> v) {
        for (std::size_t i = 0; i < v.size(); ++i) variables().set(ui::kDifficultyOptions[i], v[i]);
    }
    // The fallback of -1 is a value no option takes, so a variable that was never written cannot
    // pass for a 0.
    std::array<double, 5> read() {
        std::array<double, 5> v{};
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = variables().getNumber(ui::kDifficultyOptions[i], -1);
        return v;
    }
};

TEST(DifficultyIdiom, NamesThePresetTheOptionsEqual) {
    struct Case {
        Table props;
        const char* idiom;
    };
    // These are the values of hard with one of them emptied. The emptied option must not count as
    // 0, so the answer is custom and not hard.
    Table missing = options({1, 0, 0, 0, 0});
    missing.set("tutorial_enabled", platform::Value());
    // These are the values of medium, but the speed is the text "2". A text does not equal the
    // number, so this too is custom.
    Table text = options({2, 1, 1, 0, 0});
    text.set("hint_skip_speed", "2");
    for (const Case& c : {Case{options({3, 1, 1, 0, 0}), "custom"},  // the declared defaults
                          {options({3, 1, 1, 1, 1}), "easy"},
                          {options({2, 1, 1, 0, 0}), "medium"},
                          {options({1, 0, 0, 0, 0}), "hard"},
                          {options({1, 0, 0, 0, 1}), "custom"},
                          {missing, "custom"},
                          {text, "custom"},
                          {Table(), "custom"}}) {
        // The same options are asked for in three ways: from a table by name, through the overload
        // for a table, and through a function that looks up one option at a time. All three must
        // agree.
        EXPECT_EQ(ui::getDifficultyIdiomFromProps(c.props), c.idiom) << c.idiom;
        EXPECT_EQ(ui::getCurrentDifficultyIdiom(c.props), c.idiom);
        EXPECT_EQ(ui::getCurrentDifficultyIdiom(
                      [&c](const std::string& option) { return c.props.get(option); }),
                  c.idiom);
    }
}

TEST_F(DifficultyTest, APresetWritesItsFiveOptionsSilently) {
    // Starts from a combination that is no preset, so the first write has a visible effect. Going
    // on from medium to easy then changes the speed and the last two switches.
    write({3, 1, 1, 0, 0});
    EXPECT_EQ(ui::getCurrentDifficultyIdiom(), "custom");
    ui::setDifficultyByIdiom("medium");
    EXPECT_EQ(read(), (std::array<double, 5>{2, 1, 1, 0, 0}));
    EXPECT_EQ(ui::getCurrentDifficultyIdiom(), "medium");
    EXPECT_FALSE(platform().scenes.resetPending());
    ui::setDifficultyByIdiom("easy");
    EXPECT_EQ(read(), (std::array<double, 5>{3, 1, 1, 1, 1}));
}

TEST_F(DifficultyTest, ANameThatIsNoPresetRaisesAndWritesNothing) {
    write({1, 0, 0, 0, 0});
    // "custom" is an answer the idiom functions give, but it has no values to write, so it cannot
    // be set. "Hard" shows that the names are case-sensitive.
    for (const char* name : {"custom", "Hard", ""}) {
        // Sounds add up over the loop, so the count is taken afresh before each call and must grow
        // by exactly one.
        const std::size_t alarms = plays("ui.scripting_error");
        EXPECT_EQ(testing_support::errorOf([name] { ui::setDifficultyByIdiom(name); }),
                  std::string("\n\n*** Function setDifficultyByIdiom error ***\nReason: "
                              "Undefined difficulty idiom: ") +
                      name);
        EXPECT_EQ(plays("ui.scripting_error"), alarms + 1);
        // The variables still hold the values of hard written at the top, so the bad name was
        // refused before any option changed.
        EXPECT_EQ(ui::getCurrentDifficultyIdiom(), "hard");
    }
}

}  // namespace
