#include "game/foundation/function_error.h"

#include "platform/error.h"

// The alarm sound "ui.scripting_error" comes with the sound service.
void functionError(const std::string& who, const std::string& what) {
    throw platform::ScriptError("\n\n*** Function " + who + " error ***\nReason: " + what);
}
