#pragma once
// The text metrics of a window: the real fonts through SDL_ttf, measured in interface
// units (see text_metrics.h for the rules they share with the headless ones).
//
// Font files: data/fonts/<file> when the data folder has it, else the system's copy from
// fonts-paratype ("PTSerif-Regular.ttf" is PTF55F.ttf, "PTSans-Regular.ttf" PTS55F.ttf under
// /usr/share/fonts/truetype/paratype/). A face whose file is found nowhere measures and
// draws with the "default" face's file; when that is missing too, widths fall back to the
// headless advances and nothing is written (missingFonts() names them).
//
// A face's size is its glyph height: SDL_ttf opens a font at a point size that makes one
// unit one pixel at 72 dpi, so `size` units of text are opened at `size` pixels, times the
// drawing scale when drawn.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "platform/text_metrics.h"

namespace platform {
class DataFolder;
}

namespace platform::sdl {

class Session;

class SdlTextMetrics : public TextMetrics {
public:
    SdlTextMetrics(std::shared_ptr<Session> session, const DataFolder& data);
    ~SdlTextMetrics() override;

    // The font of a face opened at a pixel size (at least 1); null when no file is found.
    TTF_Font* font(const FontRef& font, int pixel_size) const;
    // Font files that were asked for and found nowhere.
    std::vector<std::string> missingFonts() const;

protected:
    double plainWidth(std::string_view plain, const FontRef& font) const override;

private:
    const std::string& pathOf(const std::string& file) const;  // "" when found nowhere

    static constexpr int kMeasureSize = 64;  // measuring at a fixed size, scaled to the font's
    std::shared_ptr<Session> session_;
    const DataFolder& data_;
    mutable std::map<std::string, std::string> paths_;  // file -> path ("" when missing)
    // By path, then pixel size: a lookup by the path makes no copy of it.
    mutable std::map<std::string, std::map<int, TTF_Font*>> fonts_;
};

}  // namespace platform::sdl
