// A frame drawn only where it changed must be the very frame drawn whole. On the drawing
// benchmark's scene, its objects moving, turning, fading, appearing, going and changing
// their texts, and on six scenes of the game played for 300 frames (the pointer going over
// them and pressing), every few frames the picture drawn from the last frame's is compared
// with the same frame drawn whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/script.h"
#include "app/script_runner.h"
#include "game/chapters/chapters.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/minigames/minigames.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_display.h"
#include "support/render_scenes.h"
#include "support/temp_dir.h"

namespace {

using platform::sdl::Capture;
using platform::sdl::SdlDisplay;

constexpr int kFrames = 300;
// Frames 0, 10 and so on to 290 are compared. The nine between them are drawn without a check, so
// a stale pixel left by one of them can survive until the next comparison.
constexpr int kCompareEvery = 10;

// Gives nothing when the captures are alike, otherwise the place of the first differing pixel as
// "x,y".
std::optional<std::string> firstDifference(const Capture& a, const Capture& b) {
    if (a.w != b.w || a.h != b.h) return "the sizes";
    for (std::size_t i = 0; i < a.rgb.size(); ++i)
        if (a.rgb[i] != b.rgb[i]) {
            // Three bytes make a pixel and rows follow each other without gaps: at a width of 200,
            // byte 3007 belongs to pixel 1002, which is 2,5.
            const std::size_t pixel = i / 3;
            return std::to_string(pixel % a.w) + "," + std::to_string(pixel / a.w);
        }
    return std::nullopt;
}

// Draws the frame from the last one's pixels, then whole, and compares; counts the frames
// drawn in part.
class Comparer {
public:
    explicit Comparer(SdlDisplay& display) : display_(display) {}
    void frame(int n) {
        if (n % kCompareEvery != 0) {
            display_.draw();
            note();
            return;
        }
        const Capture kept = display_.capture();
        // Noted before redrawAll, so that the count speaks of the frame under test and not of the
        // whole drawing made to check it.
        note();
        display_.redrawAll();
        const Capture whole = display_.capture();
        const std::optional<std::string> differs = firstDifference(kept, whole);
        // The message is evaluated just when the expectation fails, so `differs` holds a value
        // whenever it is dereferenced.
        EXPECT_FALSE(differs) << "frame " << n << ": first at " << *differs;
    }
    int partFrames() const { return part_; }

private:
    void note() {
        const platform::sdl::Redrawn& r = display_.lastRedrawn();
        // A frame in which nothing had to be drawn is not counted, so the count can't be met by
        // idle frames.
        if (!r.whole && r.pixels > 0) ++part_;
    }
    SdlDisplay& display_;
    int part_ = 0;
};

TEST(RedrawTest, TheBenchmarkSceneInMotionDrawsAsWhole) {
    testing_support::TempDir dir;
    render_scenes::writeScenePictures(dir.path(), 64);
    platform::PlatformConfig config;
    config.data_dir = dir.path();
    config.save_dir = dir.path() / "saves";
    platform::Platform p(config);
    p.start();
    render_scenes::buildScene(p, 64);
    platform::DisplayOptions options;
    options.window = false;
    auto display = SdlDisplay::openSurface(p, options);
    platform::Object& scene = p.tree.sceneRoot();
    std::vector<platform::Object*> objects;
    // The pointers are taken once. Later changes of z_order and newly created pictures don't move
    // the indices used below.
    for (platform::Object* child : scene.childrenInDrawOrder()) objects.push_back(child);
    Comparer compare(*display);
    for (int n = 0; n < kFrames; ++n) {
        // Indices run from 1 to 298, so the first object stays as it is. 7 and 298 share no
        // factor, so the first 298 frames each move a different object, by fractions of a unit.
        platform::Object& moved = *objects[1 + (n * 7) % 298];
        moved.setPosition(moved.x() + 3.37, moved.y() - 2.21);
        objects[1 + (n * 13) % 298]->set("alpha", (n * 29) % 256);
        if (n % 5 == 0) {
            // n / 5 * 10 steps through 0, 10, ... 240 and round again: 25 objects take turns, each
            // turning 3 degrees further.
            platform::Object& turned = *objects[1 + (n / 5 * 10) % 250];
            turned.set("angle", turned.number("angle", 0) + 3);
        }
        // Sets visible to true at frames 5, 45, 85 and to false at 25, 65, 105, on an object
        // chosen by the frame.
        if (n % 20 == 5) objects[1 + (n * 3) % 298]->set("visible", n % 40 == 5);
        // Brought to the front: only the order of its drawing changes.
        if (n % 50 == 25) objects[1 + (n * 11) % 250]->set("z_order", n);
        if (n % 30 == 0) objects[280]->set("text", "A label that changed " + std::to_string(n));
        // Seven pictures appear, at frames 0 to 270: behind the others at multiples of 90, in
        // front of those at z_order 0 in between.
        if (n % 45 == 0)
            p.tree.create("ImageBox", scene,
                          platform::Table{{"x", n * 5.5},
                                          {"y", n * 2.25},
                                          {"image", "bench.item"},
                                          {"z_order", n % 90 == 0 ? -1 : 1}});
        if (n == 150) {
            objects[100]->destroy();
            // The destroyed object's pointer must not be used again, so its slot takes its
            // neighbour, which is then changed under both indices.
            objects[100] = objects[101];
        }
        p.step(1.0 / 60);
        compare.frame(n);
    }
    EXPECT_GT(compare.partFrames(), kFrames / 2);
    // Nothing changed: nothing is drawn.
    display->draw();
    // Nothing is stepped or changed between the two draws, so the second has to report a part
    // drawing of no pixels.
    display->draw();
    EXPECT_FALSE(display->lastRedrawn().whole);
    EXPECT_EQ(display->lastRedrawn().pixels, 0);
}

struct GameScene {
    const char* name;
    const char* script;  // how it is entered
};

const GameScene kScenes[] = {
    {"the main menu", "goto menu.MainMenu\nwait 1\n"},
    {"the prologue's street", "goto prologue.Street\nwait 1\n"},
    {"the riverside with its bar",
     "set items \"small_key,pocket_knife\"\nset game_started 1\nset map_available 0\n"
     "set street_end_scene_states 3\nset ho_pocket_knife_taken 1\n"
     "goto chapter1.Riverside\nsettle 30\nclick ui.mapBase_btn_close\nsettle\n"},
    {"the murder scene", "set game_started 1\ngoto chapter1.MurderScene\nwait 1\n"},
    {"the back alley", "set game_started 1\ngoto chapter1.BackAlley\nwait 1\n"},
    {"the stage", "set game_started 1\ngoto chapter1.Stage\nwait 1\n"},
};

TEST(RedrawTest, GameScenesPlayedDrawAsWhole) {
    for (const GameScene& s : kScenes) {
        SCOPED_TRACE(s.name);
        // Each scene gets its own save folder and its own Game, so what one script sets can't
        // reach the next scene.
        testing_support::TempDir saves;
        platform::PlatformConfig config;
        config.data_dir = std::string(HOPA_TEST_DIR) + "/../data";
        config.save_dir = saves.path();
        Game game(config);
        platform::Platform& p = game.platform();
        p.log.setQuiet(true);
        chapters::registerAll(game);
        minigames::registerAll(game);
        game::installEntryPoints();
        std::ostringstream quiet;
        app::ScriptRunner runner(p, quiet);
        platform::DisplayOptions options;
        options.window = false;
        auto display = SdlDisplay::openSurface(p, options);
        p.start();
        // The runner's output is kept in `quiet` and shown if the script fails. A failure here
        // ends the whole test, with the remaining scenes unplayed.
        ASSERT_EQ(runner.run(app::parseScript(s.script, "scene")), 0) << quiet.str();
        Comparer compare(*display);
        for (int n = 0; n < kFrames; ++n) {
            // The pointer sweeps the screen, pressing now and then.
            const double x = 910 + 800 * std::sin(n * 0.05), y = 512 + 450 * std::sin(n * 0.083);
            // The pointer stays within 110 to 1710 across and 62 to 962 down. The two sines run at
            // different rates, so it wanders over the screen and doesn't repeat one line.
            p.pointer.move(x, y);
            if (n % 60 == 30) p.pointer.press(x, y);
            // The release comes three frames after the press, when the pointer has moved on, so it
            // falls at another point.
            if (n % 60 == 33) p.pointer.release(x, y);
            runner.advance(app::kFrameSeconds);
            compare.frame(n);
        }
        // Played scenes may redraw whole often, so one frame drawn in part is enough here, unlike
        // the benchmark's half.
        EXPECT_GT(compare.partFrames(), 0);
    }
}

}  // namespace
