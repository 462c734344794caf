/*
 * Exercises the image registry, which answers whether a name exists and how large it is from four
 * sources: a manifest of listed sizes, PNG files in the data folder, colour names, and definitions
 * made at run time. A fresh fixture writes a small data folder and loads it before each test, so
 * tests that rewrite the manifest must load again to see the change. Further tests call the colour
 * parser and the PNG header reader directly. Many of the checks concern refusals: which error type
 * comes out, what it names, and that the earlier state is kept.
 */
#include "platform/images.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// The first 33 bytes of a PNG file: signature and IHDR chunk with the size.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    // The explicit length matters: the literal begins with zero bytes, and without the count the
    // string would end before its first character.
    out += std::string("\0\0\0\x0dIHDR", 8);
    // Both numbers go out with the highest byte first, as PNG stores them: 1820 is 0x71c and
    // becomes 00 00 07 1c.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
    // The last four zeros stand in the checksum's place. The tests expect such headers to be
    // accepted, so a size is read without a matching checksum.
    out += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    return out;
}

class ImagesTest : public ::testing::Test {
protected:
    // The listed image gets 10 x 20 in the manifest but 1 x 1 in its file, so a test can tell
    // which source answered. All files must be written before the load at the end.
    ImagesTest() {
        dir.write("data/images.json",
                  R"({ "ui.items/key": [80, 40], "chapter1.Listed": [10, 20] })");
        dir.write("data/images/chapter1/Riverside.png", pngHeader(1820, 1024));
        dir.write("data/images/chapter1/Listed.png", pngHeader(1, 1));
        dir.write("data/images/ui/broken.png", "not a picture");
        dir.write("outside.png", pngHeader(5, 5));  // beside the data folder
        images.load(data);
    }
    // Declared first because the data folder is built from its path, and members are initialised
    // in the order of their declaration.
    testing_support::TempDir dir;
    DataFolder data{dir.path() / "data"};
    Images images;
};

TEST_F(ImagesTest, ExistenceAndSizeFollowTheRules) {
    struct Case {
        std::string name;
        bool exists;
        ImageSize size;
    };
    // The name with dots is "ui" followed by "../../../outside". From data/images/ui three steps
    // up lead to the folder that holds outside.png, so a lookup that followed them would find a
    // real picture and report 5 x 5.
    for (const Case& c : std::vector<Case>{
             {"ui.items/key", true, {80, 40}},            // listed, no file
             {"chapter1.Listed", true, {10, 20}},         // the listing wins over the file
             {"chapter1.Riverside", true, {1820, 1024}},  // from the PNG header
             {"0xFF8000", true, {1, 1}},                  // colour images always exist
             {"0x102030C0", true, {1, 1}},
             {"0xGG0000", false, Images::kDefaultSize},  // not hex: an ordinary missing name
             {"ui.items/missing", false, Images::kDefaultSize},
             {"ui.../../../outside", false, Images::kDefaultSize},  // stays in the data folder
             {"", false, Images::kDefaultSize},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(images.exists(c.name), c.exists);
        EXPECT_EQ(images.size(c.name), c.size);
    }
}

// Six digits give an opaque colour with alpha 255; with eight digits the last pair is the alpha,
// so 7F becomes 127.
TEST_F(ImagesTest, ColourImagesParseBothLengthsInEitherCase) {
    EXPECT_EQ(parseColorImage("0xff8000"), (Color{255, 128, 0, 255}));
    EXPECT_EQ(parseColorImage("0x1122337F"), (Color{0x11, 0x22, 0x33, 0x7f}));
    // In turn: five digits, seven digits, no prefix, a capital X in the prefix, and a last
    // character that is not a hex digit.
    for (const char* bad : {"0x12345", "0x1234567", "FF0000", "0X112233", "0x11223g"})
        EXPECT_FALSE(parseColorImage(bad).has_value()) << bad;
}

TEST_F(ImagesTest, BadManifestAndBadPngAreNamed) {
    // The first entry is good and the second lacks its height. In the error's path the slash
    // inside the key is written as ~1, since a plain slash separates the steps of a JSON pointer.
    dir.write("data/images.json", "{ \"a\": [1, 2],\n  \"ui.items/key\": [80] }");
    try {
        images.load(data);
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("/ui.items~1key"), std::string::npos) << e.what();
    }
    EXPECT_EQ(images.size("ui.items/key"), (ImageSize{80, 40}));  // the listing stayed
    // The good entry stood before the bad one, yet it is not taken over: a failed load changes
    // nothing.
    EXPECT_FALSE(images.exists("a"));

    dir.write("data/images.json", "{ \"a\": [1, 2],\n  oops }");
    try {
        images.load(data);
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.line(), 2);
    }

    // Existence does not depend on the content of the file; only asking for the size reads the
    // header and finds the fault.
    EXPECT_TRUE(images.exists("ui.broken"));
    try {
        images.size("ui.broken");
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.png: not a PNG image"), std::string::npos);
    }
}

