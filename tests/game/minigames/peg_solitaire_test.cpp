// Peg solitaire's rule, without the object tree: the boards' links, a click's effect, the
// win, the level content's checks, and a solver that proves every round of the game's
// content can be won; on the scene, the pieces' fades at the end of a round.
#include "game/minigames/peg_solitaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_scene_test.h"
#include "support/errors.h"

namespace {

using minigames::PegBoard;
using Click = PegBoard::Click;

TEST(PegBoard, EachLinkNamesTheSlotOneLatticeStepAwayAndItsOppositeLinksBack) {
    const int links_per_round[] = {32, 40, 38};
    for (int round = 1; round <= PegBoard::kRounds; ++round) {
        const std::vector<PegBoard::Slot>& slots = PegBoard::slots(round);
        EXPECT_EQ(slots.size(), PegBoard::colors(round).size());
        int links = 0;
        for (std::size_t a = 0; a < slots.size(); ++a)
            for (int d = 0; d < PegBoard::kDirs; ++d) {
                const int b = slots[a].link[d];
                if (b == 0) continue;
                ++links;
                const PegBoard::Slot& other = slots.at(b - 1);
                const double step = std::hypot(other.x - slots[a].x, other.y - slots[a].y);
                EXPECT_NEAR(step, 120, 1.5) << "round " << round << ", slot " << a + 1;
                EXPECT_EQ(other.link[PegBoard::opposite(static_cast<PegBoard::Dir>(d))],
                          static_cast<int>(a + 1))
                    << "round " << round << ", slot " << a + 1;
            }
        EXPECT_EQ(links, links_per_round[round - 1]) << "round " << round;
    }
    // Round 3 is turned: its right-hand neighbour lies down and to the right.
    EXPECT_EQ(PegBoard::slots(3)[0].link[PegBoard::right], 3);
    EXPECT_EQ(PegBoard::slots(3)[1].link[PegBoard::botright], 7);
    EXPECT_EQ(PegBoard::slots(1)[1].link[PegBoard::topright], 1);
}

TEST(PegBoard, AClickSelectsAPieceOrJumpsTheSelectedOne) {
    struct Case {
        const char* what;
        std::vector<int> clicks;
        Click last;
        std::optional<int> selected;
        std::vector<int> occupied;
    };
    // Round 1 with pieces on 5, 7 and 8: 8 jumps over 5 to the empty 2 (up and left).
    const std::vector<Case> cases{
        {"a piece", {5}, Click::select, 5, {5, 7, 8}},
        {"the same piece again", {5, 5}, Click::deselect, std::nullopt, {5, 7, 8}},
        {"another piece", {5, 8}, Click::select, 8, {5, 7, 8}},
        {"an empty slot with nothing selected", {3}, Click::nothing, std::nullopt, {5, 7, 8}},
        {"an empty slot out of reach", {8, 3}, Click::deselect, std::nullopt, {5, 7, 8}},
        {"a jump", {8, 2}, Click::move, std::nullopt, {2, 7}},
    };
    for (const Case& c : cases) {
        PegBoard board(1, {5, 7, 8}, 2);
        PegBoard::ClickResult r;
        for (int slot : c.clicks) r = board.click(slot);
        EXPECT_EQ(r.what, c.last) << c.what;
        EXPECT_EQ(board.selected(), c.selected) << c.what;
        std::vector<int> occupied;
        for (int slot = 1; slot <= board.size(); ++slot)
            if (board.occupied(slot)) occupied.push_back(slot);
        EXPECT_EQ(occupied, c.occupied) << c.what;
        if (r.what == Click::move) {
            EXPECT_EQ(r.from, 8);
            EXPECT_EQ(r.over, 5);
            EXPECT_EQ(r.to, 2);
            // Two pieces left, one of them on the winning slot, is no win.
            EXPECT_FALSE(board.won());
        }
    }
    PegBoard board(1, {5, 7, 8}, 2);
    EXPECT_EQ(board.targets(8), std::vector<int>{2});
    EXPECT_EQ(board.targets(7), std::vector<int>{});  // no jump: no highlight
    EXPECT_EQ(testing_support::errorOf([&] { board.click(12); }), "peg solitaire: no slot 12");
    EXPECT_TRUE(PegBoard(1, {2}, 2).won());
    EXPECT_FALSE(PegBoard(1, {3}, 2).won());
}

// --- The game's content ---

std::string gameRoundsText() {
    std::ifstream in(std::string(HOPA_DATA_DIR) +
                     "/chapters/chapter1/scenes/BackAlley02Minigame/rounds.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether some order of jumps leaves one piece, on the winning slot (a depth-first search
// over the positions, each tried once).
bool winnable(const PegBoard& board, std::set<std::vector<bool>>& tried) {
    if (board.pieces() == 1) return board.won();
    std::vector<bool> position;
    for (int slot = 1; slot <= board.size(); ++slot) position.push_back(board.occupied(slot));
    if (!tried.insert(position).second) return false;
    for (int from = 1; from <= board.size(); ++from) {
        if (!board.occupied(from)) continue;
        for (int to : board.targets(from)) {
            PegBoard next = board;
            next.click(from);
            if (next.click(to).what != Click::move) return false;  // targets lied
            if (winnable(next, tried)) return true;
        }
    }
    return false;
}

TEST(PegRounds, EveryRoundOfTheGamesContentCanBeWon) {
    const minigames::PuzzleContent content("rounds.json", gameRoundsText());
    const std::vector<minigames::PegRound> rounds = minigames::readPegRounds(content);
    ASSERT_EQ(rounds.size(), 3u);
    for (int round = 1; round <= PegBoard::kRounds; ++round) {
        const minigames::PegRound& r = rounds[round - 1];
        PegBoard board(round, r.pieces, r.winning_slot);
        std::set<std::vector<bool>> tried;
        EXPECT_TRUE(winnable(board, tried)) << "round " << round << " cannot be won";
    }
}

TEST(PegRounds, ContentThatCannotBeSetUpNamesItsFileAndLine) {
    struct Case {
        const char* text;
        std::string error;
    };
    const std::string ok1 = R"({ "pieces": [4, 5, 6, 7, 8, 10, 11], "winning_slot": 3 })";
    const std::string ok2 = R"({ "pieces": [2, 4, 6, 7, 8, 9, 10], "winning_slot": 1 })";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\"rounds\": [\n" + ok1 + ",\n" + ok2 + "\n]}",
         "r.json:1: /rounds: there must be three rounds"},
        {"{\"rounds\": [\n" + ok1 + ",\n" + ok2 +
             ",\n{ \"pieces\": [1, 2, 3, 4, 5, 6, 7, 8], \"winning_slot\": 4 }\n]}",
         "r.json:4: /rounds/2: round 3 starts with 9 pieces, not 8"},
        {"{\"rounds\": [\n" + ok1 + ",\n" + ok2 +
             ",\n{ \"pieces\": [1, 2, 3, 4, 5, 6, 7, 8, 16], \"winning_slot\": 4 }\n]}",
         "r.json:4: /rounds/2: slot 16 is not on the board of round 3 (slots 1 to 15)"},
        {"{\"rounds\": [\n" + ok1 + ",\n" + ok2 +
             ",\n{ \"pieces\": [1, 2, 3, 4, 5, 6, 7, 8, 8], \"winning_slot\": 4 }\n]}",
         "r.json:4: /rounds/2: slot 8 is given twice"},
        {"{\"rounds\": [\n" + ok1 + ",\n" + ok2 +
             ",\n{ \"pieces\": [1, 2, 3, 4, 5, 6, 7, 8, 9], \"winning_slot\": 0 }\n]}",
         "r.json:4: /rounds/2: the winning slot 0 is not on the board of round 3"},
        {"{\"rounds\": [\n" + ok1 + ",\n" + ok2 +
             ",\n{ \"pieces\": [1, 2, 3, 4, 5, 6, 7, 8, 9] }\n]}",
         "r.json:4: /rounds/2/winning_slot: missing"},
        {"{\"rounds\": [\n" + ok1 + ",\n" + ok2 +
             ",\n{ \"pieces\": [1, 2, 3, 4, 5, 6, 7, 8, 9.5], \"winning_slot\": 1 }\n]}",
         "r.json:4: /rounds/2/pieces/8: must be a whole number"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(testing_support::errorOf(
                      [&] { minigames::readPegRounds(minigames::PuzzleContent("r.json", text)); }),
                  error);
}

// --- The scene, on the game's data ---

class PegScene : public testing_support::PuzzleSceneTest {
protected:
    // The piece image standing on a slot of the round's board.
    platform::Object* pieceOn(int round, int slot) {
        const PegBoard::Slot& at = PegBoard::slots(round).at(slot - 1);
        platform::Object* found = nullptr;
        std::function<void(platform::Object&)> visit = [&](platform::Object& o) {
            if (o.kind() == "ImageBox" && o.number("z_order") == 100 && o.x() == at.x + 7 &&
                o.y() == at.y)
                found = &o;
            for (platform::Object* child : o.childrenInDrawOrder()) visit(*child);
        };
        visit(platform().tree.sceneRoot());
        return found;
    }
};

// At the end of a round every piece fades out and the winning slot's piece fades back in
// from where its fade-out has brought it, with no jump to full.
TEST_F(PegScene, TheWinningPieceFadesBackInFromWhereItsFadeOutStands) {
    platform().variables.set("vgmg_round", 3);
    open("chapter1.BackAlley02Minigame");
    const int winner = 4, other = 3;  // both hold a piece at the round's start
    platform::Object* won = pieceOn(3, winner);
    platform::Object* lost = pieceOn(3, other);
    ASSERT_TRUE(won && lost);
    ASSERT_EQ(won->alpha(), 255);
    dynamic_cast<minigames::PegSolitaire&>(*platform().scenes.current()).OnSkip();
    frames(33);  // 0.55 s: the fade-out runs since 0.3 s, the fade back since 0.5 s
    EXPECT_LT(won->alpha(), 245) << "rising from its fade-out, not jumped to full";
    EXPECT_GT(won->alpha(), lost->alpha()) << "already rising again";
    frames(24);  // 0.95 s
    EXPECT_NEAR(won->alpha(), 255, 1e-6);
    EXPECT_NEAR(lost->alpha(), 0, 1e-6);
}

}  // namespace
