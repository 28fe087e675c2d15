// The display pixel of each of the 65,536 colours of the game's 16-bit
// picture, for a desktop window whose pixels are of another format.
//
// The game draws in RGB 565 on every platform; a desktop of 24 or 32 bits (or
// a 15-bit or differently ordered 16-bit one) would otherwise have SDL convert
// the whole enlarged picture at every update with its generic converter. The
// window makes the table once for its display's format, and the enlargement
// (ScreenScaler) looks each game pixel up as it writes its square, so SDL has
// nothing left to convert. Each entry is what SDL's own blit makes of that
// colour: the 5- and 6-bit components widened by shifting, then cut to the
// display's components.
#pragma once

#include <SDL.h>

#include <vector>

class ColourTable {
public:
    // The format the game draws in.
    static constexpr int PictureDepth = 16;
    static constexpr Uint32 PictureRmask = 0xF800;
    static constexpr Uint32 PictureGmask = 0x07E0;
    static constexpr Uint32 PictureBmask = 0x001F;

    // Whether pixels of that format are the game's own, so that the picture
    // is copied as it is.
    static bool IsPictureFormat(const SDL_PixelFormat& format);

    // Makes the table for a display of that format (2, 3 or 4 bytes a pixel,
    // no palette), unless it was made for that format last.
    void Make(const SDL_PixelFormat& display);
    // The display pixel of each 16-bit colour, in its low bytes; null before
    // the first Make.
    const Uint32* Pixels() const { return pixels.empty() ? nullptr : pixels.data(); }

private:
    std::vector<Uint32> pixels;
    int madeBits = 0;
    Uint32 madeRmask = 0;
    Uint32 madeGmask = 0;
    Uint32 madeBmask = 0;
};
