// The ring rotators' rule, without the object tree: what a turn moves, when the picture
// counts as restored, the level content's checks, and a solver that proves the game's
// shuffle can be undone with the four clickable discs alone; then the scene's hover and skip.
#include "game/minigames/ring_rotators.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_scene_test.h"
#include "support/errors.h"

namespace {

using minigames::RingRotatorsBoard;
using Kinds = std::array<int, RingRotatorsBoard::kSlots>;

// The starting picture as the scene lays it: a dolphin kind on each pair, anchors (0) on
// 9 to 12.
constexpr Kinds kStart = {1, 1, 2, 2, 3, 3, 4, 4, 0, 0, 0, 0};

TEST(RingRotatorsBoard, ATurnMovesEachTokenOfTheDiscOneSlotOn) {
    struct Case {
        const char* what;
        std::vector<int> turns;
        Kinds expected;
    };
    // Distinct kinds show where each token went.
    const Kinds distinct = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<Case> cases{
        // alpha's list is 2, 9, 12, 1: 2 goes to 9, 9 to 12, 12 to 1, 1 to 2.
        {"alpha", {1}, {12, 1, 3, 4, 5, 6, 7, 8, 2, 10, 11, 9}},
        {"central", {5}, {1, 2, 3, 4, 5, 6, 7, 8, 12, 9, 10, 11}},
        {"four turns of one disc", {3, 3, 3, 3}, distinct},
        // alpha and beta share slot 9: alpha puts 2 there, beta then moves it to 3.
        {"neighbours share an anchor slot", {1, 2}, {12, 1, 2, 3, 5, 6, 7, 8, 10, 4, 11, 9}},
    };
    for (const Case& c : cases) {
        RingRotatorsBoard board(distinct);
        for (int disc : c.turns) board.turn(disc);
        EXPECT_EQ(board.kinds(), c.expected) << c.what;
    }
    RingRotatorsBoard board(distinct);
    EXPECT_EQ(testing_support::errorOf([&] { board.turn(6); }), "ring rotators: no disc 6");
    EXPECT_EQ(testing_support::errorOf([&] { board.turn(0); }), "ring rotators: no disc 0");
}

TEST(RingRotatorsBoard, ThePictureCountsByKindSoLikeTokensMayTradePlaces) {
    struct Case {
        const char* what;
        std::vector<int> turns;
        int matching;
    };
    const std::vector<Case> cases{
        {"untouched", {}, 12},
        // The central disc only trades anchors among the anchor slots.
        {"the central disc", {5}, 12},
        // Corner turns that leave each anchor on another anchor slot.
        {"anchors traded by the corner discs", {1, 1, 1, 2, 1, 2, 2, 2}, 12},
        // One turn of alpha: a dolphin on 9 and an anchor on 1.
        {"alpha once", {1}, 10},
        // Half a turn of alpha puts its dolphins on the anchor slots 9 and 12.
        {"alpha twice", {1, 1}, 8},
        {"alpha then beta", {1, 2}, 9},
    };
    for (const Case& c : cases) {
        RingRotatorsBoard board(kStart);
        for (int disc : c.turns) board.turn(disc);
        EXPECT_EQ(board.matching(), c.matching) << c.what;
        EXPECT_EQ(board.solved(), c.matching == 12) << c.what;
    }
    RingRotatorsBoard board(kStart);
    board.turn(2);
    board.restore();
    EXPECT_TRUE(board.solved());
}

// --- The game's content ---

std::string gameShuffleText() {
    std::ifstream in(std::string(HOPA_DATA_DIR) +
                     "/chapters/chapter2/scenes/HarborMinigame/shuffle.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A picture as 12 slots of 3 bits.
using Key = std::uint64_t;

Key pack(const Kinds& kinds) {
    Key key = 0;
    for (int i = 0; i < RingRotatorsBoard::kSlots; ++i) key |= Key(kinds[i]) << (3 * i);
    return key;
}

// The picture after `times` clicks on the disc, played by the rule.
Key turned(Key key, int disc, int times) {
    Kinds kinds{};
    for (int i = 0; i < RingRotatorsBoard::kSlots; ++i) kinds[i] = (key >> (3 * i)) & 7;
    RingRotatorsBoard board(kinds);
    for (int t = 0; t < times; ++t) board.turn(disc);
    return pack(board.kinds());
}

// A run of clicks on the four corner discs that restores the picture, by a breadth-first
// search from both ends (three clicks of a disc undo one); none when no run does.
std::optional<std::vector<int>> undoWithClickableDiscs(const Kinds& shuffled) {
    using Parents = std::unordered_map<Key, std::pair<Key, int>>;  // the next key, the disc
    const Key from = pack(shuffled), to = pack(kStart);
    Parents forward{{from, {from, 0}}}, backward{{to, {to, 0}}};
    std::vector<Key> forward_front{from}, backward_front{to};
    auto run = [&](Key meet) {
        std::vector<int> clicks;
        for (Key k = meet; k != from; k = forward.at(k).first)
            clicks.insert(clicks.begin(), forward.at(k).second);
        for (Key k = meet; k != to; k = backward.at(k).first)
            clicks.push_back(backward.at(k).second);
        return clicks;
    };
    if (from == to) return std::vector<int>{};
    while (!forward_front.empty() && !backward_front.empty()) {
        const bool ahead = forward_front.size() <= backward_front.size();
        std::vector<Key>& front = ahead ? forward_front : backward_front;
        Parents& mine = ahead ? forward : backward;
        const Parents& other = ahead ? backward : forward;
        std::vector<Key> next_front;
        for (Key key : front)
            for (int disc = 1; disc <= RingRotatorsBoard::kClickable; ++disc) {
                const Key next = turned(key, disc, ahead ? 1 : 3);
                if (!mine.emplace(next, std::pair{key, disc}).second) continue;
                if (other.count(next)) return run(next);
                next_front.push_back(next);
            }
        front = std::move(next_front);
    }
    return std::nullopt;
}

TEST(RingRotatorsContent, TheGamesShuffleIsUndoneWithTheFourClickableDiscs) {
    const minigames::RingRotatorsContent content =
        minigames::readRingRotators(minigames::PuzzleContent("shuffle.json", gameShuffleText()));
    RingRotatorsBoard board(kStart);
    for (int disc : content.shuffle) board.turn(disc);
    ASSERT_FALSE(board.solved()) << "the shuffle leaves the picture as it was";
    const std::optional<std::vector<int>> clicks = undoWithClickableDiscs(board.kinds());
    ASSERT_TRUE(clicks) << "no run of the four discs restores the picture";
    RingRotatorsBoard replayed = board;
    for (int disc : *clicks) replayed.turn(disc);
    EXPECT_TRUE(replayed.solved());
    // The run the walkthrough (tests/walkthroughs/game/ring_rotators.script) clicks.
    for (int disc : {2, 2, 4, 4, 4, 3, 3, 3, 1, 1, 4, 4, 4}) board.turn(disc);
    EXPECT_TRUE(board.solved());
}

TEST(RingRotatorsContent, ContentThatCannotBeSetUpNamesItsFileAndLine) {
    const std::string pairs = R"("dolphin_pairs": ["red", "normal", "blue", "green"])";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\n" + pairs + ",\n\"shuffle\": [1, 2, 3]\n}",
         "s.json:3: /shuffle: there must be nine turns"},
        {"{\n" + pairs + ",\n\"shuffle\": [1, 2, 3, 4, 5, 6, 1, 2, 3]\n}",
         "s.json:3: /shuffle/5: disc 6 is not one of the discs 1 to 5"},
        {"{\n\"dolphin_pairs\": [\"red\", \"red\", \"blue\", \"green\"],\n\"shuffle\": []\n}",
         "s.json:2: /dolphin_pairs: must name the kinds normal, red, green and blue once each"},
        {"{\n\"dolphin_pairs\": [\"red\", 2, \"blue\", \"green\"],\n\"shuffle\": []\n}",
         "s.json:2: /dolphin_pairs/1: must be a text"},
        {"{\n" + pairs + "\n}", "s.json:1: /shuffle: missing"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(testing_support::errorOf([&] {
                      minigames::readRingRotators(minigames::PuzzleContent("s.json", text));
                  }),
                  error);
}

}  // namespace

// --- The scene ---

namespace {

class HarborScene : public testing_support::PuzzleSceneTest {
protected:
    HarborScene() { open("chapter2.HarborMinigame"); }

    minigames::Minigame& puzzle() {
        return dynamic_cast<minigames::Minigame&>(*platform().scenes.current());
    }
    platform::Point centreOf(const char* disc) {
        platform::Object& o = *platform().tree.find(std::string("chapter2.") + disc);
        return o.toTop({o.pivotX(), o.pivotY()});
    }
    // The highlights shown, by the images they show.
    std::vector<std::string> shownHighlights() {
        std::vector<std::string> out;
        for (const auto& token : platform().tree.find("chapter2.tokens_hardpoint")->children())
            for (const auto& child : token->children())
                if (child->kind() == "ImageBox" && child->alpha() > 0)
                    out.push_back(child->text("image"));
        return out;
    }
};

// The progress after the shuffle is the share of slots that happen to match; a hovered
// disc lights its four tokens, not during a turn, and again once the turn has ended.
TEST_F(HarborScene, AHoveredDiscLightsItsTokensButNotWhileItTurns) {
    const minigames::RingRotatorsContent content =
        minigames::readRingRotators(minigames::PuzzleContent("shuffle.json", gameShuffleText()));
    RingRotatorsBoard board(kStart);
    for (int disc : content.shuffle) board.turn(disc);
    EXPECT_DOUBLE_EQ(puzzle().OnUpdateProgress(), board.matching() / 12.0);

    const platform::Point alpha = centreOf("alpha");
    platform().pointer.move(alpha.x, alpha.y);
    frames(1);
    EXPECT_EQ(shownHighlights().size(), 4u);
    platform().pointer.clickAt(alpha.x, alpha.y);
    frames(1);
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_TRUE(shownHighlights().empty());
    frames(90);
    EXPECT_FALSE(platform().scenes.isLocked());
    board.turn(1);
    EXPECT_DOUBLE_EQ(puzzle().OnUpdateProgress(), board.matching() / 12.0);
    EXPECT_EQ(shownHighlights().size(), 4u) << "the pointer stayed on the disc";
    const platform::Point beta = centreOf("beta");
    platform().pointer.move(beta.x, beta.y);
    frames(1);
    EXPECT_EQ(shownHighlights().size(), 4u);
    platform().pointer.move(10, 10);
    frames(1);
    EXPECT_TRUE(shownHighlights().empty());
}

// The skip shows the starting picture, whatever the discs show, and solves.
TEST_F(HarborScene, TheSkipShowsTheStartingPictureAndWritesTheResult) {
    ASSERT_LT(puzzle().OnUpdateProgress(), 1);
    puzzle().OnSkip();
    EXPECT_TRUE(platform().scenes.isLocked());
    for (int i = 0; i < 600 && platform().variables.getNumber("harbor_minigame_solved") == 0; ++i)
        frames(1);
    EXPECT_EQ(platform().variables.getNumber("harbor_minigame_solved"), 1);
    EXPECT_DOUBLE_EQ(puzzle().OnUpdateProgress(), 1);
    for (const auto& token : platform().tree.find("chapter2.tokens_hardpoint")->children())
        if (token->number("red", 255) == 255) {
            EXPECT_NEAR(token->scaleX(), 1, 1e-6);
        }
    frames(200);
    EXPECT_EQ(platform().scenes.currentName(), "chapter2.Harbor");
}

}  // namespace
