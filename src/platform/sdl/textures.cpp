/*
 * Turns image names and text runs into SDL textures, and chooses how a texture is painted in a
 * colour. A name is followed through its definitions to a colour, file or placeholder, while text
 * is rendered per font. Surfaces for both pass through make(), which on a software renderer also
 * keeps their pixels, the source for tinted copies and pixel runs. Several maps are keyed by
 * texture address, so their entries must go whenever that texture is destroyed. endFrame()
 * advances the counter that ages texts and tints. The renderer must outlive this object, whose
 * destructor destroys the textures.
 */
#include "platform/sdl/textures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/log.h"

namespace platform::sdl {

namespace {

constexpr int kMaxDefinitionDepth = 8;  // a definition of a definition ... of a file

// ARGB8888 is the software renderer's own format: blits without conversion are fastest.
SDL_Surface* argb(SDL_Surface* surface) {
    // Takes over the surface: it comes back as it is or is freed after conversion, so the caller
    // must go on with the result only. Null gives null, and so does a failed conversion.
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// Red lands in the top byte and alpha in the lowest: {255, 128, 0, 255} gives 0xFF8000FF. This is
// a map key, not the ARGB pixel layout, and forget() relies on 0 being its smallest value.
std::uint32_t packed(Color c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) |
           c.a;
}

}  // namespace

Color placeholderColor(const std::string& name) {
    // FNV-1a picks a hue; saturation and value stay moderate so the name reads on it.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    hash ^= hash >> 15;  // FNV's low bits alone change little between similar names
    hash *= 0x2C1B3C6Du;
    hash ^= hash >> 12;
    // The hue runs from 0 to just under 6, and its whole part selects the sector. A remainder of
    // 90 gives 1.5, so sector 1 with x at half of c; with s 0.40 and v 0.80 the colour is {163,
    // 204, 122}.
    double hue = (hash % 360) / 60.0;
    double s = 0.35 + (hash >> 16) % 20 / 100.0, v = 0.70 + (hash >> 24) % 15 / 100.0;
    double c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    int sector = static_cast<int>(hue);
    if (sector == 0) r = c, g = x;
    if (sector == 1) r = x, g = c;
    if (sector == 2) g = c, b = x;
    if (sector == 3) g = x, b = c;
    if (sector == 4) r = x, b = c;
    if (sector >= 5) r = c, b = x;
    auto byte = [m](double channel) {
        return static_cast<std::uint8_t>(std::lround((channel + m) * 255));
    };
    return {byte(r), byte(g), byte(b), 255};
}

Textures::Textures(SDL_Renderer* renderer, const DataFolder& data, const Images& images, Log& log)
    : renderer_(renderer), data_(data), images_(images), log_(log) {
    SDL_RendererInfo info;
    // If the renderer cannot be queried it counts as not software, and paint() then leaves all
    // tinting to it.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Takes over the surface and frees it on failure. Opacity is read before argb(), because
// afterwards the format has an alpha channel in any case; colour keys and palettes can also hide
// transparency, so they rule it out.
SDL_Texture* Textures::make(SDL_Surface* surface) {
    bool opaque = surface && !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) &&
                  !SDL_HasColorKey(surface) && !surface->format->palette;
    surface = argb(surface);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (opaque) opaque_[texture] = true;
    // From here pixels_ owns the surface, until forget() or the destructor frees it.
    if (software_)
        pixels_[texture] = surface;
    else
        SDL_FreeSurface(surface);
    return texture;
}

Paint Textures::paint(SDL_Texture* texture, Color color, bool additive) {
    bool plain = color == Color{255, 255, 255, 255};
    bool opaque = opaque_.count(texture) != 0;
    if (!texture || !software_) return {texture, color, additive, opaque};
    if (plain) {
        auto pixels = pixels_.find(texture);
        return {texture, color, additive, opaque,
                pixels == pixels_.end() ? nullptr : runsOf(texture, pixels->second)};
    }
    // The copy already holds the colour, so it is painted in white. It counts as opaque only if
    // the source was and the tint's alpha is 255. If no copy can be made, the texture itself goes
    // out with the colour.
    if (const CachedTint* tint = tinted(texture, color)) {
        return {tint->texture,
                {255, 255, 255, 255},
                additive,
                opaque && color.a == 255,
                runsOf(tint->texture, tint->pixels)};
    }
    return {texture, color, additive, opaque};
}

const PixelRuns* Textures::runsOf(SDL_Texture* texture, SDL_Surface* pixels) {
    if (!pixels || pixels->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    auto it = runs_.find(texture);
    // Runs are built once per address. A stale entry would describe the wrong pixels if a new
    // texture got the same address, hence the erasing in dropTint() and forget().
    if (it == runs_.end()) it = runs_.emplace(texture, PixelRuns(*pixels)).first;
    return &it->second;
}

// Leaves the entry in tints_ to the caller, who has to erase it or be done with the map.
void Textures::dropTint(const CachedTint& tint) {
    runs_.erase(tint.texture);
    SDL_DestroyTexture(tint.texture);
    if (tint.pixels) SDL_FreeSurface(tint.pixels);
}

const Textures::CachedTint* Textures::tinted(SDL_Texture* texture, Color color) {
    auto key = std::make_pair(texture, packed(color));
    auto it = tints_.find(key);
    if (it != tints_.end()) {
        // Marking the use keeps endFrame() from dropping a tint that is still being drawn.
        it->second.used = frame_;
        return &it->second;
    }
    auto source = pixels_.find(texture);
    if (source == pixels_.end()) return nullptr;
    SDL_Surface* from = source->second;
    SDL_Surface* copy =
        SDL_CreateRGBSurfaceWithFormat(0, from->w, from->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!copy) return nullptr;
    for (int y = 0; y < from->h; ++y) {
        auto* in = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(from->pixels) + y * from->pitch);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(copy->pixels) +
                                                     y * copy->pitch);
        for (int x = 0; x < from->w; ++x) {
            std::uint32_t p = in[x];
            // Adding 127 before dividing rounds to the nearest value: 150 tinted by 129 gives 76,
            // where plain division would give 75. A channel tinted by 255 stays as it is.
            std::uint32_t a = ((p >> 24) * color.a + 127) / 255,
                          r = (((p >> 16) & 0xFF) * color.r + 127) / 255;
            std::uint32_t g = (((p >> 8) & 0xFF) * color.g + 127) / 255,
                          b = ((p & 0xFF) * color.b + 127) / 255;
            out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, copy);
    if (!made) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    // Map entries do not move, so the pointer holds until this tint is erased by forget() or
    // endFrame().
    return &(tints_[key] = {made, frame_, copy});
}

Textures::~Textures() {
    for (auto& [file, texture] : files_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [file, texture] : silhouettes_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, cached] : texts_)
        if (cached.texture.texture) SDL_DestroyTexture(cached.texture.texture);
    // Tints own their pixels and free them here; the surfaces of file, silhouette and text
    // textures are all in pixels_ and are freed once, below.
    for (auto& [key, cached] : tints_) dropTint(cached);
    runs_.clear();
    for (auto& [texture, surface] : pixels_) SDL_FreeSurface(surface);
}

