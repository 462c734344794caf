#include "game/chapters/chapter3/chapter3.h"

#include "game/chapters/chapter3/scenes.h"

namespace chapter3 {

scenekit::ChapterTable sceneTable() {
    using scenekit::scene;
    return {"chapter3",
            {
                // the prison cell
                scene<PrisonCell>("chapter3.PrisonCell"),
                scene<PrisonCellDlgAlan>("chapter3.PrisonCellDlgAlan"),
                // the mansion's hall
                scene<MansionHall>("chapter3.MansionHall"),
                scene<MansionHallDlg>("chapter3.MansionHallDlg"),
            }};
}

}  // namespace chapter3
