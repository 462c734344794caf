#pragma once
// Once-per-frame memoisers: a function's result kept for the rest of the frame while it is
// asked with the same arguments, for the queries that components and scenes repeat many
// times a frame.
//
// Decision: the wrapped functions take and give Values: fn(args) -> Value for the single
// form, fn(args) -> list of Values for the multi-result form.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/value.h"

// Whether a new argument list differs from the cached one (a missing argument counts as
// nothing; values compare as Value ==): true means compute again.
bool shouldCacheValues(const platform::Args& args, const platform::Args& cachedParams);
// The frame number the memoisers key on.
std::uint64_t memoiserFrame();

using SingleFn = std::function<platform::Value(const platform::Args&)>;
using MultiFn = std::function<std::vector<platform::Value>(const platform::Args&)>;

// fn's result (of type R) for the arguments, computed at most once per frame for one
// argument list.
template <class R>
std::function<R(const platform::Args&)> oncePerFrame(std::function<R(const platform::Args&)> fn,
                                                     R initial) {
    struct Cache {
        std::int64_t frame = -1;
        platform::Args args;
        R result;
    };
    auto cache = std::make_shared<Cache>(Cache{-1, {}, std::move(initial)});
    return [fn = std::move(fn), cache](const platform::Args& args) {
        auto frame = static_cast<std::int64_t>(memoiserFrame());
        if (frame != cache->frame || shouldCacheValues(args, cache->args)) {
            cache->frame = frame;
            cache->args = args;
            cache->result = fn(args);
        }
        return cache->result;
    };
}

// fn's result for the arguments, computed at most once per frame for one argument list.
inline SingleFn _makeOncePerFrameFunction(SingleFn fn) {
    return oncePerFrame<platform::Value>(std::move(fn), platform::Value(0));
}
// The same, keeping every result.
inline MultiFn _makeOncePerFrameFunctionMultiRet(MultiFn fn) {
    return oncePerFrame<std::vector<platform::Value>>(std::move(fn), {});
}
