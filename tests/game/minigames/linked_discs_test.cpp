// The linked discs' rule, without the object tree: a click's turns, the frames a turn shows,
// the progress of the correct prefix, the content's checks, and a solver that proves the
// game's lock opens from the layout's starting digits, at its code only.
#include "game/minigames/linked_discs.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_scene_test.h"
#include "platform/data_folder.h"
#include "platform/json_file.h"
#include "support/errors.h"

namespace {

using minigames::DiscsBoard;
using Digits = DiscsBoard::Digits;

Digits digitsOf(const DiscsBoard& board) {
    Digits out{};
    for (int d = 1; d <= DiscsBoard::kDiscs; ++d) out[d - 1] = board.digit(d);
    return out;
}

TEST(DiscsBoard, AClickTurnsItsDiscUpAndTheLinkedOneDown) {
    struct Case {
        const char* what;
        Digits start;
        std::vector<int> clicks;
        Digits after;
        bool unlinked = false;
    };
    const std::vector<Case> cases{
        {"disc 3 at 4, disc 4 at 0", {0, 0, 4, 0, 0, 0}, {3}, {0, 0, 5, 9, 0, 0}},
        {"disc 6 turns alone", {1, 2, 3, 4, 5, 6}, {6}, {1, 2, 3, 4, 5, 7}},
        {"9 wraps to 0, and 0 to 9", {9, 0, 0, 0, 0, 9}, {1, 6}, {0, 9, 0, 0, 0, 0}},
        {"ten clicks come round", {1, 2, 3, 4, 5, 6}, std::vector<int>(10, 2), {1, 2, 3, 4, 5, 6}},
        {"unlinked, a click turns its own disc",
         {0, 0, 0, 0, 0, 0},
         {1, 5},
         {1, 0, 0, 0, 1, 0},
         true},
    };
    for (const Case& c : cases) {
        DiscsBoard board(c.start, {1, 1, 1, 1, 1, 1});
        if (c.unlinked) board.unlink();
        for (int disc : c.clicks) board.click(disc);
        EXPECT_EQ(digitsOf(board), c.after) << c.what;
    }
    DiscsBoard board({0, 0, 4, 0, 0, 0}, {1, 1, 1, 1, 1, 1});
    const std::vector<DiscsBoard::Turn> turns = board.click(3);
    ASSERT_EQ(turns.size(), 2u);  // the disc's own turn first: the linked one ends the click
    EXPECT_EQ(turns[0].disc, 3);
    EXPECT_EQ(turns[0].direction, 1);
    EXPECT_EQ(turns[1].disc, 4);
    EXPECT_EQ(turns[1].direction, -1);
    EXPECT_EQ(board.linkedTo(6), std::nullopt);
    EXPECT_EQ(testing_support::errorOf([&] { board.click(7); }), "linked discs: no disc 7");
}

TEST(DiscsBoard, ATurnShowsTheFramesBetweenTheTwoFaces) {
    struct Case {
        int from_digit, to_digit, direction;
        std::vector<int> frames;
    };
    const std::vector<Case> cases{
        {0, 1, +1, {40, 39, 38, 37, 36}},  // 0 and 1 lie five frames apart
        {1, 0, -1, {37, 38, 39, 40, 0}},  {1, 2, +1, {35, 34, 33, 32}},
        {9, 0, +1, {3, 2, 1, 0}},         {0, 9, -1, {1, 2, 3, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiscsBoard::framesOfTurn(DiscsBoard::face(c.from_digit),
                                           DiscsBoard::face(c.to_digit), c.direction),
                  c.frames)
            << c.from_digit << " to " << c.to_digit;
    const int faces[] = {0, 36, 32, 28, 24, 20, 16, 12, 8, 4};
    for (int digit = 0; digit <= 9; ++digit) EXPECT_EQ(DiscsBoard::face(digit), faces[digit]);
}

TEST(DiscsBoard, ProgressCountsOnlyTheCorrectPrefix) {
    const Digits code{4, 7, 1, 9, 3, 5};
    struct Case {
        Digits digits;
        double progress;
    };
    const std::vector<Case> cases{
        {{0, 7, 1, 9, 3, 5}, 0},  // discs 2 to 6 right, disc 1 wrong
        {{4, 7, 1, 0, 3, 5}, 0.5},
        {{4, 7, 1, 9, 3, 0}, 5 / 6.0},
        {{4, 7, 1, 9, 3, 5}, 1},
    };
    for (const Case& c : cases) {
        DiscsBoard board(c.digits, code);
        EXPECT_DOUBLE_EQ(board.progress(), c.progress);
        EXPECT_EQ(board.solved(), c.progress == 1);
    }
}

TEST(DiscsBoard, ACodeThatNoLockCouldHaveIsRefused) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({ "SOLUTION_COMBINATION": [4, 7, 1, 9, 3, 5] })", "(no error)"},
        {"{\n\"SOLUTION_COMBINATION\": [4, 7, 1, 9, 3]\n}",
         "d.json:2: /SOLUTION_COMBINATION: there must be six digits, not 5"},
        {"{\n\"SOLUTION_COMBINATION\": [4, 7, 1, 10, 3, 5]\n}",
         "d.json:2: /SOLUTION_COMBINATION: 10 is not a digit 0 to 9"},
        {"{\n\"SOLUTION_COMBINATION\": [4, 7, 1, -1, 3, 5]\n}",
         "d.json:2: /SOLUTION_COMBINATION: -1 is not a digit 0 to 9"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(testing_support::errorOf([&] {
                      const minigames::PuzzleContent content("d.json", text);
                      const std::vector<int> code = content.integers({"SOLUTION_COMBINATION"});
                      if (std::string problem = DiscsBoard::codeProblem(code); !problem.empty())
                          throw content.error({"SOLUTION_COMBINATION"}, problem);
                  }),
                  error);
}

// --- The game's content ---

// The clicks on each disc that turn `start` into `code`: disc 1 takes its own difference,
// each later disc its own plus what the disc before it took from it.
std::vector<int> solvingClicks(const Digits& start, const Digits& code) {
    std::vector<int> clicks;
    int before = 0;
    for (int d = 1; d <= DiscsBoard::kDiscs; ++d) {
        const int n = ((code[d - 1] - start[d - 1] + before) % 10 + 10) % 10;
        clicks.insert(clicks.end(), n, d);
        before = n;
    }
    return clicks;
}

TEST(DiscsContent, TheGamesLockOpensFromTheLayoutsDigitsAtItsCodeOnly) {
    platform::DataFolder data(HOPA_DATA_DIR);
    const platform::Json layout = platform::readJsonFile(
        data, "chapters/chapter1/layout/MurderSceneMinigame/MurderSceneMinigame.layout");
    Digits start{};
    int found = 0;
    for (const platform::Json& object : layout["objects"])
        for (int d = 1; d <= DiscsBoard::kDiscs; ++d)
            if (object.value("name", "") == "disc" + std::to_string(d)) {
                start[d - 1] = std::stoi(object.value("tag", "x"));
                ++found;
            }
    ASSERT_EQ(found, DiscsBoard::kDiscs);
    const minigames::PuzzleContent content("discs.json",
                                           data.readText(minigames::PuzzleContent::fileOf(
                                               "chapter1", "MurderSceneMinigame", "discs")));
    const std::vector<int> read = content.integers({"SOLUTION_COMBINATION"});
    ASSERT_EQ(DiscsBoard::codeProblem(read), "");
    Digits code{};
    std::copy(read.begin(), read.end(), code.begin());

    DiscsBoard board(start, code);
    EXPECT_FALSE(board.solved()) << "the lock starts open";
    const std::vector<int> clicks = solvingClicks(start, code);
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        board.click(clicks[i]);
        // The solver's clicks never pass through the code before their last.
        EXPECT_EQ(board.solved(), i + 1 == clicks.size()) << "click " << i + 1;
    }
    EXPECT_EQ(digitsOf(board), code);
    // Every lock one turn away from the code stays shut, whichever disc is off.
    for (int d = 1; d <= DiscsBoard::kDiscs; ++d)
        for (int off : {-1, +1}) {
            Digits near = code;
            near[d - 1] = (near[d - 1] + off + 10) % 10;
            EXPECT_FALSE(DiscsBoard(near, code).solved()) << "disc " << d << " off by " << off;
        }
}

}  // namespace

// --- The scene, on the game's data ---

namespace {

// The police bag's lock over the game's data, entered alone, with a stand-in for the scene
// it leads back to. The layout's discs start at 3 6 0 9 2 4.
class DiscsScene : public testing_support::PuzzleSceneTest {
protected:
    // The story reaches the police bag's lock after the murder scene's first visit, whose
    // entry animation would hold the scene it returns to.
    DiscsScene() {
        platform().variables.set("murder_scene_inital_animation_done", 1);
        enter("chapter1.MurderSceneMinigame");
    }
    std::string image(int disc) {
        return platform().tree.find("chapter1.disc" + std::to_string(disc))->text("image");
    }
    // The frame numbers a disc shows, one each time it changes, until the scene is free.
    std::vector<std::vector<int>> clickAndWatch(const std::string& color, std::vector<int> discs,
                                                bool& ruler_match) {
        std::vector<std::vector<int>> shown(discs.size());
        std::vector<std::string> last(discs.size());
        for (std::size_t i = 0; i < discs.size(); ++i) last[i] = image(discs[i]);
        platform().runHotspot(color);
        for (int f = 0; f < 60; ++f) {
            for (std::size_t i = 0; i < discs.size(); ++i) {
                const std::string now = image(discs[i]);
                if (now == last[i]) continue;
                shown[i].push_back(std::stoi(now.substr(now.rfind('_') + 1)));
                last[i] = now;
            }
            ruler_match = ruler_match || platform().sounds.isPlaying("CypherRulerMatch");
            frames(1);
        }
        return shown;
    }
};

TEST_F(DiscsScene, ATurnShowsItsFramesOnTheDiscAndItsHighlight) {
    ASSERT_EQ(platform().scenes.currentName(), "chapter1.MurderSceneMinigame");
    // Disc 3 from 0 to 1 shows five frames; disc 4, linked, from 9 to 8 four.
    bool ruler_match = false;
    std::vector<std::vector<int>> shown = clickAndWatch("0000FF", {3, 4}, ruler_match);
    EXPECT_EQ(shown[0], (std::vector<int>{40, 39, 38, 37, 36}));
    EXPECT_EQ(shown[1], (std::vector<int>{5, 6, 7, 8}));
    EXPECT_FALSE(ruler_match);
    EXPECT_EQ(platform().tree.find("chapter1.disc3_highlight")->text("image"), image(3));
    // Disc 2 turns disc 3 back from 1 to 0: frame 0 comes with the ruler's click.
    shown = clickAndWatch("FF00FF", {2, 3}, ruler_match);
    EXPECT_EQ(shown[1], (std::vector<int>{37, 38, 39, 40, 0}));
    EXPECT_TRUE(ruler_match);
    // Disc 6 turns alone: 4 to 5.
    shown = clickAndWatch("FF9999", {5, 6}, ruler_match);
    EXPECT_EQ(shown[0], std::vector<int>{});
    EXPECT_EQ(shown[1], (std::vector<int>{23, 22, 21, 20}));
}

TEST_F(DiscsScene, TheCodeKeepsTheSceneLockedUntilItLeadsBackTwoSecondsLater) {
    // The solving clicks from 3 6 0 9 2 4 to 4 7 1 9 3 5: 1, 2, 3, 3, 4, 5 on discs 1 to 6.
    const int clicks[] = {1, 2, 3, 3, 4, 5};
    for (int d = 1; d <= 6; ++d)
        for (int n = 0; n < clicks[d - 1]; ++n) {
            ASSERT_TRUE(platform().runHotspot(minigames::linked_discs::indexed_amp_colors[d - 1]))
                << "disc " << d << ", click " << n + 1;
            testing_support::advance(platform(), 0.4);
        }
    // The last turn's safe lock has run out: the completion still holds the scene.
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_EQ(platform().variables.get("murder_scene_minigame_solved").asNumber(), 0);
    EXPECT_FALSE(platform().runHotspot("FF0000"));
    testing_support::advance(platform(), 1.9);
    EXPECT_EQ(platform().variables.get("murder_scene_minigame_solved").asNumber(), 1);
    testing_support::advance(platform(), 1.5);
    EXPECT_EQ(platform().scenes.currentName(), "chapter1.MurderScene");
    EXPECT_FALSE(platform().scenes.isLocked());
}

// In the platform's debug mode a hidden button shows the code and unlinks the discs.
TEST_F(DiscsScene, TheDebugButtonShowsTheCodeAndUnlinksTheDiscs) {
    platform::Platform& p = platform();
    EXPECT_FALSE(p.tree.find("chapter1.btn_debug_easify")->visible());
    p.log.setDebug(true);
    p.variables.set("debugMode", 1);
    enter("chapter1.MurderSceneMinigame");
    platform::Object& button = *p.tree.find("chapter1.btn_debug_easify");
    ASSERT_TRUE(button.visible());
    button.click();
    EXPECT_FALSE(button.visible());
    platform::Object& label = *p.tree.find("chapter1.label_debug_code");
    EXPECT_TRUE(label.visible());
    EXPECT_EQ(label.text("text"), "4,7,1,9,3,5");
    EXPECT_TRUE(p.log.contains("//// Debug: Unlinked!"));
    bool ruler_match = false;
    const std::vector<std::vector<int>> shown = clickAndWatch("FF0000", {1, 2}, ruler_match);
    EXPECT_EQ(shown[0], (std::vector<int>{27, 26, 25, 24}));  // 3 to 4
    EXPECT_EQ(shown[1], std::vector<int>{}) << "disc 2 stays";
}

// Under touch input no disc lights up under the pointer; taps still turn the discs.
TEST_F(DiscsScene, UnderTouchInputTheDiscsTakeTapsWithoutAHighlight) {
    platform::Platform& p = platform();
    p.pointer.setInputMode("touch");
    enter("chapter1.MurderSceneMinigame");
    const platform::Point over = p.tree.find("chapter1.disc3")->toTop({65, 150});
    p.pointer.move(over.x, over.y);
    frames(2);
    EXPECT_EQ(p.tree.find("chapter1.disc3_highlight")->alpha(), 0);
    bool ruler_match = false;
    EXPECT_EQ(clickAndWatch("0000FF", {3}, ruler_match)[0], (std::vector<int>{40, 39, 38, 37, 36}));
    // The same pointer under the mouse lights disc 3, and disc 4 fainter.
    p.pointer.setInputMode("mouse");
    enter("chapter1.MurderSceneMinigame");
    p.pointer.move(over.x + 1, over.y);
    frames(2);
    EXPECT_EQ(p.tree.find("chapter1.disc3_highlight")->alpha(), 175);
    EXPECT_EQ(p.tree.find("chapter1.disc4_highlight")->alpha(), 75);
}

}  // namespace
