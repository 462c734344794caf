// The token-pushing engine: its rule without the object tree (steps, pushes, the pointer's
// direction), the level content's checks, and the captain's cabin played through the
// engine with the pointer: a solver's moves solve the game's board, refused pushes change
// nothing, and presses on the interface or held touches behave.
#include "game/minigames/sokobanoid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <queue>
#include <sstream>
#include <vector>

#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_scene_test.h"
#include "game/minigames/token_pushing.h"
#include "platform/animator.h"
#include "support/errors.h"

namespace {

using minigames::Cell;
using minigames::SokobanoidBoard;
using Dir = minigames::SokobanoidDir;

// A 5 by 3 board: a wall in the middle of the top row.
//   . . # . .
//   . . . . .
//   . . . . .
SokobanoidBoard smallBoard(Cell player, std::vector<Cell> tokens) {
    return SokobanoidBoard({{0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, {{1, 3}, {5, 3}},
                           player, std::move(tokens));
}

TEST(SokobanoidBoard, AStepPushesOneTokenIntoFreeFloorAndAnythingElseIsRefused) {
    struct Case {
        const char* what;
        Cell player;
        Dir dir;
        bool moved;
        std::vector<Cell> tokens_after;  // from {3, 2} and {4, 2}
    };
    const std::vector<Case> cases{
        {"a step onto floor", {1, 1}, Dir::horz_right, true, {{3, 2}, {4, 2}}},
        {"a step into a wall", {2, 1}, Dir::horz_right, false, {{3, 2}, {4, 2}}},
        {"a step off the board", {1, 1}, Dir::vert_up, false, {{3, 2}, {4, 2}}},
        {"a push onto floor", {4, 3}, Dir::vert_up, true, {{3, 2}, {4, 1}}},
        {"a push into a wall", {3, 3}, Dir::vert_up, false, {{3, 2}, {4, 2}}},
        {"a push into a second token", {2, 2}, Dir::horz_right, false, {{3, 2}, {4, 2}}},
    };
    for (const Case& c : cases) {
        SokobanoidBoard board = smallBoard(c.player, {{3, 2}, {4, 2}});
        const SokobanoidBoard::Step step = board.step(c.dir);
        EXPECT_EQ(step.moved, c.moved) << c.what;
        EXPECT_EQ(board.player(), c.moved ? minigames::stepped(c.player, c.dir) : c.player)
            << c.what;
        EXPECT_EQ(board.tokens(), c.tokens_after) << c.what;
    }
    // A token at the board's edge cannot be pushed off it.
    SokobanoidBoard edge = smallBoard({3, 3}, {{4, 3}});
    EXPECT_TRUE(edge.step(Dir::horz_right).moved);
    EXPECT_EQ(edge.tokens(), (std::vector<Cell>{{5, 3}}));
    EXPECT_FALSE(edge.step(Dir::horz_right).moved);
    EXPECT_EQ(edge.tokens(), (std::vector<Cell>{{5, 3}}));
    // The goals: one of two held is no solve.
    SokobanoidBoard goals = smallBoard({2, 3}, {{1, 3}, {4, 3}});
    EXPECT_EQ(goals.tokensOnGoals(), 1);
    EXPECT_FALSE(goals.solved());
    goals.step(Dir::horz_right);
    EXPECT_EQ(goals.step(Dir::horz_right).pushed, std::optional<std::size_t>(1));
    EXPECT_TRUE(goals.solved());
}

TEST(Sokobanoid, ThePointerGivesTheLargerComponentsDirectionFrom49PixelsOn) {
    struct Case {
        double vx, vy;
        std::optional<Dir> dir;
    };
    const std::vector<Case> cases{
        {0, 0, std::nullopt},     {48.9, 0, std::nullopt},   {30, 30, std::nullopt},
        {49, 0, Dir::horz_right}, {-60, 20, Dir::horz_left}, {10, 80, Dir::vert_down},
        {20, -60, Dir::vert_up},  {50, 50, Dir::vert_down},  {-50, -50, Dir::vert_up},
    };
    for (const Case& c : cases)
        EXPECT_EQ(minigames::directionFrom(c.vx, c.vy), c.dir) << c.vx << ", " << c.vy;
    EXPECT_EQ(testing_support::errorOf([] { minigames::runSokobanoid(nullptr); }),
              "\n\nSokobanoid parameter error: params is nil.");
}

// --- The level content ---

std::string gameBoardText() {
    std::ifstream in(std::string(HOPA_DATA_DIR) +
                     "/chapters/chapter2/scenes/CaptainsCabinMinigame/board.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TokenBoardContent, ContentThatCannotBeSetUpNamesItsFileAndLine) {
    const std::string rows =
        "\"tiles\": [[1,1,1,1,1,1,1],\n[1,0,0,0,0,0,1],\n[1,0,0,0,0,0,1],\n[1,0,0,0,0,0,1],\n"
        "[1,0,0,0,0,0,1],\n[1,0,0,0,0,0,1],\n[1,1,1,1,1,1,1]],\n";
    const std::string goals = "\"goals\": [[2,2],[3,2],[4,2],[5,2],[6,2]],\n";
    const std::string tokens = "\"tokens\": [[2,4],[3,4],[4,4],[5,4],[6,4]],\n";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\n\"tiles\": [[0,0]],\n" + goals + tokens + "\"player\": [2,6]\n}",
         "c.json:2: /tiles: there must be 7 rows"},
        {"{\n" + rows + goals + tokens + "\"player\": [1,6]\n}",
         "c.json:11: /player: the cell is a wall"},
        {"{\n" + rows + goals + tokens + "\"player\": [2,4]\n}",
         "c.json:11: /player: the cell holds a token"},
        {"{\n" + rows + "\"goals\": [[2,2],[3,2],[4,2],[5,2],[2,2]],\n" + tokens +
             "\"player\": [2,6]\n}",
         "c.json:9: /goals/4: the cell is given twice"},
        {"{\n" + rows + goals + "\"tokens\": [[2,4],[3,4],[4,4],[5,4]],\n" + "\"player\": [2,6]\n}",
         "c.json:10: /tokens: there must be 5 cells"},
        {"{\n" + rows + goals + "\"tokens\": [[2,4],[3,4],[4,4],[5,4],[8,4]],\n" +
             "\"player\": [2,6]\n}",
         "c.json:10: /tokens/4: the cell is off the board of 7 by 7"},
        {"{\n" + rows + goals + tokens + "\"player\": [2]\n}",
         "c.json:11: /player: a cell is two numbers: row and col"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(testing_support::errorOf(
                      [&] { minigames::readTokenBoard(minigames::PuzzleContent("c.json", text)); }),
                  error);
}

// --- A solver ---

using Key = std::pair<int, std::uint64_t>;  // the player's cell, the cells with a token

Key keyOf(const SokobanoidBoard& board) {
    auto index = [](Cell c) { return (c.col - 1) * 7 + (c.row - 1); };
    std::uint64_t tokens = 0;
    for (const Cell& t : board.tokens()) tokens |= std::uint64_t{1} << index(t);
    return {index(board.player()), tokens};
}

// The shortest run of steps that puts a token on every goal (breadth-first, over copies of
// the board); empty when none does.
std::vector<Dir> solve(const SokobanoidBoard& start) {
    std::map<Key, std::pair<Key, Dir>> came_from;
    std::map<Key, SokobanoidBoard> boards;
    std::queue<Key> open;
    came_from.emplace(keyOf(start), std::pair{keyOf(start), Dir::horz_left});
    boards.emplace(keyOf(start), start);
    open.push(keyOf(start));
    while (!open.empty()) {
        const Key at = open.front();
        open.pop();
        if (boards.at(at).solved()) {
            std::vector<Dir> steps;
            for (Key k = at; k != keyOf(start); k = came_from.at(k).first)
                steps.insert(steps.begin(), came_from.at(k).second);
            return steps;
        }
        for (Dir d : {Dir::horz_left, Dir::horz_right, Dir::vert_up, Dir::vert_down}) {
            SokobanoidBoard next = boards.at(at);
            if (!next.step(d).moved) continue;
            if (came_from.emplace(keyOf(next), std::pair{at, d}).second) {
                boards.emplace(keyOf(next), next);
                open.push(keyOf(next));
            }
        }
    }
    return {};
}

// --- The scene, played with the pointer ---

class CaptainsCabinTest : public testing_support::PuzzleSceneTest {
protected:
    void play(const std::string& mode = "mouse") {
        platform().pointer.setInputMode(mode);
        open("chapter2.CaptainsCabinMinigame");
        ASSERT_NE(engine(), nullptr);
    }
    const minigames::Sokobanoid* engine() {
        auto* scene = dynamic_cast<minigames::TokenPushing*>(platform().scenes.current());
        return scene ? scene->engine() : nullptr;
    }
    platform::Object& player() { return *platform().tree.find("chapter2.navigation"); }
    // A point of the scene on the pointer's path.
    platform::Point top(platform::Point scene) { return platform().tree.sceneRoot().toTop(scene); }
    platform::Point cellCentre(Cell c) {
        const auto& g = minigames::token_pushing::kGrid;
        return {g.start_x + (c.row - 0.5) * g.tile_w, g.start_y + (c.col - 0.5) * g.tile_h};
    }
    // A click (press, a frame, release) on the neighbouring cell, then frames until the step
    // or shake has ended.
    void stepToward(Dir d) {
        const platform::Point at =
            top(cellCentre(minigames::stepped(engine()->board().player(), d)));
        platform().pointer.move(at.x, at.y);
        platform().pointer.press(at.x, at.y);
        frames(1);
        platform().pointer.release(at.x, at.y);
        for (int i = 0; i < 120 && !engine()->done() &&
                        (engine()->state() != minigames::Sokobanoid::State::idle ||
                         platform::isAnimating(player()));
             ++i)
            frames(1);
    }
    int fadesOn(const platform::Object& o) {
        int n = 0;
        for (const auto& child : o.children()) n += child->kind() == "AlphaChanger";
        return n;
    }
};

TEST_F(CaptainsCabinTest, TheSolversStepsPlayedWithThePointerSolveTheGamesBoard) {
    const minigames::TokenBoardContent level =
        minigames::readTokenBoard(minigames::PuzzleContent("board.json", gameBoardText()));
    const std::vector<Dir> steps =
        solve(SokobanoidBoard(level.tiles, level.goals, level.player, level.tokens));
    ASSERT_FALSE(steps.empty()) << "the board cannot be solved";
    play();
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        stepToward(steps[i]);
        ASSERT_FALSE(engine()->done()) << "step " << i;
        auto* scene = dynamic_cast<minigames::Minigame*>(platform().scenes.current());
        EXPECT_DOUBLE_EQ(scene->OnUpdateProgress(), engine()->board().tokensOnGoals() / 5.0);
    }
    stepToward(steps.back());
    EXPECT_TRUE(engine()->board().solved());
    EXPECT_TRUE(engine()->done());
    EXPECT_EQ(platform().variables.getNumber("captains_cabin_minigame_solved"), 1);
    // Presses after the solve do nothing.
    const Cell at = engine()->board().player();
    const platform::Point away = top(cellCentre({at.row, at.col - 1}));
    platform().pointer.press(away.x, away.y);
    frames(2);
    platform().pointer.release(away.x, away.y);
    frames(10);
    EXPECT_EQ(engine()->board().player(), at);
    frames(150);
    EXPECT_EQ(platform().scenes.currentName(), "chapter2.CaptainsCabin");
    EXPECT_EQ(platform().variables.getNumber("minigames_solved_count"), 1);
}

TEST_F(CaptainsCabinTest, APushIntoAWallOrASecondTokenDoesNothing) {
    struct Case {
        const char* what;
        std::vector<Dir> steps;  // from the start cell (6, 6); the last one is refused
        Cell player;
    };
    const std::vector<Case> cases{
        // Round to (4, 5), then against the token on (5, 5) with another on (6, 5) behind it.
        {"a second token", {Dir::horz_left, Dir::horz_left, Dir::vert_up, Dir::horz_right}, {4, 5}},
        // The token on (6, 5) pushed up twice, then against the wall above (6, 3).
        {"a wall", {Dir::vert_up, Dir::vert_up, Dir::vert_up}, {6, 4}},
        {"a step into a wall", {Dir::horz_right}, {6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play();
        for (std::size_t i = 0; i + 1 < c.steps.size(); ++i) stepToward(c.steps[i]);
        const std::vector<Cell> tokens = engine()->board().tokens();
        const double x = player().x(), y = player().y();
        stepToward(c.steps.back());
        EXPECT_EQ(engine()->board().player(), c.player);
        EXPECT_EQ(engine()->board().tokens(), tokens);
        EXPECT_DOUBLE_EQ(player().x(), x);
        EXPECT_DOUBLE_EQ(player().y(), y);
        EXPECT_NEAR(player().angle(), 0, 1e-6) << "the shake has ended";
    }
}

// A press on the frame is the frame's: the marker does not walk toward its button.
TEST_F(CaptainsCabinTest, APressOnTheInterfaceOrNearTheMarkerGivesNoStep) {
    play();
    const Cell start = engine()->board().player();
    // 40 px from the marker's centre: used up, no step and no shake.
    const platform::Point near = top({cellCentre(start).x - 40, cellCentre(start).y});
    platform().pointer.move(near.x, near.y);
    platform().pointer.press(near.x, near.y);
    frames(2);
    EXPECT_FALSE(platform::isAnimating(player()));
    EXPECT_EQ(engine()->pointerFlag(), -1);
    platform().pointer.release(near.x, near.y);
    frames(2);
    EXPECT_EQ(engine()->board().player(), start);
    // The frame's back button lies below the marker, far enough for a step down.
    platform::Object* back = platform().tree.find("ui.btn_back");
    ASSERT_NE(back, nullptr);
    const platform::Point on_back = back->toTop({back->w() / 2, back->h() / 2});
    platform().pointer.move(on_back.x, on_back.y);
    platform().pointer.press(on_back.x, on_back.y);
    frames(30);
    EXPECT_EQ(engine()->board().player(), start);
    EXPECT_EQ(engine()->pointerFlag(), -1);
}

// A touch held on the marker and drawn aside walks it on, cell after cell; its highlight
// fades once per change, however long the touch is held.
TEST_F(CaptainsCabinTest, AHeldTouchWalksOnAndItsHighlightFadesOncePerChange) {
    play("touch");
    platform::Object& highlight = *platform().tree.find("chapter2.navigation_highlight");
    const platform::Point on_player = top(cellCentre({6, 6}));
    platform().pointer.move(on_player.x, on_player.y);
    platform().pointer.press(on_player.x, on_player.y);
    frames(60);
    EXPECT_EQ(engine()->board().player(), (Cell{6, 6})) << "no direction on the marker";
    EXPECT_EQ(fadesOn(highlight), 1);
    const platform::Point aside = top(cellCentre({2, 6}));
    platform().pointer.move(aside.x, aside.y);
    frames(120);
    // (5, 6), (4, 6), (3, 6), then the wall on (2, 6): it shakes there.
    EXPECT_EQ(engine()->board().player(), (Cell{3, 6}));
    platform().pointer.release(aside.x, aside.y);
    frames(120);
    EXPECT_LE(fadesOn(highlight), 1);
    EXPECT_EQ(highlight.alpha(), 0);
    EXPECT_EQ(engine()->board().player(), (Cell{3, 6}));
}

}  // namespace
