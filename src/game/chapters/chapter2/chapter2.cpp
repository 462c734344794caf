#include "game/chapters/chapter2/chapter2.h"

#include <vector>

#include "game/chapters/chapter2/scenes.h"

namespace chapter2 {

scenekit::ChapterTable sceneTable() {
    using scenekit::scene;
    return {"chapter2",
            {
                // the harbour
                scene<Harbor>("chapter2.Harbor"),
                // the pier
                scene<PierEleven>("chapter2.PierEleven"),
                // the harbour office
                scene<Office>("chapter2.Office"),
                // the old ship's deck, dark and lit
                scene<OldShip>("chapter2.OldShip"),
                // the ship's bridge, dark and lit
                scene<Bridge>("chapter2.Bridge"),
                // the captain's cabin
                scene<CaptainsCabin>("chapter2.CaptainsCabin"),
                // the flooded chamber and the sea floor under it
                scene<Chamber>("chapter2.Chamber"),
                scene<Underwater>("chapter2.Underwater"),
            }};
}

}  // namespace chapter2
