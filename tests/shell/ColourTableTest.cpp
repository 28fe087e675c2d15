// The desktop's colour table and the converting enlargement against SDL's
// own conversion: every one of the 65,536 colours of the game's 16-bit
// picture, blitted by SDL into surfaces of the display formats a desktop may
// have, must come out of the table as the same display pixel, and the
// enlarged picture must be SDL's conversion of it, square by square.
#include "ColourTable.h"
#include "ScreenScaler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct DisplayFormat {
    const char* name;
    int bits;
    Uint32 r, g, b;
};

// Both component orders of each depth; for 32 bits also the orders with the
// unused byte first and last.
const DisplayFormat DisplayFormats[] = {
    {.name = "XRGB8888", .bits = 32, .r = 0x00FF0000, .g = 0x0000FF00, .b = 0x000000FF},
    {.name = "XBGR8888", .bits = 32, .r = 0x000000FF, .g = 0x0000FF00, .b = 0x00FF0000},
    {.name = "RGBX8888", .bits = 32, .r = 0xFF000000, .g = 0x00FF0000, .b = 0x0000FF00},
    {.name = "BGRX8888", .bits = 32, .r = 0x0000FF00, .g = 0x00FF0000, .b = 0xFF000000},
    {.name = "RGB888", .bits = 24, .r = 0xFF0000, .g = 0x00FF00, .b = 0x0000FF},
    {.name = "BGR888", .bits = 24, .r = 0x0000FF, .g = 0x00FF00, .b = 0xFF0000},
    {.name = "RGB565", .bits = 16, .r = 0xF800, .g = 0x07E0, .b = 0x001F},
    {.name = "BGR565", .bits = 16, .r = 0x001F, .g = 0x07E0, .b = 0xF800},
    {.name = "RGB555", .bits = 15, .r = 0x7C00, .g = 0x03E0, .b = 0x001F},
    {.name = "BGR555", .bits = 15, .r = 0x001F, .g = 0x03E0, .b = 0x7C00},
};

// Reads the pixel at (x, y) as one integer: rows are found by the pitch, which is in bytes, and
// columns by BytesPerPixel. The 1-, 2- and 4-byte cases are copied with memcpy rather than read
// through a cast pointer, so the address need not be aligned for the wider type.
Uint32 Raw(SDL_Surface* surface, int x, int y)
{
    const int bytes = surface->format->BytesPerPixel;
    const Uint8* at = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
    // No integer type is three bytes wide, so a 24-bit pixel is put together byte by byte, in the
    // host's byte order, as SDL stores it.
    if (bytes == 3) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        return at[0] | at[1] << 8 | at[2] << 16;
#else
        return at[0] << 16 | at[1] << 8 | at[2];
#endif
    }
    Uint32 value = 0;
    if (bytes == 1) {
        value = at[0];
    } else if (bytes == 2) {
        Uint16 half;
        std::memcpy(&half, at, 2);
        value = half;
    } else {
        std::memcpy(&value, at, 4);
    }
    return value;
}

// Writes the low BytesPerPixel bytes of the value at (x, y), least significant byte first. Higher
// bytes of the value are dropped.
void Put(SDL_Surface* surface, int x, int y, Uint32 value)
{
    const int bytes = surface->format->BytesPerPixel;
    Uint8* at = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<Uint8>(value >> (8 * i));
}

// A surface in the game's own picture format, taken from ColourTable's constants, with no alpha
// mask. It may be null if SDL cannot make it.
SDL_Surface* MakePicture(int w, int h)
{
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, ColourTable::PictureDepth,
                                ColourTable::PictureRmask, ColourTable::PictureGmask,
                                ColourTable::PictureBmask, 0);
}

// Runs once for each entry of DisplayFormats, through the instantiation at the end of the file.
class ScaleConvertingTest : public testing::TestWithParam<DisplayFormat> {};

} // namespace

