#pragma once
// The one-stroke path, `chapter1.RiversideMinigame`: the pencil puzzle of the riverside
// kiosk. With the pointer held down the player draws, over a printed figure, a path that
// starts on the marked cell and visits every cell of the figure once (the rule:
// stroke_path.h). On letting go, or when the path runs into a dead end, a pencil traces
// the drawn path; a complete path wins the level, any other is erased and the level starts
// again. Three levels are played in a row; after the third, or a skip at any level, the
// kiosk lady's step moves on and her dialogue scene follows.
//
// The level played lives in the chapter's namespace (the record's level field,
// `riverside_minigame_current_level`): a reset of this scene keeps it, an entry from
// another scene starts at level 1. Every activation, the resets between levels and after
// a lost attempt included, draws afresh.
//
// Decisions:
// - A level number beyond 3 (a skip or the last level was won while a reset was pending)
//   plays level 3 again rather than raising.
// - A skip starts the stored stroke on a clean board, whatever was drawn before it, so
//   that the stroke can always be drawn to its end.
// - A layout without a straight or a turn piece template is the layout's fault: the scene
//   raises "path pieces missing: ..." at its build and builds nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/names/chapter1.h"
#include "game/minigames/minigame.h"
#include "game/minigames/stroke_path.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/names.h"
#include "platform/object_ref.h"

namespace minigames {

namespace one_stroke_path {
inline constexpr int NUMBER_OF_LEVELS = 3;
inline constexpr double IMAGINE_TRAIL_ALPHA = 125;
}  // namespace one_stroke_path

class OneStrokePath : public scenekit::ChapterScene, public RecordedMinigame {
public:
    using RecordedMinigame::RecordedMinigame;

    void OnSkip() override;
    double OnUpdateProgress() override;
    void OnSolved(bool skipped) override;

private:
    void build() override;
    void activateLevelLayers();
    void setupInitialGameSettings();
    void onFrame();
    void drawingStep();
    void drawPiece(const StrokeBoard::Step& step);
    void endAttempt();

    // --- Pieces ---
    platform::ObjectRef copyPiece(const std::string& name, double alpha);
    // Turns the piece to the direction and places it in the cell; `shift` moves it back
    // along the direction of travel, in cells.
    void placeInCell(const platform::ObjectRef& piece, int cell, StrokeDirection direction,
                     double shift);
    platform::Point cellCorner(int cell) const;

    // --- After an attempt ---
    void trace(std::size_t leg, std::size_t inked);
    void goHome();
    void erase();
    void crossFadeAndReset();

    int level() const;
    void setLevel(std::optional<int> level);

    std::vector<StrokeLevel> levels_;
    std::optional<StrokeBoard> board_;
    std::vector<platform::ObjectRef> trail_;  // the pieces in drawing order
    std::vector<StrokeBoard::Leg> legs_;
    bool win_achieved_ = false;
    bool skipped_ = false;
    bool skip_step_ = false;
    std::vector<int> skip_cells_;  // what is left of the stored stroke
    std::function<void()> continuation_;
    int straight_templates_ = 0;
    int turn_templates_ = 0;
    platform::Point pencil_home_;
};

}  // namespace minigames
