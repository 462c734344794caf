// The sliding balls: a solver that proves every stage of the game's content can be solved
// (its swipes played through the colour match mover's rule), the content's checks, and
// the scene on the game's data played by pointer: a solved first stage leads into the
// second, a solved last stage only leads back to the mansion.
#include "game/minigames/sliding_balls.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/minigames/puzzle_content.h"

namespace {

namespace sb = minigames::sliding_balls;
using minigames::BallBoard;
using minigames::BallCell;
using minigames::SwipeDirection;

std::string gameStagesText() {
    std::ifstream in(std::string(HOPA_DATA_DIR) +
                     "/chapters/chapter3/scenes/AbandonedMansionMinigame/stages.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Swipe {
    int ball;
    SwipeDirection d;
};

// The fewest swipes that solve the board (a breadth-first search over the balls' cells);
// none when it cannot be solved.
std::optional<std::vector<Swipe>> solve(const BallBoard& start) {
    auto key = [](const BallBoard& b) {
        std::vector<int> k;
        for (int id = 1; id <= b.count(); ++id)
            k.push_back(b.ball(id).position.x * 8 + b.ball(id).position.y);
        return k;
    };
    std::map<std::vector<int>, std::vector<Swipe>> seen{{key(start), {}}};
    std::deque<BallBoard> open{start};
    const SwipeDirection dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        const BallBoard b = open.front();
        open.pop_front();
        const std::vector<Swipe> path = seen.at(key(b));
        if (b.solved()) return path;
        for (int id = 1; id <= b.count(); ++id)
            for (const SwipeDirection& d : dirs) {
                BallBoard next = b;
                next.move(id, d, next.distance(id, d));
                if (seen.count(key(next))) continue;
                std::vector<Swipe> longer = path;
                longer.push_back({id, d});
                seen.emplace(key(next), std::move(longer));
                open.push_back(next);
            }
    }
    return std::nullopt;
}

TEST(SlidingBallStages, EveryStageOfTheGamesContentCanBeSolved) {
    const minigames::PuzzleContent content("stages.json", gameStagesText());
    const std::vector<std::vector<sb::Stage>> clocks = sb::readStages(content);
    ASSERT_EQ(clocks.size(), 2u);
    for (int clock = 1; clock <= sb::kClocks; ++clock)
        for (int stage = 1; stage <= sb::kStages; ++stage) {
            SCOPED_TRACE("clock " + std::to_string(clock) + ", stage " + std::to_string(stage));
            BallBoard board = sb::boardOf(clocks[clock - 1][stage - 1]);
            EXPECT_FALSE(board.solved()) << "solved before a swipe";
            const std::optional<std::vector<Swipe>> swipes = solve(board);
            ASSERT_TRUE(swipes) << "cannot be solved";
            EXPECT_GE(swipes->size(), 4u) << "too easy";
            for (const Swipe& s : *swipes) board.move(s.ball, s.d, board.distance(s.ball, s.d));
            EXPECT_TRUE(board.solved());
        }
}

TEST(SlidingBallStages, ContentThatCannotBePlayedNamesItsFileAndLine) {
    auto text = [](const std::string& first) {
        const std::string ok2 =
            R"({ "balls": [[1, 1], [2, 1]], "goals": [[4, 2], [4, 5]], "blocks": [[3, 1], [5, 4], [1, 5]] })";
        const std::string clock2 = R"({ "stages": [
{ "balls": [[4, 4]], "goals": [[4, 2]], "blocks": [[3, 1], [4, 3], [2, 4]] },
{ "balls": [[2, 3], [2, 5], [1, 4]], "goals": [[4, 4], [1, 1], [5, 2]], "blocks": [[3, 3], [4, 1], [1, 5], [1, 3]] }
] })";
        return "{\"clocks\": [\n{ \"stages\": [\n" + first + ",\n" + ok2 + "\n] },\n" + clock2 +
               "\n]}";
    };
    struct Case {
        std::string first;  // clock 1, stage 1
        std::string error;
    };
    const std::vector<Case> cases{
        {R"({ "balls": [[1, 2]], "goals": [[2, 1]], "blocks": [[2, 5], [1, 3]] })",
         "s.json:3: /clocks/0/stages/0: clock 1, stage 1 has 1 balls, as many goals and 3 "
         "blocks, not 1, 1 and 2"},
        {R"({ "balls": [[1, 6]], "goals": [[2, 1]], "blocks": [[2, 5], [1, 3], [5, 4]] })",
         "s.json:3: /clocks/0/stages/0: the cell (1, 6) is off the board of 5 by 5"},
        {R"({ "balls": [[1, 3]], "goals": [[2, 1]], "blocks": [[2, 5], [1, 3], [5, 4]] })",
         "s.json:3: /clocks/0/stages/0: two pieces stand on the cell (1, 3)"},
        {R"({ "balls": [[1, 2]], "goals": [[2, 5]], "blocks": [[2, 5], [1, 3], [5, 4]] })",
         "s.json:3: /clocks/0/stages/0: the goal (2, 5) lies on a block"},
        {R"({ "balls": [[1, 2]], "goals": [[2, 1, 1]], "blocks": [[2, 5], [1, 3], [5, 4]] })",
         "s.json:3: /clocks/0/stages/0/goals/0: a cell is a column and a row"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing_support::errorOf(
                      [&] { sb::readStages(minigames::PuzzleContent("s.json", text(c.first))); }),
                  c.error);
    EXPECT_EQ(
        sb::readStages(
            minigames::PuzzleContent(
                "s.json",
                text(
                    R"({ "balls": [[1, 2]], "goals": [[2, 1]], "blocks": [[2, 5], [1, 3], [5, 4]] })")))
            .size(),
        2u);
}

