#include "TestSurface.h"

#include "MediaFiles.h"

TestSurface::TestSurface(int width, int height, int bits, Fill fill)
    : surface(
          bits == 16
              ? SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 16, 0xF800, 0x7E0, 0x1F, 0)
              : SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xFF0000, 0xFF00, 0xFF, 0))
{
    if (fill != Fill::Pattern)
        return;
    // Red grows to the right and green downwards; blue steps by one level of
    // the 16-bit format with each pixel, so neighbours never share a colour.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            SDL_Rect dot = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
            SDL_FillRect(surface, &dot,
                         SDL_MapRGB(surface->format, static_cast<Uint8>(x * 240 / width),
                                    static_cast<Uint8>(y * 240 / height),
                                    static_cast<Uint8>((x + 2 * y) * 8)));
        }
    }
}

TestSurface::~TestSurface()
{
    SDL_FreeSurface(surface);
}

std::string TestSurface::Pixels() const
{
    const char* bytes = static_cast<const char*>(surface->pixels);
    return std::string(bytes, bytes + surface->pitch * surface->h);
}

int TestSurface::LitPixels() const
{
    int lit = 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            lit += ColorAt(surface, x, y) != 0;
    return lit;
}
