// The window's metrics measure with the real font files and keep the rules of the
// headless ones (markup takes no room, wrapping at spaces).
#include "platform/sdl/sdl_text_metrics.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data_folder.h"
#include "platform/sdl/sdl_session.h"
#include "support/temp_dir.h"

namespace platform::sdl {
namespace {

// The members are built in the order they are declared: the folder, the data folder over it, then
// the metrics that take it. Moving one up would hand its constructor an object not yet built.
class SdlMetrics : public ::testing::Test {
protected:
    SdlMetrics() : data_(dir_.path()), metrics_(Session::open(false), data_) {}
    testing_support::TempDir dir_;
    DataFolder data_;
    SdlTextMetrics metrics_;
};

TEST_F(SdlMetrics, TheGamesFontFilesAreFoundAndMeasureByGlyph) {
    FontRef serif{"default", 1}, sans{"symbols", 1};
    // Four glyphs each, so a fixed advance would give equal widths; only real glyph advances can
    // make the second more than twice the first.
    double narrow = metrics_.width("iiii", serif), wide = metrics_.width("WWWW", serif);
    EXPECT_TRUE(metrics_.missingFonts().empty());
    EXPECT_GT(wide, 2 * narrow) << "proportional glyphs, not the headless fixed advance";
    EXPECT_NE(metrics_.width("Hello", serif), metrics_.width("Hello", sans));
    EXPECT_NEAR(metrics_.width("Hello", {"default", 2}), 2 * metrics_.width("Hello", serif), 1);
    EXPECT_DOUBLE_EQ(metrics_.width("[c:FF0000]Hello[/c]", serif), metrics_.width("Hello", serif));
}

TEST_F(SdlMetrics, WrappedLinesFitTheWidth) {
    FontRef font{"default", 1};
    std::string text = "The quick brown fox jumps over the lazy dog";
    // No line may pass a third of the whole width, so two lines cannot hold the text. Each single
    // word is far shorter than that third, so breaking at spaces is enough.
    double width = metrics_.width(text, font) / 3;
    std::vector<std::string> lines = metrics_.wrap(text, font, width);
    EXPECT_GE(lines.size(), 3u);
    for (const std::string& line : lines) EXPECT_LE(metrics_.width(line, font), width) << line;
}

TEST_F(SdlMetrics, AFontFileInTheDataFolderComesFirstAndAMissingOneFallsBack) {
    // The width must equal that of "default", and the exact list also proves that the fonts of
    // "default" were found.
    metrics_.defineFont("lost", {"Lost-Regular.ttf", 21, 22});
    EXPECT_DOUBLE_EQ(metrics_.width("Hello", {"lost", 1}), metrics_.width("Hello", {"default", 1}));
    EXPECT_EQ(metrics_.missingFonts(), std::vector<std::string>{"Lost-Regular.ttf"});

    // The sans file standing in the data folder for the serif one: "default" is sans now.
    std::filesystem::create_directories(dir_.path() / "fonts");
    // The copy throws, and the test fails, where the system lacks this font. The target's name is
    // what counts.
    std::filesystem::copy_file("/usr/share/fonts/truetype/paratype/PTS55F.ttf",
                               dir_.path() / "fonts" / "PTSerif-Regular.ttf");
    // Built after the copy, while the fixture's metrics stay as the reference for the sans width.
    SdlTextMetrics from_data(Session::open(false), data_);
    EXPECT_DOUBLE_EQ(from_data.width("Hello", {"default", 1}),
                     metrics_.width("Hello", {"symbols", 1}));
}

}  // namespace
}  // namespace platform::sdl
