#pragma once
// Copies of tables: shallow ones that share their nested tables, recursive ones that copy
// them too, and either with a table of changes written over the copy.
//
// Decisions:
// - Tables carry no proxy behaviour here, so getTableDeepCopy is the recursive copy.
// - createInstance, whose `this` may not hold the instance itself, is in
//   objects/instances.h.

#include "platform/value.h"

platform::Table getCopyOfTable(const platform::Table& src);           // nested tables shared
platform::Table getCopyOfTableRecursive(const platform::Table& src);  // nested ones copied
platform::Table getModifiedCopyOfTable(const platform::Table& src, const platform::Table& diff);
platform::Table getModifiedCopyOfTableRecursive(const platform::Table& src,
                                                const platform::Table& diff);
platform::Value getTableDeepCopy(const platform::Value& orig);
