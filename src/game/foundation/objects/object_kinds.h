#pragma once
// Constructors by kind name: the one place that knows every kind of object and animator a
// table can make, for the callers that hold a kind as text (an object's copy is made by its
// kind). It stands above the constructors it names, so they never call back up to it.
//
// Decisions:
// - A type may carry a dotted prefix ("gui.widgets.Label"): the part after its last dot
//   names the constructor.
// - The kinds are a table fixed when the game is built: nothing registers at start-up, so
//   every test and tool finds them without one.
// - An unknown name raises ScriptError "<name> wrapper does not exist!"; a value that is not
//   a table is reported as the initialiser of its kind reports it (object_constructors.h,
//   animator_constructors.h).

#include <string_view>

#include "game/foundation/objects/object_constructors.h"
#include "platform/object_ref.h"
#include "platform/value.h"

// Calls the constructor named by the part of `type` after its last dot; animator kinds
// included.
platform::ObjectRef createObject(std::string_view type, platform::Table& params,
                                 CallSite where = CallSite::current());
// The same for a value that should hold a table; anything else is reported as
// standardObjectInit (creating <name>) does.
platform::ObjectRef createObject(std::string_view type, const platform::Value& params,
                                 CallSite where = CallSite::current());
// Whether createObject knows a constructor of that (plain) name.
bool hasObjectConstructor(std::string_view name);
