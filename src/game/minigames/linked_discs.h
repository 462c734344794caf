#pragma once
// The linked digit discs, `chapter1.MurderSceneMinigame`: the combination lock of the
// police bag. Six number discs stand in a row, each showing one digit. A click on a disc
// turns it one digit up; discs 1 to 5 are linked, so the same click turns the next disc one
// digit down. The lock opens when the six digits read the solution code (content in
// chapters/chapter1/scenes/MurderSceneMinigame/discs.json); the starting digits are the
// discs' tags in the layout.
//
// DiscsBoard is the rule (the digits, the links, the progress, the frames of a turn);
// LinkedDiscs draws it: each disc's image is one frame of 41 ("..._NN"), its first
// child a highlight that carries the same image.
//
// Decisions:
// - A solution that is not six digits 0 to 9 is a DataError naming the file and line, and a
//   disc whose tag is not a digit 0 to 9 a ScriptError naming the disc: the scene then builds
//   nothing (a lock that no turn can open, or a disc without a face).
// - A disc image whose name does not end in "_" and a frame number is taken to show its
//   digit's face; the next frame is written with the layout's name up to that "_".
// - The scene stays locked from the solve to the switch: the safe lock of the turn that
//   completed the code, which would unlock the scene 0.31 s after the click, leaves the
//   lock to the completion.
// - Once OnSolved has run (by the code or by a skip) the discs take no more clicks and the
//   solve cannot run twice: a turn still running when the skip comes (the debug unlink lets
//   a click turn one disc alone) ends without its win check.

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

// --- The rule ---
class DiscsBoard {
public:
    static constexpr int kDiscs = 6;
    static constexpr int MIN_NUMBER = 0;
    static constexpr int MAX_NUMBER = 9;
    static constexpr int kLastFrame = 40;  // a full turn runs through frames 0 to 40
    using Digits = std::array<int, kDiscs>;

    // The frame that shows a digit: 0 for 0, 40 - 4d for d from 1 to 9.
    static int face(int digit);
    // The frames a turn shows after `from`, up to and with `to`: direction +1 steps the
    // frame down (0 wraps to 40), -1 up (40 wraps to 0).
    static std::vector<int> framesOfTurn(int from, int to, int direction);
    // What is wrong with a code of digits: "" when it is six digits 0 to 9.
    static std::string codeProblem(const std::vector<int>& code);

    struct Turn {
        int disc;
        int direction;  // +1 the player's turn, -1 the linked one
        int digit;      // the digit it turns to
    };

    DiscsBoard(Digits start, Digits solution);

    // A click on disc 1 to 6: the disc's own turn and, when it is linked, the linked disc's
    // after it; ScriptError for another number.
    std::vector<Turn> click(int disc);
    // The disc the click also turns, or none (disc 6, or every disc once unlinked).
    std::optional<int> linkedTo(int disc) const;
    // Every click turns its own disc alone from now on.
    void unlink() { linked_ = false; }
    // A skip: every disc shows its solution digit.
    void setSolved() { digits_ = solution_; }

    int digit(int disc) const { return digits_.at(disc - 1); }
    const Digits& solution() const { return solution_; }
    // The leading discs that show their solution digit, over 6.
    double progress() const;
    bool solved() const { return digits_ == solution_; }

private:
    Digits digits_;
    Digits solution_;
    bool linked_ = true;
};

// --- The scene ---
namespace linked_discs {
inline constexpr double ROTATION_FRAME_TIME = 0.035;
// The hotspot colours of discs 1 to 6.
inline constexpr const char* indexed_amp_colors[DiscsBoard::kDiscs] = {
    "FF0000", "FF00FF", "0000FF", "00FF00", "00FFFF", "FF9999"};
}  // namespace linked_discs

class LinkedDiscs : public scenekit::ChapterScene, public RecordedMinigame {
public:
    using RecordedMinigame::RecordedMinigame;

    void OnSkip() override;
    double OnUpdateProgress() override;
    void OnSolved(bool skipped) override;

private:
    void build() override;
    void setUpDebugButton();
    void onDiscClick(int disc);
    // Steps the disc's frames towards `to`, one every ROTATION_FRAME_TIME; `done` runs once
    // the destination shows.
    void animateTurn(int disc, int to, int direction, std::function<void()> done);
    void stepFrame(int disc, int to, int direction, bool first, std::function<void()> done);
    void showFrame(int disc, int frame);
    int shownFrame(int disc) const;
    void winCheck();
    void highlightHovered();
    platform::ObjectRef disc(int n) const;

    DiscsBoard board_{{}, {}};
    bool solving_ = false;
};

}  // namespace minigames
