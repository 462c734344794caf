#include "game/minigames/minigames.h"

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

std::vector<scenekit::ChapterTable> tables() {
    using scenekit::scene;
    return {{"prologue", {scene<TutorialRoomMinigame>("prologue.TutorialRoomMinigame")}},
            {"chapter1",
             {scene<BackAlley01Minigame>("chapter1.BackAlley01Minigame"),
              scene<BackAlley02Minigame>("chapter1.BackAlley02Minigame"),
              scene<MurderSceneMinigame>("chapter1.MurderSceneMinigame"),
              scene<RiversideMinigame>("chapter1.RiversideMinigame"),
              scene<UnderbridgeMinigame>("chapter1.UnderbridgeMinigame")}},
            {"chapter2",
             {scene<HarborMinigame>("chapter2.HarborMinigame"),
              scene<OfficeMinigame>("chapter2.OfficeMinigame"),
              scene<CaptainsCabinMinigame>("chapter2.CaptainsCabinMinigame"),
              scene<UnderwaterMinigame>("chapter2.UnderwaterMinigame")}},
            {"chapter3",
             {scene<AbandonedMansionMinigame>("chapter3.AbandonedMansionMinigame"),
              scene<MasterBedroomMinigame>("chapter3.MasterBedroomMinigame")}}};
}

void registerAll(Game& game) {
    for (const scenekit::ChapterTable& table : tables()) scenekit::registerChapter(game, table);
}

}  // namespace minigames
