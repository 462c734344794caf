// Drawing the object tree on an off-screen surface: one unit is one pixel (the platform's
// window is the surface's size), and pixels are probed where a fault would show.
#include "platform/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/images.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/textures.h"
#include "support/temp_dir.h"

namespace platform::sdl {
namespace {

constexpr Color kBlack{0, 0, 0, 255};

// Writes a w x h PNG of one colour under the data folder.
void writePng(const std::filesystem::path& file, int w, int h, Color color) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    // ASSERT_EQ returns from the function it stands in, which is why the helpers that use it
    // return void.
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);
}

// Writes a w x h PNG whose first half (the left one, or the top one when `across` is false) is
// `first` and the other half `second`.
void writeSplitPng(const std::filesystem::path& file, int w, int h, bool across, Color first,
                   Color second) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The whole surface takes the second colour first, then the first colour is laid over its
    // half. An 8 x 8 picture split across gets 0,0,4,8 in the first colour; with an odd size the
    // first half is the smaller.
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, second.r, second.g, second.b, second.a));
    SDL_Rect half{0, 0, across ? w / 2 : w, across ? h : h / 2};
    SDL_FillRect(surface, &half, SDL_MapRGBA(surface->format, first.r, first.g, first.b, first.a));
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);
}

// Alpha is left out of the comparison, and a difference of exactly `tolerance` still passes.
bool near(Color a, Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string describe(Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Members are public because the cases' build functions are lambdas that reach the fixture through
// a RenderTest reference, which protected members would not allow.
class RenderTest : public ::testing::Test {
public:
    RenderTest() {
        // The picture is on disk before the platform starts. Tests name it "t.blue", after its
        // folder and file under images.
        writePng(data_.path() / "images" / "t" / "blue.png", 8, 8, {0, 0, 255, 255});
        PlatformConfig config;
        config.data_dir = data_.path();
        config.save_dir = saves_.path();
        // Probes must lie within 0 to 199 across and 0 to 99 down.
        config.window_w = 200;
        config.window_h = 100;
        platform_ = std::make_unique<Platform>(config);
        platform_->start();
        DisplayOptions options;
        options.window = false;
        display_ = SdlDisplay::openSurface(*platform_, options);
    }
    ~RenderTest() override {
        // The display was opened on the platform, so it goes first. The two temporary folders are
        // declared before both and outlive them.
        display_.reset();
        platform_.reset();
    }

    // Without a parent the object hangs on the tree's root, beside the scene and not in it, so
    // hiding the viewport leaves it visible. The tree owns the object; the reference is good until
    // the object is destroyed.
    Object& add(const std::string& kind, const Table& properties, Object* parent = nullptr) {
        return platform_->tree.create(kind, parent ? *parent : platform_->tree.root(), properties);
    }
    Object& rect(double x, double y, double w, double h, const std::string& color,
                 Object* parent = nullptr) {
        return add("FilledRect", Table{{"x", x}, {"y", y}, {"w", w}, {"h", h}, {"color", color}},
                   parent);
    }
    struct Probe {
        int x, y;
        Color expected;
    };
    // `build` receives the fixture when check runs it, after the root has been emptied; `probes`
    // are then read from one picture of the result.
    struct Case {
        const char* what;
        std::function<void(RenderTest&)> build;
        std::vector<Probe> probes;
    };
    // Builds each case on an empty root (the scene hidden) and probes its pixels.
    void check(const std::vector<Case>& cases);

    void showHotspots() {
        DisplayOptions options;
        options.window = false;
        options.show_hotspots = true;
        // Options are read when a display is opened, so showing hotspots takes a new display. The
        // old one is closed first, and the object tree, which belongs to the platform, stays as it
        // was.
        display_.reset();
        display_ = SdlDisplay::openSurface(*platform_, options);
    }

    testing_support::TempDir data_;
    testing_support::TempDir saves_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<SdlDisplay> display_;
};

void RenderTest::check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Removes what the previous case built. References a build function got from add are dead
        // from here on, so cases can't share objects.
        platform_->tree.root().destroyChildren();
        platform_->tree.viewport().set("visible", false);
        c.build(*this);
        Capture shot = display_->capture();
        // The tolerance of 3 leaves room for rounding: white under two parents of alpha 128 comes
        // to 255 * 128 / 255 * 128 / 255 = 64.25, against an expected 64.
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(shot.at(p.x, p.y), p.expected, 3))
                << c.what << " at " << p.x << "," << p.y << ": " << describe(shot.at(p.x, p.y))
                << " instead of " << describe(p.expected);
    }
}

