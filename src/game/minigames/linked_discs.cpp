/*
 * Turns clicks on six discs into digit changes on a board, plays those changes as image frames,
 * and ends the scene once the digits match the code. The board changes at once on a click, while
 * the pictures catch up through a chain of timed steps that each read the frame now showing. The
 * win check waits for the chain that carries the callback, then reads the board and not the
 * images. Both a solved code and a skip finish in OnSolved, where solving_ lets the ending run
 * once per build.
 */
#include "game/minigames/linked_discs.h"

#include <charconv>

#include "game/core/debug_mode.h"
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/scene_action.h"
#include "game/foundation/util/device.h"
#include "game/gameplay/minigame_ui.h"
#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_steps.h"
#include "game/runtime/debug_notification.h"
#include "game/runtime/tooltips.h"
#include "platform/action_map.h"
#include "platform/error.h"

namespace minigames {

using platform::ObjectRef;
using platform::Value;

// --- The rule ---

int DiscsBoard::face(int digit) {
    if (digit < MIN_NUMBER || digit > MAX_NUMBER)
        throw platform::ScriptError("linked discs: no digit " + std::to_string(digit));
    // Digits lie four frames apart, counting down: 1 is frame 36 and 9 is frame 4. The gap between
    // 0 and 1 is five frames (0, 40, 39, 38, 37, 36), because 41 frames do not divide evenly by
    // ten.
    return digit == 0 ? 0 : kLastFrame - 4 * digit;
}

std::vector<int> DiscsBoard::framesOfTurn(int from, int to, int direction) {
    std::vector<int> frames;
    int frame = from;
    // The step comes before the test, so equal `from` and `to` give a full round of 41 frames, not
    // an empty list. `to` must lie within 0 to 40, or the loop never meets it.
    do {
        frame = direction > 0 ? (frame == 0 ? kLastFrame : frame - 1)
                              : (frame == kLastFrame ? 0 : frame + 1);
        frames.push_back(frame);
    } while (frame != to);
    return frames;
}

std::string DiscsBoard::codeProblem(const std::vector<int>& code) {
    if (code.size() != kDiscs)
        return "there must be six digits, not " + std::to_string(code.size());
    for (int digit : code)
        if (digit < MIN_NUMBER || digit > MAX_NUMBER)
            return std::to_string(digit) + " is not a digit 0 to 9";
    return "";
}

DiscsBoard::DiscsBoard(Digits start, Digits solution) : digits_(start), solution_(solution) {}

std::optional<int> DiscsBoard::linkedTo(int disc) const {
    // Disc 6 has no right-hand neighbour, so the chain does not wrap round to disc 1.
    if (!linked_ || disc >= kDiscs) return std::nullopt;
    return disc + 1;
}

std::vector<DiscsBoard::Turn> DiscsBoard::click(int disc) {
    if (disc < 1 || disc > kDiscs)
        throw platform::ScriptError("linked discs: no disc " + std::to_string(disc));
    auto turn = [this](int d, int direction) {
        int& digit = digits_[d - 1];
        digit = (digit + direction + 10) % 10;  // 9 wraps to 0 going up, 0 to 9 going down
        return Turn{d, direction, digit};
    };
    // The clicked disc comes first and the linked one last; onDiscClick relies on this order when
    // it hangs the win check on the final entry.
    std::vector<Turn> turns{turn(disc, +1)};
    if (std::optional<int> next = linkedTo(disc)) turns.push_back(turn(*next, -1));
    return turns;
}

double DiscsBoard::progress() const {
    // Counting stops at the first wrong digit: with discs 1, 2 and 4 right but 3 wrong, the result
    // is 2/6. It reaches 1 only when all six match.
    int right = 0;
    while (right < kDiscs && digits_[right] == solution_[right]) ++right;
    return right / static_cast<double>(kDiscs);
}

// --- The scene ---

namespace {

// The safe lock of a turn: six frames and a margin, longer than the longest turn (5 frames).
constexpr double kTurnLock = linked_discs::ROTATION_FRAME_TIME * 6 + 0.1;

std::string discName(int disc) {
    return "disc" + std::to_string(disc);
}

// The frame number after the image name's last "_", or none.
std::optional<int> frameOf(const std::string& image) {
    const std::size_t at = image.rfind('_');
    if (at == std::string::npos || at + 1 >= image.size()) return std::nullopt;
    int frame = -1;
    const char* end = image.data() + image.size();
    auto [ptr, ec] = std::from_chars(image.data() + at + 1, end, frame);
    // Parsing stops at the first character that is not part of a number, so "_07" gives 7 while
    // "_07b" leaves ptr short of the end and gives none. A minus sign would parse, hence the check
    // below zero.
    if (ec != std::errc() || ptr != end || frame < 0 || frame > DiscsBoard::kLastFrame)
        return std::nullopt;
    return frame;
}

std::string frameImage(const std::string& image, int disc, int frame) {
    // Frame numbers are padded to two digits, so frame 7 turns "disc1_08" into "disc1_07".
    const std::string two = (frame < 10 ? "0" : "") + std::to_string(frame);
    const std::size_t at = image.rfind('_');
    if (at != std::string::npos) return image.substr(0, at + 1) + two;
    return "chapter1.MurderSceneMinigame/discs/disc" + std::to_string(disc) + "_" + two;
}

int startingDigit(const platform::Object& disc) {
    const std::string& tag = disc.tag();
    // Exactly one character is accepted, so an empty tag or "05" throws as well.
    if (tag.size() == 1 && tag[0] >= '0' && tag[0] <= '9') return tag[0] - '0';
    throw platform::ScriptError("linked discs: the tag of " + disc.name() + " is \"" + tag +
                                "\", not a digit 0 to 9");
}

}  // namespace

void LinkedDiscs::build() {
    const PuzzleContent content =
        PuzzleContent::read(PuzzleContent::fileOf(chapter(), name(), record().content));
    const std::vector<int> code = content.integers({"SOLUTION_COMBINATION"});
    // The check must come before the loop below, which reads six entries of `code` without testing
    // its size.
    if (std::string problem = DiscsBoard::codeProblem(code); !problem.empty())
        throw content.error({"SOLUTION_COMBINATION"}, problem);
    DiscsBoard::Digits start{}, solution{};
    for (int d = 1; d <= DiscsBoard::kDiscs; ++d) {
        start[d - 1] = startingDigit(*disc(d));
        solution[d - 1] = code[d - 1];
    }
    // A new board is linked again, so a rebuild also undoes an earlier debug unlink.
    board_ = DiscsBoard(start, solution);
    solving_ = false;
    ui::minigameUI::create(frameHooks(*this));
    // The highlight follows the pointer, so it is refreshed each update only in mouse mode.
    if (getWrappedInputMode() == "mouse") hooks.update = [this](double) { highlightHovered(); };
    if (game::isDebugModeEnabled()) setUpDebugButton();
    for (int d = 1; d <= DiscsBoard::kDiscs; ++d)
        bindColorHotspot(linked_discs::indexed_amp_colors[d - 1],
                         genExecute([this, d](const Value&) {
                             onDiscClick(d);
                             return Value();
                         }));
}

void LinkedDiscs::setUpDebugButton() {
    ObjectRef button = obj("btn_debug_easify");
    button->set("visible", true);
    tooltips::attachTooltip(
        *button, {.text = "Unlinks discs and displays combination solution.\n*** Visible only in "
                          "debug mode ***"});
    button->bind("Click", [this](platform::Object& sender, const platform::Args&) {
        sender.set("visible", false);
        std::string shown;
        for (int digit : board_.solution())
            shown += (shown.empty() ? "" : ",") + std::to_string(digit);
        ObjectRef label = obj("label_debug_code");
        label->set("text", shown);
        label->set("visible", true);
        board_.unlink();
        ui::debugNotification("Unlinked!");
    });
}

void LinkedDiscs::onDiscClick(int d) {
    if (solving_) return;
    event::safeLock(kTurnLock);
    const std::vector<DiscsBoard::Turn> turns = board_.click(d);
    // The last turn (the linked disc's, or the disc's own when it turns alone) ends with the
    // win check; a turn before it ends with nothing.
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const DiscsBoard::Turn& t = turns[i];
        std::function<void()> done;
        // Only one turn gets the callback, so a click leads to one win check even when two discs
        // move.
        if (i + 1 == turns.size()) done = [this] { winCheck(); };
        animateTurn(t.disc, DiscsBoard::face(t.digit), t.direction, std::move(done));
    }
}

