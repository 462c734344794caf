/*
 * Decides peg jumps from a table of slot links and shows the result with one image per slot. The
 * links are worked out from the slots' pixel positions. A hotspot click goes to the board first,
 * and the result it returns selects the animation. The slot number, counted from 1, ties
 * everything together: links, occupancy, colours and images are all stored at that number minus 1.
 * When a jump ends, the images are redrawn from the board, and that redraw also notices a win,
 * which moves the persisted round on or ends the puzzle.
 */
#include "game/minigames/peg_solitaire.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/delayed_destroy.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/scene_action.h"
#include "game/foundation/objects/scene_reload.h"
#include "game/gameplay/minigame_ui.h"
#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_steps.h"
#include "platform/error.h"

namespace minigames {

namespace {

// A slot position or an offset between slots, in scene pixels. y grows downwards, so the steps
// towards the top have a negative y.
struct Place {
    double x, y;
};

// The slots of each round, by number from 1, and their hotspot colours.
const std::vector<Place> kPlaces[PegBoard::kRounds] = {
    {{1015, 183},
     {955, 286},
     {775, 389},
     {895, 389},
     {1015, 389},
     {715, 492},
     {835, 492},
     {1075, 492},
     {655, 595},
     {775, 595},
     {895, 595}},
    {{534, 223.5},
     {654, 223.5},
     {774, 223.5},
     {894, 223.5},
     {1014, 223.5},
     {1134, 223.5},
     {834, 326.5},
     {954, 326.5},
     {1074, 326.5},
     {894, 429.5},
     {1014, 429.5},
     {954, 532.5}},
    {{934, 161.5},
     {831, 222},
     {1037.5, 222},
     {728, 282.5},
     {1141, 282.5},
     {625, 342.5},
     {831, 342},
     {728, 402.5},
     {934.5, 402},
     {625, 462.5},
     {1037.5, 462.5},
     {521, 522.5},
     {728, 522.5},
     {1141, 522.5},
     {831, 583}},
};

// Entry i is the hotspot of the slot at entry i of kPlaces. Both lists of a round must keep the
// same length and order, or a click would reach the wrong slot.
const std::vector<std::string> kColors[PegBoard::kRounds] = {
    {"105DE0", "4A90D4", "1B89F5", "1BABF5", "59B9EB", "51CEF4", "22B2DE", "4FB0CD", "06A39D",
     "34DAD4", "82E4E0"},
    {"E0114B", "BD3159", "E3587F", "E61B54", "E61B2A", "CB3944", "8D0E17", "E60A1A", "E60A48",
     "AE293A", "A7414E", "DC1F1B"},
    {"3DE83C", "66E83C", "05A704", "5EC13E", "2FE52E", "11AF37", "66AD50", "2EA434", "32E05C",
     "0E8014", "50C36C", "22531C", "1D6A31", "58A76B", "1C532A"},
};

// One lattice step in each direction (left, right, topleft, topright, botleft, botright):
// rows 103 px apart, neighbours in a row 120 px apart; round 3 is the lattice turned 30
// degrees clockwise, its link names turned with it.
constexpr Place kSteps[2][PegBoard::kDirs] = {
    {{-120, 0}, {120, 0}, {-60, -103}, {60, -103}, {-60, 103}, {60, 103}},
    {{-103.5, -60.5}, {103.5, 60.5}, {0, -120}, {103, -60.5}, {-103, 60.5}, {0, 120}},
};
// The positions are not exact multiples of the steps. In round 3, left from slot 7 (831, 342) ends
// at (727.5, 281.5), while slot 4 stands at (728, 282.5). Neighbours are over 100 px apart, so 3
// px cannot match two of them.
constexpr double kTolerance = 3;  // px between a step's end and the slot it names

// Derives the links by adding each step to each slot and looking for a slot at the end point. In
// round 1, botleft from slot 1 (1015, 183) gives (955, 286), which is slot 2, so link[botleft] of
// slot 1 is 2. A step that ends on no slot leaves the 0 that means no neighbour.
std::vector<PegBoard::Slot> linked(int round) {
    const std::vector<Place>& places = kPlaces[round - 1];
    const Place* steps = kSteps[round == 3 ? 1 : 0];
    std::vector<PegBoard::Slot> slots;
    for (const Place& p : places) {
        PegBoard::Slot slot{p.x, p.y, {}};
        for (int d = 0; d < PegBoard::kDirs; ++d)
            for (std::size_t j = 0; j < places.size(); ++j)
                if (std::fabs(places[j].x - p.x - steps[d].x) < kTolerance &&
                    std::fabs(places[j].y - p.y - steps[d].y) < kTolerance)
                    slot.link[d] = static_cast<int>(j + 1);
        slots.push_back(slot);
    }
    return slots;
}

void checkRound(int round) {
    if (round < 1 || round > PegBoard::kRounds)
        throw platform::ScriptError("peg solitaire: no round " + std::to_string(round));
}

}  // namespace

// --- The rule ---

PegBoard::Dir PegBoard::opposite(Dir d) {
    // Indexed by Dir in its declared order. A change to the order of the enum must be repeated
    // here and in the columns of kSteps.
    static constexpr Dir kOpposite[kDirs] = {right, left, botright, botleft, topright, topleft};
    return kOpposite[d];
}

const std::vector<PegBoard::Slot>& PegBoard::slots(int round) {
    checkRound(round);
    // All three boards are linked on the first call and kept until the program ends, so the
    // returned reference stays valid and later calls cost only an index.
    static const std::vector<Slot> kSlots[kRounds] = {linked(1), linked(2), linked(3)};
    return kSlots[round - 1];
}

const std::vector<std::string>& PegBoard::colors(int round) {
    checkRound(round);
    return kColors[round - 1];
}

namespace {

// What is wrong with a position of the round's board; "" when it can be set up.
std::string positionProblem(int round, const std::vector<int>& pieces, int winning) {
    const int n = static_cast<int>(PegBoard::slots(round).size());
    std::set<int> seen;
    for (int slot : pieces) {
        if (slot < 1 || slot > n)
            return "slot " + std::to_string(slot) + " is not on the board of round " +
                   std::to_string(round) + " (slots 1 to " + std::to_string(n) + ")";
        // A repeated slot would set the same occupancy flag twice, and the board would silently
        // start with one piece fewer than the list has.
        if (!seen.insert(slot).second) return "slot " + std::to_string(slot) + " is given twice";
    }
    if (winning < 1 || winning > n)
        return "the winning slot " + std::to_string(winning) + " is not on the board of round " +
               std::to_string(round);
    return "";
}

}  // namespace

// Stricter than the constructor: the starting count is checked here only, so a PegBoard can still
// be made for a position in mid-game with fewer pieces.
std::string PegBoard::contentProblem(int round, const std::vector<int>& pieces, int winning) {
    checkRound(round);
    const int wanted = kStartingPieces[round - 1];
    if (static_cast<int>(pieces.size()) != wanted)
        return "round " + std::to_string(round) + " starts with " + std::to_string(wanted) +
               " pieces, not " + std::to_string(pieces.size());
    return positionProblem(round, pieces, winning);
}

PegBoard::PegBoard(int round, const std::vector<int>& pieces, int winning_slot)
    : round_(round), winning_(winning_slot) {
    checkRound(round);
    if (std::string problem = positionProblem(round, pieces, winning_slot); !problem.empty())
        throw platform::ScriptError("peg solitaire: " + problem);
    occupied_.assign(slots(round).size(), false);
    for (int slot : pieces) occupied_[slot - 1] = true;
}

// Tests only the geometry and the jumped piece. Whether `from` holds a piece and `to` is empty is
// for the caller to ensure, as targets and click do.
std::optional<int> PegBoard::jumpOver(int from, int to) const {
    const std::vector<Slot>& board = slots(round_);
    for (int d = 0; d < kDirs; ++d) {
        const int middle = board.at(from - 1).link[d];
        // The middle slot must be the neighbour of `from` in direction d and of `to` in the
        // opposite one, which puts the three in a straight line. In round 1, slot 1 has slot 2 at
        // botleft and slot 4 has slot 2 at topright, so a piece jumps from 1 to 4 over 2.
        if (middle == 0 || board.at(to - 1).link[opposite(static_cast<Dir>(d))] != middle) continue;
        if (occupied(middle)) return middle;
        return std::nullopt;  // the first matching name decides
    }
    return std::nullopt;
}

std::vector<int> PegBoard::targets(int from) const {
    std::vector<int> out;
    for (int to = 1; to <= size(); ++to)
        if (to != from && !occupied(to) && jumpOver(from, to)) out.push_back(to);
    return out;
}

// The only method that changes the board. The selected slot is always an occupied one: it is set
// only for an occupied slot, and cleared before any piece moves.
PegBoard::ClickResult PegBoard::click(int slot) {
    if (slot < 1 || slot > size())
        throw platform::ScriptError("peg solitaire: no slot " + std::to_string(slot));
    if (occupied(slot)) {
        if (selected_ == slot) {
            selected_.reset();
            return {Click::deselect};
        }
        selected_ = slot;
        return {Click::select};
    }
    if (!selected_) return {Click::nothing};
    const int from = *selected_;
    // Cleared before the jump test, so a click on an empty slot ends the selection whether or not
    // the jump succeeds.
    selected_.reset();
    const std::optional<int> over = jumpOver(from, slot);
    if (!over) return {Click::deselect};
    // Two flags are cleared and one is set, so each move takes exactly one piece off the board: 7
    // pieces need 6 moves to come down to one.
    occupied_[from - 1] = false;
    occupied_[*over - 1] = false;
    occupied_[slot - 1] = true;
    return {Click::move, from, *over, slot};
}

int PegBoard::pieces() const {
    int n = 0;
    for (bool o : occupied_) n += o;
    return n;
}

bool PegBoard::won() const {
    return occupied(winning_) && pieces() == 1;
}

std::vector<PegRound> readPegRounds(const PuzzleContent& content) {
    if (content.count({"rounds"}) != PegBoard::kRounds)
        throw content.error({"rounds"}, "there must be three rounds");
    std::vector<PegRound> rounds;
    for (int r = 1; r <= PegBoard::kRounds; ++r) {
        // The file's list counts from 0 while rounds count from 1, so round 1 is read from
        // "rounds", "0". The same path is given to the error, which points it at the faulty round.
        const std::string at = std::to_string(r - 1);
        PegRound round{content.integers({"rounds", at, "pieces"}),
                       content.integer({"rounds", at, "winning_slot"})};
        if (std::string problem = PegBoard::contentProblem(r, round.pieces, round.winning_slot);
            !problem.empty())
            throw content.error({"rounds", at}, problem);
        rounds.push_back(std::move(round));
    }
    return rounds;
}

// --- The scene ---

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

// The piece pulse's animators, named so that a deselect finds them.
constexpr const char* kPulseX = "x_changer__retain";
constexpr const char* kPulseY = "y_changer__retain";

}  // namespace

