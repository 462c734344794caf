#pragma once
// What the journal book's files share; not for other components.

#include <string>

#include "platform/object_ref.h"

namespace ui::journal {

// The open book's object of that layout name; empty while no book stands or it lacks one.
platform::ObjectRef bookObject(const std::string& name);
// The diary's page as the profile stores it.
int getSavedDiaryPage();

}  // namespace ui::journal