Picture Textures::picture(const std::string& name) {
    return resolve(name, 0);
}

Picture Textures::resolve(const std::string& name, int depth) {
    const ImageDefinition* definition = images_.definition(name);
    // The depth limit also ends definitions that refer to each other in a circle: at depth 9 the
    // name is taken as a plain image name.
    if (!definition || depth > kMaxDefinitionDepth) return cached(name);
    // The source is resolved first and comes back as a copy, so the changes below do not touch the
    // cached picture. Additive carries outwards through a chain, while an outer lerp replaces an
    // inner one's colour.
    Picture picture = resolve(definition->source, depth + 1);
    if (definition->kind == ImageDefinition::Kind::Additive) picture.additive = true;
    if (definition->kind == ImageDefinition::Kind::Lerp) {
        Color towards = definition->color;
        // The factor is held to 0 to 1 and stored as alpha: 0.5 becomes 128, and 3.0 becomes 255.
        towards.a =
            static_cast<std::uint8_t>(std::lround(std::clamp(definition->factor, 0.0, 1.0) * 255));
        picture.lerp = towards;
        std::string file = Images::imageFile(definition->source);
        if (picture.texture) picture.silhouette = silhouetteOf(picture.texture, file);
    }
    return picture;
}

Picture Textures::cached(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    Picture picture;
    if (std::optional<Color> color = parseColorImage(name)) {
        picture.flat = *color;
    } else {
        picture = load(name);
    }
    // Placeholders are kept as well, so an image file that appears later is not picked up under a
    // name already drawn.
    pictures_[name] = picture;
    return picture;
}

