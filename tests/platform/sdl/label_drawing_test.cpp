// Measurements of texts are made once while frames keep asking for them.
#include "platform/sdl/label_drawing.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/data_folder.h"
#include "platform/images.h"
#include "platform/log.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_text_metrics.h"
#include "platform/sdl/textures.h"
#include "support/temp_dir.h"

namespace platform::sdl {
namespace {

// The window's metrics, counting the measurements they make.
class CountingMetrics : public SdlTextMetrics {
public:
    using SdlTextMetrics::SdlTextMetrics;
    mutable int measured = 0;

protected:
    double plainWidth(std::string_view plain, const FontRef& font) const override {
        ++measured;
        return SdlTextMetrics::plainWidth(plain, font);
    }
};

class LabelMeasures : public ::testing::Test {
protected:
    LabelMeasures()
        : data_(dir_.path()),
          metrics_(Session::open(false), data_),
          surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          canvas_(std::make_unique<Canvas>(renderer_)),
          textures_(std::make_unique<Textures>(renderer_, data_, images_, log_)),
          painter_(std::make_unique<LabelPainter>(*canvas_, *textures_, metrics_)) {}
    ~LabelMeasures() override {
        painter_.reset();
        textures_.reset();
        canvas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    testing_support::TempDir dir_;
    DataFolder data_;
    Images images_;
    Log log_;
    CountingMetrics metrics_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Textures> textures_;
    std::unique_ptr<LabelPainter> painter_;
};

TEST_F(LabelMeasures, AWidthIsMeasuredOnceWhateverItsFontScale) {
    // A scale that is not a number (a broken layout's font) is found again like any other:
    // measured anew, it would add an entry to the cache every frame.
    for (double scale : {1.0, 0.35, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(scale);
        metrics_.measured = 0;
        const FontRef font{"symbols", scale};
        const double first = painter_->width("bench.placeholder_251", font);
        for (int frame = 0; frame < 3; ++frame) {
            painter_->endFrame();
            const double again = painter_->width("bench.placeholder_251", font);
            EXPECT_TRUE(again == first || (std::isnan(again) && std::isnan(first)));
        }
        EXPECT_EQ(metrics_.measured, 1);
    }
}

}  // namespace
}  // namespace platform::sdl
