/*
 * Defines new images from existing ones by name: the source name is split into set and rest, a
 * prefix is put before the rest, a definition already under that name is removed, and the new one
 * is registered with the platform. Parameters are checked before the old definition goes, so a
 * rejected call leaves it in place. Only reloadImage touches an object; it defines nothing.
 */
#include "game/foundation/objects/derived_images.h"

#include <optional>

#include "game/core/game.h"
#include "platform/error.h"
#include "platform/images.h"

namespace {

platform::Images& images() {
    return game::platform().images;
}

// The image set (before the first ".") and the derived part of the name.
struct NameParts {
    std::string set;
    std::string rest;
};

NameParts split(const std::string& image_name) {
    // For "ui.menu/star" the set is "ui" and the rest "star"; "ui.star" gives the same pair; a
    // plain "star" has an empty set and is its own rest.
    std::size_t dot = image_name.find('.');
    std::size_t slash = image_name.find('/');
    NameParts parts;
    parts.set = dot == std::string::npos ? std::string() : image_name.substr(0, dot);
    std::size_t cut = slash != std::string::npos ? slash : dot;
    parts.rest = cut == std::string::npos ? image_name : image_name.substr(cut + 1);
    return parts;
}

std::string inSet(const std::string& set, const std::string& name) {
    return set.empty() ? name : set + "." + name;
}

void replaceDefinition(const std::string& full_name) {
    if (images().definition(full_name)) images().destroyDefinition(full_name);
}

platform::Color colorOf(const platform::Value& value) {
    // The caller's digits come without a prefix: "ff8000" is parsed as "0xff8000".
    std::optional<platform::Color> color = platform::parseColorImage("0x" + value.toString());
    if (!color)
        throw platform::ScriptError("colour " + value.toString() +
                                    " is not six or eight hexadecimal digits");
    return *color;
}

[[noreturn]] void unknownEntry(const char* who, const platform::Value& key) {
    throw platform::ScriptError(std::string(who) + ": image definitions take no '" +
                                key.toString() + "'");
}

}  // namespace

std::string getImageAsSingleColorShape(const std::string& image_name,
                                       const platform::Table& params) {
    // An empty table gives opaque white at factor 1.
    platform::Color color{255, 255, 255, 255};
    double factor = 1;
    for (const auto& [key, value] : params.entries()) {
        if (key == platform::Value("color"))
            color = colorOf(value);
        else if (key == platform::Value("factor"))
            factor = value.asNumber(1);
        else
            unknownEntry("getImageAsSingleColorShape", key);
    }
    NameParts parts = split(image_name);
    std::string name = "lerp_" + parts.rest;
    std::string full_name = inSet(parts.set, name);
    replaceDefinition(full_name);
    images().defineLerp(full_name, image_name, color, factor);
    return name;
}

std::string createAdditiveImage(const std::string& image_name, const platform::Table& params) {
    // The loop throws on its first entry, so only an empty table gets past it.
    for (const auto& entry : params.entries()) unknownEntry("createAdditiveImage", entry.first);
    NameParts parts = split(image_name);
    std::string full_name = inSet(parts.set, "add_automatic_" + parts.rest);
    replaceDefinition(full_name);
    images().defineAdditive(full_name, image_name);
    return full_name;
}

std::string createAdditiveImageEx(const std::string& image_name, const platform::Table& params) {
    NameParts parts = split(image_name);
    std::string full_name = inSet(parts.set, "add_automatic_" + parts.rest);
    // An existing image is reused as it stands; params are checked only when createAdditiveImage
    // has to run.
    if (images().exists(full_name)) return full_name;
    return createAdditiveImage(image_name, params);
}

void reloadImage(platform::Object& object, const std::string& image_name) {
    platform::ImageSize size = images().size(image_name);
    object.set("image", image_name);
    object.setSize(size.w, size.h);
}