TEST_F(RenderTest, OrderAlphaTintAndVisibility) {
    check({
        {"z-order before child order",
         [](RenderTest& t) {
             // The red rectangle is created first and would lie under the blue one by child order;
             // its z_order of 1 has to bring it on top.
             t.rect(0, 0, 100, 100, "FF0000").set("z_order", 1);
             t.rect(0, 0, 100, 100, "0000FF");
         },
         {{50, 50, {255, 0, 0, 255}}}},
        {"alpha times the parents'",
         [](RenderTest& t) {
             Object& half = t.add("Container", Table{{"alpha", 128}});
             // A child of `half`, so what hangs on it is dimmed twice, to 64, while the rectangle
             // placed directly on `half` is dimmed once, to 128.
             Object& quarter = t.add("Container", Table{{"alpha", 128}}, &half);
             t.rect(0, 0, 50, 50, "FFFFFF", &half);
             t.rect(100, 0, 50, 50, "FFFFFF", &quarter);
         },
         {{25, 25, {128, 128, 128, 255}}, {125, 25, {64, 64, 64, 255}}}},
        {"tint multiplies",
         [](RenderTest& t) { t.rect(0, 0, 50, 50, "FFFF00").set("green", 128); },
         {{25, 25, {255, 128, 0, 255}}}},
        {"invisible parents hide their subtree",
         [](RenderTest& t) {
             // The flag is set on the parent alone; the rectangle under it is itself visible and
             // must still not show.
             Object& hidden = t.add("Container", Table{{"visible", false}});
             t.rect(0, 0, 50, 50, "FFFFFF", &hidden);
         },
         {{25, 25, kBlack}}},
    });
}

TEST_F(RenderTest, TransformsClipAndBlending) {
    check({
        {"rotation about the pivot, counter-clockwise",
         [](RenderTest& t) {
             // The pivot is given in the bar's own units, so the turning point is 60 + 40, 45 + 5,
             // that is 100,50. Upright, the bar covers 95 to 105 across and 10 to 90 down: both
             // probes at x 100 are then green, and 70,50, which the lying bar covered, is black.
             Object& bar = t.rect(60, 45, 80, 10, "00FF00");
             bar.set("pivot_x", 40);
             bar.set("pivot_y", 5);
             bar.set("angle", 90);
         },
         {{100, 20, {0, 255, 0, 255}}, {100, 80, {0, 255, 0, 255}}, {70, 50, kBlack}}},
        {"scale about the pivot, children with it",
         [](RenderTest& t) {
             // The scale applies to the child's size: 20 x 10 becomes 40 x 20, from 100,50 to
             // 140,70. The probe at 135,65 would be black without it, and 145,65 lies just beyond.
             Object& box =
                 t.add("Container", Table{{"x", 100}, {"y", 50}, {"scale_x", 2}, {"scale_y", 2}});
             t.rect(0, 0, 20, 10, "FFFFFF", &box);
         },
         {{135, 65, {255, 255, 255, 255}}, {145, 65, kBlack}}},
        {"clip cuts the children at the box",
         [](RenderTest& t) {
             // The rectangle inside is larger than the box, so the probe at 75,25 is black just
             // because of the clip.
             Object& window = t.add("Container", Table{{"w", 50}, {"h", 50}, {"clip", true}});
             t.rect(0, 0, 100, 100, "FFFFFF", &window);
         },
         {{25, 25, {255, 255, 255, 255}}, {75, 25, kBlack}}},
        {"additive blending adds",
         [](RenderTest& t) {
             // Red first, then green added over it: 255,0,0 and 0,255,0 sum to yellow. Plain
             // blending would leave pure green.
             t.rect(0, 0, 50, 50, "FF0000");
             t.rect(0, 0, 50, 50, "00FF00").set("blend_mode", "add");
         },
         {{25, 25, {255, 255, 0, 255}}}},
    });
}

