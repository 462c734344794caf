#pragma once
// Reads of persisted game variables by name. Stand-in until the component of the
// persisted-state declarations and setters brings the rest.

#include <string>

#include "platform/value.h"

// The variable's value; an undeclared name is reported through functionError from
// "getVarValue": Variable with name "<name>" doesn't exist.
platform::Value getVarValue(const std::string& var_name);
