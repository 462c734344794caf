/*
 * Checks how text is measured without a window: font references are parsed into a name and a
 * scale, and these drive widths, line heights and word wrapping. The expected values take a
 * character as half the font size wide, and the built-in default face as 10.5 a character and 22 a
 * line at scale 1. Later tests define, create, alias and destroy faces, where the order of calls
 * decides what a name leads to. Two more swap the metrics object inside a Platform and check what
 * stays and what is replaced.
 */
#include "platform/text_metrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/platform.h"
#include "support/platform_config.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

TEST(TextMetrics, FontNamesAndScales) {
    // A reference is a name, then a colon and a scale. An empty name becomes "default", and a
    // scale that is absent, not a number or negative becomes 1, so "a:-1" is a at scale 1.
    struct Case {
        const char* text;
        const char* name;
        double scale;
    } cases[] = {
        {"default:1.2", "default", 1.2},
        {"symbols", "symbols", 1},
        {"", "default", 1},
        {":2", "default", 2},
        {"default2x:x", "default2x", 1},
        {"a:-1", "a", 1},
    };
    for (const Case& c : cases) {
        FontRef font = parseFontRef(c.text);
        EXPECT_EQ(font.name, c.name) << c.text;
        EXPECT_EQ(font.scale, c.scale) << c.text;
    }
}

TEST(TextMetrics, HeadlessWidthsCountCodePointsAndSkipMarkup) {
    HeadlessTextMetrics m;
    struct Case {
        std::string text;
        const char* font;
        double width;
    } cases[] = {
        {"abcd", "default", 4 * 10.5},
        {"abcd", "default:2", 4 * 21},
        {"abcd", "default2x", 4 * 21},
        {"abcd", "unknown", 4 * 10.5},               // measured as "default"
        {"\xc3\xa9t\xc3\xa9", "default", 3 * 10.5},  // UTF-8: three characters
        {"[c:FF0000]red[/c] x", "default", 5 * 10.5},
        {"[c:FF00]x", "default", 9 * 10.5},        // not a colour: kept as text
        {"ab\nabcdef\nabc", "default", 6 * 10.5},  // the widest line
        {"", "default", 0},
    };
    // A valid colour tag adds no width: "[c:FF0000]red[/c] x" counts only the five characters of
    // "red x", which makes 52.5.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(m.width(c.text, parseFontRef(c.font)), c.width)
            << c.text << " in " << c.font;
    EXPECT_DOUBLE_EQ(m.lineHeight(parseFontRef("default:1.5")), 33);
    // The 44 comes at scale 1, because default2x is a face name of its own and not default with a
    // scale.
    EXPECT_DOUBLE_EQ(m.lineHeight(parseFontRef("default2x")), 44);
}

TEST(TextMetrics, WrapsGreedilyAtSpaces) {
    HeadlessTextMetrics m;
    FontRef font;  // 10.5 a character
    struct Case {
        std::string text;
        double width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 80, {"one two", "three"}},  // "one two" is 73.5
        {"one two three", 70, {"one", "two", "three"}},
        {"one two three", 1000, {"one two three"}},
        {"unbreakable word", 50, {"unbreakable", "word"}},  // a long word stands alone
        {"a\nb c", 1000, {"a", "b c"}},
        {"a  b", 42, {"a  b"}},  // spaces inside a line are kept
        {"", 100, {""}},
        {"[c:FF0000]red words[/c] here", 100, {"[c:FF0000]red words[/c]", "here"}},
    };
    for (const Case& c : cases) {
        // A line that fits exactly is kept: "a  b" is 4 * 10.5 = 42 at width 42. Tags take no room
        // here either: "red words" is 94.5 and fits in 100, while " here" would make it 147.
        EXPECT_EQ(m.wrap(c.text, font, c.width), c.lines) << c.text << " at " << c.width;
        // An empty text still wraps to one empty line, so its height is 22 and not 0.
        EXPECT_DOUBLE_EQ(m.wrappedHeight(c.text, font, c.width), 22.0 * c.lines.size()) << c.text;
    }
}

TEST(TextMetrics, FontsDefinedLaterMeasureWithTheirFace) {
    HeadlessTextMetrics m;
    EXPECT_FALSE(m.hasFont("title"));
    // The numbers are the size and the line height at scale 1. Scale 2 turns size 30 into 60, so
    // two characters take 2 * 0.5 * 60 = 60.
    m.defineFont("title", {"PTSans-Regular.ttf", 30, 36});
    EXPECT_TRUE(m.hasFont("title"));
    EXPECT_DOUBLE_EQ(m.width("ab", parseFontRef("title:2")), 2 * 0.5 * 60);
    EXPECT_DOUBLE_EQ(m.lineHeight(parseFontRef("title")), 36);
}

