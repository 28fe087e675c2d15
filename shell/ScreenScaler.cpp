#include "ScreenScaler.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

struct Pixel24 {
    Uint8 bytes[3];
};

// Runs body with the factor (1 to 8) as a compile-time constant, so that the
// loops over a square's pixels unroll.
template <typename Body>
void WithFactor(int factor, Body body)
{
    switch (factor) {
    case 1: body(std::integral_constant<int, 1>{}); break;
    case 2: body(std::integral_constant<int, 2>{}); break;
    case 3: body(std::integral_constant<int, 3>{}); break;
    case 4: body(std::integral_constant<int, 4>{}); break;
    case 5: body(std::integral_constant<int, 5>{}); break;
    case 6: body(std::integral_constant<int, 6>{}); break;
    case 7: body(std::integral_constant<int, 7>{}); break;
    case 8: body(std::integral_constant<int, 8>{}); break;
    default: break;
    }
}

// Copies the first `bytes` of a row to the factor - 1 rows below it.
void RepeatRow(Uint8* firstRow, ptrdiff_t pitch, size_t bytes, int factor)
{
    for (int k = 1; k < factor; ++k)
        std::memcpy(firstRow + k * pitch, firstRow, bytes);
}

#if defined(__SSE2__)
// Stores the vectors of a row of squares into each of the square's rows.
// Every index is a constant, so that the vectors stay in registers.
template <int... J, int... R>
inline void StoreRows(const __m128i* vectors, Uint8* out, ptrdiff_t pitch,
                      std::integer_sequence<int, J...>, std::integer_sequence<int, R...>)
{
    const auto row = [&](Uint8* at) {
        (_mm_storeu_si128(reinterpret_cast<__m128i*>(at + 16 * J), vectors[J]), ...);
    };
    (row(out + R * pitch), ...);
}
#endif

#if defined(__SSE2__)
// Eight 16-bit pixels as their squares for the factors that enlarge most
// pictures: the vectors of the enlarged row, each stored into every one of
// the Factor rows (2 to 4).
template <int Factor>
inline void StoreSquares16(__m128i eight, Uint8* out, ptrdiff_t pitch)
{
    static_assert(Factor >= 2 && Factor <= 4);
    __m128i vectors[Factor];
    if constexpr (Factor == 2) {
        vectors[0] = _mm_unpacklo_epi16(eight, eight);
        vectors[1] = _mm_unpackhi_epi16(eight, eight);
    } else if constexpr (Factor == 3) {
        // p0 p0 p0 p1 | p1 p1 p2 p2, p2 p3 p3 p3 | p4 p4 p4 p5,
        // p5 p5 p6 p6 | p6 p7 p7 p7: each half a shuffle of one half.
        vectors[0] = _mm_unpacklo_epi64(_mm_shufflelo_epi16(eight, _MM_SHUFFLE(1, 0, 0, 0)),
                                        _mm_shufflelo_epi16(eight, _MM_SHUFFLE(2, 2, 1, 1)));
        vectors[1] = _mm_castpd_si128(
            _mm_move_sd(_mm_castsi128_pd(_mm_shufflehi_epi16(eight, _MM_SHUFFLE(1, 0, 0, 0))),
                        _mm_castsi128_pd(_mm_shufflelo_epi16(eight, _MM_SHUFFLE(3, 3, 3, 2)))));
        vectors[2] = _mm_unpackhi_epi64(_mm_shufflehi_epi16(eight, _MM_SHUFFLE(2, 2, 1, 1)),
                                        _mm_shufflehi_epi16(eight, _MM_SHUFFLE(3, 3, 3, 2)));
    } else {
        const __m128i low = _mm_unpacklo_epi16(eight, eight);
        const __m128i high = _mm_unpackhi_epi16(eight, eight);
        vectors[0] = _mm_unpacklo_epi32(low, low);
        vectors[1] = _mm_unpackhi_epi32(low, low);
        vectors[2] = _mm_unpacklo_epi32(high, high);
        vectors[3] = _mm_unpackhi_epi32(high, high);
    }
    StoreRows(vectors, out, pitch, std::make_integer_sequence<int, Factor>{},
              std::make_integer_sequence<int, Factor>{});
}
#endif

