/*
 * Keeps minigame code in a map by identifier and runs it on request inside the caller's namespace.
 * Code must be registered before it is executed, and both happen against the state of the current
 * game. The two public entry points share run() and differ only in the name their argument error
 * shows.
 */
#include "game/foundation/util/minigame_include.h"

#include "game/core/game.h"
#include "platform/error.h"

namespace minigame {

void registerScript(const std::string& id, Script script) {
    if (id.empty()) throw platform::ScriptError("a minigame's code needs an identifier");
    if (!script) throw platform::ScriptError("minigame '" + id + "' has no code");
    minigame::state().scripts[id] = std::move(script);
}

bool hasScript(const std::string& id) {
    return minigame::state().scripts.count(id) != 0;
}

}  // namespace minigame

namespace {

void run(const char* who, platform::Table& caller_ns, const platform::Value& id,
         const platform::Value& params) {
    if (!id.isText() || !params.isTable())
        throw platform::ScriptError(std::string(who) + "() expects a string and a table argument");
    Game& game = game::current();
    game.platform().log.info("executing minigame: " + std::string(id.asText()));
    auto found = minigame::state().scripts.find(std::string(id.asText()));
    // Looked up before the namespace is touched, so an unknown identifier leaves the caller's
    // "params" as it was.
    if (found == minigame::state().scripts.end())
        throw platform::ScriptError("no minigame code is registered as '" +
                                    std::string(id.asText()) + "'");
    // With a fresh table, entries the code sets or replaces in "params" don't show up in the
    // caller's own table.
    auto copy = platform::Table::make();
    for (const auto& [k, v] : params.asTable()->entries()) copy->set(k, v);
    caller_ns.set("params", platform::Value(copy));
    // Copying keeps the running function alive even if its own identifier is registered again.
    minigame::Script script = found->second;  // the code may register others meanwhile
    script(caller_ns);
}

}  // namespace

void executeMinigame(platform::Table& caller_ns, const platform::Value& filename,
                     const platform::Value& params) {
    run("executeMinigame", caller_ns, filename, params);
}

void executeHopaMinigame(platform::Table& caller_ns, const platform::Value& filepath,
                         const platform::Value& params) {
    run("executeHopaMinigame", caller_ns, filepath, params);
}

namespace minigame {

State& state() {
    return game::current().state<State>();
}

}  // namespace minigame