Picture Textures::load(const std::string& name) {
    Picture picture;
    std::string file = Images::imageFile(name);
    if (!data_.exists(file)) {
        picture.placeholder = true;
        picture.flat = placeholderColor(name);
        return picture;
    }
    auto it = files_.find(file);
    // Names that lead to the same file share one texture. A failure is stored as null, which keeps
    // the file from being decoded and logged again for another name.
    if (it == files_.end()) {
        SDL_Surface* loaded = decode(file);
        SDL_Texture* texture = loaded ? make(loaded) : nullptr;
        // A null surface was already logged by decode(), so only a failed texture is reported
        // here.
        if (loaded && !texture)
            log_.error(data_.resolve(file).string() + ": image not drawn: " + IMG_GetError());
        it = files_.emplace(file, texture).first;
    }
    picture.texture = it->second;
    if (!picture.texture) {
        picture.placeholder = true;
        picture.flat = placeholderColor(name);
        return picture;
    }
    SDL_QueryTexture(picture.texture, nullptr, nullptr, &picture.w, &picture.h);
    return picture;
}

// The caller owns the returned surface.
SDL_Surface* Textures::decode(const std::string& file) {
    const std::filesystem::path path = data_.resolve(file);
    try {
        readPngSize(path);  // its header first: a small file may claim a huge picture
    } catch (const DataError& e) {
        log_.error(path.string() + ": image not drawn: " + e.reason());
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) log_.error(path.string() + ": image not drawn: " + IMG_GetError());
    return loaded;
}

SDL_Texture* Textures::silhouetteOf(SDL_Texture*, const std::string& file) {
    auto it = silhouettes_.find(file);
    if (it != silhouettes_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    // The file is decoded again because pixels are kept only on a software renderer.
    if (SDL_Surface* loaded = decode(file)) {
        // RGBA32 puts the bytes in the order red, green, blue, alpha on every machine, so the loop
        // can whiten the first three and leave the fourth: {10, 20, 30, 128} becomes {255, 255,
        // 255, 128}.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba) {
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y) {
                auto* row = static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x)
                    row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            }
            SDL_UnlockSurface(rgba);
            texture = make(rgba);
        }
    }
    silhouettes_[file] = texture;
    return texture;
}

// The colour is not part of the key, since one white texture serves all of them through paint(). A
// null font, an empty text or a failed rendering is kept with a null texture.
TextTexture Textures::text(TTF_Font* font, const std::string& utf8) {
    auto it = texts_.find(TextView{font, utf8});
    if (it == texts_.end()) {
        TextTexture made;
        if (font && !utf8.empty()) {
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), {255, 255, 255, 255});
            if (surface) {
                made.w = surface->w;
                made.h = surface->h;
            }
            made.texture = make(surface);
        }
        it = texts_.emplace(TextKey{font, utf8}, CachedText{made, frame_}).first;
    }
    it->second.used = frame_;
    return it->second.texture;
}

// Meant for text textures: files_, silhouettes_ and pictures_ are not updated here, so a texture
// they hold would be left dangling.
void Textures::forget(SDL_Texture* texture) {
    if (!texture) return;
    // Tints are sorted by texture and then by packed colour, so starting at colour 0 reaches all
    // copies of this texture in one stretch.
    for (auto it = tints_.lower_bound({texture, 0});
         it != tints_.end() && it->first.first == texture;) {
        dropTint(it->second);
        it = tints_.erase(it);
    }
    opaque_.erase(texture);
    runs_.erase(texture);
    auto pixels = pixels_.find(texture);
    if (pixels != pixels_.end()) {
        SDL_FreeSurface(pixels->second);
        pixels_.erase(pixels);
    }
    SDL_DestroyTexture(texture);
}

void Textures::endFrame() {
    ++frame_;
    for (auto it = tints_.begin(); it != tints_.end();) {
        // A tint last used in frame 10 has an age of 1 when that frame ends and is dropped at 3,
        // at the end of frame 12. What paint() hands out therefore lasts at least to the end of
        // its frame.
        if (frame_ - it->second.used > kTintKeepFrames) {
            dropTint(it->second);
            it = tints_.erase(it);
        } else {
            ++it;
        }
    }
    // Texts come after the tint loop has finished, because forget() erases from tints_ too and
    // could invalidate that loop's iterator.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.used > kTextKeepFrames) {
            forget(it->second.texture.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