TEST_F(RenderTest, PicturesAndShapes) {
    check({
        {"pictures: a file, a colour image, a placeholder",
         [](RenderTest& t) {
             // The first picture is 8 x 8 and is stretched to its box. The second is a
             // half-transparent green, which over black gives 128. The third has no file, and its
             // probe at 102,2 keeps to the top left, away from the name written on a placeholder.
             t.add("ImageBox", Table{{"image", "t.blue"}, {"w", 40}, {"h", 40}});
             t.add("ImageBox", Table{{"image", "0x00FF0080"}, {"x", 50}, {"w", 40}, {"h", 40}});
             t.add("ImageBox", Table{{"image", "t.absent"}, {"x", 100}, {"w", 90}, {"h", 90}});
         },
         {{20, 20, {0, 0, 255, 255}},
          {70, 20, {0, 128, 0, 255}},
          {102, 2, placeholderColor("t.absent")}}},
        {"a lerp definition blends towards its colour",
         [](RenderTest& t) {
             // Half way from 0,0,255 to white is 127.5,127.5,255. The definition has to exist
             // before an object showing it is drawn.
             t.platform_->images.defineLerp("t.blue_lit", "t.blue", {255, 255, 255, 255}, 0.5);
             t.add("ImageBox", Table{{"image", "t.blue_lit"}, {"w", 40}, {"h", 40}});
         },
         {{20, 20, {128, 128, 255, 255}}}},
        {"polygons draw their triangles with vertex colours",
         [](RenderTest& t) {
             // The corners 0,0, 100,0 and 0,100 make a triangle of the points with x + y below
             // 100: 10,10 is inside, 90,90 is not.
             t.add("PolygonObject",
                   Table{{"vertices", "0,0,0,0,FF0000;100,0,0,0,FF0000;0,100,0,0,FF0000"}});
         },
         {{10, 10, {255, 0, 0, 255}}, {90, 90, kBlack}}},
        {"action maps are invisible",
         [](RenderTest& t) {
             // The region is white and covers the probe, so black shows that it was not drawn. The
             // test of shown hotspots below covers the opposite case.
             t.add(
                 "ActionMap",
                 Table{{"regions",
                        tbl({tbl(
                            {{"color", "FFFFFF"}, {"x", 0}, {"y", 0}, {"w", 100}, {"h", 100}})})}});
         },
         {{5, 5, kBlack}}},
    });
}

TEST_F(RenderTest, APlaceholderWritesItsNameSmallInItsCornerClearOfTheTextsOverIt) {
    platform_->tree.viewport().set("visible", false);
    const std::string image = "ui.dialogs/button";
    add("ImageBox", Table{{"image", image}, {"w", 200}, {"h", 100}});
    Capture shot = display_->capture();
    const Color flat = placeholderColor(image);
    int marked_centre = 0, marked_corner = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            // A pixel is marked when a channel is more than 3 away from the placeholder's flat
            // colour, which here means that lettering touched it.
            const bool marked = !near(shot.at(x, y), flat, 3);
            // The middle is 120 x 50 pixels from 40,25, the corner 100 x 25 from 100,75. The two
            // don't overlap, and marks elsewhere count for neither.
            if (x >= 40 && x < 160 && y >= 25 && y < 75) marked_centre += marked;
            if (x >= 100 && y >= 75) marked_corner += marked;
        }
    EXPECT_EQ(marked_centre, 0) << "the middle, where a button writes its text, stays clear";
    EXPECT_GT(marked_corner, 0) << "the name stands in the bottom-right corner";
}

