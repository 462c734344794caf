#include "game/scenekit/video_helpers.h"

#include "game/core/game.h"
#include "game/foundation/util/device.h"
#include "game/gameplay/notifications.h"
#include "game/gameplay/sparkles.h"
#include "game/runtime/say.h"

using platform::Table;
using platform::Value;

namespace {

// The end of an exclusive clip: the scene, the walk hints and the bars come back.
void endExclusiveClip(const Value& callback, bool hold_ui) {
    Game& game = game::current();
    game.platform().scenes.unlock();
    video_helpers::State& s = video_helpers::state();
    if (s.exclusive_clips > 0) --s.exclusive_clips;
    if (s.exclusive_clips == 0 && s.saved_walk_hints) whint::createWalkHints();
    if (s.exclusive_clips == 0 && !hold_ui) game::showInterfaceBarsWhereAllowed();
    if (callback.isFunction()) callback.call();
}

}  // namespace

platform::ObjectRef exclusiveVideoObject(Table& params) {
    Game& g = game::current();
    g.platform().scenes.lock();
    game::hideInterfaceBars();
    ui::notifications::removeAll();
    ui::dismissSay();
    video_helpers::State& state = video_helpers::state();
    // Only the first of overlapping clips saves the shown state; the last brings it back.
    if (state.exclusive_clips == 0) {
        state.saved_walk_hints = video_helpers::walkHintsShown();
        if (state.saved_walk_hints) whint::destroyWalkHints();
    }
    ++state.exclusive_clips;
    Value callback = params.take("callback");
    bool hold_ui = params.take("hold_ui").truthy();
    platform::ObjectRef clip;
    try {
        clip = smartVideoObject(params);
    } catch (...) {
        endExclusiveClip({}, hold_ui);
        throw;
    }
    // A clip allowed to be missing ends at once rather than leaving the scene locked.
    if (!clip) {
        endExclusiveClip(callback, hold_ui);
        return clip;
    }
    clip->bind("PlaybackDone", [callback, hold_ui](platform::Object&, const platform::Args&) {
        endExclusiveClip(callback, hold_ui);
    });
    return clip;
}