// The size comes from the header alone, and one beyond the limit is refused there: no pixel
// buffer is ever made for it (a 1.5 MB file of 20000 x 20000 once took 6.5 GB to draw).
TEST_F(ImagesTest, PngHeadersAreCheckedBeforeAnyPixel) {
    struct Case {
        std::string name;
        std::string head;
        ImageSize size;  // 0 x 0: refused
        // Part of the expected error, or empty where the header must be accepted.
        std::string message;
    };
    std::string long_chunk = pngHeader(10, 10);
    // Bytes 8 to 11 hold the chunk's length, highest byte first, so this changes 13 to 14 and
    // leaves the rest of the header intact.
    long_chunk[11] = 14;  // a header chunk of another length
    // The limit applies to each side: 8192 passes, while 8193 is refused even with a height of 1.
    // The cut header has 23 bytes, one less than needed to reach the end of the height. The one
    // without a signature keeps its 33 bytes, so its length cannot be the reason for the refusal.
    const std::vector<Case> cases{
        {"plain", pngHeader(1820, 1024), {1820, 1024}, ""},
        {"at the limit", pngHeader(8192, 8192), {8192, 8192}, ""},
        {"huge",
         pngHeader(20000, 20000),
         {},
         "f.png: a PNG image of 20000 x 20000 pixels, beyond the 8192 a side"},
        {"wide", pngHeader(8193, 1), {}, "beyond the 8192"},
        {"no size", pngHeader(0, 10), {}, "f.png: not a PNG image: its header gives no size"},
        {"cut short", pngHeader(10, 10).substr(0, 23), {}, "f.png: not a PNG image"},
        {"another chunk length", long_chunk, {}, "f.png: not a PNG image"},
        {"no signature", "GIF89a" + pngHeader(10, 10).substr(6), {}, "f.png: not a PNG image"},
        {"empty", "", {}, "f.png: not a PNG image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EXPECT_EQ(readPngHeader(c.head, "f.png"), c.size);
            // The emptiness checks in both branches catch the wrong outcome: a header accepted
            // against expectation fails here, and one refused against expectation fails in the
            // handler, where searching for an empty message would succeed.
            EXPECT_TRUE(c.message.empty());
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_FALSE(c.message.empty());
        }
    }
    dir.write("data/images/ui/huge.png", pngHeader(20000, 20000) + std::string(1000, '\0'));
    EXPECT_TRUE(images.exists("ui.huge"));
    EXPECT_THROW(images.size("ui.huge"), DataError);
}

TEST_F(ImagesTest, ListedSizesAreWithinTheLimit) {
    // 1e300 still fits a double and is refused for its range, while 1e999 already fails in the
    // JSON parser.
    for (const char* manifest : {R"({ "ui.a": [1, 1e300] })", R"({ "ui.a": [8193, 1] })",
                                 R"({ "ui.a": [-1, 1] })", "{\n \"ui.a\": [1e999, 1] }"}) {
        SCOPED_TRACE(manifest);
        const std::string file = dir.write("data/images.json", manifest).string();
        try {
            images.load(data);
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), file);  // the overflow too, with its line
            // Only the manifest with a line break expects a line, 2; the range errors carry 0,
            // meaning no line.
            EXPECT_EQ(e.line(), std::string(manifest).find('\n') == std::string::npos ? 0 : 2);
        }
    }
}