// The same format on both sides: each source row is written once, pixel by
// pixel, and copied whole for the remaining factor - 1 rows; x1 is a plain
// copy of each row.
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
            int x = 0;
#if defined(__SSE2__)
            // The 16-bit display: eight pixels at a time where the factor
            // has a vector form, every row written from registers.
            if constexpr (std::is_same_v<Pixel, Uint16> && Factor <= 4) {
                for (; x + 8 <= width; x += 8) {
                    const __m128i eight =
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
                    StoreSquares16<Factor>(eight, firstRow + x * Factor * 2, targetPitch);
                }
                out += x * Factor;
                if (x == width)
                    continue;
            }
#endif
            Uint8* restStart = reinterpret_cast<Uint8*>(out);
            for (; x < width; ++x) {
                const Pixel pixel = in[x];
                for (int k = 0; k < Factor; ++k)
                    out[k] = pixel;
                out += Factor;
            }
            RepeatRow(restStart, targetPitch, reinterpret_cast<Uint8*>(out) - restStart, Factor);
        }
    }
}


// One source row from column `from` on, each pixel looked up in colours and
// written as Factor display pixels of Bytes bytes into the first target row;
// the rows below get copies.
template <int Bytes, int Factor>
void ConvertRowRest(const Uint16* in, int from, int width, const Uint32* colours, Uint8* firstRow,
                    ptrdiff_t pitch)
{
    Uint8* start = firstRow + static_cast<ptrdiff_t>(from) * Factor * Bytes;
    Uint8* out = start;
    for (int x = from; x < width; ++x) {
        const Uint32 pixel = colours[in[x]];
        for (int k = 0; k < Factor; ++k) {
            if constexpr (Bytes == 2) {
                const Uint16 value = static_cast<Uint16>(pixel);
                std::memcpy(out, &value, 2);
            } else if constexpr (Bytes == 3) {
                // The pixel's bytes in memory order, as SDL stores 24-bit pixels.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
                out[0] = static_cast<Uint8>(pixel);
                out[1] = static_cast<Uint8>(pixel >> 8);
                out[2] = static_cast<Uint8>(pixel >> 16);
#else
                out[0] = static_cast<Uint8>(pixel >> 16);
                out[1] = static_cast<Uint8>(pixel >> 8);
                out[2] = static_cast<Uint8>(pixel);
#endif
            } else {
                std::memcpy(out, &pixel, 4);
            }
            out += Bytes;
        }
    }
    RepeatRow(start, pitch, static_cast<size_t>(out - start), Factor);
}

#if defined(__SSE2__)
// The lanes of four display pixels that make the J-th vector of their
// enlarged row: output pixel i shows source pixel i / Factor.
template <int Factor, int J>
constexpr int Lanes = (4 * J) / Factor | ((4 * J + 1) / Factor) << 2 |
                      ((4 * J + 2) / Factor) << 4 | ((4 * J + 3) / Factor) << 6;

// Four display pixels as their Factor x Factor squares: Factor vectors,
// each stored into every one of the Factor rows, so no row is read back.
template <int Factor, int... J>
inline void StoreSquares(__m128i four, Uint8* out, ptrdiff_t pitch,
                         std::integer_sequence<int, J...> lanes)
{
    const __m128i vectors[Factor] = {_mm_shuffle_epi32(four, (Lanes<Factor, J>))...};
    StoreRows(vectors, out, pitch, lanes, lanes);
}
#endif

