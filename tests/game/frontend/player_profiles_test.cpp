// The name a player types is cleaned to text that fits its box; profiles are found by
// their exact name.
#include "game/frontend/player_profiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlayerProfiles, TypedNamesAreCleanedAndCutToWhatFits) {
    struct Case {
        std::string typed;
        std::string clean;
    };
    const auto atMost8 = [](std::string_view name) { return name.size() <= 8; };
    const Case cases[] = {
        {"Ann", "Ann"},
        {" Ann ", " Ann "},        // blanks around stay
        {"A\tn\nn\r\x7F", "Ann"},  // control characters go
        {"An\xC2\x85n", "Ann"},    // a C1 control (NEL) too
        {"Z\xC3\xB6"
         "e",
         "Z\xC3\xB6"
         "e"},                       // UTF-8 stays whole
        {"Bad\xFF\xC3", "Bad"},      // broken UTF-8 goes
        {"\xE2\x80\xA8x", "x"},      // a line separator
        {"Elisabeth!", "Elisabet"},  // cut at what fits
        {"Zo\xC3\xABZo\xC3\xAB"
         "e",
         "Zo\xC3\xABZo\xC3\xAB"},  // whole characters
        {"Zo\xC3\xABZoZ\xC3\xAB", "Zo\xC3\xABZoZ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::cleanPlayerName(c.typed, atMost8), c.clean) << c.typed;
}

TEST(PlayerProfiles, ANameOfBlanksAloneIsEmpty) {
    for (const char* blank : {"", " ", "   ", "\xC2\xA0", " \xC2\xA0 "})
        EXPECT_FALSE(ui::hasPlayerName(blank)) << blank;
    for (const char* name : {"a", " a", "\xC3\xA0", "\xC2\xA2"})
        EXPECT_TRUE(ui::hasPlayerName(name));
}

TEST(PlayerProfiles, TheDirectoryIsThatOfTheFirstExactName) {
    const std::vector<platform::ProfileEntry> listed{{"p1", "Ann"}, {"p2", "ann"}, {"p3", "Ann"}};
    EXPECT_EQ(ui::getProfileDir(listed, "Ann"), "p1");
    EXPECT_EQ(ui::getProfileDir(listed, "ann"), "p2");
    EXPECT_EQ(ui::getProfileDir(listed, "ANN"), std::nullopt);
    EXPECT_EQ(ui::getProfileDir(listed, " Ann"), std::nullopt);
}

}  // namespace