// One table made for one format after another: it must also be made anew
// whenever the format changes.
TEST(ColourTableTest, EveryColourIsSdlsOwnConversion)
{
    // 256 x 256 is exactly 65,536 pixels, one for each 16-bit value. Value i goes to column i %
    // 256 and row i / 256, so 0x1234 lands at row 0x12, column 0x34. The pitch is halved because
    // it counts bytes and each pixel is two.
    SDL_Surface* colours = MakePicture(256, 256);
    ASSERT_NE(nullptr, colours);
    for (int i = 0; i < 65536; ++i)
        static_cast<Uint16*>(colours->pixels)[(i / 256) * colours->pitch / 2 + i % 256] =
            static_cast<Uint16>(i);

    ColourTable table;
    for (const DisplayFormat& format : DisplayFormats) {
        SCOPED_TRACE(format.name);
        // The display surface has the same size as the picture, so the blit carries every colour
        // to the same place through SDL's own conversion.
        SDL_Surface* display = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, format.bits,
                                                    format.r, format.g, format.b, 0);
        ASSERT_NE(nullptr, display);
        ASSERT_EQ(0, SDL_BlitSurface(colours, nullptr, display, nullptr)) << SDL_GetError();
        // Pixels() is indexed by the picture's 16-bit value, so entry i must match the display
        // pixel at column i % 256, row i / 256.
        table.Make(*display->format);
        // SDL may write anything into a pixel's unused bits: only the
        // colour's bits are compared.
        const Uint32 shown = format.r | format.g | format.b;
        // Counts every mismatch, but only the first one in this format is reported in full, so a
        // bad table gives one message and a total.
        int wrong = 0;
        for (int i = 0; i < 65536; ++i) {
            const Uint32 expected = Raw(display, i % 256, i / 256) & shown;
            if ((table.Pixels()[i] & shown) != expected && wrong++ == 0)
                ADD_FAILURE() << "colour " << std::hex << i << ": table " << table.Pixels()[i]
                              << ", SDL " << expected;
            if ((table.Pixels()[i] & ~shown) != 0 && wrong++ == 0)
                ADD_FAILURE() << "colour " << std::hex << i << " sets bits outside the colour";
        }
        EXPECT_EQ(0, wrong);
        // Of the listed formats, only RGB565 must count as the picture's own format. BGR565 has
        // the same depth, but its red and blue are swapped.
        EXPECT_EQ(format.bits == 16 && format.r == 0xF800,
                  ColourTable::IsPictureFormat(*display->format));
        SDL_FreeSurface(display);
    }
    SDL_FreeSurface(colours);
}

// The picture's size, and one whose width leaves pixels after the last group
// of four that the vector loop takes.
TEST_P(ScaleConvertingTest, EachSquareIsSdlsConversionOfItsPixel)
{
    const DisplayFormat& format = GetParam();
    const Uint32 shown = format.r | format.g | format.b;
    for (const auto& [w, h] : {std::pair{320, 240}, std::pair{7, 3}}) {
        SDL_Surface* source = MakePicture(w, h);
        // The seed depends on the width and depth, so each size and format gets a different but
        // repeatable picture.
        std::srand(w + format.bits);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                Put(source, x, y, static_cast<Uint32>(std::rand()) & 0xFFFF);
        for (int factor = 1; factor <= 3; ++factor) {
            SCOPED_TRACE(testing::Message() << w << " x " << h << ", x" << factor);
            // The enlargement is drawn 5 columns and 3 rows in from the corner. The same border is
            // left on the far sides, and it must stay untouched.
            const int originX = 5;
            const int originY = 3;
            // For 320 x 240 at factor 3 this is 970 x 726.
            SDL_Surface* target =
                SDL_CreateRGBSurface(SDL_SWSURFACE, w * factor + 2 * originX,
                                     h * factor + 2 * originY, format.bits, format.r, format.g,
                                     format.b, 0);
            // SDL's conversion of the unenlarged picture. Each of its pixels must fill one factor
            // x factor square of the target.
            SDL_Surface* expected = SDL_ConvertSurface(source, target->format, SDL_SWSURFACE);
            ASSERT_NE(nullptr, expected) << SDL_GetError();
            // The marker is cut to the pixel's width: 0x5A5A5A for 24 bits, 0x5A5A for 16 and 15.
            // The shift uses 1ull so that 32 bits does not overflow.
            const Uint32 marker = 0x5A5A5A5A & ((1ull << target->format->BitsPerPixel) - 1);
            for (int y = 0; y < target->h; ++y)
                for (int x = 0; x < target->w; ++x)
                    Put(target, x, y, marker);
            ColourTable table;
            table.Make(*target->format);

            ScreenScaler::ScaleConverting(source, target, factor, originX, originY,
                                          table.Pixels());

            int wrong = 0;
            for (int y = 0; y < target->h; ++y) {
                for (int x = 0; x < target->w; ++x) {
                    const bool inside = x >= originX && x < originX + w * factor &&
                                        y >= originY && y < originY + h * factor;
                    // Inside the enlargement, target (x, y) comes from source ((x - 5) / factor,
                    // (y - 3) / factor); at factor 3, x = 11 reads source column 2. Outside it,
                    // the marker must still be there.
                    const Uint32 want =
                        inside ? Raw(expected, (x - originX) / factor, (y - originY) / factor) &
                                     shown
                               : marker;
                    // Outside, the whole raw pixel is compared, so a write into the unused bits of
                    // the border also counts as wrong.
                    const Uint32 got = inside ? Raw(target, x, y) & shown : Raw(target, x, y);
                    if (got != want && wrong++ == 0)
                        ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
                }
            }
            EXPECT_EQ(0, wrong);
            SDL_FreeSurface(expected);
            SDL_FreeSurface(target);
        }
        SDL_FreeSurface(source);
    }
}

// Each instance is named after its format, such as XRGB8888.
INSTANTIATE_TEST_SUITE_P(DisplayFormats, ScaleConvertingTest, testing::ValuesIn(DisplayFormats),
                         [](const testing::TestParamInfo<DisplayFormat>& info) {
                             return std::string(info.param.name);
                         });
