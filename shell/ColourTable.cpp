#include "ColourTable.h"

namespace {

constexpr int Colours = 1 << 16;

// A component of the picture's pixel, shifted to 8 bits as SDL's blitters
// widen it (the low bits stay 0), then cut and placed as the display wants it.
Uint32 Place(Uint32 pictureValue, Uint32 pictureMask, int pictureShift, int pictureLoss,
             Uint32 mask, int shift, int loss)
{
    const Uint32 eightBits = ((pictureValue & pictureMask) >> pictureShift) << pictureLoss;
    return ((eightBits >> loss) << shift) & mask;
}

} // namespace

bool ColourTable::IsPictureFormat(const SDL_PixelFormat& format)
{
    return format.BitsPerPixel == PictureDepth && format.Rmask == PictureRmask &&
           format.Gmask == PictureGmask && format.Bmask == PictureBmask;
}

void ColourTable::Make(const SDL_PixelFormat& display)
{
    if (!pixels.empty() && madeBits == display.BitsPerPixel && madeRmask == display.Rmask &&
        madeGmask == display.Gmask && madeBmask == display.Bmask)
        return;
    madeBits = display.BitsPerPixel;
    madeRmask = display.Rmask;
    madeGmask = display.Gmask;
    madeBmask = display.Bmask;
    pixels.resize(Colours);
    for (Uint32 colour = 0; colour < Colours; ++colour) {
        pixels[colour] =
            Place(colour, PictureRmask, 11, 3, display.Rmask, display.Rshift, display.Rloss) |
            Place(colour, PictureGmask, 5, 2, display.Gmask, display.Gshift, display.Gloss) |
            Place(colour, PictureBmask, 0, 3, display.Bmask, display.Bshift, display.Bloss);
    }
}
