/*
 * Checks text keys that depend on the input device and texts composed from two keys. One texts
 * file serves all cases, and the device idiom is switched between calls in the same game.
 */
#include "game/foundation/util/text_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

class ComposedTextKeys : public FoundationTest {};

TEST_F(ComposedTextKeys, TheTouchTextIsChosenOnlyOffThePcAndWhenItExists) {
    dir_.write("data/texts/en/ui.json",
               R"({ "ui.TAP": "Click", "ui.TAP_TOUCH": "Tap", "ui.DRAG": "Drag",
                    "ui.GO": "Go to %scene%", "ui.STREET": "the street" })");
    struct Case {
        std::string idiom, key, expected;
    };
    // ui.DRAG has no _TOUCH entry in the file, so it falls back to the plain key even on a tablet.
    const std::vector<Case> cases{{"tablet", "ui.TAP", "ui.TAP_TOUCH"},
                                  {"mobile", "ui.TAP", "ui.TAP_TOUCH"},
                                  {"tablet", "ui.DRAG", "ui.DRAG"},
                                  {"pc", "ui.TAP", "ui.TAP"}};
    for (const Case& c : cases) {
        platform().device.setIdiom(c.idiom);
        EXPECT_EQ(getInputSpecificTextKey(c.key), c.expected) << c.idiom << " " << c.key;
    }
    // The last argument is a key too: its text, not the key itself, replaces the placeholder.
    EXPECT_EQ(getSimpleCompoundLocalizedText("ui.GO", "%scene%", "ui.STREET"), "Go to the street");
}

}  // namespace
}  // namespace foundation_test
