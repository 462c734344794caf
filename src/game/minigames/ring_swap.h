#pragma once
// The ring swap, `chapter2.OfficeMinigame`: the lock of the office safe. Eight pieces (a
// button and a helmet in each of four colours) sit on a round board with four arms, each
// with an inner and an outer slot. A click on the centre button turns the outer ring a
// quarter turn counter-clockwise; a click on an arm swaps that arm's inner and outer pieces.
// A scripted shuffle scrambles the board at the start; every piece must go back to its own
// arm and ring (a colour's button inside, its helmet outside, on the colour's arm).
//
// RingSwapBoard is the rule: which piece stands on which slot, the two moves and the pieces
// at home. Which colour belongs to which arm and the shuffle's eight moves are level content
// (chapters/chapter2/scenes/OfficeMinigame/board.json). RingSwap draws it.
//
// Decisions:
// - The content must give each of the four colours an arm of its own and eight moves, each
//   an arm or "" (the ring turn); anything else is a DataError naming the file and line, and
//   the scene builds nothing. (That the shuffle can be undone is proven by a solver in the
//   tests.)
// - Once OnSolved has run (by the last move or by the skip) a second OnSolved does nothing,
//   so the result is written and the switch asked once.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/names/chapter2.h"
#include "game/minigames/minigame.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/names.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace minigames {

class PuzzleContent;

// --- The rule ---
class RingSwapBoard {
public:
    enum Arm { up, right, down, left };
    enum Ring { inner, outer };
    static constexpr int kArms = 4;
    static constexpr int kPieces = 8;
    static constexpr int kShuffleMoves = 8;
    struct Place {
        Arm arm;
        Ring ring;
        bool operator==(const Place&) const = default;
    };
    // A move: an arm's swap, or none for the outer ring's turn.
    using Move = std::optional<Arm>;

    // "up", "right", "down", "left"; none for another name.
    static std::optional<Arm> armNamed(const std::string& name);
    static const char* nameOf(Arm arm);

    // Every piece (0 to 7) on its home.
    explicit RingSwapBoard(std::array<Place, kPieces> homes);

    // The up slot takes the piece of the right arm, the right that of the down arm, the down
    // that of the left arm and the left that of the up arm; the inner ring stays.
    void turnOuterRing();
    void swap(Arm arm);
    void play(Move move);

    Place placeOf(int piece) const { return places_.at(piece); }
    Place homeOf(int piece) const { return homes_.at(piece); }
    int pieceAt(Place place) const;
    int atHome() const;  // 0 to 8
    bool solved() const { return atHome() == kPieces; }
    void putHome() { places_ = homes_; }

private:
    std::array<Place, kPieces> homes_;
    std::array<Place, kPieces> places_;
};

// The level content, checked (see Decisions).
struct RingSwapContent {
    std::array<RingSwapBoard::Arm, 4> arm_of_color;  // gray, blue, orange, red
    std::vector<RingSwapBoard::Move> shuffle;
};
RingSwapContent readRingSwap(const PuzzleContent& content);
// The homes of the pieces in the scene's order (a button, then a helmet, for each colour).
std::array<RingSwapBoard::Place, RingSwapBoard::kPieces> ringSwapHomes(
    const RingSwapContent& content);

// --- The scene ---
namespace ring_swap {
inline constexpr scenekit::Color arm_colors[] = {{"OfficeMinigame", "BCBBAA"},
                                                 {"OfficeMinigame", "49BCC2"},
                                                 {"OfficeMinigame", "C2BB49"},
                                                 {"OfficeMinigame", "C24951"}};
inline constexpr double MINIGAME_Y_OFFSET = -60;
inline constexpr double INNER_SLOT_DISTANCE = 230;
inline constexpr double OUTER_SLOT_DISTANCE = 380;
inline constexpr double SPEED_OUTER_ROTATION = 0.5;
}  // namespace ring_swap

class RingSwap : public scenekit::ChapterScene, public RecordedMinigame {
public:
    using RecordedMinigame::RecordedMinigame;

    void OnSkip() override;
    double OnUpdateProgress() override;
    void OnSolved(bool skipped) override;

private:
    struct Slot {
        platform::ObjectRef slot;  // a 1 by 1 container on the slot's point
        RingSwapBoard::Place place;
    };

    void build() override;
    void createStaticSlots();
    void shuffle(std::size_t index);
    void onStartRotation(RingSwapBoard::Move move, std::function<void()> done);
    void turnSlot(RingSwapBoard::Place place, int leaving, platform::Point pivot, double angle,
                  const std::function<void()>& ended);
    void onRotatableClicked(RingSwapBoard::Move move);
    void setImageToSlot(int piece, RingSwapBoard::Place place);
    void skipAnimation();
    const Slot& slotAt(RingSwapBoard::Place place) const;
    platform::Point boardCentre() const;

    std::vector<std::string> pieces_;  // the pieces' image objects, in the board's order
    std::vector<Slot> slots_;
    std::vector<RingSwapBoard::Move> shuffle_sequence_;
    RingSwapBoard board_{{}};
    bool shuffle_done_ = false;
    int progress_counter_ = 0;
    bool solved_ = false;
};

}  // namespace minigames
