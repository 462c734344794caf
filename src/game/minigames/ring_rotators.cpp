/*
 * Runs a puzzle in which turning a disc passes four tokens round its slots until the starting
 * picture is back. The board holds kinds as plain numbers and decides the win, while the scene
 * swaps images between fixed tokens and plays the turn with temporary copies. build() checks the
 * content, lays out the tokens, records their images and then starts the shuffle, which uses the
 * same rotateRotator() as the player's clicks. The scene lock is held from build() to the
 * shuffle's end and again from an accepted click until winCheck(), so one turn runs at a time.
 * Winning and skipping both finish in OnSolved().
 */
#include "game/minigames/ring_rotators.h"

#include <algorithm>
#include <memory>

#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_copies.h"
#include "game/gameplay/minigame_ui.h"
#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_steps.h"
#include "platform/animator.h"
#include "platform/error.h"

namespace minigames {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

// --- The rule ---

namespace {

constexpr std::array<const char*, 4> kDolphinKinds = {"normal", "red", "green", "blue"};

void checkDisc(int disc) {
    if (disc < 1 || disc > RingRotatorsBoard::kDiscs)
        throw platform::ScriptError("ring rotators: no disc " + std::to_string(disc));
}

}  // namespace

const std::array<std::string, RingRotatorsBoard::kDiscs>& RingRotatorsBoard::discNames() {
    static const std::array<std::string, kDiscs> names = {"alpha", "beta", "gamma", "delta",
                                                          "central"};
    return names;
}

// Slots 9 to 12 each lie on two corner discs as well as the central one, which is how tokens pass
// from disc to disc; slots 1 to 8 belong to one disc each. Neighbours in a list are neighbours on
// the disc, so entries two apart are opposite: for disc 1, slot 2 faces 12 and 9 faces 1, as
// createGraphics() places them.
const std::array<int, 4>& RingRotatorsBoard::slotsOf(int disc) {
    checkDisc(disc);
    static constexpr std::array<std::array<int, 4>, kDiscs> domains = {
        {{2, 9, 12, 1}, {3, 4, 10, 9}, {12, 11, 6, 5}, {10, 7, 8, 11}, {9, 10, 11, 12}}};
    return domains[disc - 1];
}

RingRotatorsBoard::RingRotatorsBoard(std::array<int, kSlots> kinds) : start_(kinds), now_(kinds) {}

void RingRotatorsBoard::turn(int disc) {
    const std::array<int, 4>& d = slotsOf(disc);
    const int last = now_[d[3] - 1];
    // Runs from the end so that each slot is read before it is overwritten. For disc 1, slot 1's
    // kind is saved, 12 goes to 1, 9 to 12, 2 to 9, and the saved kind lands in 2.
    for (int i = 3; i > 0; --i) now_[d[i] - 1] = now_[d[i - 1] - 1];
    now_[d[0] - 1] = last;
}

// Compares kinds, not single tokens, so the two dolphins of a pair may change places, and so may
// the four anchors, and the board still counts as solved.
int RingRotatorsBoard::matching() const {
    int n = 0;
    for (int i = 0; i < kSlots; ++i) n += now_[i] == start_[i];
    return n;
}

RingRotatorsContent readRingRotators(const PuzzleContent& content) {
    RingRotatorsContent out;
    const std::vector<std::string> pairs = content.texts({"dolphin_pairs"});
    std::vector<std::string> wanted(kDolphinKinds.begin(), kDolphinKinds.end());
    std::vector<std::string> given = pairs;
    std::sort(wanted.begin(), wanted.end());
    std::sort(given.begin(), given.end());
    // Comparing the sorted lists catches an unknown, repeated, missing or surplus kind in one
    // test. It also guarantees four entries for the copy into the fixed array below.
    if (given != wanted)
        throw content.error({"dolphin_pairs"},
                            "must name the kinds normal, red, green and blue once each");
    std::copy(pairs.begin(), pairs.end(), out.dolphin_pairs.begin());
    out.shuffle = content.integers({"shuffle"});
    if (out.shuffle.size() != RingRotatorsBoard::kShuffleTurns)
        throw content.error({"shuffle"}, "there must be nine turns");
    for (std::size_t i = 0; i < out.shuffle.size(); ++i)
        if (out.shuffle[i] < 1 || out.shuffle[i] > RingRotatorsBoard::kDiscs)
            throw content.error(
                {"shuffle", std::to_string(i)},
                "disc " + std::to_string(out.shuffle[i]) + " is not one of the discs 1 to 5");
    return out;
}

// --- The scene ---

namespace {

platform::Platform& pf() {
    return game::platform();
}

const std::string& discName(int disc) {
    return RingRotatorsBoard::discNames().at(disc - 1);
}

// An object's centre (its position plus its pivot) in the space of another object.
platform::Point centreIn(const platform::Object& object, const platform::Object& space) {
    return object.transformPoint({object.pivotX(), object.pivotY()}, space);
}

// Puts the object's centre on a point of its parent's space.
void centreOn(platform::Object& object, platform::Point at) {
    object.setPosition(at.x - object.w() / 2, at.y - object.h() / 2);
}

// A quarter sine period from rest, by `by` from where the value stands.
Table easeFromRest(double by, double acceleration) {
    return {{"func", "sine"},
            {"periods", 0.25},
            {"speed", 0},
            {"amplitude", by},
            {"acceleration", acceleration}};
}

ObjectRef highlightOf(const ObjectRef& token) {
    if (!token || token->children().empty()) return {};
    return token->children().front()->ref();
}

}  // namespace

void HarborMinigame::build() {
    const PuzzleContent content =
        PuzzleContent::read(PuzzleContent::fileOf(chapter(), name(), ring_rotators::kContent));
    const RingRotatorsContent level = readRingRotators(content);
    solved_ = false;
    last_hovered_rotator_ = 0;
    shuffle_sequence_ = level.shuffle;
    createGraphics(level);
    ui::minigameUI::create(frameHooks(*this));
    ui::minigameUI::hide(true);
    pf().scenes.lock();
    setRotatorsTakePointer(false);
    // The images must be taken before the first shuffle turn, since turns rewrite them;
    // showSolvedPicture() puts them back.
    for (int s = 1; s <= RingRotatorsBoard::kSlots; ++s)
        win_snapshot_[s - 1] = slot(s)->text("image");
    after(0.5, [this] { shuffle(0); });
    for (int disc = 1; disc <= RingRotatorsBoard::kClickable; ++disc) {
        ObjectRef rotator = obj(discName(disc));
        rotator->bind("Click", [this, disc](platform::Object&, const platform::Args&) {
            onRotatorClicked(disc);
        });
        rotator->bind("HoverStarted", [this, disc](platform::Object&, const platform::Args&) {
            onRotatorHover(disc, true);
        });
        rotator->bind("HoverFinished", [this, disc](platform::Object&, const platform::Args&) {
            onRotatorHover(disc, false);
        });
    }
    // The central disc must not catch clicks: no handler is bound to it, and only the shuffle
    // turns it.
    obj("central")->set("hit_test", "disabled");
}

// The twelve slots from the five templates, each token centred on its slot's point.
void HarborMinigame::createGraphics(const RingRotatorsContent& level) {
    ObjectRef hardpoint = obj("tokens_hardpoint");
    slots_.clear();
    std::array<int, RingRotatorsBoard::kSlots> kinds{};
    for (int pair = 0; pair < 4; ++pair) {
        const std::string& kind = level.dolphin_pairs[pair];
        ObjectRef model = obj("token_dolphins_" + kind);
        // The template itself fills the first slot of the pair and its copy the second, so slots_
        // grows in slot order, as slot() expects.
        slots_.push_back(model);
        slots_.push_back(getObjectCopyRecursive(*model, {}, hardpoint.get()));
        // Kinds are numbered from 1 by their place in kDolphinKinds, so red is 2, which leaves the
        // array's initial 0 for the anchors in slots 9 to 12.
        const int k = static_cast<int>(std::find(kDolphinKinds.begin(), kDolphinKinds.end(), kind) -
                                       kDolphinKinds.begin()) +
                      1;
        kinds[2 * pair] = kinds[2 * pair + 1] = k;
    }
    ObjectRef anchor = obj("token_anchor_normal");
    slots_.push_back(anchor);
    for (int i = 0; i < 3; ++i)
        slots_.push_back(getObjectCopyRecursive(*anchor, {}, hardpoint.get()));
    board_ = RingRotatorsBoard(kinds);

    auto centre = [&](const char* disc) { return centreIn(*obj(disc), *hardpoint); };
    auto midway = [](platform::Point a, platform::Point b) {
        return platform::Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    auto mirrored = [](platform::Point p, platform::Point through) {
        return platform::Point{2 * through.x - p.x, 2 * through.y - p.y};
    };
    const platform::Point a = centre("alpha"), b = centre("beta"), g = centre("gamma"),
                          d = centre("delta");
    std::array<platform::Point, RingRotatorsBoard::kSlots> at;
    // The layout is worked out from the four corner discs' centres alone. A shared slot lies
    // halfway between two of them, and each outer slot is its opposite mirrored through the disc's
    // centre: with alpha at x 100 and beta at x 300, slot 9 is at x 200 and slot 1 at x 0.
    at[8] = midway(a, b);   // 9
    at[9] = midway(b, d);   // 10
    at[10] = midway(g, d);  // 11
    at[11] = midway(a, g);  // 12
    at[0] = mirrored(at[8], a);
    at[1] = mirrored(at[11], a);
    at[2] = mirrored(at[9], b);
    at[3] = mirrored(at[8], b);
    at[4] = mirrored(at[10], g);
    at[5] = mirrored(at[11], g);
    at[6] = mirrored(at[10], d);
    at[7] = mirrored(at[9], d);
    for (int s = 0; s < RingRotatorsBoard::kSlots; ++s) centreOn(*slots_[s], at[s]);
}

void HarborMinigame::setRotatorsTakePointer(bool take) {
    obj("container_rotators")->set("hit_test", take ? "enabled" : "disabled_recursive");
}

// --- Turns ---

void HarborMinigame::shuffle(std::size_t index) {
    // Past the last turn the puzzle is handed to the player: frame shown, pointer enabled, lock
    // released. Until then each turn starts the next from its end callback, with a quarter second
    // between.
    if (index >= shuffle_sequence_.size()) {
        ui::minigameUI::show();
        setRotatorsTakePointer(true);
        pf().scenes.unlock();
        return;
    }
    rotateRotator(shuffle_sequence_[index],
                  [this, index] { after(0.25, [this, index] { shuffle(index + 1); }); });
}

// Turns the board at once and then plays the move: the real tokens take their new images and hide,
// copies of them turn inside the disc's container, and the tokens reappear when it stops. Callers
// hold the scene lock, since two discs can share a token.
void HarborMinigame::rotateRotator(int disc, std::function<void()> done) {
    const std::array<int, 4>& domain = RingRotatorsBoard::slotsOf(disc);
    std::array<std::string, 4> images;
    for (int i = 0; i < 4; ++i) images[i] = slot(domain[i])->text("image");
    board_.turn(disc);
    ObjectRef container = obj("container_" + discName(disc));
    container->setAngle(0);
    std::vector<ObjectRef> copies;
    for (int i = 0; i < 4; ++i) {
        ObjectRef token = slot(domain[i]);
        // Each position takes the image of the one before it, and position 0 that of position 3,
        // matching board_.turn(). All four images were read beforehand because this loop
        // overwrites them.
        token->set("image", images[(i + 3) % 4]);
        const platform::Point corner = token->transformPoint({0, 0}, *container);
        ObjectRef copy = getObjectCopyRecursive(*token, {}, container.get());
        copy->setPosition(corner.x, corner.y);
        copy->set("pivot_x", copy->w() / 2);
        copy->set("pivot_y", copy->h() / 2);
        copy->setAngle(ring_rotators::ROTATION_AMPLITUDE);  // upright while the container turns
        copies.push_back(copy);
        token->set("visible", false);
    }
    playSound("minigame_harbor");
    ObjectRef rotator = obj(discName(disc));
    animate(attachRotator, rotator, easeFromRest(ring_rotators::ROTATION_AMPLITUDE, 2));
    // The copies were placed at their destinations with the container at 0, so it now starts a
    // quarter turn back, at 90, and eases by -90 to 0. The copies ease from -90 to 0 the other
    // way, so the two angles cancel throughout: 90 and -90 at the start, 30 and -30 later.
    container->setAngle(-ring_rotators::ROTATION_AMPLITUDE);
    animate(attachRotator, container, easeFromRest(ring_rotators::ROTATION_AMPLITUDE, 2));
    for (const ObjectRef& copy : copies)
        animate(attachRotator, copy, easeFromRest(-ring_rotators::ROTATION_AMPLITUDE, 2));
    whenAnimated(container, [this, container, domain, done = std::move(done)] {
        if (!container) return;
        container->destroyChildren();
        container->setAngle(0);
        for (int s : domain) slot(s)->set("visible", true);
        done();
    });
}

void HarborMinigame::hideHighlights() {
    for (const ObjectRef& token : slots_)
        if (ObjectRef highlight = highlightOf(token)) highlight->setAlpha(0);
}

void HarborMinigame::onRotatorHover(int disc, bool entered) {
    hideHighlights();
    last_hovered_rotator_ = 0;
    if (!entered) return;
    // Remembered even while the scene is locked, so that the click's end callback can light the
    // disc still under the pointer.
    last_hovered_rotator_ = disc;
    if (pf().scenes.isLocked()) return;
    for (int s : RingRotatorsBoard::slotsOf(disc)) {
        ObjectRef highlight = highlightOf(slot(s));
        if (!highlight) continue;
        highlight->set("image", slot(s)->text("image"));
        highlight->setAlpha(ring_rotators::HIGHLIGHT_ALPHA);
    }
}

void HarborMinigame::onRotatorClicked(int disc) {
    platform::SceneManager& scenes = pf().scenes;
    if (scenes.isLocked() || scenes.inTransition() || solved_) return;
    // The lock follows the container's animation, while the disc has an animator of its own that
    // must have ended too.
    for (int d = 1; d <= RingRotatorsBoard::kDiscs; ++d)
        if (platform::isAnimating(*obj(discName(d)))) return;
    scenes.lock();
    setRotatorsTakePointer(false);
    hideHighlights();
    rotateRotator(disc, [this] {
        setRotatorsTakePointer(true);
        // winCheck() comes first because it releases the lock on an unsolved board, and
        // onRotatorHover() lights nothing while the lock is held. After a win the lock stays, so
        // no highlight returns.
        winCheck();
        if (last_hovered_rotator_ != 0) onRotatorHover(last_hovered_rotator_, true);
    });
}

void HarborMinigame::winCheck() {
    if (!board_.solved()) {
        pf().scenes.unlock();
        return;
    }
    hideHighlights();
    after(0.25, [this] { OnSolved(false); });
}

// --- Frame hooks and completion ---

void HarborMinigame::OnSkip() {
    pf().scenes.lock();
    setRotatorsTakePointer(false);
    after(0.5, [this] { showSolvedPicture(); });
}

// Every token goes dark and thin, then comes back as the starting picture.
void HarborMinigame::showSolvedPicture() {
    ObjectRef hardpoint = obj("tokens_hardpoint");
    std::vector<ObjectRef> tokens;
    // Listed before any shadow is made, because the shadows are added to the same parent.
    for (const auto& child : hardpoint->children()) tokens.push_back(child->ref());
    auto shadows = std::make_shared<std::vector<ObjectRef>>();
    for (const ObjectRef& token : tokens) {
        ObjectRef shadow = getObjectCopyRecursive(*token, {{"red", 0}, {"green", 0}, {"blue", 0}},
                                                  hardpoint.get());
        shadows->push_back(shadow);
        token->set("z_order", shadow->zOrder() + 1);
        animate(attachScalerX, token, easeFromRest(-1, 7));
        for (ObjectRef (*channel)(Table&) :
             {attachRedChanger, attachGreenChanger, attachBlueChanger})
            animate(channel, token, easeFromRest(-200, 7));
    }
    hideHighlights();
    if (tokens.empty()) return OnSolved(true);
    whenAnimated(tokens.back(), [this, tokens, shadows] {
        board_.restore();
        for (int s = 1; s <= RingRotatorsBoard::kSlots; ++s) {
            ObjectRef token = slot(s);
            token->set("image", win_snapshot_[s - 1]);
            token->setScale(0, token->scaleY());
            const Table grow{{"func", "sine"},
                             {"periods", 0.25},
                             {"offset", 0},
                             {"amplitude", 1},
                             {"speed", 1.5}};
            animate(attachScalerX, token, grow);
            // Darkening took 200 off each channel, from 255 to 55, so the return starts at 55 and
            // rises by 200 to 255.
            const Table brighten{{"func", "sine"},
                                 {"periods", 0.25},
                                 {"offset", 55},
                                 {"amplitude", 200},
                                 {"speed", 1.5}};
            for (ObjectRef (*channel)(Table&) :
                 {attachRedChanger, attachGreenChanger, attachBlueChanger})
                animate(channel, token, brighten);
        }
        for (const ObjectRef& shadow : *shadows)
            if (shadow) sinFader(*shadow, 0, 2);
        whenAnimated(shadows->back(), [this] { OnSolved(true); });
    });
}

double HarborMinigame::OnUpdateProgress() {
    // Nine of twelve matching slots give 0.75; the cast keeps the division from truncating.
    return board_.matching() / static_cast<double>(RingRotatorsBoard::kSlots);
}

void HarborMinigame::OnSolved(bool) {
    if (solved_) return;
    solved_ = true;
    pf().scenes.lock();
    writeResult(*this);
    setRotatorsTakePointer(false);
    leaveFor(leadsTo());
}

MinigameResult HarborMinigame::result() const {
    return {std::string(chapter2::var::harbor_minigame_solved.name), 1};
}

MinigameExit HarborMinigame::leadsTo() const {
    return {"Harbor", 1, 2};
}

std::string HarborMinigame::parentScene() const {
    return "Harbor";
}

}  // namespace minigames
