#pragma once
// Instances: a record made from a template table, with a way back to itself and a
// constructor that runs once.
//
// Decisions:
// - The field `this` does not hold the instance: a table holding itself would never be
//   freed, since tables are shared and have no weak references. It holds a function that
//   gives the instance while it lives (nothing once it is gone); thisOf() reads it. The
//   constructor's record gets the same `this`, so whatever the constructor keeps of it
//   keeps no instance alive either.
// - A `constructor` that is not a function raises ScriptError "attempt to call a <type>
//   value" and gives no instance.

#include "platform/value.h"

// The recursive modified copy of src with diff (getModifiedCopyOfTableRecursive), given a
// field `this` that gives the copy itself. When the copy has a `constructor`, it is called
// once with the copy's `constructor_params` (an empty record when absent) to which `this`
// is added; then `constructor` and `constructor_params` are removed from the copy.
platform::TablePtr createInstance(const platform::Table& src, const platform::Table& diff = {});

// The instance that a `this` field (or an instance's `this` read from it) stands for; null
// once that instance is gone, and for a value that is no instance's `this`.
platform::TablePtr thisOf(const platform::Value& self);
