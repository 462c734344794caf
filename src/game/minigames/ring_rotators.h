#pragma once
// The ring rotators, `chapter2.HarborMinigame`: the harbour gate's mechanism. Twelve tokens
// (eight dolphins of four kinds and four anchors) sit in twelve slots around four discs. A
// click on a disc turns it a quarter and moves its four tokens one slot on; a fifth, central
// disc shares the four anchor slots with the corner discs and turns only in the scripted
// shuffle at the start. The player restores the starting picture.
//
// RingRotatorsBoard is the rule: the slots' kinds, the discs' slot lists and the turn.
// Which dolphin kind takes which pair of slots and the shuffle's nine turns are level
// content (chapters/chapter2/scenes/HarborMinigame/shuffle.json). RingRotators draws it.
//
// Decisions:
// - The content must name the four dolphin kinds once each and give nine turns of discs 1
//   to 5; anything else is a DataError naming the file and line, and the scene builds
//   nothing. (That the shuffle can be undone with the four clickable discs is proven by a
//   solver in the tests.)
// - Once OnSolved has run (by the last turn or by the skip) the discs take no more clicks
//   and a second OnSolved does nothing, so the result is written and the switch asked once.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/names/chapter2.h"
#include "game/minigames/minigame.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/names.h"
#include "platform/object_ref.h"

namespace minigames {

class PuzzleContent;

// --- The rule ---
class RingRotatorsBoard {
public:
    static constexpr int kSlots = 12;
    static constexpr int kDiscs = 5;      // alpha, beta, gamma, delta, central
    static constexpr int kClickable = 4;  // the corner discs, 1 to 4
    static constexpr int kShuffleTurns = 9;
    // The disc names, by disc number from 1.
    static const std::array<std::string, kDiscs>& discNames();
    // The slots a disc turns (1 to 12), in the order its turn moves the tokens: the token of
    // the first slot goes to the second, ..., the last one's to the first.
    static const std::array<int, 4>& slotsOf(int disc);

    // A kind per slot (slot i at index i - 1); this is also the starting picture.
    explicit RingRotatorsBoard(std::array<int, kSlots> kinds);

    // Turns disc 1 to 5 a quarter; ScriptError for another number.
    void turn(int disc);

    int kind(int slot) const { return now_.at(slot - 1); }
    const std::array<int, kSlots>& kinds() const { return now_; }
    // The slots whose kind equals the starting picture's, 0 to 12.
    int matching() const;
    bool solved() const { return matching() == kSlots; }
    // The starting picture again.
    void restore() { now_ = start_; }

private:
    std::array<int, kSlots> start_;
    std::array<int, kSlots> now_;
};

// The level content, checked (see Decisions).
struct RingRotatorsContent {
    // The dolphin kinds ("normal", "red", "green", "blue") of slots 1 and 2, 3 and 4, 5 and 6,
    // 7 and 8.
    std::array<std::string, 4> dolphin_pairs;
    std::vector<int> shuffle;  // nine disc numbers, 1 to 5
};
RingRotatorsContent readRingRotators(const PuzzleContent& content);

// --- The scene ---
namespace ring_rotators {
inline constexpr double ROTATION_AMPLITUDE = -90;
inline constexpr double HIGHLIGHT_ALPHA = 100;
}  // namespace ring_rotators

class RingRotators : public scenekit::ChapterScene, public RecordedMinigame {
public:
    using RecordedMinigame::RecordedMinigame;

    void OnSkip() override;
    double OnUpdateProgress() override;
    void OnSolved(bool skipped) override;

private:
    void build() override;
    void createGraphics(const RingRotatorsContent& content);
    void shuffle(std::size_t index);
    void rotateRotator(int disc, std::function<void()> done);
    void onRotatorHover(int disc, bool entered);
    void onRotatorClicked(int disc);
    void winCheck();
    void hideHighlights();
    void showSolvedPicture();
    void setRotatorsTakePointer(bool take);
    platform::ObjectRef slot(int n) const { return slots_.at(n - 1); }

    std::vector<int> shuffle_sequence_;
    std::vector<platform::ObjectRef> slots_;
    std::array<std::string, RingRotatorsBoard::kSlots> win_snapshot_;  // images
    RingRotatorsBoard board_{{}};
    int last_hovered_rotator_ = 0;  // none
    bool solved_ = false;
};

}  // namespace minigames
