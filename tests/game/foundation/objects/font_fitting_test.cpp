#include "game/foundation/objects/font_fitting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "game/foundation/objects/smart_label.h"
#include "support/game_test.h"

namespace {

using platform::Table;
using platform::Value;
using testing_support::errorOf;

// Headless metrics: "default" advances 10.5 units a character at size 1 and its line is 22
// high; both scale with the size. Counts the lines it measures, so a test can tell how many
// candidates the search measured (a text of two words on one line: one measure each); as
// metrics without additive widths (a window's) it measures every candidate's lines anew.
class CountingMetrics : public platform::HeadlessTextMetrics {
public:
    mutable int measured = 0;

protected:
    double plainWidth(std::string_view plain, const platform::FontRef& font) const override {
        ++measured;
        return HeadlessTextMetrics::plainWidth(plain, font);
    }
    bool additive() const override { return false; }
};

class FontFittingTest : public testing_support::GameTest {
protected:
    FontFittingTest() {
        dir_.write("data/texts/en/ui.json", R"({"ui.SHORT": "ab cd", "ui.LONG": "ab cd ef gh"})");
        platform().setTextMetrics(metrics_);
    }
    std::shared_ptr<CountingMetrics> metrics_ = std::make_shared<CountingMetrics>();
};

TEST_F(FontFittingTest, SearchStopsCloseBelowTheLargestSizeThatFits) {
    struct Case {
        const char* what;
        double h, max_size, threshold, scale;
        double size;  // expected, within 1e-9
        int measured;
    };
    const double at_1_4 = 22 * 1.4;  // "ab cd" is one line; its height at size 1.4
    const Case cases[] = {
        {"half the box or less: the largest size, unmeasured", 2 * at_1_4, 1.4, 0.1, 1, 1.4, 1},
        {"scale multiplies the result", 2 * at_1_4, 1.4, 0.1, 2, 2.8, 1},
        {"a box as high as the text: ten candidates", at_1_4, 1.4, 0.1, 1, 1.3605805397033692, 11},
        {"text 1.5 times the box", at_1_4 / 1.5, 1.4, 0.1, 1, 0.9332937240600585, 11},
        {"threshold 0 runs to the guard", at_1_4, 1.4, 0, 1, 1.3999999999999997, 201},
    };
    for (const Case& c : cases) {
        metrics_->measured = 0;
        double size =
            getMaxFontSize("ui.SHORT", "default", 1000, c.h, c.max_size, c.scale, c.threshold);
        EXPECT_NEAR(size, c.size, 1e-9) << c.what;
        EXPECT_EQ(metrics_->measured, c.measured) << c.what;
    }
}

TEST_F(FontFittingTest, GuardLogsOnlyInDebugMode) {
    const char* line = "getMaxFontSize safeguard triggered, text may not fit into container";
    getMaxFontSize("ui.SHORT", "default", 1000, 30.8, 1.4, 1, 0);
    EXPECT_FALSE(logged(line));
    platform().log.setDebug(true);
    getMaxFontSize("ui.SHORT", "default", 1000, 30.8, 1.4, 1, 0);
    EXPECT_TRUE(logged(line));
}

TEST_F(FontFittingTest, ATallTextShrinksUntilItFits) {
    // Ten lines in a box one line high at size 0.01: the search starts at a quarter of the
    // box (0.005) and ends on a candidate that fits.
    double size = getMaxFontSize("a\nb\nc\nd\ne\nf\ng\nh\ni\nj", "default", 1000, 2.2, 1);
    EXPECT_LE(220 * size, 2.2);
    EXPECT_GT(size, 0.005);
}

TEST_F(FontFittingTest, KeysResolveToTheirTexts) {
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"ui.LONG", "ab cd ef gh"},
        {"LONG", "ab cd ef gh"},       // no dot, not in the chapter: tried with "ui."
        {"other.LONG", "other.LONG"},  // dotted and missing: fitted as it stands
        {"{%s} {plain}", "plain"},     // the literal form
    };
    for (const Case& c : cases) EXPECT_EQ(fittingText(c.key), c.text) << c.key;
    // The number text of max_size reads as the number.
    EXPECT_DOUBLE_EQ(getMaxFontSize("ui.SHORT", "default", 1000, 100, Value("1.4")), 1.4);
}

