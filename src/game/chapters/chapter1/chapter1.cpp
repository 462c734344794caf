#include "game/chapters/chapter1/chapter1.h"

#include <vector>

#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/riverside.h"

namespace chapter1 {

scenekit::ChapterTable sceneTable() {
    using scenekit::scene;
    return {"chapter1",
            {
                // the riverside and the kiosk lady
                scene<Riverside>("chapter1.Riverside"),
                scene<RiversideDlgKioskLady>("chapter1.RiversideDlgKioskLady"),

                // the murder scene and the motorboat
                scene<MurderScene>("chapter1.MurderScene"),
                scene<MurderSceneDeadBody>("chapter1.MurderSceneDeadBody"),

                // under the bridge and the back alley
                scene<Underbridge>("chapter1.Underbridge"),
                scene<UnderbridgeDlgGirl>("chapter1.UnderbridgeDlgGirl"),
                scene<BackAlley>("chapter1.BackAlley"),

                // the dressing room, the stage and Henry's office
                scene<DressingRoom>("chapter1.DressingRoom"),
                scene<DressingRoomDlgDancer>("chapter1.DressingRoomDlgDancer"),
                scene<Stage>("chapter1.Stage"),
                scene<StageDlgHenry>("chapter1.StageDlgHenry"),
                scene<HenrysOffice>("chapter1.HenrysOffice"),
                scene<HenrysOfficeDlgRita>("chapter1.HenrysOfficeDlgRita"),
                scene<HenrysOfficeDlgHenry>("chapter1.HenrysOfficeDlgHenry"),

            }};
}

}  // namespace chapter1
