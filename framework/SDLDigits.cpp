#include "SDLDigits.h"

#include "SDLFont.h"

#include <cstring>

namespace {

// SDL_ttf's blended renderings: 32 bits, alpha in the top byte, colour
// below it.
constexpr Uint32 AlphaMask = 0xFF000000;

bool IsBlended(const SDL_Surface* surface)
{
    return surface && !SDL_MUSTLOCK(surface) && surface->format->BytesPerPixel == 4 &&
           surface->format->Amask == AlphaMask;
}

Uint32 PixelAt(const SDL_Surface* surface, int x, int y)
{
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h)
        return 0;
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                           y * surface->pitch)[x];
}

// True when first drawn at 0 and second drawn at offset make exactly the
// pair's rendering: every shown pixel of either lies inside the pair, no
// pixel shows from both, and each pixel shows in the pair as in the one
// character it comes from. Blitting the two characters one after the other
// then draws what blitting the pair draws.
bool ComposesPair(const SDL_Surface* first, const SDL_Surface* second, int offset,
                  const SDL_Surface* pair)
{
    for (int y = 0; y < first->h; ++y)
        for (int x = 0; x < first->w; ++x)
            if ((PixelAt(first, x, y) & AlphaMask) && x >= pair->w)
                return false;
    for (int y = 0; y < second->h; ++y)
        for (int x = 0; x < second->w; ++x)
            if ((PixelAt(second, x, y) & AlphaMask) && x + offset >= pair->w)
                return false;
    for (int y = 0; y < pair->h; ++y) {
        for (int x = 0; x < pair->w; ++x) {
            const Uint32 a = PixelAt(first, x, y);
            const Uint32 b = PixelAt(second, x - offset, y);
            const Uint32 both = PixelAt(pair, x, y);
            if ((a & AlphaMask) && (b & AlphaMask))
                return false;
            const Uint32 shown = (a & AlphaMask) ? a : b;
            if ((both & AlphaMask) != (shown & AlphaMask))
                return false;
            if ((shown & AlphaMask) && both != shown)
                return false;
        }
    }
    return true;
}

} // namespace

SDLDigits::SDLDigits() = default;

SDLDigits::~SDLDigits() = default;

bool SDLDigits::Prepare(SDLFont& font)
{
    Clear();
    SDL_Surface* single[Count] = {};
    bool fits = true;
    for (int c = 0; c < Count && fits; ++c) {
        const char text[2] = {Characters[c], '\0'};
        single[c] = font.Render(text);
        fits = IsBlended(single[c]) && single[c]->h == single[0]->h;
    }
    for (int a = 0; a < Count && fits; ++a) {
        for (int b = 0; b < Count && fits; ++b) {
            const char text[3] = {Characters[a], Characters[b], '\0'};
            SDL_Surface* pair = font.Render(text);
            fits = IsBlended(pair) && pair->h == single[a]->h;
            int offset = 0;
            while (fits && offset < pair->w && !ComposesPair(single[a], single[b], offset, pair))
                ++offset;
            fits = fits && offset < pair->w;
            step[a][b] = offset;
            SDL_FreeSurface(pair);
        }
    }
    for (int c = 0; c < Count; ++c) {
        if (fits)
            images[c] = SDLTextImage(single[c], KeptResults);
        else if (single[c])
            SDL_FreeSurface(single[c]);
    }
    ready = fits;
    return ready;
}

void SDLDigits::Clear()
{
    for (SDLTextImage& image : images)
        image = SDLTextImage();
    ready = false;
}

bool SDLDigits::Draws(const char* text) const
{
    if (!ready || !text || !*text)
        return false;
    for (; *text; ++text)
        if (IndexOf(*text) < 0)
            return false;
    return true;
}

void SDLDigits::Draw(SDL_Surface* target, int x, int y, const char* text)
{
    int previous = -1;
    for (; *text; ++text) {
        const int c = IndexOf(*text);
        if (previous >= 0)
            x += step[previous][c];
        images[c].Draw(target, x, y);
        previous = c;
    }
}

int SDLDigits::IndexOf(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0' + 1;
    return c == '-' ? 0 : -1;
}
