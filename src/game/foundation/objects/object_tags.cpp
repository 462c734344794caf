/*
 * Reads a tag by splitting it at ";" and each entry at ":", where an entry without a second part
 * becomes true and parts beyond the second are ignored.
 */
#include "game/foundation/objects/object_tags.h"

#include <string>
#include <vector>

#include "game/foundation/util/strings.h"

namespace util {

std::optional<platform::Table> getObjectTagValues(const platform::Object& object) {
    if (object.tag().empty()) return std::nullopt;
    platform::Table result;
    for (const Token& entry : split_to_token(object.tag(), ";")) {
        std::vector<Token> parts = split_to_token(entry.piece, ":");
        if (parts.size() > 1)
            result.set(parts[0].piece, parts[1].piece);
        else
            result.set(parts[0].piece, true);
    }
    return result;
}

}  // namespace util
