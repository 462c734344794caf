#include "platform/sounds.h"

#include <algorithm>

#include "platform/error.h"

namespace platform {

void Sounds::play(const std::string& name) {
    if (name.empty()) throw ScriptError("a sound needs a name");
    played_.push_back(name);
    if (played_.size() > kKept) played_.pop_front();
}

std::size_t Sounds::count(const std::string& name) const {
    return static_cast<std::size_t>(std::count(played_.begin(), played_.end(), name));
}

double Sounds::categoryVolume(const std::string& category) const {
    auto it = volumes_.find(category);
    return it == volumes_.end() ? 1.0 : it->second;
}

void Sounds::setCategoryVolume(const std::string& category, double volume) {
    volumes_[category] = std::clamp(volume, 0.0, 1.0);
}

}  // namespace platform
