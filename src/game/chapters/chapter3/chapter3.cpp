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
                // the alleyway
                scene<Alleyway>("chapter3.Alleyway"),
                scene<AlleywaySewer>("chapter3.AlleywaySewer"),
                // the abandoned mansion
                scene<AbandonedMansion>("chapter3.AbandonedMansion"),
                // the garden
                scene<Garden>("chapter3.Garden"),
                // the trophy room
                scene<TrophyRoom>("chapter3.TrophyRoom"),
                scene<TrophyRoomDlgMan>("chapter3.TrophyRoomDlgMan"),
                // the chemistry table
                scene<TrophyRoomChemistryTable>("chapter3.TrophyRoomChemistryTable"),
                // the Cell and the ending
                scene<Cell>("chapter3.Cell"),
                scene<CellDlgMan>("chapter3.CellDlgMan"),
                // the mansion's hall
                scene<MansionHall>("chapter3.MansionHall"),
                scene<MansionHallDlg>("chapter3.MansionHallDlg"),
                // the living room
                scene<LivingRoom>("chapter3.LivingRoom"),
                // the basement
                scene<Basement>("chapter3.Basement"),
                // the master bedroom
                scene<MasterBedroom>("chapter3.MasterBedroom"),
                scene<MasterBedroomDlg>("chapter3.MasterBedroomDlg"),
            }};
}

}  // namespace chapter3
