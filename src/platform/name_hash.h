#pragma once
// A hash of names that also takes a view, so that a map keyed by std::string is searched
// with a name read from a value or a literal without making a string of it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>()(name);
    }
};

// A hashed map by name, searched by a view as well.
template <class V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

}  // namespace platform
