/*
 * Hands each reported use to the callback kept in the running game's state, copying both names
 * into owned strings only when a callback is set.
 */
#include "game/foundation/util/content_uses.h"

#include "game/core/game.h"

namespace content_uses {

namespace {

// Module state (held by the Game).
struct State {
    Listener listener;
};

Listener& listener() {
    return game::current().state<State>().listener;
}

}  // namespace

void setListener(Listener l) {
    listener() = std::move(l);
}

void report(Kind kind, std::string_view layout, std::string_view name) {
    if (listener()) listener()(Use{kind, std::string(layout), std::string(name)});
}

}  // namespace content_uses
