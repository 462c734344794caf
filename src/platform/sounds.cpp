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

}  // namespace platform
