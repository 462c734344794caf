// The ring swap's rule, without the object tree: what the ring turn and a swap move, when a
// piece is home, the level content's checks, and a solver that proves the game's shuffle
// can be undone; then the scene's progress and skip.
#include "game/minigames/ring_swap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <queue>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_scene_test.h"
#include "support/errors.h"

namespace {

using minigames::RingSwapBoard;
using Move = RingSwapBoard::Move;
using Place = RingSwapBoard::Place;
constexpr Move kRing = std::nullopt;

// Gray up, blue right, orange down, red left: a button (even) inside, a helmet outside.
std::array<Place, RingSwapBoard::kPieces> homes() {
    std::array<Place, RingSwapBoard::kPieces> h{};
    for (int c = 0; c < 4; ++c) {
        h[2 * c] = {static_cast<RingSwapBoard::Arm>(c), RingSwapBoard::inner};
        h[2 * c + 1] = {static_cast<RingSwapBoard::Arm>(c), RingSwapBoard::outer};
    }
    return h;
}

TEST(RingSwapBoard, TheRingTurnsOuterPiecesOnlyAndASwapTradesAnArmsTwo) {
    struct Case {
        const char* what;
        std::vector<Move> moves;
        std::vector<std::pair<int, Place>> expected;  // pieces and where they stand
        int at_home;
    };
    using enum RingSwapBoard::Arm;
    const RingSwapBoard::Ring in = RingSwapBoard::inner, out = RingSwapBoard::outer;
    const std::vector<Case> cases{
        // Counter-clockwise: the right arm's helmet comes up, the up arm's goes left.
        {"a ring turn", {kRing}, {{3, {up, out}}, {1, {left, out}}, {0, {up, in}}}, 4},
        {"four ring turns", {kRing, kRing, kRing, kRing}, {{1, {up, out}}}, 8},
        // A button out on its own arm is not home.
        {"a swap", {up}, {{0, {up, out}}, {1, {up, in}}}, 6},
        {"two swaps", {up, up}, {{0, {up, in}}}, 8},
        // A button reaches another arm only out, round and back in.
        {"a button to another arm",
         {up, kRing, kRing, down},
         {{0, {down, in}}, {4, {down, out}}},
         2},
    };
    for (const Case& c : cases) {
        RingSwapBoard board(homes());
        for (const Move& m : c.moves) board.play(m);
        for (const auto& [piece, place] : c.expected) {
            EXPECT_EQ(board.placeOf(piece), place) << c.what << ", piece " << piece;
            EXPECT_EQ(board.pieceAt(place), piece) << c.what << ", piece " << piece;
        }
        EXPECT_EQ(board.atHome(), c.at_home) << c.what;
        EXPECT_EQ(board.solved(), c.at_home == 8) << c.what;
    }
    RingSwapBoard board(homes());
    board.play(kRing);
    board.putHome();
    EXPECT_TRUE(board.solved());
}

// --- The game's content ---

std::string gameBoardText() {
    std::ifstream in(std::string(HOPA_DATA_DIR) +
                     "/chapters/chapter2/scenes/OfficeMinigame/board.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using Places = std::uint32_t;  // 3 bits a piece: its arm * 2 + its ring

Places placesOf(const RingSwapBoard& board) {
    Places out = 0;
    for (int p = 0; p < RingSwapBoard::kPieces; ++p)
        out |= Places(board.placeOf(p).arm * 2 + board.placeOf(p).ring) << (3 * p);
    return out;
}

// The shortest run of moves that brings every piece home, by a breadth-first search over the
// positions reached by playing moves on copies of the board.
std::optional<std::vector<Move>> solve(const RingSwapBoard& shuffled) {
    const std::vector<Move> all{kRing, RingSwapBoard::up, RingSwapBoard::right, RingSwapBoard::down,
                                RingSwapBoard::left};
    std::unordered_map<Places, std::pair<Places, Move>> came_from;
    std::unordered_map<Places, RingSwapBoard> boards;
    std::queue<Places> open;
    const Places start = placesOf(shuffled);
    came_from.emplace(start, std::pair{start, kRing});
    boards.emplace(start, shuffled);
    open.push(start);
    while (!open.empty()) {
        const Places at = open.front();
        open.pop();
        if (boards.at(at).solved()) {
            std::vector<Move> moves;
            for (Places p = at; p != start; p = came_from.at(p).first)
                moves.insert(moves.begin(), came_from.at(p).second);
            return moves;
        }
        for (const Move& m : all) {
            RingSwapBoard next = boards.at(at);
            next.play(m);
            const Places key = placesOf(next);
            if (came_from.emplace(key, std::pair{at, m}).second) {
                boards.emplace(key, next);
                open.push(key);
            }
        }
    }
    return std::nullopt;
}

TEST(RingSwapContent, TheGamesShuffleCanBeUndone) {
    const minigames::RingSwapContent content =
        minigames::readRingSwap(minigames::PuzzleContent("board.json", gameBoardText()));
    RingSwapBoard board(minigames::ringSwapHomes(content));
    ASSERT_EQ(content.shuffle.size(), 8u);
    for (const Move& m : content.shuffle) board.play(m);
    ASSERT_FALSE(board.solved()) << "the shuffle leaves every piece home";
    const std::optional<std::vector<Move>> moves = solve(board);
    ASSERT_TRUE(moves) << "no run of moves brings every piece home";
    for (const Move& m : *moves) board.play(m);
    EXPECT_TRUE(board.solved());
    // The walkthrough (tests/walkthroughs/game/ring_swap.script) plays this run.
    using enum RingSwapBoard::Arm;
    EXPECT_EQ(*moves,
              (std::vector<Move>{up, left, kRing, right, kRing, right, kRing, down, kRing, left}));
}

TEST(RingSwapContent, ContentThatCannotBeSetUpNamesItsFileAndLine) {
    const std::string arms =
        R"("arms": { "gray": "left", "blue": "up", "orange": "right", "red": "down" })";
    const std::string eight = R"(["up", "", "", "", "", "", "", ""])";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\n" + arms + ",\n\"shuffle\": [\"up\", \"\"]\n}",
         "b.json:3: /shuffle: there must be eight moves"},
        {"{\n" + arms +
             ",\n\"shuffle\": [\"up\", \"\", \"\", \"\", \"\", \"\", \"\", \"north\"]\n}",
         "b.json:3: /shuffle/7: must be up, right, down, left or \"\" (the ring's turn)"},
        {"{\n\"arms\": { \"gray\": \"left\", \"blue\": \"left\", \"orange\": \"right\", \"red\": "
         "\"down\" },\n\"shuffle\": " +
             eight + "\n}",
         "b.json:2: /arms/blue: the arm left is given to two colours"},
        {"{\n\"arms\": { \"gray\": \"left\", \"blue\": \"up\", \"orange\": \"right\" },\n"
         "\"shuffle\": " +
             eight + "\n}",
         "b.json:2: /arms/red: missing"},
        {"{\n\"arms\": { \"gray\": \"side\", \"blue\": \"up\", \"orange\": \"right\", \"red\": "
         "\"down\" },\n\"shuffle\": " +
             eight + "\n}",
         "b.json:2: /arms/gray: must be up, right, down or left"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(testing_support::errorOf(
                      [&] { minigames::readRingSwap(minigames::PuzzleContent("b.json", text)); }),
                  error);
}

}  // namespace

// --- The scene ---

namespace {

class OfficeScene : public testing_support::PuzzleSceneTest {
protected:
    OfficeScene() { open("chapter2.OfficeMinigame"); }
    minigames::Minigame& puzzle() {
        return dynamic_cast<minigames::Minigame&>(*platform().scenes.current());
    }
    // Where the piece's image is centred, from the board's centre.
    platform::Point offsetOf(const std::string& piece) {
        const platform::Object& gear = *platform().tree.find("chapter2.gear");
        const platform::Object& image = *platform().tree.find("chapter2." + piece);
        return {image.x() + image.w() / 2 - gear.w() / 2, image.y() + image.h() / 2 - gear.h() / 2};
    }
};

// The progress counts only from the first move on; the skip puts every piece home and keeps
// the progress the last move left.
TEST_F(OfficeScene, TheProgressCountsFromTheFirstMoveAndTheSkipPutsThePiecesHome) {
    const minigames::RingSwapContent content =
        minigames::readRingSwap(minigames::PuzzleContent("board.json", gameBoardText()));
    RingSwapBoard board(minigames::ringSwapHomes(content));
    for (const Move& m : content.shuffle) board.play(m);
    ASSERT_GT(board.atHome(), 0) << "the case wants a piece at home after the shuffle";
    EXPECT_DOUBLE_EQ(puzzle().OnUpdateProgress(), 0);
    // The up arm's swap (its colour's region), as a player clicks it.
    platform().runHotspot("BCBBAA");
    frames(60);
    board.play(RingSwapBoard::up);
    EXPECT_DOUBLE_EQ(puzzle().OnUpdateProgress(), board.atHome() / 8.0);
    const double progress = puzzle().OnUpdateProgress();
    puzzle().OnSkip();
    for (int i = 0; i < 600 && platform().variables.getNumber("office_minigame_solved") == 0; ++i)
        frames(1);
    EXPECT_EQ(platform().variables.getNumber("office_minigame_solved"), 1);
    EXPECT_DOUBLE_EQ(puzzle().OnUpdateProgress(), progress);
    // Gray's button inside on the left arm, blue's helmet outside up, ...
    const std::vector<std::pair<std::string, platform::Point>> homes{{"button_gray", {-230, 0}},
                                                                     {"helmet_gray", {-380, 0}},
                                                                     {"helmet_blue", {0, -380}},
                                                                     {"button_orange", {230, 0}},
                                                                     {"helmet_red", {0, 380}}};
    for (const auto& [piece, at] : homes) {
        EXPECT_NEAR(offsetOf(piece).x, at.x, 1e-6) << piece;
        EXPECT_NEAR(offsetOf(piece).y, at.y, 1e-6) << piece;
    }
    frames(300);
    EXPECT_EQ(platform().scenes.currentName(), "chapter2.Office");
}

}  // namespace
