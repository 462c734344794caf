#pragma once
// The values an object's tag holds: "k:v" pairs and bare words, separated by ";".

#include <optional>

#include "platform/object.h"
#include "platform/value.h"

namespace util {

// "k:v;word" -> {k = "v", word = true}; nothing for an empty tag.
std::optional<platform::Table> getObjectTagValues(const platform::Object& object);

}  // namespace util
