/*
 * Runs a puzzle of eight pieces on four arms, each arm with an inner and an outer slot, where a
 * move either swaps one arm's two pieces or turns the whole outer ring a quarter. A Move is an
 * optional arm, and an empty one means the ring's turn. The board is updated as soon as a move
 * starts; temporary copies then play it, and the real images are placed from the board when the
 * last copy stops. The shuffle and the player's clicks share onStartRotation(), and the scene lock
 * covers both. Winning and skipping end in OnSolved().
 */
#include "game/minigames/ring_swap.h"

#include <algorithm>
#include <memory>

#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/object_copies.h"
#include "game/foundation/objects/scene_action.h"
#include "game/gameplay/minigame_ui.h"
#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_steps.h"
#include "game/scenekit/scene_actions.h"
#include "platform/animator.h"
#include "platform/error.h"

namespace minigames {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using Arm = RingSwapBoard::Arm;
using Place = RingSwapBoard::Place;

// --- The rule ---

namespace {

constexpr std::array<const char*, 4> kColors = {"gray", "blue", "orange", "red"};
// Must follow the order of the Arm enumerators, since an index here is cast straight to an Arm.
constexpr std::array<const char*, RingSwapBoard::kArms> kArmNames = {"up", "right", "down", "left"};

}  // namespace

std::optional<Arm> RingSwapBoard::armNamed(const std::string& name) {
    for (int a = 0; a < kArms; ++a)
        if (name == kArmNames[a]) return static_cast<Arm>(a);
    return std::nullopt;
}

const char* RingSwapBoard::nameOf(Arm arm) {
    return kArmNames.at(arm);
}

RingSwapBoard::RingSwapBoard(std::array<Place, kPieces> homes) : homes_(homes), places_(homes) {}

void RingSwapBoard::turnOuterRing() {
    // Each outer piece moves one arm on, counter-clockwise: right to up, up to left, ...
    static constexpr Arm kNext[kArms] = {left, up, right, down};
    // With the arms numbered up 0, right 1, down 2, left 3, a piece on right reads kNext[1] and
    // goes to up. Inner pieces stay, and four turns bring the ring round again.
    for (Place& p : places_)
        if (p.ring == outer) p.arm = kNext[p.arm];
}

void RingSwapBoard::swap(Arm arm) {
    // Both pieces of the arm flip ring, so the places stay distinct and the same swap again undoes
    // it.
    for (Place& p : places_)
        if (p.arm == arm) p.ring = p.ring == inner ? outer : inner;
}

void RingSwapBoard::play(Move move) {
    if (move)
        swap(*move);
    else
        turnOuterRing();
}

int RingSwapBoard::pieceAt(Place place) const {
    for (int i = 0; i < kPieces; ++i)
        if (places_[i] == place) return i;
    throw platform::ScriptError("ring swap: no piece on a slot");  // the places are a permutation
}

int RingSwapBoard::atHome() const {
    int n = 0;
    for (int i = 0; i < kPieces; ++i) n += places_[i] == homes_[i];
    return n;
}

RingSwapContent readRingSwap(const PuzzleContent& content) {
    RingSwapContent out;
    std::array<bool, RingSwapBoard::kArms> taken{};
    for (int c = 0; c < 4; ++c) {
        const std::vector<std::string> path{"arms", kColors[c]};
        const std::optional<Arm> arm = RingSwapBoard::armNamed(content.text(path));
        if (!arm) throw content.error(path, "must be up, right, down or left");
        // Four colours on four arms with no arm used twice cover all the arms, which makes the
        // homes a permutation, as pieceAt() needs.
        if (taken[*arm])
            throw content.error(
                path, std::string("the arm ") + kArmNames[*arm] + " is given to two colours");
        taken[*arm] = true;
        out.arm_of_color[c] = *arm;
    }
    const std::vector<std::string> moves = content.texts({"shuffle"});
    if (moves.size() != RingSwapBoard::kShuffleMoves)
        throw content.error({"shuffle"}, "there must be eight moves");
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // The empty entry must be picked out before armNamed(), which would return nullopt for it
        // as for a misspelt arm.
        if (moves[i].empty()) {
            out.shuffle.push_back(std::nullopt);
            continue;
        }
        const std::optional<Arm> arm = RingSwapBoard::armNamed(moves[i]);
        if (!arm)
            throw content.error({"shuffle", std::to_string(i)},
                                "must be up, right, down, left or \"\" (the ring's turn)");
        out.shuffle.push_back(arm);
    }
    return out;
}