void PegSolitaire::build() {
    solved_ = false;
    const int played = static_cast<int>(scenekit::number(chapter1::var::vgmg_round));
    // The variable may lie outside the boards: the third win leaves 4, which is played as round 3
    // here. Only the local number is clamped, not the variable.
    const int round = std::clamp(played, 1, PegBoard::kRounds);
    const PuzzleContent content =
        PuzzleContent::read(PuzzleContent::fileOf(chapter(), name(), record().content));
    // Read and checked before any object of the scene is touched, so a content error leaves
    // nothing half built. All three rounds are checked, even when only one is played.
    const PegRound start = readPegRounds(content).at(round - 1);
    board_.emplace(round, start.pieces, start.winning_slot);
    ui::minigameUI::create(frameHooks(*this));
    for (int r = 1; r <= PegBoard::kRounds; ++r) {
        const std::string n = std::to_string(r);
        obj("ba_02_minigame_r" + n + "_amp")->setAlpha(r == round ? 255 : 0);
        obj("ba_02_minigame_r" + n + "_amp")->set("visible", r == round);
        obj("ba_m7_board_" + n)->setAlpha(r == round ? 255 : 0);
    }
    ObjectRef piece = obj("ba_m7_game_piece");
    images_.clear();
    highlights_.clear();
    // Every slot gets an image, empty ones included, because pieceImage finds it by slot number.
    // Pieces are never created or removed later; redraw only shows or hides these images.
    for (const PegBoard::Slot& slot : PegBoard::slots(round)) {
        Table params{{"image", piece->text("image")},
                     {"x", slot.x + 7},
                     {"y", slot.y},
                     {"w", piece->w()},
                     {"h", piece->h()},
                     {"hit_test", "disabled"},
                     {"z_order", 100},
                     {"angle", round == 3 ? 30 : 0}};
        images_.push_back(ImageBox(params));
    }
    const std::vector<std::string>& colors = PegBoard::colors(round);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Captured by value, so each hotspot keeps its own slot number after the loop has ended.
        const int slot = static_cast<int>(i + 1);
        bindColorHotspot(colors[i], genExecute([this, slot](const Value&) {
                             onSlotClick(slot);
                             return Value();
                         }));
    }
    // Until this call the images of the empty slots have not been hidden.
    redraw();
}

