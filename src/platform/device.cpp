/*
 * Checks the UI idiom and turns the comma-joined variant text into extensions with draw scales,
 * storing each only after its checks have passed.
 */
#include "platform/device.h"

#include <charconv>
#include <cmath>

#include "platform/error.h"

namespace platform {

namespace {

TextureVariant parseVariant(std::string_view entry) {
    const std::string whole(entry);
    const std::size_t colon = entry.find(':');
    TextureVariant variant;
    variant.extension = std::string(entry.substr(0, colon));
    if (variant.extension.empty() || variant.extension[0] != '.')
        throw ScriptError("texture variant '" + whole + "' does not begin with an extension");
    if (colon == std::string_view::npos) return variant;
    const std::string_view scale = entry.substr(colon + 1);
    // from_chars stops at the first character it can't use and also reads "inf" and "nan", hence
    // the checks of the end pointer and isfinite: "0.5x" is refused.
    const auto [end, ec] =
        std::from_chars(scale.data(), scale.data() + scale.size(), variant.scale);
    if (ec != std::errc() || end != scale.data() + scale.size() || !std::isfinite(variant.scale) ||
        variant.scale <= 0)
        throw ScriptError("texture variant '" + whole + "' has no valid scale");
    return variant;
}

}  // namespace

void Device::setIdiom(const std::string& idiom) {
    if (idiom != "pc" && idiom != "tablet" && idiom != "mobile")
        throw ScriptError("unknown UI idiom '" + idiom + "'");
    idiom_ = idiom;
}

void Device::setTextureVariants(std::string_view list) {
    // Filled apart from texture_variants_, so a throw from parseVariant keeps the old list. An
    // empty text clears the list, and an empty entry before a comma throws.
    std::vector<TextureVariant> variants;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        variants.push_back(parseVariant(list.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    texture_variants_ = std::move(variants);
}

}  // namespace platform
