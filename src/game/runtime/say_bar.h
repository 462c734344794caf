#pragma once
// The comment bar's objects: building a bar with its label, unroll, message-box check and
// voice-over (say.h tells the rules).

#include <string>

#include "game/runtime/say.h"
#include "platform/object.h"
#include "platform/object_ref.h"

namespace ui {

// Where a comment's bar and label stand, measured for its text.
struct SayGeometry {
    SayMetrics metrics;
    double bar_w = 0, bar_h = 0;
    double label_x = 0, label_w = 0, label_h = 0;
};

// A new bar for the full key (the previous one destroyed), unrolling; `voice` is the full
// sound name of its voice-over, "" for none.
platform::ObjectRef buildSayBar(const SayGeometry& g, const std::string& key,
                                const std::string& voice);
// Destroys the animators of the object (of that kind only when `kind` is given) and, when
// `recursive`, those of its descendants.
void destroyBarAnimators(platform::Object& object, const std::string& kind = "",
                         bool recursive = true);

}  // namespace ui