// The game's 16-bit picture onto a display of another format. For 4-byte
// pixels on x86-64 four source pixels go at a time through SSE2 (which every
// x86-64 processor has): four look-ups, one vector, shuffled into the
// squares' vectors.
template <int Bytes, int Factor>
void ConvertRows(const Uint8* source, int sourcePitch, Uint8* target, int targetPitch, int width,
                 int height, const Uint32* colours)
{
    for (int y = 0; y < height; ++y) {
        const Uint16* in = reinterpret_cast<const Uint16*>(source + y * sourcePitch);
        Uint8* firstRow = target + static_cast<ptrdiff_t>(y) * Factor * targetPitch;
        int x = 0;
#if defined(__SSE2__)
        if constexpr (Bytes == 4) {
            for (; x + 4 <= width; x += 4) {
                const __m128i low = _mm_unpacklo_epi32(
                    _mm_cvtsi32_si128(static_cast<int>(colours[in[x]])),
                    _mm_cvtsi32_si128(static_cast<int>(colours[in[x + 1]])));
                const __m128i high = _mm_unpacklo_epi32(
                    _mm_cvtsi32_si128(static_cast<int>(colours[in[x + 2]])),
                    _mm_cvtsi32_si128(static_cast<int>(colours[in[x + 3]])));
                StoreSquares<Factor>(_mm_unpacklo_epi64(low, high), firstRow + x * Factor * 4,
                                     targetPitch, std::make_integer_sequence<int, Factor>{});
            }
        }
#endif
        if (x < width)
            ConvertRowRest<Bytes, Factor>(in, x, width, colours, firstRow, targetPitch);
    }
}

bool Lock(SDL_Surface* source, SDL_Surface* target)
{
    if (SDL_MUSTLOCK(source) && SDL_LockSurface(source) < 0)
        return false;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) < 0) {
        if (SDL_MUSTLOCK(source))
            SDL_UnlockSurface(source);
        return false;
    }
    return true;
}

void Unlock(SDL_Surface* source, SDL_Surface* target)
{
    if (SDL_MUSTLOCK(target))
        SDL_UnlockSurface(target);
    if (SDL_MUSTLOCK(source))
        SDL_UnlockSurface(source);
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
    if (!Lock(source, target))
        return;
    const Uint8* in = static_cast<const Uint8*>(source->pixels);
    Uint8* out = static_cast<Uint8*>(target->pixels) + y * target->pitch + x * bytes;
    const int inPitch = source->pitch;
    const int outPitch = target->pitch;
    const int w = source->w;
    const int h = source->h;
    WithFactor(factor, [&](auto f) {
        constexpr int Factor = decltype(f)::value;
        switch (bytes) {
        case 2: ScaleRows<Uint16, Factor>(in, inPitch, out, outPitch, w, h); break;
        case 3: ScaleRows<Pixel24, Factor>(in, inPitch, out, outPitch, w, h); break;
        case 4: ScaleRows<Uint32, Factor>(in, inPitch, out, outPitch, w, h); break;
        default: break;
        }
    });
    Unlock(source, target);
}

void ScaleConverting(SDL_Surface* source, SDL_Surface* target, int factor, int x, int y,
                     const Uint32* colours)
{
    const int bytes = target->format->BytesPerPixel;
    if (source->format->BytesPerPixel != 2 || !Lock(source, target))
        return;
    const Uint8* in = static_cast<const Uint8*>(source->pixels);
    Uint8* out = static_cast<Uint8*>(target->pixels) + y * target->pitch + x * bytes;
    const int inPitch = source->pitch;
    const int outPitch = target->pitch;
    const int w = source->w;
    const int h = source->h;
    WithFactor(factor, [&](auto f) {
        constexpr int Factor = decltype(f)::value;
        switch (bytes) {
        case 2: ConvertRows<2, Factor>(in, inPitch, out, outPitch, w, h, colours); break;
        case 3: ConvertRows<3, Factor>(in, inPitch, out, outPitch, w, h, colours); break;
        case 4: ConvertRows<4, Factor>(in, inPitch, out, outPitch, w, h, colours); break;
        default: break;
        }
    });
    Unlock(source, target);
}

} // namespace ScreenScaler
