#pragma once
// Peg solitaire, `chapter1.BackAlley02Minigame`: the back-alley balcony's puzzle on a
// hexagonal board, three rounds on three boards. A piece jumps over a neighbouring piece,
// in one of six directions, into the empty slot right behind it, and the jumped piece is
// removed. A round is won when one piece is left and it stands on the round's winning slot.
// Rounds 1 and 2 lead to the next round (the scene switches to itself); the third solves
// the puzzle. The round played is the persisted `vgmg_round`.
//
// PegBoard is the rule: the slots of a round, their links and the moves. The boards'
// geometry is fixed here; each round's starting pieces and winning slot are level content
// (chapters/chapter1/scenes/BackAlley02Minigame/rounds.json). PegSolitaire draws it.
//
// Decisions:
// - The content must give three rounds of 7, 7 and 9 distinct starting slots of their
//   board and a winning slot of it; anything else is a DataError naming the file and line,
//   and the scene builds nothing (a round that cannot be set up cannot be played).
// - A `vgmg_round` beyond 3 (the puzzle is solved, yet the scene is opened) plays round 3
//   again rather than raising: the variable is left as it is.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/names/chapter1.h"
#include "game/minigames/minigame.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/names.h"
#include "platform/object_ref.h"

namespace minigames {

class PuzzleContent;

// --- The rule ---
class PegBoard {
public:
    static constexpr int kRounds = 3;
    // The link names, in the order the jump test tries them.
    enum Dir { left, right, topleft, topright, botleft, botright };
    static constexpr int kDirs = 6;
    static Dir opposite(Dir d);

    struct Slot {
        double x, y;                  // on the scene, in px
        std::array<int, kDirs> link;  // the adjacent slot's number, 0 where there is none
    };
    // The fixed board of a round (1 to 3): its slots by number from 1 and the action-map
    // colours of their hotspots.
    static const std::vector<Slot>& slots(int round);
    static const std::vector<std::string>& colors(int round);
    // The starting pieces of each round, by count.
    static constexpr int kStartingPieces[kRounds] = {7, 7, 9};

    // What is wrong with a round's content (its count of pieces included); "" when it can
    // be set up.
    static std::string contentProblem(int round, const std::vector<int>& pieces, int winning);
    // Any position of the round's board: ScriptError "peg solitaire: <problem>" for a slot
    // that is not on it or is given twice.
    PegBoard(int round, const std::vector<int>& pieces, int winning_slot);

    // The jump test from slot `from` to an empty slot `to`: the jumped slot, or none.
    std::optional<int> jumpOver(int from, int to) const;
    // The empty slots the piece on `from` can jump to.
    std::vector<int> targets(int from) const;

    enum class Click {
        nothing,   // an empty slot with nothing selected
        select,    // a piece selected (another one deselected first, when there was one)
        deselect,  // the selected piece clicked again, or an empty slot out of its reach
        move,      // the selected piece jumped: `from` and `over` are empty, `to` occupied
    };
    struct ClickResult {
        Click what = Click::nothing;
        int from = 0, over = 0, to = 0;
    };
    // A click on slot 1 to n; ScriptError for another number.
    ClickResult click(int slot);

    int round() const { return round_; }
    int size() const { return static_cast<int>(occupied_.size()); }
    bool occupied(int slot) const { return occupied_.at(slot - 1); }
    int pieces() const;
    std::optional<int> selected() const { return selected_; }
    int winningSlot() const { return winning_; }
    // One piece left, on the winning slot.
    bool won() const;

private:
    int round_;
    std::vector<bool> occupied_;
    int winning_;
    std::optional<int> selected_;
};

// Each round's content from the puzzle's file, checked (see Decisions).
struct PegRound {
    std::vector<int> pieces;
    int winning_slot;
};
std::vector<PegRound> readPegRounds(const PuzzleContent& content);

// --- The scene ---
namespace peg_solitaire {
}  // namespace peg_solitaire

class PegSolitaire : public scenekit::ChapterScene, public RecordedMinigame {
public:
    using RecordedMinigame::RecordedMinigame;

    void OnSkip() override;
    double OnUpdateProgress() override;
    void OnSolved(bool skipped) override;

private:
    void build() override;
    void onSlotClick(int slot);
    void select(int slot);
    void deselect();
    void move(const PegBoard::ClickResult& jump);
    void redraw();
    platform::ObjectRef pieceImage(int slot) const { return images_.at(slot - 1); }

    std::optional<PegBoard> board_;
    std::vector<platform::ObjectRef> images_;
    std::vector<platform::ObjectRef> highlights_;
    bool solved_ = false;
};

}  // namespace minigames
