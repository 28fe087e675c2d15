/*
 * Draws a text rendering cut to its visible pixels, and remembers per background what its blits
 * did, so the same text over the same pixels is copied in rather than blended. Draw asks Place
 * whether the target qualifies and where the clipped image lands, then locks the target and asks
 * Find for a kept result whose before-pixels match; a match is written back with WriteRows.
 * Otherwise BlitAndKeep reads the pixels, lets SDL blit, reads them again and keeps both in front.
 * Targets Place refuses, or that cannot be locked, get SDL's blit alone.
 */
#include "SDLTextImage.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The rectangle's rows of the surface, one after the other, into bytes.
void ReadRows(const SDL_Surface* surface, const SDL_Rect& area, Uint8* bytes)
{
    const int pixelBytes = surface->format->BytesPerPixel;
    // Rows are packed without padding while the surface steps by its pitch: 10 pixels of 4 bytes
    // pack 40 bytes a row however wide the surface is.
    const size_t rowBytes = static_cast<size_t>(area.w) * pixelBytes;
    const Uint8* row =
        static_cast<const Uint8*>(surface->pixels) + area.y * surface->pitch + area.x * pixelBytes;
    for (int y = 0; y < area.h; ++y, row += surface->pitch, bytes += rowBytes)
        std::memcpy(bytes, row, rowBytes);
}

// The reverse of ReadRows; this is how a kept result is copied in.
void WriteRows(SDL_Surface* surface, const SDL_Rect& area, const Uint8* bytes)
{
    const int pixelBytes = surface->format->BytesPerPixel;
    const size_t rowBytes = static_cast<size_t>(area.w) * pixelBytes;
    Uint8* row =
        static_cast<Uint8*>(surface->pixels) + area.y * surface->pitch + area.x * pixelBytes;
    for (int y = 0; y < area.h; ++y, row += surface->pitch, bytes += rowBytes)
        std::memcpy(row, bytes, rowBytes);
}

// Stops at the first row that differs from the packed bytes.
bool SameRows(const SDL_Surface* surface, const SDL_Rect& area, const Uint8* bytes)
{
    const int pixelBytes = surface->format->BytesPerPixel;
    const size_t rowBytes = static_cast<size_t>(area.w) * pixelBytes;
    const Uint8* row =
        static_cast<const Uint8*>(surface->pixels) + area.y * surface->pitch + area.x * pixelBytes;
    for (int y = 0; y < area.h; ++y, row += surface->pitch, bytes += rowBytes)
        if (std::memcmp(row, bytes, rowBytes) != 0)
            return false;
    return true;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Locks a surface that needs it for as long as the guard lives.
class PixelAccess {
public:
    explicit PixelAccess(SDL_Surface* s)
        : surface(s)
        , locked(SDL_MUSTLOCK(s) ? SDL_LockSurface(s) == 0 : true)
    {
    }
    ~PixelAccess()
    {
        if (locked && SDL_MUSTLOCK(surface))
            SDL_UnlockSurface(surface);
    }
    PixelAccess(const PixelAccess&) = delete;
    PixelAccess& operator=(const PixelAccess&) = delete;

    bool Granted() const { return locked; }

private:
    SDL_Surface* surface;
    bool locked;
};

} // namespace

SDLTextImage::SDLTextImage(SDL_Surface* rendered, int keep)
    : surface(rendered)
    , keepAtMost(keep)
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
    , kept(std::move(other.kept))
    , keepAtMost(other.keepAtMost)
{
}

SDLTextImage& SDLTextImage::operator=(SDLTextImage&& other) noexcept
{
    if (this != &other) {
        Release();
        surface = std::exchange(other.surface, nullptr);
        left = other.left;
        top = other.top;
        kept = std::move(other.kept);
        keepAtMost = other.keepAtMost;
    }
    return *this;
}

int SDLTextImage::Draw(SDL_Surface* target, int x, int y)
{
    if (!surface)
        return 0;
    // SDL takes the position as 16-bit coordinates.
    const Sint16 atX = static_cast<Sint16>(x + left);
    const Sint16 atY = static_cast<Sint16>(y + top);
    Placement place;
    if (Place(target, atX, atY, place)) {
        bool copied = false;
        bool readable = false;
        {
            // The lock lives only in this block: SDL refuses to blit onto a locked target, so it
            // must end before any blit below.
            PixelAccess access(target);
            readable = access.Granted();
            if (readable) {
                if (const Result* result = Find(target, place)) {
                    WriteRows(target, place.at, result->after.data());
                    copied = true;
                }
            }
        }
        if (copied)
            return 0;
        if (readable)
            return BlitAndKeep(target, atX, atY, place);
    }
    SDL_Rect at = {atX, atY, 0, 0};
    return SDL_UpperBlit(surface, nullptr, target, &at);
}

