/*
 * Checks how a command line becomes an Options value or an OptionsError with an exact message.
 * Most cases go through parse(), which hands the two environment values over as plain arguments,
 * so the machine's own environment has no say in the results. The save folder rule and the help
 * text are also called directly. HOPA_DATA_DIR must be defined when this is compiled, as the
 * default data folder is compared with it.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::Options;

// A null xdg or home stands for an unset variable. The home has a default because parsing without
// any save folder throws, which would end the tests that are about other options.
Options parse(const std::vector<std::string>& args, const char* xdg = nullptr,
              const char* home = "/home/p") {
    return app::parseOptions(args, xdg, home);
}

TEST(Options, Defaults) {
    Options o = parse({});
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.data_dir, std::filesystem::path(HOPA_DATA_DIR));
    EXPECT_EQ(o.save_dir, std::filesystem::path("/home/p/.local/share/hopa"));
    EXPECT_EQ(o.scene, "");
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.frames.has_value());
    EXPECT_TRUE(o.script.empty());
    EXPECT_TRUE(o.screenshot.empty());
    EXPECT_FALSE(o.show_hotspots);
}

TEST(Options, DefaultSaveFolder) {
    // An absolute xdg wins, even without a home. An empty value counts as unset, and with neither
    // the result is an empty path.
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/data", "/home/p", "/x/data/hopa"},
        {"", "/home/p", "/home/p/.local/share/hopa"},
        {nullptr, "/home/p", "/home/p/.local/share/hopa"},
        {"relative/data", "/home/p", "/home/p/.local/share/hopa"},  // not absolute: ignored
        {"/x/data", nullptr, "/x/data/hopa"},
        {nullptr, nullptr, ""},
        {"", "", ""},
    };
    // The message shows "(unset)" for null, so a failing case can be told from the one with an
    // empty string.
    for (const Case& c : cases)
        EXPECT_EQ(app::defaultSaveDir(c.xdg, c.home), std::filesystem::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(Options, EveryOptionInBothForms) {
    // The seed is the largest 64-bit number, 2^64 - 1; one more is refused in BadCommandLines. A
    // frames value of 0 must arrive as a given 0, which differs from the empty optional of the
    // defaults.
    Options o = parse({"--headless", "--data", "/d", "--save-dir=/s", "--scene",
                       "chapter1.Riverside", "--seed", "18446744073709551615", "--frames=0",
                       "--script", "a.script", "--screenshot", "shot.png", "--show-hotspots"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.data_dir, std::filesystem::path("/d"));
    EXPECT_EQ(o.save_dir, std::filesystem::path("/s"));
    EXPECT_EQ(o.scene, "chapter1.Riverside");
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.frames, 0u);
    EXPECT_EQ(o.script, std::filesystem::path("a.script"));
    EXPECT_EQ(o.screenshot, std::filesystem::path("shot.png"));
    EXPECT_TRUE(o.show_hotspots);
    // The last of a repeated option wins; --help needs no save folder.
    EXPECT_EQ(parse({"--seed", "1", "--seed", "7"}).seed, 7u);
    EXPECT_TRUE(parse({"--help"}, nullptr, nullptr).help);
    // --save-dir stands in for a missing home.
    EXPECT_EQ(parse({"--save-dir", "/s"}, nullptr, nullptr).save_dir, std::filesystem::path("/s"));
}

TEST(Options, BadCommandLines) {
    // A name is cut at its "=" before it is looked up, so "--data-dir=/d" is reported without the
    // value. A following word that begins with "--" is not taken as a value, yet "-1" is, and
    // fails later as a number.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen' (see --help)"},
        {{"-h"}, "unknown option '-h' (see --help)"},
        {{"--data-dir=/d"}, "unknown option '--data-dir' (see --help)"},
        {{"play"}, "unexpected argument 'play' (see --help)"},
        {{"--data"}, "option --data needs a value (--data DIR)"},
        {{"--data="}, "option --data needs a value (--data DIR)"},
        {{"--script", "--headless"}, "option --script needs a value (--script FILE)"},
        {{"--scene"}, "option --scene needs a value (--scene NAME)"},
        {{"--seed", "abc"}, "option --seed needs a whole number, not 'abc'"},
        {{"--seed", "-1"}, "option --seed needs a whole number, not '-1'"},
        {{"--frames", "10x"}, "option --frames needs a whole number, not '10x'"},
        {{"--frames", "1.5"}, "option --frames needs a whole number, not '1.5'"},
        {{"--seed", "18446744073709551616"},
         "option --seed needs a whole number, not '18446744073709551616'"},
        {{"--headless=1"}, "option --headless takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Parsing without an error is a failure too, and a non-fatal one, so the remaining cases
        // still run.
        try {
            parse(c.args);
            ADD_FAILURE() << "no error";
        } catch (const app::OptionsError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_THROW(parse({}, nullptr, nullptr), app::OptionsError);  // nowhere to save
}

TEST(Options, HelpListsEveryOption) {
    std::string help = app::helpText("hopa");
    // Each entry is searched for on its own, so the order and layout of the help are free, but an
    // option and the word for its value must stand together with one space.
    for (const char* line : {"--headless", "--data DIR", "--save-dir DIR", "--scene NAME",
                             "--seed N", "--frames N", "--script FILE", "--help"})
        EXPECT_NE(help.find(line), std::string::npos) << line;
    EXPECT_NE(help.find(HOPA_DATA_DIR), std::string::npos);
}

}  // namespace
