#pragma once
// The pictures the renderer draws, made once and kept: image files, placeholders, colour
// images and the textures of text runs.
//
// An image name is resolved as images.h tells: a run-time definition draws its source (an
// additive one with additive blending, a lerp one blended towards its colour, a skin one
// stretched whole); a colour image is a flat colour; a name whose PNG file is in the data
// folder is that file; any other name is a placeholder: a flat colour derived from the
// name (the same name, the same colour) with the name written on it. A file that does not
// load, or whose header is not a PNG's within the size limit (readPngSize, images.h; checked
// before any pixel is decoded), is logged once and drawn as a placeholder.
//
// Text textures are white (tinted when drawn) and are dropped when no frame used them for a
// while (kTextKeepFrames), so changing texts do not pile up.
//
// Tint and alpha on the software renderer: its blits that modulate colour or alpha are
// several times slower than plain ones, so paint() hands over a tinted copy of the
// picture, made once and drawn plainly, for as long as frames keep using it (a fading
// picture makes one a frame, each dropped kTintKeepFrames later). Renderers that tint for
// free get the picture itself with the colour.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/images.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/pixel_runs.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {
class DataFolder;
class Log;
}  // namespace platform

namespace platform::sdl {

struct Picture {
    SDL_Texture* texture = nullptr;  // null for a flat colour or a placeholder
    int w = 0, h = 0;                // the texture's pixels
    Color flat{255, 255, 255, 255};  // the colour where there is no texture
    bool placeholder = false;        // write the name on it
    bool additive = false;
    std::optional<Color> lerp;          // blend towards this colour (its alpha is the factor)
    SDL_Texture* silhouette = nullptr;  // with lerp: the picture in white, alpha kept
};

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};

// The placeholder colour of a name.
Color placeholderColor(const std::string& name);

class Textures {
public:
    static constexpr std::uint64_t kTextKeepFrames = 120;
    static constexpr std::uint64_t kTintKeepFrames = 2;

    Textures(SDL_Renderer* renderer, const DataFolder& data, const Images& images, Log& log);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    Picture picture(const std::string& name);
    TextTexture text(TTF_Font* font, const std::string& utf8);
    // The paint for a texture drawn in a colour (see the top).
    Paint paint(SDL_Texture* texture, Color color, bool additive);
    // Ends a frame: text textures unused for kTextKeepFrames frames go.
    void endFrame();

private:
    Picture resolve(const std::string& name, int depth);
    Picture cached(const std::string& name);  // names that are not definitions
    Picture load(const std::string& name);
    // The pixels of an image file whose PNG header is within the limits (images.h); null,
    // logged, otherwise.
    SDL_Surface* decode(const std::string& file);
    SDL_Texture* silhouetteOf(SDL_Texture* texture, const std::string& file);
    SDL_Texture* make(SDL_Surface* surface);  // keeps the pixels for tinted copies
    struct CachedTint;
    // The tinted copy of a texture (made now if need be); null when it cannot be made.
    const CachedTint* tinted(SDL_Texture* texture, Color color);
    void forget(SDL_Texture* texture);  // destroys it with its pixels and tinted copies

    SDL_Renderer* renderer_;
    const DataFolder& data_;
    const Images& images_;
    Log& log_;
    std::unordered_map<std::string, Picture> pictures_;
    std::map<std::string, SDL_Texture*> files_;        // loaded file textures by file
    std::map<std::string, SDL_Texture*> silhouettes_;  // by file
    struct CachedText {
        TextTexture texture;
        std::uint64_t used = 0;
    };
    // A text in a font, looked up without a copy of the text: a frame asks for every run's.
    struct TextKey {
        TTF_Font* font = nullptr;
        std::string text;
    };
    struct TextView {
        TTF_Font* font = nullptr;
        std::string_view text;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(const TextView& k) const {
            return std::hash<std::string_view>{}(k.text) ^ std::hash<TTF_Font*>{}(k.font);
        }
        std::size_t operator()(const TextKey& k) const { return (*this)(TextView{k.font, k.text}); }
    };
    struct TextEqual {
        using is_transparent = void;
        static TextView view(const TextKey& k) { return {k.font, k.text}; }
        static TextView view(const TextView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a).font == view(b).font && view(a).text == view(b).text;
        }
    };
    std::unordered_map<TextKey, CachedText, TextHash, TextEqual> texts_;
    std::unordered_map<SDL_Texture*, SDL_Surface*> pixels_;  // the ARGB pixels of each texture made
    // The pixels of textures and tinted copies in runs, made at their first paint.
    std::unordered_map<SDL_Texture*, PixelRuns> runs_;
    const PixelRuns* runsOf(SDL_Texture* texture, SDL_Surface* pixels);
    std::unordered_map<SDL_Texture*, bool> opaque_;  // made from pictures without alpha
    struct CachedTint {
        SDL_Texture* texture = nullptr;
        std::uint64_t used = 0;
        SDL_Surface* pixels = nullptr;  // its ARGB pixels
    };
    void dropTint(const CachedTint& tint);
    std::map<std::pair<SDL_Texture*, std::uint32_t>, CachedTint> tints_;
    bool software_ = false;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::sdl
