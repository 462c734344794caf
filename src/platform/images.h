#pragma once
// Image metadata: whether an image exists and its size, without pixels (headless).
//
// Names are "<set>.<path>" ("ui.items/key", "chapter1.Riverside"); their file is
// images/<set>/<path>.png under the data folder (the first dot becomes a folder; a name
// without a dot is images/<name>.png). A name that would leave the data folder has none.
//
// The size of a name, from the first rule that applies:
// 1. a run-time definition (below): the size of its source;
// 2. a colour image "0xRRGGBB" or "0xRRGGBBAA" (hex digits in either case): exists, 1 x 1
//    (objects showing it stretch it to their own size);
// 3. listed in the manifest data/images.json, an object of [width, height] pairs by name:
//        { "ui.items/key": [80, 40], "chapter1.Riverside": [1820, 1024] }
//    exists with that size, file or not;
// 4. its PNG file: exists, with the width and height of the file's header;
// 5. otherwise it does not exist and has the default size 100 x 100, so that an object
//    showing it can still be placed and clicked.
//
// Run-time definitions name a new image made from an existing one: a single-colour "lerp"
// copy (the source's pixels blended towards a colour by a factor 0..1), an additive copy
// (drawn with additive blending) and a skin image (the source stretched around a skin
// rectangle, its fixed-border middle); or from several: a composite image, pieces of
// existing images placed side by side on a picture of its own size. They exist until
// destroyed.
//
// Texture rectangle: the part of a texture an image is drawn from. Every image is its own
// texture at 0, 0 and its size, but for a composite, which has no texture position of
// its own (its pieces have theirs).
//
// Errors: a manifest that is not JSON, or whose entries are not two sizes 0 to
// kMaxImageSide, raises DataError (line or JSON pointer) and keeps the listed sizes as they
// were (the files are still found); a file named .png that is not a PNG, or whose header
// gives a width or height of 0 or beyond kMaxImageSide, raises DataError naming it when its
// size is asked (and the renderer draws a placeholder for it, without decoding a pixel).
// A definition whose name is a
// colour or empty, or whose source does not exist, raises ScriptError and defines
// nothing; destroying a name that is not defined raises ScriptError.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/name_hash.h"

namespace platform {

class DataFolder;

struct ImageSize {
    double w = 0;
    double h = 0;
    friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

// The largest width or height of an image, listed or in a PNG header: twice the widest
// background at double definition, and a texture that every graphics card of the game's
// machines holds. A PNG beyond it is refused from its header, before any pixel buffer is
// made for it (a small file may claim a picture of gigabytes).
inline constexpr double kMaxImageSide = 8192;

// The size that the first bytes of a PNG file give (its signature and header chunk);
// DataError naming `file` when they are not a PNG's, or give a side of 0 or beyond
// kMaxImageSide.
ImageSize readPngHeader(std::string_view head, const std::string& file);
// The same from the file itself, of which only the first bytes are read.
ImageSize readPngSize(const std::filesystem::path& file);

// The colour of a colour-image name; nothing for any other name.
std::optional<Color> parseColorImage(std::string_view name);

// One piece of a composite image: a rectangle of an existing image, drawn at `placed`.
struct CompositePart {
    std::string source;
    Rect texture;  // in the source's units
    Rect placed;   // in the composite's units
};

struct ImageDefinition {
    enum class Kind { Lerp, Additive, Skin, Composite };
    Kind kind = Kind::Additive;
    std::string source;
    Color color;                       // lerp: the colour blended towards
    double factor = 1;                 // lerp: 0 keeps the source, 1 is the plain colour
    Rect skin;                         // skin: the rectangle of the source that stretches
    std::vector<CompositePart> parts;  // composite: its pieces (`source` stays empty)
    ImageSize size;                    // composite: its own size
};

class Images {
public:
    static constexpr ImageSize kDefaultSize{100, 100};

    Images() = default;
    Images(const Images&) = delete;
    Images& operator=(const Images&) = delete;

    // Uses the folder for the files, then reads its images.json when there is one.
    void load(const DataFolder& data);

    bool exists(const std::string& name) const;
    ImageSize size(std::string_view name) const;
    // Nothing for a composite image; else 0, 0 and the image's size.
    std::optional<Rect> textureRect(const std::string& name) const;
    // The file a name maps to, relative to the data folder.
    static std::string imageFile(const std::string& name);

    // --- Run-time definitions ---
    void defineLerp(const std::string& name, const std::string& source, Color color,
                    double factor = 1);
    void defineAdditive(const std::string& name, const std::string& source);
    void defineSkin(const std::string& name, const std::string& source, Rect skin);
    // Every piece's source must exist; sizes must not be negative.
    void defineComposite(const std::string& name, std::vector<CompositePart> parts, ImageSize size);
    void destroyDefinition(const std::string& name);
    // Null when the name is not defined at run time.
    const ImageDefinition* definition(std::string_view name) const;

private:
    // Checks the name and every source (a composite's: each part's), then keeps it.
    void define(const std::string& name, ImageDefinition definition);
    std::optional<ImageSize> fileSize(std::string_view name) const;  // nothing: no file

    const DataFolder* data_ = nullptr;
    // Looked up by a view as well: a name read from a value is not copied into a string.
    std::map<std::string, ImageSize, std::less<>> listed_;
    std::map<std::string, ImageDefinition, std::less<>> defined_;
    mutable NameMap<std::optional<ImageSize>> file_sizes_;  // read once
};

}  // namespace platform