TEST_F(RenderTest, ATurnedPictureFollowsItsAngleFromFrameToFrame) {
    platform_->tree.viewport().set("visible", false);
    // The same bar and pivot as in the rotation case, but as a picture: upright it covers 95 to
    // 105 across and 10 to 90 down.
    Object& bar = add("ImageBox", Table{{"image", "t.blue"},
                                        {"x", 60},
                                        {"y", 45},
                                        {"w", 80},
                                        {"h", 10},
                                        {"pivot_x", 40},
                                        {"pivot_y", 5},
                                        {"angle", 90}});
    const Color blue{0, 0, 255, 255};
    for (int frame = 0; frame < 3; ++frame) {  // drawn again from the kept copy
        Capture upright = display_->capture();
        EXPECT_TRUE(near(upright.at(100, 15), blue, 3)) << describe(upright.at(100, 15));
        EXPECT_TRUE(near(upright.at(70, 50), kBlack, 3)) << describe(upright.at(70, 50));
    }
    // Half a turn about its middle puts the bar back into its unturned box, 60 to 140 across and
    // 45 to 55 down, so the two probes swap their colours. A copy kept from the earlier angle
    // would fail both.
    bar.set("angle", 180);  // lying again, the other way round
    Capture lying = display_->capture();
    EXPECT_TRUE(near(lying.at(70, 50), blue, 3)) << describe(lying.at(70, 50));
    EXPECT_TRUE(near(lying.at(100, 15), kBlack, 3)) << describe(lying.at(100, 15));
    // Only alpha changes, the angle stays at 180: blue 255 * 128 / 255 over black is 128.
    bar.set("alpha", 128);  // and translucent
    Capture faded = display_->capture();
    EXPECT_TRUE(near(faded.at(70, 50), {0, 0, 128, 255}, 3)) << describe(faded.at(70, 50));
}

TEST_F(RenderTest, AScrolledPictureIsTiledOverItsBoxAndWraps) {
    const Color red{255, 0, 0, 255}, green{0, 255, 0, 255};
    // Stretched over 80 units, each of the picture's 8 pixels covers 10, so the scroll of 2 below
    // is a fifth of one. That case expects red at 11, as unscrolled, although an exact shift by 2
    // would bring green round to it.
    writeSplitPng(data_.path() / "images" / "t" / "across.png", 8, 8, true, red, green);
    writeSplitPng(data_.path() / "images" / "t" / "down.png", 8, 8, false, red, green);
    // An 80 x 80 box at 10,10: red its first half, green its other, moved by the scroll.
    auto scrolled = [](const char* image, const char* property, double scroll) {
        // Captures by copy, since the returned function runs later, inside check, when this call's
        // arguments are gone. `property` becomes a key of the table, so one helper serves both
        // directions.
        return [=](RenderTest& t) {
            t.add("ImageBox", Table{{"image", image},
                                    {"x", 10},
                                    {"y", 10},
                                    {"w", 80},
                                    {"h", 80},
                                    {property, scroll}});
        };
    };
    // Probes along the scrolled axis, at 15, 35, 65, 75 and 95 (outside the box).
    auto along = [&](bool across, Color a, Color b, Color c, Color d) {
        std::vector<Probe> probes;
        // Places on the target, the box starting at 10. The last two, 95 and 5, lie beyond its
        // ends and must stay black, so nothing spills out of the box while wrapping.
        int at[] = {15, 35, 65, 75, 95, 5};
        Color expected[] = {a, b, c, d, kBlack, kBlack};
        for (int i = 0; i < 6; ++i)
            probes.push_back(across ? Probe{at[i], 50, expected[i]}
                                    : Probe{50, at[i], expected[i]});
        return probes;
    };
    // A point p units into the box shows the picture at (p - scroll) mod 80, red below 40 and
    // green from there. Scrolled by 20, the probes 5, 25, 55 and 65 units in show 65, 5, 35 and
    // 45: green, red, red, green. Scrolled by -100 they show 25, 45, 75 and 5: red, green, green,
    // red, the same as for -20.
    check({
        {"no scroll: drawn as ever", scrolled("t.across", "tile_scroll_x", 0),
         along(true, red, red, green, green)},
        {"a quarter right", scrolled("t.across", "tile_scroll_x", 20),
         along(true, green, red, red, green)},
        {"a half right", scrolled("t.across", "tile_scroll_x", 40),
         along(true, green, green, red, red)},
        {"a quarter left", scrolled("t.across", "tile_scroll_x", -20),
         along(true, red, green, green, red)},
        {"more than a whole picture left", scrolled("t.across", "tile_scroll_x", -100),
         along(true, red, green, green, red)},
        {"a whole picture: as unscrolled", scrolled("t.across", "tile_scroll_x", 80),
         along(true, red, red, green, green)},
        {"less than one of the picture's pixels: no gap at the edge",
         scrolled("t.across", "tile_scroll_x", 2),
         {{11, 50, red}, {45, 50, red}, {55, 50, green}, {89, 50, green}}},
        {"a quarter down", scrolled("t.down", "tile_scroll_y", 20),
         along(false, green, red, red, green)},
        {"a quarter up", scrolled("t.down", "tile_scroll_y", -20),
         along(false, red, green, green, red)},
        {"both ways at once",
         [](RenderTest& t) {
             // The picture is the same all the way down, so the vertical scroll of 30 changes no
             // colour. The probes at 15 and 85 instead show that the pieces above and below the
             // seam are both drawn.
             t.add("ImageBox", Table{{"image", "t.across"},
                                     {"x", 10},
                                     {"y", 10},
                                     {"w", 80},
                                     {"h", 80},
                                     {"tile_scroll_x", 40},
                                     {"tile_scroll_y", 30}});
         },
         {{15, 15, green}, {15, 85, green}, {85, 15, red}, {85, 85, red}, {50, 95, kBlack}}},
        {"translucent: the pieces do not overlap",
         [](RenderTest& t) {
             // The seams lie at 30 on both axes, and the probes at 29 and 31 stand on either side.
             // Pieces that overlapped would blend twice there and give about 192 instead of 128.
             t.add("ImageBox", Table{{"image", "t.across"},
                                     {"x", 10},
                                     {"y", 10},
                                     {"w", 80},
                                     {"h", 80},
                                     {"alpha", 128},
                                     {"tile_scroll_x", 20},
                                     {"tile_scroll_y", 20}});
         },
         {{29, 29, {0, 128, 0, 255}}, {31, 31, {128, 0, 0, 255}}, {69, 69, {128, 0, 0, 255}}}},
    });
}