std::array<Place, RingSwapBoard::kPieces> ringSwapHomes(const RingSwapContent& content) {
    std::array<Place, RingSwapBoard::kPieces> homes{};
    for (int c = 0; c < 4; ++c) {
        homes[2 * c] = {content.arm_of_color[c], RingSwapBoard::inner};      // the button
        homes[2 * c + 1] = {content.arm_of_color[c], RingSwapBoard::outer};  // the helmet
    }
    return homes;
}

// --- The scene ---

namespace {

platform::Platform& pf() {
    return game::platform();
}

platform::Point offsetOf(Place place) {
    const double d = place.ring == RingSwapBoard::inner ? ring_swap::INNER_SLOT_DISTANCE
                                                        : ring_swap::OUTER_SLOT_DISTANCE;
    switch (place.arm) {
        case RingSwapBoard::up:
            return {0, -d};
        case RingSwapBoard::right:
            return {d, 0};
        case RingSwapBoard::down:
            return {0, d};
        case RingSwapBoard::left:
            return {-d, 0};
    }
    return {0, 0};
}

// A quarter sine period at the moves' speed.
Table turnBy(double degrees) {
    return {{"func", "sine"},
            {"periods", 0.25},
            {"amplitude", degrees},
            {"speed", ring_swap::SPEED_OUTER_ROTATION}};
}

void centreOn(platform::Object& image, platform::Point at) {
    image.setPosition(at.x - image.w() / 2, at.y - image.h() / 2);
}

}  // namespace

void OfficeMinigame::build() {
    const PuzzleContent content =
        PuzzleContent::read(PuzzleContent::fileOf(chapter(), name(), ring_swap::kContent));
    const RingSwapContent level = readRingSwap(content);
    board_ = RingSwapBoard(ringSwapHomes(level));
    shuffle_sequence_ = level.shuffle;
    shuffle_done_ = false;
    progress_counter_ = 0;
    solved_ = false;
    ui::minigameUI::create(frameHooks(*this));
    for (const char* moved : {"gear", "office_minigame_amp"}) {
        ObjectRef o = obj(moved);
        o->setPosition(o->x(), o->y() + ring_swap::MINIGAME_Y_OFFSET);
    }
    ObjectRef button = obj("button_main");
    const platform::Point centre = boardCentre();
    centreOn(*button, centre);
    ObjectRef gear = obj("gear");
    // The button is placed in the gear's own coordinates; adding the gear's position puts the
    // clickable object over it, so this must follow both moves.
    obj("button_main_clickable")->setPosition(gear->x() + button->x(), gear->y() + button->y());
    // Gives button_gray, helmet_gray, button_blue and so on, the same numbering as
    // ringSwapHomes(), so piece i has the name pieces_[i].
    pieces_.clear();
    for (const char* color : kColors)
        for (const char* piece : {"button_", "helmet_"})
            pieces_.push_back(piece + std::string(color));
    createStaticSlots();
    for (int piece = 0; piece < RingSwapBoard::kPieces; ++piece)
        setImageToSlot(piece, board_.placeOf(piece));
    pf().scenes.lock();
    after(1, [this] { shuffle(0); });
    obj("button_main_clickable")->bind("Click", [this](platform::Object&, const platform::Args&) {
        onRotatableClicked(std::nullopt);
    });
    // Index a is cast to an Arm, so ring_swap::arm_colors must list its names in arm order.
    for (int a = 0; a < RingSwapBoard::kArms; ++a)
        on(ring_swap::arm_colors[a], genExecute([this, a](const Value&) {
               onRotatableClicked(static_cast<Arm>(a));
               return Value();
           }));
}

platform::Point OfficeMinigame::boardCentre() const {
    ObjectRef gear = obj("gear");
    return {gear->w() / 2, gear->h() / 2};
}

// Slot i from piece i's home: one slot for each arm and ring.
void OfficeMinigame::createStaticSlots() {
    slots_.clear();
    const platform::Point centre = boardCentre();
    for (int piece = 0; piece < RingSwapBoard::kPieces; ++piece) {
        const Place place = board_.homeOf(piece);
        const platform::Point offset = offsetOf(place);
        Table params{{"x", centre.x + offset.x},
                     {"y", centre.y + offset.y},
                     {"w", 1},
                     {"h", 1},
                     {"hit_test", "disabled"},
                     {"name", "container_" + pieces_[piece]},
                     {"parent", Value(obj("gear"))}};
        slots_.push_back({Container(params), place});
    }
}

