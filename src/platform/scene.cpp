#include "platform/scene.h"

#include <cctype>

namespace platform {

namespace {
// Colours are keyed by upper-case hex digits, whatever case the caller used.
std::string colorKey(const std::string& color) {
    std::string key = color;
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}
}  // namespace

void Scene::bindHotspot(const std::string& color, std::shared_ptr<Hotspot> hotspot) {
    if (hotspot)
        hotspots_[colorKey(color)] = std::move(hotspot);
    else
        hotspots_.erase(colorKey(color));
}

std::shared_ptr<Hotspot> Scene::hotspot(const std::string& color) const {
    auto it = hotspots_.find(colorKey(color));
    return it == hotspots_.end() ? nullptr : it->second;
}

}  // namespace platform