void PegSolitaire::onSlotClick(int slot) {
    if (solved_) return;
    // The board has already changed when the cases below run, so deselect, select and move see the
    // position after the click.
    const PegBoard::ClickResult r = board_->click(slot);
    switch (r.what) {
        case PegBoard::Click::nothing:
            return;
        case PegBoard::Click::select:
            // Another piece may have been selected before. The board reports only the new
            // selection, so the old pulse and highlights are cleared here first.
            deselect();
            select(slot);
            return;
        case PegBoard::Click::deselect:
            deselect();
            return;
        case PegBoard::Click::move:
            move(r);
            return;
    }
}

void PegSolitaire::select(int slot) {
    playSound("minigame_select_piece");
    ObjectRef image = pieceImage(slot);
    const Table pulse{
        {"func", "sine"}, {"periods", -1}, {"offset", 1}, {"amplitude", 0.05}, {"speed", 0.75}};
    // Two copies, because each axis needs its own name for deselect to find and destroy its
    // animator.
    Table x = pulse, y = pulse;
    x.set("name", kPulseX);
    y.set("name", kPulseY);
    animate(attachScalerX, image, x);
    animate(attachScalerY, image, y);
    ObjectRef model = obj("add_slot_highlight");
    const bool turned = board_->round() == 3;
    for (int to : board_->targets(slot)) {
        const PegBoard::Slot& at = PegBoard::slots(board_->round()).at(to - 1);
        Table params{{"image", model->text("image")},
                     {"x", at.x - 8},
                     {"y", at.y - 16.5},
                     {"w", model->w()},
                     {"h", model->h()},
                     {"hit_test", "disabled"},
                     {"z_order", 100},
                     {"angle", turned ? -30 : 0},
                     {"scale_xy", 0.96},
                     {"red", 0},
                     {"green", 0},
                     {"blue", 0}};
        ObjectRef highlight = ImageBox(params);
        sinBrightnessChanger(*highlight, 255, 4);
        animate(attachAlphaChanger, highlight,
                {{"func", "sine"},
                 {"periods", -1},
                 {"offset", 55},
                 {"amplitude", 15},
                 {"speed", 0.75}});
        highlights_.push_back(highlight);
    }
}

