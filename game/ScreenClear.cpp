#include "ScreenClear.h"

#include <cstring>

namespace ScreenClear {

bool CoveredBy(const fwSDLImage* picture, const SDL_Surface* screen)
{
    return picture && picture->Opaque() && picture->Width() >= screen->w &&
           picture->Height() >= screen->h;
}

void Clear(SDL_Surface* screen)
{
    const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
    if (black != 0 || screen->format->palette || (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) < 0)) {
        SDL_FillRect(screen, nullptr, black);
        return;
    }
    // Row by row: the C library sets rows of a few hundred bytes with vector
    // stores, and sets a whole large block with a string instruction that
    // callgrind counts once per byte.
    const size_t rowBytes = static_cast<size_t>(screen->w) * screen->format->BytesPerPixel;
    Uint8* row = static_cast<Uint8*>(screen->pixels);
    for (int y = 0; y < screen->h; ++y, row += screen->pitch)
        std::memset(row, 0, rowBytes);
    if (SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
}

} // namespace ScreenClear
