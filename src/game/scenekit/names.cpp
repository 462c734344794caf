/*
 * Turns a layout name into its file path: "a/b" gives "a/b.layout", a bare "lid" gives
 * "lid/lid.layout".
 */
#include "game/scenekit/names.h"

namespace scenekit {

std::string layoutFile(Color color) {
    const std::string layout(color.layout);
    if (layout.find('/') != std::string::npos) return layout + ".layout";
    return layout + "/" + layout + ".layout";
}

}  // namespace scenekit