TEST_F(FontFittingTest, SmartLabelFitsItsFontAndTakesItsOwnParameters) {
    Table p{{"font", "default:1.4"},  {"w", 1000},  {"h", 30.8},
            {"text_key", "ui.SHORT"}, {"scale", 2}, {"threshold", 0.1}};
    platform::ObjectRef label = smartLabel(p);
    ASSERT_TRUE(label.exists());
    EXPECT_EQ(label->scaleX(), 2);
    EXPECT_EQ(label->scaleY(), 2);
    EXPECT_EQ(label->text("font"), "default:" + Value(2 * 1.3605805397033692).toString());
    for (const char* taken : {"scale", "threshold", "max_font_size"}) EXPECT_FALSE(p.has(taken));

    // max_font_size replaces the size of font; a font without a size has the largest size 1.
    Table capped{
        {"font", "default:3"}, {"max_font_size", 1}, {"w", 1000}, {"h", 100}, {"text", "ab cd"}};
    EXPECT_EQ(smartLabel(capped)->text("font"), "default:1");
    Table bare{{"font", "symbols"}, {"w", 1000}, {"h", 100}};
    EXPECT_EQ(smartLabel(bare)->text("font"), "symbols:1");

    Table no_font{{"w", 10}, {"h", 10}};
    EXPECT_EQ(errorOf([&] { smartLabel(no_font); }), "smartLabel needs 'font'");
}

TEST_F(FontFittingTest, LabelHelpersMeasureTheirText) {
    platform::Object& label = platform().tree.create(
        "Label", platform().tree.root(),
        Table{{"font", "default:1"}, {"text", "abcd"}, {"w", 105}, {"h", 22}});
    auto sizeOf = [](const Value& font) { return platform::parseFontRef(font.toString()).scale; };
    // 4 characters at 10.5 a size: 42 wide at size 1, 21 at 0.5.
    EXPECT_NEAR(sizeOf(getFontByObjWidth(label, 21.5)), 0.5, 1e-9);
    EXPECT_NEAR(sizeOf(getFontByObjWidth(label, 31.5, 5)), 0.5, 1e-9);  // offsets on both sides
    EXPECT_EQ(getFontByObjWidth(label, 42).toString(), "default:1");
    EXPECT_EQ(getFontByObjWidth(label, 0).toString().substr(0, 12), "default:0.02");  // floor
    label.set("text", "abcd efgh ijkl");  // wrapped at 105: "abcd efgh" (94.5) and "ijkl"
    EXPECT_DOUBLE_EQ(getLongestMultilineTextLineWidth(label), 94.5);
    label.set("auto_scaled_font", "default:0.5");  // one line of 14 characters at 0.5
    EXPECT_DOUBLE_EQ(getLongestMultilineTextLineWidth(label), 73.5);

    label.set("font", "default:2");
    updateSmartLabelText(label, "ab", 1);  // one line, 22 high at size 1: the box's height
    double size = sizeOf(label.get("font"));
    EXPECT_LE(size, 1);
    EXPECT_GT(size, 0.99);
    EXPECT_EQ(label.text("text"), "ab");
}

TEST_F(FontFittingTest, AnimatorRemainingTimeIsAUsableDelay) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        Table props;
        double left;
    };
    const Case cases[] = {
        {"delay + periods / (speed + acceleration) - timer",
         Table{{"delay", 1}, {"periods", 2}, {"speed", 1}, {"acceleration", 1}, {"timer", 0.5}},
         1.5},
        {"endless", Table{{"periods", -1}, {"speed", 1}}, inf},
        {"never moving", Table{{"periods", 1}, {"speed", 0}}, inf},
        {"past its end", Table{{"periods", 1}, {"speed", 1}, {"timer", 3}}, 0},
    };
    platform::Object& object = platform().tree.create("Container", platform().tree.root());
    for (const Case& c : cases) {
        Table props = c.props;
        props.set("amplitude", 1);
        platform::Object& anim = platform().tree.create("MoverX", object, props);
        EXPECT_EQ(getAnimatorRemainingTime(anim), c.left) << c.what;
        EXPECT_EQ(getAnimatonRemaningTime(anim), c.left) << c.what;
        anim.destroy();
    }
}

}  // namespace