TEST_F(RenderTest, AScrolledPlaceholderMovesItsNameWithIt) {
    platform_->tree.viewport().set("visible", false);
    const std::string image = "ui.dialogs/button";
    Object& box = add("ImageBox", Table{{"image", image}, {"w", 200}, {"h", 100}});
    const Color flat = placeholderColor(image);
    // Takes a new picture on each call, so it sees the scroll set just before. The box runs from
    // x0,y0 up to but not including x1,y1.
    auto marked = [&](int x0, int y0, int x1, int y1) {
        Capture shot = display_->capture();
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += !near(shot.at(x, y), flat, 3);
        return count;
    };
    // Asserted first, because the zero counts below would mean nothing if no name were drawn at
    // all.
    ASSERT_GT(marked(100, 75, 200, 100), 0) << "unscrolled, the name stands bottom right";
    // Rows 75 to 99 move up to 25 to 49, and the bottom strip now shows what stood half a height
    // away, which is free of lettering.
    box.set("tile_scroll_y", -50);  // half up: the name now stands mid-height
    EXPECT_EQ(marked(0, 75, 200, 100), 0);
    EXPECT_GT(marked(100, 25, 200, 50), 0);
    // Adds to the vertical scroll still in force: columns 100 to 199 wrap round to 0 to 99, which
    // empties the right half.
    box.set("tile_scroll_x", 100);  // and half right: at the middle's left
    EXPECT_EQ(marked(100, 0, 200, 100), 0);
    EXPECT_GT(marked(0, 25, 100, 50), 0);
}

