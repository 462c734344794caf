/*
 * Answers whether an image name exists and how large it is, from run-time definitions, colour
 * names, a manifest and PNG headers. load() sets the folder and the manifest sizes that later
 * lookups use; before it, only definitions and colour names are known. Sizes read from files are
 * cached until the next load(), while definitions outlive it. The define calls each fill a
 * definition and pass it to define(), which checks it before storing.
 */
#include "platform/images.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json_file.h"

namespace platform {

namespace {

constexpr const char* kManifest = "images.json";
constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// PNG stores its numbers with the high byte first: 00 00 01 2C is 300. Each byte is widened to
// unsigned before its shift, so the top bit never lands in a sign.
std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

ImageSize listedSize(const Json& entry, const std::string& file, const std::string& pointer) {
    auto side = [](const Json& n) {
        return n.is_number() && n.get<double>() >= 0 && n.get<double>() <= kMaxImageSide;
    };
    // The order matters: entry[0] and entry[1] are read only once the entry is known to be an
    // array of two.
    bool ok = entry.is_array() && entry.size() == 2 && side(entry[0]) && side(entry[1]);
    if (!ok)
        throw DataError(file, 0,
                        quoteCut(pointer) + ": expected [width, height], sizes 0 to " +
                            std::to_string(static_cast<int>(kMaxImageSide)));
    return {entry[0].get<double>(), entry[1].get<double>()};
}

}  // namespace

ImageSize readPngHeader(std::string_view head, const std::string& file) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each of width and height. The size test comes first because the others read those
    // bytes. The IHDR chunk comes first in a PNG and holds 13 bytes.
    bool ok = head.size() >= 24 && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes) &&
              bigEndian(bytes + 8) == 13 && head.substr(12, 4) == "IHDR";
    if (!ok) throw DataError(file, 0, "not a PNG image");
    const std::uint32_t w = bigEndian(bytes + 16), h = bigEndian(bytes + 20);
    if (w == 0 || h == 0) throw DataError(file, 0, "not a PNG image: its header gives no size");
    if (w > kMaxImageSide || h > kMaxImageSide)
        throw DataError(file, 0,
                        "a PNG image of " + std::to_string(w) + " x " + std::to_string(h) +
                            " pixels, beyond the " +
                            std::to_string(static_cast<int>(kMaxImageSide)) +
                            " a side that an image may have; not read");
    return {static_cast<double>(w), static_cast<double>(h)};
}

ImageSize readPngSize(const std::filesystem::path& file) {
    std::array<char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), head.size());
    // A file that cannot be opened or is too short leaves gcount() below 24. The view is cut to
    // what was read, so the header check refuses it instead of reading the zeros behind.
    return readPngHeader(std::string_view(head.data(), static_cast<std::size_t>(in.gcount())),
                         file.string());
}

