// The wall climb's rule, without the object tree: which click probes and which commits,
// and how the stages count towards the progress.
#include "game/minigames/wall_climb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/conductor/entry_points.h"
#include "game/minigames/minigames.h"
#include "game/minigames/puzzle_scene_test.h"
#include "support/errors.h"
#include "support/game_test.h"

namespace {

using minigames::WallClimbBoard;
using Click = WallClimbBoard::Click;

TEST(WallClimbBoard, ASecondClickOnTheProbedStoneCommitsToIt) {
    struct Case {
        std::vector<int> clicks;
        std::vector<Click> expected;
    };
    // The firm stone is 2 throughout.
    const std::vector<Case> cases{
        {{2, 2}, {Click::probe, Click::commit_firm}},
        {{1, 1}, {Click::probe, Click::commit_loose}},
        // Probing 2 and then 3 makes 3 the probed one: 3 commits, 2 would probe again.
        {{2, 3, 3}, {Click::probe, Click::probe, Click::commit_loose}},
        {{2, 3, 2, 2}, {Click::probe, Click::probe, Click::probe, Click::commit_firm}},
    };
    for (const Case& c : cases) {
        WallClimbBoard board(2);
        for (std::size_t i = 0; i < c.clicks.size(); ++i)
            EXPECT_EQ(board.click(c.clicks[i]), c.expected[i]) << "click " << i;
        EXPECT_EQ(board.selected(), c.clicks.back());
        EXPECT_EQ(board.level(), 1);
    }
}

TEST(WallClimbBoard, EachDescentIsAThirdOfTheClimbAndForgetsTheProbe) {
    WallClimbBoard board(3);
    EXPECT_DOUBLE_EQ(board.progress(), 0);
    for (int stage = 1; stage <= WallClimbBoard::kLevels; ++stage) {
        EXPECT_FALSE(board.solved());
        ASSERT_EQ(board.click(board.goodStone()), Click::probe);
        ASSERT_EQ(board.click(board.goodStone()), Click::commit_firm);
        board.descend(stage);  // the same stone may be firm again
        EXPECT_EQ(board.selected(), std::nullopt);
        EXPECT_EQ(board.goodStone(), stage);
        EXPECT_DOUBLE_EQ(board.progress(), stage / 3.0);
    }
    EXPECT_TRUE(board.solved());
    EXPECT_EQ(board.level(), 4);
}

TEST(WallClimbBoard, AStoneOutsideTheThreeIsRefused) {
    WallClimbBoard board(1);
    EXPECT_EQ(testing_support::errorOf([&] { board.click(0); }), "wall climb: no stone 0");
    EXPECT_EQ(testing_support::errorOf([&] { board.click(4); }), "wall climb: no stone 4");
    EXPECT_EQ(board.selected(), std::nullopt);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A copy of the game's data whose wall climb lacks its third stone.
void copyDataWithoutStone3(const testing_support::TempDir& dir) {
    fs::copy(HOPA_DATA_DIR, dir.path() / "data", fs::copy_options::recursive);
    const fs::path layout =
        dir.path() /
        "data/chapters/prologue/layout/TutorialRoomMinigame/TutorialRoomMinigame.layout";
    nlohmann::json file = nlohmann::json::parse(std::ifstream(layout));
    std::function<void(nlohmann::json&)> strip = [&strip](nlohmann::json& node) {
        for (const char* list : {"objects", "children"}) {
            if (!node.contains(list)) continue;
            nlohmann::json& items = node[list];
            for (auto it = items.begin(); it != items.end();) {
                if (it->value("name", "") == "rock3") {
                    it = items.erase(it);
                } else {
                    strip(*it);
                    ++it;
                }
            }
        }
    };
    strip(file);
    std::ofstream(layout) << file.dump(2);
}

TEST(WallClimbScene, AWallWithoutTheClickedStoneSaysWhichIsMissing) {
    testing_support::TempDir dir;
    copyDataWithoutStone3(dir);
    Game game(testing_support::configIn(dir));
    platform::Platform& p = game.platform();
    p.log.setQuiet(true);
    minigames::registerAll(game);
    game::installEntryPoints();
    p.start();
    p.scenes.switchTo("prologue.TutorialRoomMinigame", "none", 0);
    for (int i = 0; i < 600 && (p.scenes.isLocked() || p.scenes.inTransition() || i < 2); ++i)
        p.step(1.0 / 60);
    ASSERT_FALSE(p.scenes.isLocked()) << "the opening did not end";
    p.runHotspot(std::string(minigames::wall_climb::stone_colors[2].hex));
    for (int i = 0; i < 180; ++i) p.step(1.0 / 60);  // the hand reaches for the stone
    EXPECT_TRUE(p.log.contains("getClonedRock; not found: 3"));
}

}  // namespace

namespace {

// The wall climb played on the game's data: the wall's tiles and the stones on them must
// move as one through the opening, the descents, the fall and the success.
class WallClimbWall : public testing_support::PuzzleSceneTest {
protected:
    static constexpr double kScreen = 1024;

