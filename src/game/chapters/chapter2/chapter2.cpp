#include "game/chapters/chapter2/chapter2.h"

namespace chapter2 {

scenekit::ChapterTable sceneTable() {
    return {"chapter2", {}};
}

}  // namespace chapter2