TEST_F(ImagesTest, RunTimeDefinitionsExistWithTheirSourcesSizeUntilDestroyed) {
    // The second definition takes the first as its source, so its size has to be followed through
    // two steps to the listed 80 x 40.
    images.defineLerp("ui.items/key_white", "ui.items/key", Color{255, 255, 255, 255}, 0.5);
    images.defineAdditive("ui.items/key_glow", "ui.items/key_white");
    images.defineSkin("ui.frame_skin", "chapter1.Riverside", Rect{10, 10, 100, 50});
    EXPECT_TRUE(images.exists("ui.items/key_glow"));
    EXPECT_EQ(images.size("ui.items/key_glow"), (ImageSize{80, 40}));
    // A skin has the size of its whole source, not that of the 100 x 50 rectangle given with it.
    EXPECT_EQ(images.size("ui.frame_skin"), (ImageSize{1820, 1024}));
    const ImageDefinition* lerp = images.definition("ui.items/key_white");
    ASSERT_NE(lerp, nullptr);
    EXPECT_EQ(lerp->kind, ImageDefinition::Kind::Lerp);
    EXPECT_DOUBLE_EQ(lerp->factor, 0.5);
    EXPECT_EQ(images.definition("ui.frame_skin")->skin, (Rect{10, 10, 100, 50}));

    images.destroyDefinition("ui.items/key_glow");
    EXPECT_FALSE(images.exists("ui.items/key_glow"));
    EXPECT_EQ(images.definition("ui.items/key_glow"), nullptr);

    // Refused in turn: a source that does not exist, a colour name as the new name, a rectangle of
    // negative width, and the removal of an image that was not defined at run time.
    EXPECT_THROW(images.defineAdditive("ui.x", "ui.items/missing"), ScriptError);
    EXPECT_THROW(images.defineAdditive("0xFFFFFF", "ui.items/key"), ScriptError);
    EXPECT_THROW(images.defineSkin("ui.y", "ui.items/key", Rect{0, 0, -1, 5}), ScriptError);
    EXPECT_THROW(images.destroyDefinition("ui.items/key"), ScriptError);  // a listed image
    EXPECT_FALSE(images.exists("ui.x"));
}

TEST_F(ImagesTest, CompositesHaveTheirOwnSizeAndNoTexturePosition) {
    // The second part takes 9 columns from the listed image, starting at its column 1, and places
    // them at x 80, right behind the first part: 80 + 9 gives the width of 89.
    images.defineComposite("ui.wide",
                           {{"ui.items/key", Rect{0, 0, 80, 40}, Rect{0, 0, 80, 40}},
                            {"chapter1.Listed", Rect{1, 0, 9, 20}, Rect{80, 0, 9, 20}}},
                           ImageSize{89, 40});
    EXPECT_TRUE(images.exists("ui.wide"));
    EXPECT_EQ(images.size("ui.wide"), (ImageSize{89, 40}));
    EXPECT_FALSE(images.textureRect("ui.wide").has_value());
    EXPECT_EQ(images.definition("ui.wide")->parts.at(1).placed, (Rect{80, 0, 9, 20}));
    images.defineAdditive("ui.wide_glow", "ui.wide");  // a copy takes the composite's size
    EXPECT_EQ(images.size("ui.wide_glow"), (ImageSize{89, 40}));
    EXPECT_EQ(images.textureRect("ui.items/key"), (Rect{0, 0, 80, 40}));
    // Unlike the composite it copies, the additive image does have a texture rectangle, and it
    // covers the full size.
    EXPECT_EQ(images.textureRect("ui.wide_glow"), (Rect{0, 0, 89, 40}));

    EXPECT_THROW(images.defineComposite("ui.bad", {{"ui.items/missing", {}, {}}}, {1, 1}),
                 ScriptError);
    EXPECT_THROW(images.defineComposite("ui.bad", {}, ImageSize{-1, 1}), ScriptError);
    EXPECT_THROW(images.defineComposite("0x000000", {}, ImageSize{1, 1}), ScriptError);
    // None of the refused definitions leaves its name behind.
    EXPECT_FALSE(images.exists("ui.bad"));
}

}  // namespace
}  // namespace platform