std::optional<Color> parseColorImage(std::string_view name) {
    // Eight characters are the prefix and RRGGBB, ten add AA. The even length lets the loop read
    // digits in pairs: "0xFF8000" gives 255, 128, 0 and keeps the opaque alpha set below.
    if (!name.starts_with("0x") || (name.size() != 8 && name.size() != 10)) return std::nullopt;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 2, c = 0; i < name.size(); i += 2, ++c) {
        int hi = hexDigit(name[i]), lo = hexDigit(name[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void Images::load(const DataFolder& data) {
    data_ = &data;
    file_sizes_.clear();
    std::map<std::string, ImageSize, std::less<>> listed;
    if (data.exists(kManifest)) {
        std::string file = data.resolve(kManifest).string();
        Json manifest = readJsonFile(data, kManifest);
        if (!manifest.is_object()) throw DataError(file, 0, "expected an object of image sizes");
        for (const auto& [name, entry] : manifest.items()) {
            std::string pointer("/");
            pointer += jsonPointerPart(name);
            listed[name] = listedSize(entry, file, pointer);
        }
    }
    listed_ = std::move(listed);
}

bool Images::exists(const std::string& name) const {
    if (defined_.count(name) || parseColorImage(name) || listed_.count(name)) return true;
    if (!data_ || name.empty()) return false;
    return data_->exists(imageFile(name));
}

ImageSize Images::size(std::string_view name) const {
    // A chain of definitions ends at an image that is not defined: each source existed
    // when its definition was made.
    const ImageDefinition* def = definition(name);
    std::string_view at = name;
    // The limit ends the walk even where definitions refer to each other, as when A is defined
    // again from its own copy B.
    for (int hops = 0; def && hops < 64; ++hops) {
        if (def->kind == ImageDefinition::Kind::Composite) return def->size;
        at = def->source;
        def = definition(at);
    }
    if (parseColorImage(at)) return {1, 1};
    auto listed = listed_.find(at);
    if (listed != listed_.end()) return listed->second;
    return fileSize(at).value_or(kDefaultSize);
}

std::optional<Rect> Images::textureRect(const std::string& name) const {
    const ImageDefinition* def = definition(name);
    if (def && def->kind == ImageDefinition::Kind::Composite) return std::nullopt;
    const ImageSize s = size(name);
    return Rect{0, 0, s.w, s.h};
}

std::optional<ImageSize> Images::fileSize(std::string_view name) const {
    if (!data_ || name.empty()) return std::nullopt;
    auto cached = file_sizes_.find(name);
    if (cached != file_sizes_.end()) return cached->second;
    std::string file = imageFile(std::string(name));
    // An empty result is cached too, so a missing file is looked for once per load. A PNG that is
    // refused throws before the cache is written, so it is read again at the next request.
    std::optional<ImageSize> size;
    if (data_->exists(file)) size = readPngSize(data_->resolve(file));
    file_sizes_.emplace(name, size);
    return size;
}

std::string Images::imageFile(const std::string& name) {
    std::string path = name;
    std::size_t dot = path.find('.');
    if (dot != std::string::npos) path[dot] = '/';
    return "images/" + path + ".png";
}

// --- Run-time definitions ---

void Images::defineLerp(const std::string& name, const std::string& source, Color color,
                        double factor) {
    ImageDefinition def;
    def.kind = ImageDefinition::Kind::Lerp;
    def.source = source;
    def.color = color;
    def.factor = std::clamp(factor, 0.0, 1.0);
    define(name, std::move(def));
}

void Images::defineAdditive(const std::string& name, const std::string& source) {
    ImageDefinition def;
    def.kind = ImageDefinition::Kind::Additive;
    def.source = source;
    define(name, std::move(def));
}

void Images::defineSkin(const std::string& name, const std::string& source, Rect skin) {
    if (skin.w < 0 || skin.h < 0)
        throw ScriptError("skin rectangle of image '" + name + "' has a negative size");
    ImageDefinition def;
    def.kind = ImageDefinition::Kind::Skin;
    def.source = source;
    def.skin = skin;
    define(name, std::move(def));
}

void Images::defineComposite(const std::string& name, std::vector<CompositePart> parts,
                             ImageSize size) {
    if (size.w < 0 || size.h < 0)
        throw ScriptError("composite image '" + name + "' has a negative size");
    ImageDefinition def;
    def.kind = ImageDefinition::Kind::Composite;
    def.parts = std::move(parts);
    def.size = size;
    define(name, std::move(def));
}

void Images::define(const std::string& name, ImageDefinition definition) {
    // Lookups ask definitions before colours, so a definition with a colour's name would hide that
    // colour.
    if (name.empty() || parseColorImage(name))
        throw ScriptError("cannot define an image named '" + name + "'");
    auto checkSource = [&](const std::string& source) {
        // The test against the name itself matters when that name already exists: exists() would
        // accept it, and the image would become its own source.
        if (source == name || !exists(source))
            throw ScriptError("image '" + source + "' does not exist");
    };
    if (definition.kind == ImageDefinition::Kind::Composite) {
        for (const CompositePart& part : definition.parts) checkSource(part.source);
    } else {
        checkSource(definition.source);
    }
    defined_[name] = std::move(definition);
}

void Images::destroyDefinition(const std::string& name) {
    // Images made from this one keep its name as their source, and from then on get whatever size
    // that name finds without the definition.
    if (defined_.erase(name) == 0)
        throw ScriptError("image '" + name + "' was not defined at run time");
}

// The pointer stays good until this name is destroyed; defining the name again changes what it
// points to.
const ImageDefinition* Images::definition(std::string_view name) const {
    auto it = defined_.find(name);
    return it == defined_.end() ? nullptr : &it->second;
}

}  // namespace platform