// Changes only what is shown; the board drops its own selection in click. It goes through all the
// slots because it is not told which piece was pulsing.
void PegSolitaire::deselect() {
    for (const ObjectRef& highlight : highlights_) {
        if (!highlight) continue;
        sinBrightnessChanger(*highlight, 0, 4);
        delayedDestroy(*highlight, 1);
    }
    highlights_.clear();
    for (int slot = 1; slot <= board_->size(); ++slot) {
        ObjectRef image = pieceImage(slot);
        for (const char* pulse : {kPulseX, kPulseY})
            if (platform::Object* animator = image->child(pulse)) animator->destroy();
        // Images of empty slots keep their alpha and scale. During a jump these include the moving
        // image and the jumped one, since the board has already emptied their slots.
        if (!board_->occupied(slot)) continue;
        image->setAlpha(255);
        image->setScale(1, 1);
    }
}

// Plays a jump the board has already made. The image of `from` travels to `to`, and at the end the
// image that belongs to `to` is shown in its place while the traveller goes home hidden. Each
// image thus stays tied to its slot for the next click.
void PegSolitaire::move(const PegBoard::ClickResult& jump) {
    game::platform().scenes.lock();
    playSound("minimgame_move_piece");
    for (const ObjectRef& highlight : highlights_)
        if (highlight) highlight->destroy();
    highlights_.clear();
    ObjectRef jumped = pieceImage(jump.over);
    sinFader(*jumped, 0, 50, 0.15);
    ObjectRef moving = pieceImage(jump.from);
    ObjectRef target = pieceImage(jump.to);
    // Read before the movement starts, since the image must return to exactly this place.
    const double home_x = moving->x(), home_y = moving->y();
    moving->set("z_order", 200);
    sinMoveX2(*moving, target->x(), 4);
    sinMoveY2(*moving, target->y(), 4);
    for (ObjectRef (*scaler)(Table&) : {attachScalerX, attachScalerY})
        animate(scaler, moving,
                {{"func", "sine"}, {"periods", 1.25}, {"offset", 1.2}, {"amplitude", -0.2}});
    // The order matters: redraw shows the target's image and hides the traveller before it is put
    // back, so the piece is not seen jumping home. Its scale is reset here because deselect skips
    // the slot it left.
    after(0.3, [this, moving, home_x, home_y] {
        deselect();
        redraw();
        if (!moving) return;
        destroyObjectAnimators(*moving);
        moving->setScale(1, 1);
        moving->setPosition(home_x, home_y);
        moving->set("z_order", 100);
    });
    // Runs after the callback at 0.3, so a win found by its redraw is already recorded. The lock
    // is kept when the puzzle is done, because the scene is then being left.
    after(0.4, [] {
        if (!chapter1::state::minigame_02.at(chapter1::step::minigame_02::done))
            game::platform().scenes.unlock();
    });
}