bool SDLTextImage::Place(const SDL_Surface* target, int x, int y, Placement& place) const
{
    // Blits onto palette targets depend on the palette; a target locked by
    // the caller makes SDL refuse the blit, and SDL should say so.
    if (!target || target->locked || target->format->BytesPerPixel < 2 || target->format->palette)
        return false;
    // SDL cuts the blit to the target's clip rectangle.
    const SDL_Rect& clip = target->clip_rect;
    // The clip rectangle intersected with the image at (x, y): with a clip from 0 to 640, x = 630
    // and width 20, x0 is 630 and x1 640, so 10 columns show; at x = -5, x0 is 0 and the part
    // starts 5 columns in.
    const int x0 = std::max(x, static_cast<int>(clip.x));
    const int y0 = std::max(y, static_cast<int>(clip.y));
    const int x1 = std::min(x + surface->w, clip.x + clip.w);
    const int y1 = std::min(y + surface->h, clip.y + clip.h);
    // Nothing shows: SDL's blit draws nothing and reports success.
    if (x1 <= x0 || y1 <= y0)
        return false;
    const Uint16 w = static_cast<Uint16>(x1 - x0);
    const Uint16 h = static_cast<Uint16>(y1 - y0);
    place.at = SDL_Rect{static_cast<Sint16>(x0), static_cast<Sint16>(y0), w, h};
    // The same rectangle measured from the image's corner; kept results are matched on it.
    place.part = SDL_Rect{static_cast<Sint16>(x0 - x), static_cast<Sint16>(y0 - y), w, h};
    return true;
}

SDLTextImage::Result* SDLTextImage::Find(const SDL_Surface* target, const Placement& place)
{
    const SDL_PixelFormat* format = target->format;
    // Walks from the back, the result used longest ago, and takes the first whose part, pixel
    // format and pixels under the text all match.
    for (size_t i = kept.size(); i-- > 0;) {
        const Result& result = kept[i];
        if (!SameRect(result.part, place.part) || result.bitsPerPixel != format->BitsPerPixel ||
            result.rmask != format->Rmask || result.gmask != format->Gmask ||
            result.bmask != format->Bmask || result.amask != format->Amask ||
            !SameRows(target, place.at, result.before.data()))
            continue;
        // Moves the match to the front and shifts those before it back by one: kept A, B, C, D
        // with a match at C becomes C, A, B, D.
        std::rotate(kept.begin(), kept.begin() + static_cast<long>(i),
                    kept.begin() + static_cast<long>(i) + 1);
        return &kept.front();
    }
    return nullptr;
}

int SDLTextImage::BlitAndKeep(SDL_Surface* target, int x, int y, const Placement& place)
{
    // The least recently used result makes room, its buffers reused.
    Result result;
    // With keepAtMost results held, the last is taken out; resizing its vectors below reuses their
    // memory.
    if (static_cast<int>(kept.size()) >= keepAtMost) {
        result = std::move(kept.back());
        kept.pop_back();
    }
    const SDL_PixelFormat* format = target->format;
    result.part = place.part;
    result.bitsPerPixel = format->BitsPerPixel;
    result.rmask = format->Rmask;
    result.gmask = format->Gmask;
    result.bmask = format->Bmask;
    result.amask = format->Amask;
    // Both buffers hold the clipped rectangle packed: 10 by 12 pixels of 4 bytes make 480 bytes
    // each.
    const size_t bytes = static_cast<size_t>(place.at.w) * place.at.h * format->BytesPerPixel;
    result.before.resize(bytes);
    result.after.resize(bytes);
    // SDL gets the unclipped position and the whole image, so it clips the same way Place did.
    SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    {
        PixelAccess access(target);
        // Without pixel access the draw still happens, but nothing is kept.
        if (!access.Granted())
            return SDL_UpperBlit(surface, nullptr, target, &at);
        // Read before the blit; the guard ends before SDL_UpperBlit, which refuses a locked
        // target.
        ReadRows(target, place.at, result.before.data());
    }
    const int blitted = SDL_UpperBlit(surface, nullptr, target, &at);
    if (blitted != 0)
        return blitted;
    {
        PixelAccess access(target);
        // The blit did happen, so success is reported, though its outcome cannot be read and is
        // not kept.
        if (!access.Granted())
            return 0;
        ReadRows(target, place.at, result.after.data());
    }
    kept.insert(kept.begin(), std::move(result));
    return 0;
}

void SDLTextImage::Release()
{
    if (surface) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    left = 0;
    top = 0;
    kept.clear();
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

    // OR-ing a row's pixels leaves an alpha bit set exactly when some pixel of the row has nonzero
    // alpha.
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
    // Needs no bound: row minY shows, so the search stops there at the latest.
    while (!rowShows(maxY))
        --maxY;
    // Some pixel of these rows shows, so the column searches below, which
    // only look for a column further out than found so far, end on it.
    int minX = surface->w - 1;
    int maxX = 0;
    for (int y = minY; y <= maxY; ++y) {
        const Uint32* pixels = row(y);
        // Only columns left of the leftmost found so far are checked: with minX 7, a row first
        // showing at 3 makes it 3, and later rows check columns 0 to 2.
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
    // Already tight: the rendering stays as it is, with left and top 0.
    if (minX == 0 && minY == 0 && maxX == surface->w - 1 && maxY == surface->h - 1)
        return;

    const int w = maxX - minX + 1;
    const int h = maxY - minY + 1;
    // Same depth and masks as the rendering, so rows copy byte for byte: columns 2 to 9 and rows 5
    // to 16 make an 8 by 12 surface.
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
    // The image now owns only the cut; Draw adds left and top back when placing it.
    SDL_FreeSurface(surface);
    surface = cut;
    left = minX;
    top = minY;
}
