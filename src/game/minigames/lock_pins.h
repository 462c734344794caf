#pragma once
// The lock pins, `chapter1.BackAlley01Minigame`: the lock of the back-alley gate. Five
// spring-loaded pins must be lifted with a hook in one fixed order (WIN_SEQUENCE, level
// content in chapters/chapter1/scenes/BackAlley01Minigame/lock.json). The player clicks a
// pin; the hook travels under it and lifts it. A pin lifted out of order drops every lifted
// pin back and the count starts again; the fifth pin in order opens the lock.
//
// LockPinsBoard is the rule (the pins up, the count, the gear bar's slides);
// LockPins draws it.
//
// Decisions:
// - Once OnSolved has run (by the last pin or by a skip, which takes no lock of its own)
//   the pins take no more clicks, so a solve cannot run twice before the switch.
// - WIN_SEQUENCE of another length than five raises "WIN_SEQUENCE incorrect length.". A pin
//   number outside 1 to 5, or one given twice, would make a lock that no order opens: it
//   is refused as well (a DataError naming the file and line), and the scene builds nothing.

#include <array>
#include <string>
#include <vector>

#include "game/foundation/names/chapter1.h"
#include "game/minigames/minigame.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/names.h"
#include "platform/object_ref.h"

namespace minigames {

// --- The rule ---
class LockPinsBoard {
public:
    static constexpr int kPins = 5;

    enum class Outcome {
        already_up,  // the pin stands up already: nothing changes
        advanced,    // the next pin of the order
        solved,      // the fifth pin of the order
        wrong,       // out of order: every pin that was up drops, the count restarts
    };
    struct Lift {
        Outcome outcome;
        std::vector<int> dropped = {};  // wrong: the pins that fall, the lifted one included
        int bar_back = 0;               // wrong: the slides of the gear bar to undo
    };

    // ScriptError "WIN_SEQUENCE incorrect length." unless it holds five pins; pins outside
    // 1 to 5 or given twice are the caller's to refuse (see validSequenceProblem).
    explicit LockPinsBoard(std::vector<int> win_sequence);
    // What is wrong with a sequence of five: "" when it is a permutation of the pins.
    static std::string validSequenceProblem(const std::vector<int>& win_sequence);

    // The hook lifts pin 1 to 5; ScriptError for another number.
    Lift lift(int pin);

    bool isUp(int pin) const { return up_.at(pin - 1); }
    int progress() const { return progress_; }  // pins lifted in order, 0 to 5
    // The gear bar's slides since the last drop, one per pin lifted.
    int barSlides() const { return bar_slides_; }

private:
    std::vector<int> sequence_;
    std::array<bool, kPins> up_{};
    int progress_ = 0;
    int bar_slides_ = 0;
};

// --- The scene ---
namespace lock_pins {
}  // namespace lock_pins

class LockPins : public scenekit::ChapterScene, public RecordedMinigame {
public:
    using RecordedMinigame::RecordedMinigame;

    void OnSkip() override;
    double OnUpdateProgress() override;
    void OnSolved(bool skipped) override;

private:
    void build() override;
    void onPinClick(int pin);
    void lift(int pin);
    void raisePin(int pin);
    void dropPin(int pin);
    void slideBar(double steps, double speed, double acceleration, double delay);
    void solvedPayload();

    LockPinsBoard board_{{1, 2, 3, 4, 5}};
    int hook_on_pin_ = 0;   // none
    bool solving_ = false;  // OnSolved ran: the pins take no more clicks
};

}  // namespace minigames