TEST(TextMetrics, ThePlatformMeasuresHeadlessUntilGivenOther) {
    testing_support::TempDir data, saves;
    PlatformConfig config = testing_support::configOf(data, saves);
    Platform platform(config);
    EXPECT_DOUBLE_EQ(platform.textMetrics().width("ab", {}), 21);
    auto wider = std::make_shared<HeadlessTextMetrics>();
    wider->defineFont("default", {"PTSerif-Regular.ttf", 100, 100});
    platform.setTextMetrics(wider);
    EXPECT_DOUBLE_EQ(platform.textMetrics().width("ab", {}), 100);
    // Null brings back headless metrics with the built-in default face. The face of size 100
    // belonged to the object handed over, so the width drops from 100 to 21.
    platform.setTextMetrics(nullptr);
    EXPECT_DOUBLE_EQ(platform.textMetrics().width("ab", {}), 21);
}

TEST(TextMetrics, HeightsCountedFromWordsMatchTheWrappedLines) {
    HeadlessTextMetrics m;
    const char* texts[] = {"",
                           "one",
                           "a few words to wrap at several widths",
                           "  spaced   out  words ",
                           "[c:FF0000]red words[/c] and more",
                           "line one\nline two is longer\n\nafter a gap"};
    for (const char* text : texts) {
        // Preparing takes a font name but no scale, so one prepared text has to serve all fifteen
        // pairs of scale and width below.
        TextMetrics::PreparedText prepared = m.prepare(text, "default");
        for (double scale : {0.5, 1.0, 1.4})
            for (double width : {0.0, 30.0, 100.0, 250.0, 1000.0}) {
                FontRef font{"default", scale};
                // The lines that wrap really makes are the reference. Both height overloads must
                // reach the same count, also for leading or doubled spaces and blank lines.
                double lines = static_cast<double>(m.wrap(text, font, width).size());
                EXPECT_DOUBLE_EQ(m.wrappedHeight(text, font, width), lines * m.lineHeight(font))
                    << text << " at " << scale << ", " << width;
                EXPECT_DOUBLE_EQ(m.wrappedHeight(prepared, scale, width),
                                 lines * m.lineHeight(font))
                    << text << " at " << scale << ", " << width;
            }
    }
}

TEST(TextMetrics, FontServiceMakesFacesAliasesAndTheDefault) {
    HeadlessTextMetrics m;
    // The draw scale applies to both measures: size 60 * 0.5 = 30 and line height 72 * 0.5 = 36,
    // which a reference at scale 2 doubles to 72.
    m.createFont("title", "PTSans-Regular.ttf", {.height = 60, .scale = 0.5, .line_height = 72});
    EXPECT_DOUBLE_EQ(m.size({"title", 1}), 30) << "height times the draw scale";
    EXPECT_DOUBLE_EQ(m.lineHeight({"title", 2}), 72);
    m.createFont("default", "PTSerif-Regular.ttf", {.height = 20, .scale = 1, .line_height = 30});
    EXPECT_DOUBLE_EQ(m.size({"default", 1}), 20) << "a built-in face gives way once";
    EXPECT_THROW(m.createFont("default", "x.ttf", {}), ScriptError);

    m.aliasFont("numbers", "title");
    // Comparing addresses shows that the alias leads to the very same face, not to another one
    // with equal numbers.
    EXPECT_EQ(&m.face("numbers"), &m.face("title"));
    m.aliasFont("digits", "numbers");  // an alias of an alias names the face itself
    EXPECT_EQ(&m.face("digits"), &m.face("title"));
    EXPECT_THROW(m.aliasFont("x", "missing"), ScriptError);

    EXPECT_DOUBLE_EQ(m.size({"unknown", 1}), 20) << "an unknown name measures as the default";
    // From here the fallback for unknown names is title, so the same lookup goes from 20 to 30.
    m.setDefaultFont("title");
    EXPECT_DOUBLE_EQ(m.size({"unknown", 1}), 30);
    EXPECT_THROW(m.setDefaultFont("missing"), ScriptError);

    m.destroyFont("title");
    EXPECT_FALSE(m.hasFont("title"));
    EXPECT_TRUE(m.hasFont("numbers")) << "the alias waits for its target";
    m.createFont("title", "PTSans-Regular.ttf", {.height = 80, .scale = 0.5, .line_height = 80});
    EXPECT_DOUBLE_EQ(m.size({"numbers", 1}), 40) << "and follows the one made anew";
}

TEST(TextMetrics, CreatedFontsCarryOverToMetricsHandedOver) {
    testing_support::TempDir data, saves;
    PlatformConfig config = testing_support::configOf(data, saves);
    Platform platform(config);
    platform.textMetrics().createFont("title", "PTSans-Regular.ttf",
                                      {.height = 60, .scale = 0.5, .line_height = 72});
    platform.textMetrics().setBorderOffset(0.5);
    auto window = std::make_shared<HeadlessTextMetrics>();
    window->defineFont("default", {"PTSerif-Regular.ttf", 100, 100});
    // The created title face and the border offset must reach the new object, though both were set
    // on the old one. The default face that window defined beforehand is not overwritten.
    platform.setTextMetrics(window);
    EXPECT_DOUBLE_EQ(platform.textMetrics().size({"title", 1}), 30);
    EXPECT_DOUBLE_EQ(platform.textMetrics().borderOffset(), 0.5);
    EXPECT_DOUBLE_EQ(platform.textMetrics().size({"default", 1}), 100) << "its own faces stay";
}

}  // namespace
}  // namespace platform
