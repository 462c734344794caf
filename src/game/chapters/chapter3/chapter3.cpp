#include "game/chapters/chapter3/chapter3.h"

namespace chapter3 {

scenekit::ChapterTable sceneTable() {
    return {"chapter3", {}};
}

}  // namespace chapter3