// A scene of one white rectangle.
class WhiteRoom : public Scene {
public:
    explicit WhiteRoom(Platform& platform) : platform_(platform) {}
    void activate(const std::string&, const std::string&) override {
        // Hung under the scene's root, so the transition's fade applies to it. It fills the
        // window, and any point not covered by the interface can be probed.
        platform_.tree.create("FilledRect", platform_.tree.sceneRoot(),
                              Table{{"w", 200}, {"h", 100}, {"color", "FFFFFF"}});
    }

private:
    Platform& platform_;
};

TEST_F(RenderTest, TheSceneFadesWithItsTransitionAndTheInterfaceDoesNot) {
    // Created on the tree's root, outside the scene, which is why the fade must pass it by.
    rect(150, 0, 50, 50, "00FF00");  // an interface object, in front of the scene
    platform_->scenes.registerScene("t.Room",
                                    [this] { return std::make_unique<WhiteRoom>(*platform_); });
    platform_->scenes.switchTo("t.Room", "fade", 1);
    // Half way into the fade-in: the new scene shows at half strength.
    for (int i = 0; i < 45; ++i) platform_->step(1.0 / 60);
    Capture half = display_->capture();
    // 45 steps are 0.75 seconds of a one-second transition, the middle of its second half. At that
    // pace one step changes white by 255 / 30 = 8.5, so the tolerance of 12 allows for being a
    // step off.
    EXPECT_TRUE(near(half.at(20, 20), {128, 128, 128, 255}, 12)) << describe(half.at(20, 20));
    EXPECT_TRUE(near(half.at(175, 25), {0, 255, 0, 255}, 3)) << describe(half.at(175, 25));
    // Brings the time to 1.25 seconds, past the end of the transition, so the scene must be at
    // full strength.
    for (int i = 0; i < 30; ++i) platform_->step(1.0 / 60);
    Capture shown = display_->capture();
    EXPECT_TRUE(near(shown.at(20, 20), {255, 255, 255, 255}, 3)) << describe(shown.at(20, 20));
}

TEST_F(RenderTest, APictureFileThatDoesNotLoadIsNamedOnceAndDrawnAsAPlaceholder) {
    // A real PNG header that claims 20000 x 20000 pixels: refused from the header, before
    // any pixel buffer is made (decoding it once took gigabytes).
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29);
    struct Case {
        const char* name;
        std::string contents;
        const char* reason;
    };
    // The header holds zero bytes, at which a plain C string would end, so the contents are
    // strings built with their lengths given.
    const Case cases[] = {
        {"broken", "not a picture", "not a PNG image"},
        {"huge", huge + std::string(64, '\0'),
         "a PNG image of 20000 x 20000 pixels, beyond the 8192"},
    };
    std::filesystem::create_directories(data_.path() / "images" / "t");
    // Keeps the expected complaints off the output; recent() must still hold them, as they are
    // counted below.
    platform_->log.setQuiet(true);
    platform_->tree.viewport().set("visible", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_.write(std::string("images/t/") + c.name + ".png", c.contents);
        const std::string image = std::string("t.") + c.name;
        Object& box = add("ImageBox", Table{{"image", image}, {"w", 50}, {"h", 50}});
        // Forgets earlier lines, so that the count covers this picture's drawing alone.
        platform_->log.clearRecent();
        // Drawn twice on purpose: both draws show the placeholder, but the reason may be logged
        // just once, so a failed load must be remembered and not tried and reported again.
        display_->capture();
        Capture shot = display_->capture();
        EXPECT_TRUE(near(shot.at(2, 2), placeholderColor(image), 3)) << describe(shot.at(2, 2));
        int named = 0;
        // Counts the lines that hold the file's name followed by the reason. The text may go on
        // after the reason, as the match is a search and not a comparison.
        for (const auto& line : platform_->log.recent())
            named += line.text.find(std::string(c.name) + ".png: image not drawn: " + c.reason) !=
                     std::string::npos;
        EXPECT_EQ(named, 1);
        // Taken out of the tree before the next case, which puts its box in the same place.
        box.destroy();
    }
}

