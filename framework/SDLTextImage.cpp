#include "SDLTextImage.h"

#include <cstring>
#include <utility>

SDLTextImage::SDLTextImage(SDL_Surface* rendered)
    : surface(rendered)
{
    Trim();
}

SDLTextImage::~SDLTextImage()
{
    Release();
}

SDLTextImage::SDLTextImage(SDLTextImage&& other) noexcept
    : surface(std::exchange(other.surface, nullptr))
    , left(other.left)
    , top(other.top)
{
}

SDLTextImage& SDLTextImage::operator=(SDLTextImage&& other) noexcept
{
    if (this != &other) {
        Release();
        surface = std::exchange(other.surface, nullptr);
        left = other.left;
        top = other.top;
    }
    return *this;
}

int SDLTextImage::Draw(SDL_Surface* target, int x, int y) const
{
    if (!surface)
        return 0;
    SDL_Rect at = {static_cast<Sint16>(x + left), static_cast<Sint16>(y + top), 0, 0};
    return SDL_UpperBlit(surface, nullptr, target, &at);
}

void SDLTextImage::Release()
{
    if (surface) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    left = 0;
    top = 0;
}

void SDLTextImage::Trim()
{
    // Only 32-bit pixels with their own alpha, as SDL_ttf's blended text
    // has, are cut; anything else is drawn whole.
    if (!surface || SDL_MUSTLOCK(surface) || (surface->flags & SDL_SRCCOLORKEY) ||
        !(surface->flags & SDL_SRCALPHA))
        return;
    const SDL_PixelFormat* format = surface->format;
    if (format->BytesPerPixel != 4 || format->Amask == 0)
        return;

    const Uint32 alpha = format->Amask;
    auto row = [&](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                               y * surface->pitch);
    };
    auto rowShows = [&](int y) {
        Uint32 any = 0;
        for (int x = 0; x < surface->w; ++x)
            any |= row(y)[x];
        return (any & alpha) != 0;
    };
    int minY = 0;
    while (minY < surface->h && !rowShows(minY))
        ++minY;
    // Nothing shows (a text of spaces): keep it whole.
    if (minY == surface->h)
        return;
    int maxY = surface->h - 1;
    while (!rowShows(maxY))
        --maxY;
    // Some pixel of these rows shows, so the column searches below, which
    // only look for a column further out than found so far, end on it.
    int minX = surface->w - 1;
    int maxX = 0;
    for (int y = minY; y <= maxY; ++y) {
        const Uint32* pixels = row(y);
        for (int x = 0; x < minX; ++x) {
            if (pixels[x] & alpha) {
                minX = x;
                break;
            }
        }
        for (int x = surface->w - 1; x > maxX; --x) {
            if (pixels[x] & alpha) {
                maxX = x;
                break;
            }
        }
    }
    if (minX == 0 && minY == 0 && maxX == surface->w - 1 && maxY == surface->h - 1)
        return;

    const int w = maxX - minX + 1;
    const int h = maxY - minY + 1;
    SDL_Surface* cut = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, format->Rmask, format->Gmask,
                                            format->Bmask, format->Amask);
    if (!cut)
        return;
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<Uint8*>(cut->pixels) + y * cut->pitch,
                    static_cast<const Uint8*>(surface->pixels) + (minY + y) * surface->pitch +
                        minX * 4,
                    static_cast<size_t>(w) * 4);
    // Blended exactly as the whole rendering would be.
    SDL_SetAlpha(cut, surface->flags & (SDL_SRCALPHA | SDL_RLEACCELOK), format->alpha);
    SDL_FreeSurface(surface);
    surface = cut;
    left = minX;
    top = minY;
}
