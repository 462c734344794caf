// Compares two PNG files: same size, and every channel of every pixel within a tolerance
// but for a small share of pixels (text edges differ a little between font builds).
// Usage: hopa_png_compare ACTUAL REFERENCE [TOLERANCE [SHARE]]; exit 0 when alike.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

SDL_Surface* loadRgb(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) return nullptr;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    return rgb;
}

// How many pixels differ by more than `tolerance` in some channel.
long differingPixels(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        auto* ra = static_cast<const unsigned char*>(a->pixels) + y * a->pitch;
        auto* rb = static_cast<const unsigned char*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            bool off = false;
            for (int c = 0; c < 3; ++c)
                off = off || std::abs(ra[x * 3 + c] - rb[x * 3 + c]) > tolerance;
            differing += off;
        }
    }
    return differing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: hopa_png_compare ACTUAL REFERENCE [TOLERANCE [SHARE]]\n";
        return 2;
    }
    int tolerance = argc > 3 ? std::atoi(argv[3]) : 16;
    double share = argc > 4 ? std::atof(argv[4]) : 0.005;
    SDL_Surface* actual = loadRgb(argv[1]);
    SDL_Surface* reference = loadRgb(argv[2]);
    int status = 0;
    if (!actual || !reference) {
        std::cerr << "cannot read " << (actual ? argv[2] : argv[1]) << ": " << IMG_GetError()
                  << "\n";
        status = 2;
    } else if (actual->w != reference->w || actual->h != reference->h) {
        std::cerr << "sizes differ: " << actual->w << "x" << actual->h << " against "
                  << reference->w << "x" << reference->h << "\n";
        status = 1;
    } else {
        long differing = differingPixels(actual, reference, tolerance);
        double seen = static_cast<double>(differing) / (static_cast<double>(actual->w) * actual->h);
        std::cout << differing << " pixels differ by more than " << tolerance << " (" << seen * 100
                  << "%, at most " << share * 100 << "% allowed)\n";
        status = seen <= share ? 0 : 1;
    }
    if (actual) SDL_FreeSurface(actual);
    if (reference) SDL_FreeSurface(reference);
    IMG_Quit();
    return status;
}