// Brings the images in line with the board and checks for a win. A second win report does no harm,
// since OnSolved ignores repeated calls.
void PegSolitaire::redraw() {
    for (int slot = 1; slot <= board_->size(); ++slot)
        pieceImage(slot)->setAlpha(board_->occupied(slot) ? 255 : 0);
    if (board_->won()) OnSolved(false);
}

// --- Frame hooks and completion ---

void PegSolitaire::OnSkip() {
    OnSolved(true);
}

double PegSolitaire::OnUpdateProgress() {
    // Counts the finished rounds: round 1 gives 0, and the 4 left by the third win gives 1.
    return (scenekit::number(chapter1::var::vgmg_round) - 1) / PegBoard::kRounds;
}

// Ends a round or the whole puzzle. A win in round 1 or 2 raises the round and reloads; a win in
// round 3, or a skip in any round, marks the puzzle done and leaves the scene.
void PegSolitaire::OnSolved(bool skipped) {
    if (solved_) return;
    // Set first, so that further clicks, a skip or another redraw cannot finish the same round
    // twice and raise the round by 2. Only build clears it.
    solved_ = true;
    for (const ObjectRef& image : images_)
        if (image) sinFader(*image, 0, 2, 0.3);
    ObjectRef winner = pieceImage(board_->winningSlot());
    // Made when due, so that it fades back in from where the fade-out has brought it.
    whenDelayEnds(winner, 0.5, [](platform::Object& shown) { sinFader(shown, 255, 3); });
    platform::Variables& vars = game::platform().variables;
    const double round = scenekit::number(chapter1::var::vgmg_round);
    if (!skipped && round <= 2) {
        // Must come before the reload, because build picks the board from this variable.
        vars.set(chapter1::var::vgmg_round, round + 1);
        reload(2);
        return;
    }
    // A skip leaves the round as it was: skipped in round 2, the variable stays 2 while the scene
    // state becomes done.
    if (!skipped) vars.set(chapter1::var::vgmg_round, round + 1);
    game::platform().scenes.lock();
    vars.set(chapter1::var::back_alley_02_minigame_scene_states,
             scenekit::number(chapter1::step::minigame_02::done));
    writeResult(*this);
    leaveFor(leadsTo());
}

}  // namespace minigames
