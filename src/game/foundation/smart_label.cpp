/*
 * Passes the caller's own table straight on to Label, unfitted.
 */
#include "game/foundation/smart_label.h"

#include "game/foundation/object_constructors.h"

platform::ObjectRef smartLabel(platform::Table& label_params) {
    return Label(label_params);
}
