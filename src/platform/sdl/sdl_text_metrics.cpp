/*
 * Turns a font face and pixel size into an open SDL_ttf font and measures plain text with it. A
 * face leads to a file name, pathOf() turns that into a path, and font() opens the path once per
 * size. Both steps keep their answers, failures included, in mutable maps, so const calls fill
 * them and a font file added later is not noticed.
 */
#include "platform/sdl/sdl_text_metrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/data_folder.h"
#include "platform/sdl/sdl_session.h"

namespace platform::sdl {

namespace {

constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/paratype/";

struct SystemFont {
    const char* file;
    const char* system_file;
};
constexpr SystemFont kSystemFonts[] = {
    {"PTSerif-Regular.ttf", "PTF55F.ttf"},
    {"PTSans-Regular.ttf", "PTS55F.ttf"},
};

}  // namespace

SdlTextMetrics::SdlTextMetrics(std::shared_ptr<Session> session, const DataFolder& data)
    : session_(std::move(session)), data_(data) {}

SdlTextMetrics::~SdlTextMetrics() {
    // The session is a member, so SDL_ttf is still running while the fonts close here.
    for (auto& [path, sizes] : fonts_)
        for (auto& [size, font] : sizes)
            if (font) TTF_CloseFont(font);
}

const std::string& SdlTextMetrics::pathOf(const std::string& file) const {
    auto known = paths_.find(file);
    if (known != paths_.end()) return known->second;
    std::string path;
    std::string in_data = "fonts/" + file;
    if (data_.exists(in_data)) path = data_.resolve(in_data).string();
    for (const SystemFont& system : kSystemFonts) {
        std::string candidate = std::string(kSystemFontDir) + system.system_file;
        if (path.empty() && file == system.file && std::filesystem::exists(candidate))
            path = candidate;
    }
    return paths_[file] = path;
}

TTF_Font* SdlTextMetrics::font(const FontRef& ref, int pixel_size) const {
    const std::string* path = &pathOf(face(ref.name).file);
    if (path->empty()) path = &pathOf(face("default").file);
    if (path->empty()) return nullptr;
    pixel_size = std::max(pixel_size, 1);
    std::map<int, TTF_Font*>& sizes = fonts_[*path];
    auto it = sizes.find(pixel_size);
    if (it != sizes.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont(path->c_str(), pixel_size);
    // A failed open is kept as null too, so it is not tried again at every call.
    sizes[pixel_size] = opened;
    return opened;
}

std::vector<std::string> SdlTextMetrics::missingFonts() const {
    std::vector<std::string> missing;
    for (const auto& [file, path] : paths_)
        if (path.empty()) missing.push_back(file);
    return missing;
}

double SdlTextMetrics::plainWidth(std::string_view plain, const FontRef& ref) const {
    if (plain.empty()) return 0;
    TTF_Font* measuring = font(ref, kMeasureSize);
    int w = 0, h = 0;
    std::string text(plain);
    // Without a usable font the width is estimated from the number of code points, not bytes.
    if (!measuring || TTF_SizeUTF8(measuring, text.c_str(), &w, &h) != 0)
        return static_cast<double>(codePointCount(plain)) * HeadlessTextMetrics::kAdvancePerSize *
               size(ref);
    // Text 320 pixels wide at the measuring size of 64 is 320 * 20 / 64 = 100 units wide at size
    // 20.
    return w * size(ref) / kMeasureSize;
}

}  // namespace platform::sdl
