#include "game/foundation/util/content_uses.h"

namespace content_uses {

namespace {

Listener& listener() {
    static Listener current;
    return current;
}

}  // namespace

void setListener(Listener l) {
    listener() = std::move(l);
}

void report(Kind kind, std::string_view layout, std::string_view name) {
    if (listener()) listener()(Use{kind, std::string(layout), std::string(name)});
}

}  // namespace content_uses