// The scene on the game's data, its parent the abandoned mansion, played by pointer as a
// player would.
class SlidingBallsScene : public testing_support::Chapter3SceneTest {
protected:
    // Frames until `seconds` have passed, counted as the sum of their lengths.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) frames(1);
    }
    // Opens the clock at its stage and waits for the balls to show.
    void open(int clock, int stage) {
        platform::Platform& p = platform();
        p.scenes.chapterNamespace("chapter3").set("abandoned_mansion_active_minigame", clock);
        p.variables.set(std::string(sb::stage_vars[clock - 1].name), stage);
        p.scenes.switchTo("chapter3.AbandonedMansionMinigame", "none", 0);
        run(5);
    }
    // Presses on the ball, swipes 100 px the way and lets go; then the win check's second.
    void swipe(const std::string& colour, SwipeDirection d, double then = 1.2) {
        platform::Object* ball = platform().tree.find("chapter3.ball_" + colour);
        ASSERT_TRUE(ball) << colour;
        const platform::Point at = ball->toTop({ball->w() / 2, ball->h() / 2});
        platform().pointer.press(at.x, at.y);
        for (int i = 1; i <= 10; ++i) {
            platform().pointer.move(at.x + d.x * 10 * i, at.y + d.y * 10 * i);
            frames(1);
        }
        platform().pointer.release(at.x + d.x * 100, at.y + d.y * 100);
        run(then);
    }
    // Solves the open stage of the game's content.
    void solveStage(int clock, int stage) {
        const minigames::PuzzleContent content("stages.json", gameStagesText());
        const sb::Stage s = sb::readStages(content)[clock - 1][stage - 1];
        const std::optional<std::vector<Swipe>> swipes = solve(sb::boardOf(s));
        ASSERT_TRUE(swipes);
        for (const Swipe& w : *swipes) swipe(s.colours[w.ball - 1], w.d);
    }
};

TEST_F(SlidingBallsScene, BothClocksArePlayedThroughTheirTwoStages) {
    for (int clock = 1; clock <= sb::kClocks; ++clock) {
        SCOPED_TRACE("clock " + std::to_string(clock));
        const std::string solved(sb::solved_vars[clock - 1].name);
        open(clock, 1);
        solveStage(clock, 1);
        EXPECT_EQ(platform().variables.getNumber(std::string(sb::stage_vars[clock - 1].name)), 2);
        EXPECT_TRUE(platform().sounds.isPlaying("moonray"));
        run(2.5);  // the fade, then the reset into stage 2
        EXPECT_EQ(platform().scenes.currentName(), "chapter3.AbandonedMansionMinigame");
        EXPECT_FALSE(platform().scenes.isLocked());
        run(4);
        platform().sounds.clearPlayed();
        solveStage(clock, 2);
        EXPECT_EQ(platform().variables.getNumber(solved), -1);
        EXPECT_EQ(platform().variables.getNumber(std::string(sb::stage_vars[clock - 1].name)), 3);
        // The last stage ends as the first did while it leads back, only without the reset.
        EXPECT_EQ(platform().sounds.count("mechanism_click"), 1u);
        EXPECT_EQ(platform().sounds.count("moonray"), 1u);
        const std::string ball = "chapter3.ball_" + sb::coloursOf(clock, 2).front();
        bool faded = false;
        for (double t = 0; t < 3 && platform().scenes.currentName() != "chapter3.AbandonedMansion";
             t += 1.0 / 60) {
            EXPECT_FALSE(platform().scenes.resetPending());
            if (const platform::Object* b = platform().tree.find(ball)) faded |= b->alpha() < 255;
            frames(1);
        }
        EXPECT_TRUE(faded) << "the balls did not fade out";
        EXPECT_EQ(platform().scenes.currentName(), "chapter3.AbandonedMansion");
        EXPECT_EQ(platform().variables.getNumber("minigames_solved_count"), clock);
    }
    EXPECT_EQ(platform().variables.getNumber("minigames_skipped_count"), 0);
}

}  // namespace

