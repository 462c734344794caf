#pragma once
// The contract of a minigame scene: every puzzle of the game is a scene of its own, named
// `<Name>Minigame` within its chapter ("chapter2.HarborMinigame"), that runs under the
// minigame frame `ui.minigameUI` in place of the inventory bar. A puzzle is a scene class
// (the scene kit's `ChapterScene`, or any platform::Scene) that also implements Minigame:
//
//     class RingRotators : public ChapterScene, public minigames::RecordedMinigame { ... };
//
// A puzzle of the game's own table is a RecordedMinigame: its constant parts (scene name,
// result, the scene it leads to, the content file) come from its entry of the registration
// table (minigames.cpp), so one class serves every scene of its kind.
//
// What the frame calls (the frame hooks):
// - `OnBack()` after the player confirms the back box: leaves the puzzle, as a rule by
//   switching to parentScene() with the platform's default transition.
// - `OnSkip()` after the player confirms a charged skip: finishes the puzzle as skipped,
//   as a rule through OnSolved(true), in some puzzles after animating the solution into
//   place. A puzzle whose engine takes the skip over forwards OnSkip to that engine.
// - `OnUpdateProgress()` every 0.1 s while the frame stands, and once more when the
//   player leaves for a scene that is no minigame: the progress from 0 (nothing done) to
//   1 (solved). A larger value is shown as 1 and counts as solved, so a puzzle solved by
//   play reads 1 before its switch to the following scene begins.
// - `OnMinigameReset()` after the player confirms the reset box: restarts the puzzle in
//   place and returns true; the default returns false and the frame restarts the puzzle
//   by switching the scene to itself (a fade of 1 s).
//
// What the puzzle does itself:
// - `OnSolved(skipped)` is its completion, which the frame never calls: lock the scene,
//   play the solved state, write result() and, after leadsTo().delay, switch to
//   leadsTo().scene. A puzzle of several rounds switches to itself (or resets) between
//   rounds and completes after the last one only.
// - Transient puzzle state lives in the scene object, which the scene manager makes anew
//   on every entry (a switch to itself too); what must outlive a switch to itself or a
//   reset (the current round or level) lives in a persisted variable or a chapter field.
// - The scene's per-frame and pointer hooks are its own, as for any scene.
//
// The frame stands a floor below the puzzles and never includes this header: a puzzle
// hands its hooks (frameHooks) to the frame when it creates the frame at entry. The puzzles
// register their scenes, like any chapter scene, through a registration table.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/minigame_ui.h"
#include "game/scenekit/names.h"
#include "platform/value.h"

namespace minigames {

// The persisted value a puzzle writes on success: a solved flag set to 1, a step flag
// set to -1 (the parent scene plays it out and sets it to 1), or a named state's step.
struct MinigameResult {
    std::string variable;  // "harbor_minigame_solved"
    platform::Value value;
};

// The scene a puzzle leads to once it is done, as a rule its parent.
struct MinigameExit {
    std::string scene;           // bare name within the chapter: "Harbor"
    double delay = 0;            // seconds from the write of the result to the switch
    std::optional<double> fade;  // fade seconds; none: the platform's default transition
};

class Minigame {
public:
    virtual ~Minigame() = default;

    // --- Frame hooks ---
    // By default the switch to parentScene() with the platform's default transition.
    virtual void OnBack();
    virtual void OnSkip() = 0;
    virtual double OnUpdateProgress() = 0;
    // True when the puzzle restarted in place; false lets the frame reload the scene.
    virtual bool OnMinigameReset() { return false; }

    // --- Completion ---
    // `skipped` is true when it is reached from OnSkip.
    virtual void OnSolved(bool skipped) = 0;
    virtual MinigameResult result() const = 0;
    virtual MinigameExit leadsTo() const = 0;
    // The scene OnBack switches to (bare name within the chapter).
    virtual std::string parentScene() const = 0;

protected:
    Minigame() = default;
    Minigame(const Minigame&) = default;
    Minigame& operator=(const Minigame&) = default;
};

// What a puzzle of the table writes on success: the variable and either a number or the
// number of a named state's step (looked up as it is written).
struct ResultRecord {
    scenekit::Var variable;
    double value = 1;
    std::optional<scenekit::Step> step = std::nullopt;
};

// The constant parts of one minigame scene: its entry in the registration table.
struct MinigameRecord {
    std::string scene;   // full name: "chapter1.BackAlley01Minigame"
    std::string parent;  // bare name OnBack leaves for: "BackAlley"
    // What success writes: one result, or one per board for a scene that plays one of
    // several boards (the puzzle picks the board's).
    std::vector<ResultRecord> results;
    MinigameExit exit;
    // The stem of the level content under the scene's folder ("lock" for
    // scenes/BackAlley01Minigame/lock.json); "" when the puzzle reads none.
    std::string content = "";
    // The chapter field that keeps the level played across the puzzle's switches to
    // itself ("riverside_minigame_current_level"); "" for a puzzle of one level.
    std::string level_field = "";
};

// A minigame configured by its record: result(), leadsTo() and parentScene() read it.
class RecordedMinigame : public Minigame {
public:
    const MinigameRecord& record() const { return record_; }
    // The record's first result.
    MinigameResult result() const override { return resultOf(0); }
    MinigameExit leadsTo() const override { return record_.exit; }
    std::string parentScene() const override { return record_.parent; }

    explicit RecordedMinigame(MinigameRecord record) : record_(std::move(record)) {}

protected:
    // The result of board `index` of the record, its step looked up; ScriptError when the
    // record has no such result.
    MinigameResult resultOf(std::size_t index) const;

private:
    MinigameRecord record_;
};

// The frame hooks of a puzzle, for ui::minigameUI::create; the puzzle outlives them, since
// its scene change ends the frame.
ui::minigameUI::MinigameSceneHooks frameHooks(Minigame& puzzle);

// --- Completion helpers ---
// Writes result() directly (no rebuild: the switch that follows builds the next scene).
void writeResult(const Minigame& puzzle);
// Switches to the exit's scene after its delay, with its fade (a scene call, so a scene
// change that comes first drops it). The scene lock that the completion holds ends as the
// switch is asked: from then on the transition keeps the scene's input off, and a lock
// left on would carry over into the next scene, which nothing would ever unlock.
void leaveFor(const MinigameExit& exit);

}  // namespace minigames