void LinkedDiscs::animateTurn(int d, int to, int direction, std::function<void()> done) {
    stepFrame(d, to, direction, true, std::move(done));
}

void LinkedDiscs::stepFrame(int d, int to, int direction, bool first, std::function<void()> done) {
    platform::Sounds& sounds = game::platform().sounds;
    if (!sounds.isPlaying("fortuneteller_coin")) playSound("fortuneteller_coin");
    // A turn that ends on 0 adds a second sound, from its second step on.
    if (!first && to == 0 && !sounds.isPlaying("CypherRulerMatch")) playSound("CypherRulerMatch");
    // Only the next frame is taken; the path is worked out again at every step from the image now
    // showing.
    const int frame = DiscsBoard::framesOfTurn(shownFrame(d), to, direction).front();
    showFrame(d, frame);
    if (frame == to) {
        if (done) done();
        return;
    }
    // The first frame shows without a wait, so a five-frame turn has four waits: 4 * 0.035 = 0.14
    // s.
    after(linked_discs::ROTATION_FRAME_TIME, [this, d, to, direction, done = std::move(done)] {
        stepFrame(d, to, direction, false, done);
    });
}

int LinkedDiscs::shownFrame(int d) const {
    return frameOf(disc(d)->text("image")).value_or(DiscsBoard::face(board_.digit(d)));
}