const OfficeMinigame::Slot& OfficeMinigame::slotAt(Place place) const {
    for (const Slot& s : slots_)
        if (s.place == place) return s;
    throw platform::ScriptError("ring swap: no slot for a place");
}

void OfficeMinigame::setImageToSlot(int piece, Place place) {
    ObjectRef image = obj(pieces_.at(piece));
    ObjectRef at = slotAt(place).slot;
    centreOn(*image, {at->x(), at->y()});
    // Undoes the alpha 0 that turnSlot() set while a copy stood in for the image.
    image->setAlpha(255);
}

// --- Moves ---

void OfficeMinigame::shuffle(std::size_t index) {
    if (index >= shuffle_sequence_.size()) {
        shuffle_done_ = true;
        pf().scenes.unlock();
        return;
    }
    onStartRotation(shuffle_sequence_[index], [this, index] { shuffle(index + 1); });
}

void OfficeMinigame::onStartRotation(RingSwapBoard::Move move, std::function<void()> done) {
    // Only the player's ring turns pulse the button. A half sine period goes out and back, so the
    // scale dips by 0.05 and ends where it began.
    if (!move && shuffle_done_)
        for (const char* pulsed : {"button_main", "button_main_clickable"})
            for (ObjectRef (*scaler)(Table&) : {attachScalerX, attachScalerY})
                animate(scaler, obj(pulsed),
                        {{"func", "sine"}, {"periods", 0.5}, {"amplitude", -0.05}, {"speed", 2}});
    std::vector<Place> moving;
    if (move)
        moving = {{*move, RingSwapBoard::inner}, {*move, RingSwapBoard::outer}};
    else
        for (int a = 0; a < RingSwapBoard::kArms; ++a)
            moving.push_back({static_cast<Arm>(a), RingSwapBoard::outer});
    std::vector<int> leaving;  // the piece that stood on each moving slot
    // Must be read before play(), after which pieceAt() names the new occupants.
    for (const Place& p : moving) leaving.push_back(board_.pieceAt(p));
    board_.play(move);
    platform::Point pivot = boardCentre();
    // The ring turns about the board's centre. A swap turns about the point midway between the
    // arm's two slots, so a half turn lands each on the other: slots at x 50 and 110 turn about x
    // 80.
    if (move) {
        const ObjectRef a = slotAt(moving[0]).slot, b = slotAt(moving[1]).slot;
        pivot = {(a->x() + b->x()) / 2, (a->y() + b->y()) / 2};
    }
    // The sign must agree with kNext in turnOuterRing(), or the copies would sweep one way and the
    // images appear on the other side.
    const double angle = move ? 180 : 90;
    auto remaining = std::make_shared<int>(static_cast<int>(moving.size()));
    // Each copy reports its own end and the shared counter lets only the last go on: a swap counts
    // 2, 1, 0 and a ring turn starts from 4. Waiting for all keeps an image from appearing while
    // other copies are still moving.
    auto finish = [this, leaving, remaining, done = std::move(done)] {
        if (--*remaining > 0) return;
        for (int piece : leaving) setImageToSlot(piece, board_.placeOf(piece));
        done();
    };
    for (std::size_t i = 0; i < moving.size(); ++i)
        turnSlot(moving[i], leaving[i], pivot, angle, finish);
}

