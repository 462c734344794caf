#pragma once
// The wall climb, `prologue.TutorialRoomMinigame`: the hero climbs down an outside wall in
// three stages. At each stage three stones offer a hold and one of them, drawn at random,
// is firm. A first click on a stone probes it with the right hand (the firm one barely
// moves, a loose one shakes and sheds dust); a second click on the same stone commits to
// it. A firm stone carries the hero one screen down to the next stage; a loose one breaks
// away, the hero falls and the climb starts again from the top (the scene switches to
// itself). After the third stage the game goes on in the street.
//
// WallClimbBoard is the rule: which click probes and which commits, and the stage count.
// WallClimb draws it: hands, stones, the wall's scroll, the frame.
//
// Decisions:
// - The wall's tiles scroll ("tile_scroll_y" of "tiled_background") by as much as the
//   stones move, in the same sense, so that stones and wall never slide over each other.
// - Once a fall or the success has begun, a click on a stone is ignored, also while the
//   switch's fade has the scene unlocked: the climb is over.
// - A stone of the on-screen copy that the layout's "container_rocks" lacks raises
//   "getClonedRock; not found: <stone>" (the layout is broken; nothing can be climbed).

#include <functional>
#include <optional>
#include <string>

#include "game/foundation/names/prologue.h"
#include "game/minigames/minigame.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/names.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace minigames {

// --- The rule ---
class WallClimbBoard {
public:
    static constexpr int kStones = 3;
    static constexpr int kLevels = 3;  // NUMBER_OF_LEVELS

    enum class Click {
        probe,         // the stone is now the probed one
        commit_firm,   // the probed stone again, and it is the firm one: a descent
        commit_loose,  // the probed stone again, and it is loose: the fall
    };

    // The first stage, its firm stone given (1 to 3).
    explicit WallClimbBoard(int good_stone);

    // A click on stone 1 to 3; ScriptError for another number.
    Click click(int stone);
    // After a firm commit: the next stage with its own firm stone, nothing probed.
    void descend(int next_good_stone);

    int level() const { return level_; }  // 1 to 3 while climbing, 4 once down
    int goodStone() const { return good_stone_; }
    std::optional<int> selected() const { return selected_; }
    bool solved() const { return level_ > kLevels; }
    double progress() const { return (level_ - 1) / static_cast<double>(kLevels); }

private:
    int level_ = 1;
    int good_stone_;
    std::optional<int> selected_;
};

// --- The scene ---
namespace wall_climb {
inline constexpr scenekit::Color stone_colors[] = {{"TutorialRoomMinigame", "FF6666"},
                                                   {"TutorialRoomMinigame", "00FF55"},
                                                   {"TutorialRoomMinigame", "FF9999"}};
}  // namespace wall_climb

class WallClimb : public scenekit::ChapterScene, public RecordedMinigame {
public:
    using RecordedMinigame::RecordedMinigame;

    void OnSkip() override;
    double OnUpdateProgress() override;
    void OnSolved(bool skipped) override;

private:
    enum class Side { left, right };
    struct Point {
        double x, y;
        std::optional<int> m = {};  // the angle multiplier of a stone's hold
    };

    void build() override;
    void opening();
    void onStoneClick(int stone);
    void probe(int stone);
    void descend();
    void afterDescent();
    void fall();

    // --- Hands ---
    platform::ObjectRef hand(Side side) const;
    void pose(Side side, int shown);
    void openHand(Side side, bool stretch);
    void closeHand(Side side);
    void reach(Side side, Point to, bool stretch, bool immediate,
               std::function<void()> arrived = {});

    // --- Stones ---
    void rebuildStones();
    platform::ObjectRef clonedRock(int stone) const;
    platform::ObjectRef dust(int stone) const;
    // Scrolls the wall's tiles and moves the stones with them (see moveWall(Table)).
    void moveWall(double by, double acceleration);
    void moveWall(const platform::Table& move);

    WallClimbBoard board_{1};
    platform::ObjectRef rocks_;  // the on-screen copy of "container_rocks"
    double arm_min_y_[2] = {0, 0};
    double rocks_y_ = 0;
    bool leaving_ = false;  // a fall or the success is under way: the stones take no clicks
};

}  // namespace minigames