void LinkedDiscs::showFrame(int d, int frame) {
    ObjectRef shown = disc(d);
    const std::string image = frameImage(shown->text("image"), d, frame);
    shown->set("image", image);
    if (!shown->children().empty()) shown->children().front()->set("image", image);
}

void LinkedDiscs::winCheck() {
    if (!solving_ && OnUpdateProgress() >= 1) OnSolved(false);
}

void LinkedDiscs::highlightHovered() {
    auto* amp = dynamic_cast<platform::ActionMap*>(find(name() + "_amp").get());
    // This matches none of the discs' colours, so without an action map nothing is highlighted.
    std::string color = "000000";
    if (amp) color = amp->colorAt(amp->fromTop(game::platform().pointer.position()));
    // All highlights are cleared in a pass of their own. Clearing inside the loop below would wipe
    // the linked disc's highlight when its own number came up.
    for (int d = 1; d <= DiscsBoard::kDiscs; ++d) {
        ObjectRef shown = disc(d);
        if (!shown->children().empty()) shown->children().front()->setAlpha(0);
    }
    for (int d = 1; d <= DiscsBoard::kDiscs; ++d) {
        if (color != linked_discs::indexed_amp_colors[d - 1]) continue;
        auto highlight = [this](int n, double alpha) {
            ObjectRef shown = disc(n);
            if (!shown->children().empty()) shown->children().front()->setAlpha(alpha);
        };
        highlight(d, 175);
        if (std::optional<int> next = board_.linkedTo(d)) highlight(*next, 75);
    }
}

ObjectRef LinkedDiscs::disc(int n) const {
    return obj(discName(n));
}

// --- Frame hooks and completion ---

void LinkedDiscs::OnSkip() {
    game::platform().scenes.lock();
    for (int d = 1; d <= DiscsBoard::kDiscs; ++d) {
        const int target = board_.solution()[d - 1];
        // This must run before setSolved, after which no digit would differ and no disc would
        // turn. The discs always turn upwards here, so going from 3 to 1 passes through 9 and 0.
        if (board_.digit(d) != target) animateTurn(d, DiscsBoard::face(target), +1, {});
    }
    board_.setSolved();
    // The first frame that reads the solved progress: the next one.
    after(0, [this] {
        if (OnUpdateProgress() >= 1) OnSolved(true);
    });
}

double LinkedDiscs::OnUpdateProgress() {
    return board_.progress();
}

void LinkedDiscs::OnSolved(bool) {
    if (solving_) return;
    solving_ = true;
    game::platform().scenes.lock();
    // The last turn's safe lock ends before the switch; its end must not unlock the scene.
    if (event::EventPtr turn = event::get("safe_lock")) turn->params.was_locked = true;
    playSound("CypherSolved");
    show(name() + "_amp", false);
    // Each disc's timer starts 0.05 ahead of the one before, from 0 to 0.25, so they sway out of
    // step.
    for (int d = 1; d <= DiscsBoard::kDiscs; ++d)
        animate(attachRotator, disc(d),
                {{"func", "sine"},
                 {"periods", 4},
                 {"amplitude", 0.5},
                 {"speed", 6},
                 {"timer", (d - 1) / 20.0}});
    const MinigameExit exit = leadsTo();
    // The result is written only after the exit delay, just before leaving.
    after(exit.delay, [this, exit] {
        playSound("fortuneteller_handle");
        writeResult(*this);
        leaveFor({exit.scene, 0, exit.fade});
    });
}

}  // namespace minigames
