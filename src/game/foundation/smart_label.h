#pragma once
// Labels whose font is fitted to their box. Stand-in until the font-fitting component is
// built: the label is made as given.

#include "platform/object_ref.h"
#include "platform/value.h"

// A Label from the same parameters, its font fitted to `w` and `h`.
platform::ObjectRef smartLabel(platform::Table& label_params);