TEST_F(RenderTest, HotspotsShownOnRequestInTheirColour) {
    add("ActionMap",
        Table{
            {"regions", tbl({tbl({{"color", "FF0000"}, {"x", 0}, {"y", 0}, {"w", 100}, {"h", 100}}),
                             tbl({{"color", "00FF00"},
                                  {"shape", "ellipse"},
                                  {"x", 100},
                                  {"y", 0},
                                  {"w", 100},
                                  {"h", 100}})})}});
    // Reopens the display with the action map already in the tree, so the regions must be found
    // there and not as they are added.
    showHotspots();
    Capture shot = display_->capture();
    // The ellipse is centred on 150,50 with radii of 50. The point 102,2 is inside its bounding
    // box but gives 0.96 squared twice, about 1.84, well outside the curve.
    Color rect = shot.at(3, 3), ellipse = shot.at(150, 50), outside_ellipse = shot.at(102, 2);
    EXPECT_TRUE(rect.r > 50 && rect.r < 200 && rect.g == 0) << describe(rect);  // translucent
    EXPECT_TRUE(ellipse.g > 50 && ellipse.r < 60) << describe(ellipse);
    // Tolerance 0: the corner of the box must be exactly black, without even a faint fill.
    EXPECT_TRUE(near(outside_ellipse, kBlack, 0)) << describe(outside_ellipse);
}

// Where a label put ink: the bounding box of the pixels that are not black.
struct Ink {
    // Starts inside out, the lower bounds huge and the upper ones -1, so the first inked pixel
    // sets all four. While x1 is negative nothing has been found.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool any() const { return x1 >= 0; }
};

Ink inkOf(const Capture& shot, Color* reddest = nullptr) {
    Ink ink;
    for (int y = 0; y < shot.h; ++y)
        for (int x = 0; x < shot.w; ++x) {
            Color c = shot.at(x, y);
            // Channels summing to less than 60 pass for black, which leaves the faintest edges of
            // the letters out of the box.
            if (c.r + c.g + c.b < 60) continue;
            ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x),
                   std::max(ink.y1, y)};
            // Redness is red minus green, so white scores 0 and pure red 255. The caller must give
            // `reddest` a starting colour; a pixel replaces it just by scoring higher.
            if (reddest && c.r - c.g > reddest->r - reddest->g) *reddest = c;
        }
    return ink;
}

TEST_F(RenderTest, LabelsAlignWrapAndColour) {
    platform_->tree.viewport().set("visible", false);
    Object& label = add("Label", Table{{"w", 200}, {"h", 100}, {"text", "Hi"}});
    Ink left = inkOf(display_->capture());
    ASSERT_TRUE(left.any());
    EXPECT_LT(left.x1, 40);
    EXPECT_LT(left.y1, 30);

    // The same label is changed from here on, not made anew, so each capture also shows that the
    // change reaches a text already drawn.
    label.set("horz_formatting", "right");
    label.set("vert_formatting", "bottom");
    Ink right = inkOf(display_->capture());
    // The mirror of the first bounds: ink that ended before 40,30 must now begin beyond 160,70.
    EXPECT_GT(right.x0, 160);
    EXPECT_GT(right.y0, 70);

    // Wrapped at a narrow width the words stack: the ink grows downwards, not across.
    label.set("w", 60);
    label.set("horz_formatting", "left_wrapped");
    label.set("vert_formatting", "top");
    label.set("text", "one two three");
    Ink wrapped = inkOf(display_->capture());
    EXPECT_LE(wrapped.x1, 60);
    // The unwrapped "Hi" ended above 30, so ink more than 44 high can't come from one such line.
    EXPECT_GT(wrapped.y1 - wrapped.y0, 2 * 22);

    label.set("text", "[c:FF0000]Red[/c] white");
    // Starts from black, which scores 0, so the white word can't replace it and the result stays
    // black if no red was drawn. The returned box is not needed here.
    Color reddest = kBlack;
    inkOf(display_->capture(), &reddest);
    EXPECT_GT(reddest.r, 200);
    EXPECT_LT(reddest.g, 60);
}

}  // namespace
}  // namespace platform::sdl
