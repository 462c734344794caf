/*
 * Ties each minigame scene name to a puzzle class and the constant record it is built with,
 * grouped in one table per chapter. A helper turns a class and a record into a scene entry holding
 * a factory, and registerAll hands the finished tables to the game. Nothing is constructed at
 * registration: a puzzle object comes into being when its factory is called.
 */
#include "game/minigames/minigames.h"

#include <memory>
#include <string>
#include <utility>

#include "game/foundation/names/chapter1.h"
#include "game/foundation/names/chapter2.h"
#include "game/foundation/names/chapter3.h"
#include "game/foundation/names/prologue.h"
#include "game/minigames/fishing.h"
#include "game/minigames/linked_discs.h"
#include "game/minigames/lock_pins.h"
#include "game/minigames/one_stroke_path.h"
#include "game/minigames/peg_solitaire.h"
#include "game/minigames/ring_rotators.h"
#include "game/minigames/ring_swap.h"
#include "game/minigames/row_column_shifting.h"
#include "game/minigames/sliding_balls.h"
#include "game/minigames/sliding_blocks.h"
#include "game/minigames/token_pushing.h"
#include "game/minigames/wall_climb.h"

namespace minigames {

namespace {

// The entry of a puzzle class made with its record.
template <class Puzzle>
scenekit::SceneEntry puzzle(MinigameRecord record) {
    // The name is copied out before the record is moved into the factory below, since a moved-from
    // record could no longer supply it.
    std::string full_name = record.scene;
    // The factory keeps its own record and passes it on as a copy, not by move, so it can make the
    // same scene again on a later entry.
    return {std::move(full_name),
            [record = std::move(record)] { return std::make_unique<Puzzle>(record); }};
}

// Here the exit differs from the parent: going back leads to TutorialRoom, while success leads to
// Street after 0.5 s with a fade of 4 s. The result names just the variable, so the default value
// 1 is written.
scenekit::ChapterTable prologue() {
    return {"prologue",
            {puzzle<WallClimb>({.scene = "prologue.TutorialRoomMinigame",
                                .parent = "TutorialRoom",
                                .results = {{prologue::var::tutorial_room_minigame_solved}},
                                .exit = {"Street", 0.5, 4}})}};
}

// Three of these puzzles write a plain 1. RiversideMinigame and UnderbridgeMinigame write a named
// step instead, and the 0 before the step only fills the position of `value`, which resultOf
// passes over when a step is present. An exit with delay 0 switches as soon as the completion asks
// for it, and std::nullopt selects the default transition in place of a timed fade. The scene
// named in `exit` must exist under that bare name in this chapter.
scenekit::ChapterTable chapter1() {
    return {"chapter1",
            {puzzle<LockPins>({.scene = "chapter1.BackAlley01Minigame",
                               .parent = "BackAlley",
                               .results = {{chapter1::var::back_alley01_minigame_solved}},
                               .exit = {"BackAlley", 1, 2},
                               .content = "lock"}),
             puzzle<PegSolitaire>({.scene = "chapter1.BackAlley02Minigame",
                                   .parent = "BackAlley",
                                   .results = {{chapter1::var::back_alley_02_minigame_solved}},
                                   .exit = {"BackAlley", 2, 1},
                                   .content = "rounds"}),
             puzzle<LinkedDiscs>({.scene = "chapter1.MurderSceneMinigame",
                                  .parent = "MurderScene",
                                  .results = {{chapter1::var::murder_scene_minigame_solved}},
                                  .exit = {"MurderScene", 2, 1},
                                  .content = "discs"}),
             puzzle<OneStrokePath>({.scene = "chapter1.RiversideMinigame",
                                    .parent = "Riverside",
                                    .results = {{chapter1::var::kiosk_lady_scene_states, 0,
                                                 chapter1::step::kiosk_lady::talk_to_lady_get_bait}},
                                    .exit = {"RiversideDlgKioskLady", 0, std::nullopt},
                                    .content = "levels",
                                    .level_field = "riverside_minigame_current_level"}),
             puzzle<Fishing>({.scene = "chapter1.UnderbridgeMinigame",
                              .parent = "Underbridge",
                              .results = {{chapter1::var::fishing_scene_states, 0, chapter1::step::fishing::receive_fish_as_nir}},
                              .exit = {"Underbridge", 0, 2}})}};
}

// UnderwaterMinigame writes -1 where the others write 1, which leaves its parent scene to play the
// step out. It also names a level field, so the level reached is kept outside the scene object.
scenekit::ChapterTable chapter2() {
    return {"chapter2",
            {puzzle<RingRotators>({.scene = "chapter2.HarborMinigame",
                                   .parent = "Harbor",
                                   .results = {{chapter2::var::harbor_minigame_solved}},
                                   .exit = {"Harbor", 1, 2},
                                   .content = "shuffle"}),
             puzzle<RingSwap>({.scene = "chapter2.OfficeMinigame",
                               .parent = "Office",
                               .results = {{chapter2::var::office_minigame_solved}},
                               .exit = {"Office", 2, 2},
                               .content = "board"}),
             puzzle<TokenPushing>({.scene = "chapter2.CaptainsCabinMinigame",
                                   .parent = "CaptainsCabin",
                                   .results = {{chapter2::var::captains_cabin_minigame_solved}},
                                   .exit = {"CaptainsCabin", 1, 1},
                                   .content = "board"}),
             puzzle<SlidingBlocks>({.scene = "chapter2.UnderwaterMinigame",
                                    .parent = "Underwater",
                                    .results = {{chapter2::var::uzsb_minigame_done, -1}},
                                    .exit = {"Underwater", 1.5, 2},
                                    .content = "levels",
                                    .level_field = "UnderwaterMinigame_level"})}};
}

// Both puzzles write -1. AbandonedMansionMinigame carries two results, one per board: the
// inherited result() reads index 0 alone, so the second is reached through resultOf(1). The order
// of the list therefore has to match the order of the boards.
scenekit::ChapterTable chapter3() {
    return {"chapter3",
            {puzzle<SlidingBalls>({.scene = "chapter3.AbandonedMansionMinigame",
                                   .parent = "AbandonedMansion",
                                   .results = {{sliding_balls::solved_vars[0], -1},
                                               {sliding_balls::solved_vars[1], -1}},
                                   .exit = {"AbandonedMansion", 1, 1},
                                   .content = "stages"}),
             puzzle<RowColumnShifting>({.scene = "chapter3.MasterBedroomMinigame",
                                        .parent = "MasterBedroom",
                                        .results = {{chapter3::var::master_bedroom_minigame_solved, -1}},
                                        .exit = {"MasterBedroom", 1, 1},
                                        .content = "scramble"})}};
}

}  // namespace

// The tables are built afresh on each call and returned by value, so a caller may change its copy
// without touching the registration.
std::vector<scenekit::ChapterTable> tables() {
    return {prologue(), chapter1(), chapter2(), chapter3()};
}

void registerAll(Game& game) {
    // The temporary vector lives until the loop ends, so the references stay valid during
    // registration; nothing here keeps them afterwards.
    for (const scenekit::ChapterTable& table : tables()) scenekit::registerChapter(game, table);
}

}  // namespace minigames