    // How far the tiles' scroll and the stones' copy have drifted apart, counted modulo one
    // screen (each descent rebuilds the copy a screen up); nothing while there is no copy.
    std::optional<double> slip() {
        platform::Object* wall = platform().tree.find("prologue.tiled_background");
        if (!wall || !wall->parent()) return std::nullopt;
        const platform::Object *copy = nullptr, *model = nullptr;
        for (const auto& child : wall->children())
            if (child->name() == "container_rocks" && !child->destroyed()) copy = child.get();
        for (const auto& child : wall->parent()->children())
            if (child->name() == "container_rocks") model = child.get();
        if (!copy || !model) return std::nullopt;
        const double scroll = wall->number("tile_scroll_y", 0);
        scrolled_ += std::abs(scroll - last_scroll_);
        last_scroll_ = scroll;
        return std::remainder(scroll - (copy->y() - model->y()), kScreen);
    }
    // Plays frames for that many seconds, checking at each that the wall holds together;
    // `each_frame` may click.
    void play(double seconds, const std::function<void()>& each_frame = {}) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (each_frame) each_frame();
            frames(1);
            if (platform().scenes.currentName() != "prologue.TutorialRoomMinigame") return;
            if (const std::optional<double> s = slip()) {
                ASSERT_NEAR(*s, 0, 1e-6) << "after " << t << " s";
            }
        }
    }
    // Probes stone after stone and commits to the first whose probe sounds as wanted: firm
    // ones climb down to the street, a loose one falls (and the climb starts again).
    void climb(bool firm, double seconds) {
        // The clicking ends with the climb: three descents down, or a fall.
        auto over = [firm](platform::Platform& p) {
            return firm ? p.sounds.count("TutorialRoomMinigame_move_down_completed") >= 3
                        : p.sounds.count("TutorialRoomMinigame_onFailed_stone_falls") >= 1;
        };
        int stone = 1;
        bool probed = false;
        std::size_t good = 0;
        play(seconds, [&] {
            platform::Platform& p = platform();
            if (p.scenes.isLocked() || p.scenes.inTransition() || over(p)) return;
            const std::size_t now = p.sounds.count("TutorialRoomMinigame_good_stone");
            if (probed && (now > good) != firm) {
                stone = stone % 3 + 1;
                probed = false;
            }
            if (!probed) good = now;
            p.runHotspot(std::string(minigames::wall_climb::stone_colors[stone - 1].hex));
            probed = !probed;  // a probe, then its commit
        });
    }
    // Clicks stone 1 whenever the scene listens, for that many seconds; the clicks made.
    int clickOn(double seconds) {
        int clicks = 0;
        play(seconds, [&] {
            platform::Platform& p = platform();
            if (p.scenes.isLocked() || p.scenes.inTransition()) return;
            p.runHotspot(std::string(minigames::wall_climb::stone_colors[0].hex));
            ++clicks;
        });
        return clicks;
    }
    // Enters the scene and plays its opening.
    void open() {
        scrolled_ = last_scroll_ = 0;
        enter("prologue.TutorialRoomMinigame");
        platform().sounds.clearPlayed();
        for (int i = 0;
             i < 1200 && (platform().scenes.isLocked() || platform().scenes.inTransition()); ++i)
            play(1.0 / 60);  // the opening's rise
        ASSERT_FALSE(platform().scenes.isLocked()) << "the opening did not end";
    }
    double scrolled_ = 0, last_scroll_ = 0;  // the way the tiles scrolled, all told
};

TEST_F(WallClimbWall, TheTilesScrollAsTheStonesMove) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* sound;  // played once the phase ran
    };
    const std::vector<Case> cases{
        {"three descents and the success", [this] { climb(true, 60); },
         "TutorialRoomMinigame_outroAnimation"},
        {"the fall", [this] { climb(false, 15); }, "TutorialRoomMinigame_onFailed_stone_falls"},
        {"a skip",
         [this] {
             dynamic_cast<minigames::Minigame&>(*platform().scenes.current()).OnSkip();
             play(6);
         },
         "TutorialRoomMinigame_outroAnimation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        if (HasFatalFailure()) return;
        const double opened = scrolled_;
        c.act();
        EXPECT_GE(platform().sounds.count(c.sound), 1u);
        EXPECT_GT(opened, 100) << "the tiles did not rise in the opening";
        EXPECT_GT(scrolled_, opened) << "the tiles stood still";
    }
}

// The switch that ends the climb unlocks the scene for its fade: a stone clicked then is not
// probed, and nothing moves on the wall that is left.
TEST_F(WallClimbWall, AStoneClickedWhileTheSceneFadesOutIsIgnored) {
    open();
    if (HasFatalFailure()) return;
    dynamic_cast<minigames::Minigame&>(*platform().scenes.current()).OnSkip();
    platform().sounds.clearPlayed();
    const int clicks = clickOn(6);
    play(1.5);
    EXPECT_GT(clicks, 0) << "the fade never let a click through";
    EXPECT_EQ(platform().sounds.count("TutorialRoomMinigame_move_hand"), 0u);
    EXPECT_EQ(platform().sounds.count("TutorialRoomMinigame_good_stone") +
                  platform().sounds.count("TutorialRoomMinigame_bad_stone"),
              0u);
}

}  // namespace