// The slot's copy carries a copy of the piece that stood on it about the pivot, the piece's
// copy turning back so that it stays upright; then `ended` runs.
void OfficeMinigame::turnSlot(Place place, int leaving, platform::Point pivot, double angle,
                              const std::function<void()>& ended) {
    ObjectRef slot = slotAt(place).slot;
    // The pivot is given from the slot's own position, so a slot at x 50 turning about x 80 gets
    // pivot_x 30. The board has already moved, so pieceAt(place) in the name is the arriving
    // piece, while `leaving` is the one carried.
    Table params{{"x", slot->x()},
                 {"y", slot->y()},
                 {"w", 1},
                 {"h", 1},
                 {"hit_test", "disabled"},
                 {"pivot_x", pivot.x - slot->x()},
                 {"pivot_y", pivot.y - slot->y()},
                 {"name", "clone_slot_" + pieces_[board_.pieceAt(place)]},
                 {"parent", Value(obj("gear"))}};
    ObjectRef slot_copy = Container(params);
    ObjectRef image = obj(pieces_[leaving]);
    ObjectRef image_copy = getObjectCopyRecursive(
        *image, {{"name", "clone_image_" + pieces_[leaving]}}, slot_copy.get());
    image_copy->setPosition(image->x() - slot->x(), image->y() - slot->y());
    image_copy->set("pivot_x", image->w() / 2);
    image_copy->set("pivot_y", image->h() / 2);
    image->setAlpha(0);
    playSound("minigame_harbor");
    animate(attachRotator, slot_copy, turnBy(angle));
    // Equal and opposite turns cancel: when the carrier is 45 degrees into its 90, the piece
    // stands at 45 - 45 = 0.
    animate(attachRotator, image_copy, turnBy(-angle));
    whenAnimated(slot_copy, [slot_copy, ended] {
        // Destroyed before `ended` runs, and `ended` runs even if the copy is already gone, so the
        // counter in onStartRotation() still reaches 0.
        if (slot_copy) slot_copy->destroy();
        ended();
    });
}

// The lock taken here is held until the move has finished and is released only when the board is
// unsolved; after a win it stays for the switch of scene.
void OfficeMinigame::onRotatableClicked(RingSwapBoard::Move move) {
    platform::SceneManager& scenes = pf().scenes;
    if (scenes.isLocked() || scenes.inTransition() || solved_) return;
    scenes.lock();
    onStartRotation(move, [this] {
        // Updated only after a player's move, so progress reads 0 through the shuffle.
        progress_counter_ = board_.atHome();
        if (board_.solved())
            OnSolved(false);
        else
            pf().scenes.unlock();
    });
}

// --- Frame hooks and completion ---

void OfficeMinigame::OnSkip() {
    pf().scenes.lock();
    after(0.5, [this] { skipAnimation(); });
}

// Every piece shrinks away and grows back on its home.
void OfficeMinigame::skipAnimation() {
    std::vector<ObjectRef> images;
    for (const std::string& piece : pieces_) images.push_back(obj(piece));
    for (const ObjectRef& image : images) {
        // Offset 1 with amplitude -1 takes the scale from 1 to 0 over the quarter period; offset 0
        // with amplitude 1 brings it back below.
        for (ObjectRef (*scaler)(Table&) : {attachScalerX, attachScalerY})
            animate(scaler, image,
                    {{"func", "sine"},
                     {"periods", 0.25},
                     {"offset", 1},
                     {"amplitude", -1},
                     {"speed", 0.5}});
        sinFader(*image, 0, 3);
    }
    whenAnimated(images.back(), [this, images] {
        // The board goes home first, because the images are then placed from it.
        board_.putHome();
        for (int piece = 0; piece < RingSwapBoard::kPieces; ++piece) {
            setImageToSlot(piece, board_.placeOf(piece));
            for (ObjectRef (*scaler)(Table&) : {attachScalerX, attachScalerY})
                animate(scaler, images[piece],
                        {{"func", "sine"},
                         {"periods", 0.25},
                         {"offset", 0},
                         {"amplitude", 1},
                         {"speed", 0.5},
                         {"delay", 0.5}});
        }
        OnSolved(true);
    });
}

double OfficeMinigame::OnUpdateProgress() {
    // Six of eight pieces at home give 0.75.
    return progress_counter_ / static_cast<double>(RingSwapBoard::kPieces);
}

void OfficeMinigame::OnSolved(bool) {
    if (solved_) return;
    // The flag also shuts onRotatableClicked(), and the result is written before the scene is
    // asked to change.
    solved_ = true;
    pf().scenes.lock();
    playSound("safe_unlocked");
    writeResult(*this);
    leaveFor(leadsTo());
}

MinigameResult OfficeMinigame::result() const {
    return {std::string(chapter2::var::office_minigame_solved.name), 1};
}

MinigameExit OfficeMinigame::leadsTo() const {
    return {"Office", 2, 2};
}

std::string OfficeMinigame::parentScene() const {
    return "Office";
}

}  // namespace minigames
