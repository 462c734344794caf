#pragma once
// The pictures the renderer draws, made once and kept: image files, placeholders, colour
// images and the textures of text runs.
//
// An image name is resolved as images.h tells: a run-time definition draws its source (an
// additive one with additive blending, a lerp one blended towards its colour, a skin one
// stretched whole); a colour image is a flat colour; a name whose PNG file is in the data
// folder is that file; any other name is a placeholder: a flat colour derived from the
// name (the same name, the same colour) with the name written on it. A file that does not
// load is logged once and drawn as a placeholder.
//
// Text textures are white (tinted when drawn) and are dropped when no frame used them for a
// while (kTextKeepFrames), so changing texts do not pile up.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/images.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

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

    Textures(SDL_Renderer* renderer, const DataFolder& data, const Images& images, Log& log);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    Picture picture(const std::string& name);
    TextTexture text(TTF_Font* font, const std::string& utf8);
    // Ends a frame: text textures unused for kTextKeepFrames frames go.
    void endFrame();

private:
    Picture resolve(const std::string& name, int depth);
    Picture cached(const std::string& name);  // names that are not definitions
    Picture load(const std::string& name);
    SDL_Texture* silhouetteOf(SDL_Texture* texture, const std::string& file);

    SDL_Renderer* renderer_;
    const DataFolder& data_;
    const Images& images_;
    Log& log_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, SDL_Texture*> files_;        // loaded file textures by file
    std::map<std::string, SDL_Texture*> silhouettes_;  // by file
    struct CachedText {
        TextTexture texture;
        std::uint64_t used = 0;
    };
    std::map<std::pair<TTF_Font*, std::string>, CachedText> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::sdl