namespace {

// A skip confirmed in the second between the solving swipe and its win check ends the clock
// as skipped: the stage stays, and no stage end follows.
TEST_F(SlidingBallsScene, ASkipBeforeTheWinCheckLeavesTheStageAsItWas) {
    open(1, 1);
    const minigames::PuzzleContent content("stages.json", gameStagesText());
    const sb::Stage s = sb::readStages(content)[0][0];
    const std::optional<std::vector<Swipe>> swipes = solve(sb::boardOf(s));
    ASSERT_TRUE(swipes);
    for (std::size_t i = 0; i < swipes->size(); ++i)
        swipe("blue", (*swipes)[i].d, i + 1 < swipes->size() ? 1.2 : 0.3);
    auto* puzzle = dynamic_cast<minigames::Minigame*>(platform().scenes.current());
    ASSERT_TRUE(puzzle);
    puzzle->OnSkip();
    run(3);
    EXPECT_EQ(platform().scenes.currentName(), "chapter3.AbandonedMansion");
    EXPECT_EQ(platform().variables.getNumber("abandoned_mansion_minigame_01_solved"), -1);
    EXPECT_EQ(platform().variables.getNumber("abandoned_mansion_minigame_01_stage"), 1);
    EXPECT_EQ(platform().sounds.count("moonray"), 0u);
}

// Where a ball sets off, the sparkle flashes up and then fades out from full over half a
// second.
TEST_F(SlidingBallsScene, TheSparkleWhereABallSetsOffFadesOutFromFull) {
    open(1, 1);
    const minigames::PuzzleContent content("stages.json", gameStagesText());
    const sb::Stage s = sb::readStages(content)[0][0];
    const std::optional<std::vector<Swipe>> swipes = solve(sb::boardOf(s));
    ASSERT_TRUE(swipes && !swipes->empty());
    platform::Object* sparkle = nullptr;
    std::function<void(platform::Object&)> visit = [&](platform::Object& o) {
        if (o.text("image") == "ui.ui/add_sparkle") sparkle = &o;
        for (platform::Object* child : o.childrenInDrawOrder()) visit(*child);
    };
    visit(platform().tree.sceneRoot());
    ASSERT_TRUE(sparkle);
    const Swipe& first = swipes->front();
    swipe(s.colours[first.ball - 1], first.d, 0);
    bool full = false;
    int fading = 0;  // frames of the fade-out between full and nothing
    for (int f = 0; f < 60; ++f) {
        frames(1);
        full |= sparkle->alpha() >= 250;
        if (full && sparkle->alpha() > 10 && sparkle->alpha() < 245) ++fading;
    }
    EXPECT_TRUE(full);
    EXPECT_GE(fading, 10) << "it fades out over frames, not in one";
    EXPECT_EQ(sparkle->alpha(), 0);
}

// The variables the three puzzles of chapters 2 and 3 write are declared with their
// chapters, with the values a new game starts from.
TEST_F(SlidingBallsScene, ThePuzzlesVariablesAreDeclaredWithTheirStartValues) {
    const std::pair<const char*, double> declared[] = {
        {"uzsb_minigame_done", 0},
        {"abandoned_mansion_minigame_01_stage", 1},
        {"abandoned_mansion_minigame_02_stage", 1},
        {"abandoned_mansion_minigame_01_solved", 0},
        {"abandoned_mansion_minigame_02_solved", 0},
        {"master_bedroom_minigame_solved", 0},
    };
    for (const auto& [name, value] : declared) {
        EXPECT_TRUE(platform().variables.isDeclared(name)) << name;
        EXPECT_EQ(platform().variables.getNumber(name), value) << name;
    }
}

}  // namespace
