/*
 * Reads a game variable by name, checking its declaration first so that an unknown name appears in
 * the report.
 */
#include "game/foundation/variable_setters.h"

#include "game/foundation/function_error.h"
#include "game/game.h"

platform::Value getVarValue(const std::string& var_name) {
    platform::Variables& vars = game::current().platform().variables;
    if (!vars.isDeclared(var_name))
        functionError("getVarValue", "Variable with name \"" + var_name + "\" doesn't exist.");
    return vars.get(var_name);
}
