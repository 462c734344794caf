#pragma once
// The message of the ScriptError a call raises, for tests that check a message word for
// word.

#include <functional>
#include <string>

#include "platform/error.h"

namespace testing_support {

// The message of the ScriptError the call raises, or "(no error)".
inline std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const platform::ScriptError& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace testing_support
