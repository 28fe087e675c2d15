#include "ScreenScaler.h"

#include <algorithm>
#include <cstring>

namespace {

struct Pixel24 {
    Uint8 bytes[3];
};

// Writes each source row once, pixel by pixel, and copies it whole for the
// remaining factor - 1 rows: most of an enlarged picture is row copies. The
// factor is a template argument so that the inner loop unrolls; x1 is a
// plain copy of each row.
template <typename Pixel, int Factor>
void ScaleRows(const Uint8* source, int sourcePitch, Uint8* target, int targetPitch, int width,
               int height)
{
    const size_t rowBytes = static_cast<size_t>(width) * Factor * sizeof(Pixel);
    for (int y = 0; y < height; ++y) {
        const Uint8* inRow = source + y * sourcePitch;
        Uint8* firstRow = target + static_cast<ptrdiff_t>(y) * Factor * targetPitch;
        if constexpr (Factor == 1) {
            std::memcpy(firstRow, inRow, rowBytes);
        } else {
            const Pixel* in = reinterpret_cast<const Pixel*>(inRow);
            Pixel* out = reinterpret_cast<Pixel*>(firstRow);
            for (int x = 0; x < width; ++x) {
                const Pixel pixel = in[x];
                for (int k = 0; k < Factor; ++k)
                    out[k] = pixel;
                out += Factor;
            }
            for (int k = 1; k < Factor; ++k)
                std::memcpy(firstRow + k * targetPitch, firstRow, rowBytes);
        }
    }
}

template <typename Pixel>
void ScaleBy(int factor, const Uint8* source, int sourcePitch, Uint8* target, int targetPitch,
             int width, int height)
{
    switch (factor) {
    case 1: ScaleRows<Pixel, 1>(source, sourcePitch, target, targetPitch, width, height); break;
    case 2: ScaleRows<Pixel, 2>(source, sourcePitch, target, targetPitch, width, height); break;
    case 3: ScaleRows<Pixel, 3>(source, sourcePitch, target, targetPitch, width, height); break;
    case 4: ScaleRows<Pixel, 4>(source, sourcePitch, target, targetPitch, width, height); break;
    case 5: ScaleRows<Pixel, 5>(source, sourcePitch, target, targetPitch, width, height); break;
    case 6: ScaleRows<Pixel, 6>(source, sourcePitch, target, targetPitch, width, height); break;
    case 7: ScaleRows<Pixel, 7>(source, sourcePitch, target, targetPitch, width, height); break;
    case 8: ScaleRows<Pixel, 8>(source, sourcePitch, target, targetPitch, width, height); break;
    default: break;
    }
}

} // namespace

namespace ScreenScaler {

int LargestFactor(int width, int height)
{
    const int factor = std::min(width / PictureWidth, height / PictureHeight);
    return std::clamp(factor, 0, MaxFactor);
}

int WindowFactor(int desktopWidth, int desktopHeight)
{
    return std::max(MinFactor,
                    LargestFactor(desktopWidth - FrameRoomWidth, desktopHeight - FrameRoomHeight));
}

void Scale(SDL_Surface* source, SDL_Surface* target, int factor, int x, int y)
{
    const int bytes = target->format->BytesPerPixel;
    if (SDL_MUSTLOCK(source) && SDL_LockSurface(source) < 0)
        return;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) < 0) {
        if (SDL_MUSTLOCK(source))
            SDL_UnlockSurface(source);
        return;
    }
    const Uint8* in = static_cast<const Uint8*>(source->pixels);
    Uint8* out = static_cast<Uint8*>(target->pixels) + y * target->pitch + x * bytes;
    switch (bytes) {
    case 2:
        ScaleBy<Uint16>(factor, in, source->pitch, out, target->pitch, source->w, source->h);
        break;
    case 3:
        ScaleBy<Pixel24>(factor, in, source->pitch, out, target->pitch, source->w, source->h);
        break;
    case 4:
        ScaleBy<Uint32>(factor, in, source->pitch, out, target->pitch, source->w, source->h);
        break;
    default: break;
    }
    if (SDL_MUSTLOCK(target))
        SDL_UnlockSurface(target);
    if (SDL_MUSTLOCK(source))
        SDL_UnlockSurface(source);
}

} // namespace ScreenScaler
