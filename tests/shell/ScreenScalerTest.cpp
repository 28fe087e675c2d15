/*
 * Checks ScreenScaler::Scale against a plain nearest-pixel reference for five pixel formats of 16,
 * 24 and 32 bits, and checks the choice of window and full-screen factors. Each format's masks
 * create the surfaces. The source is filled with seeded random pixels and scaled into a larger
 * target whose margin is painted with a marker value. Every target pixel is then compared with the
 * source pixel it covers, or with the marker. Raw and Put move a pixel's bytes through a zeroed
 * 32-bit word, so one pair of helpers serves all three widths.
 */
#include "ScreenScaler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

struct Format {
    const char* name;
    int bits;
    Uint32 r, g, b;
};

const Format Formats[] = {
    {.name = "RGB565", .bits = 16, .r = 0xF800, .g = 0x07E0, .b = 0x001F},
    {.name = "RGB555", .bits = 16, .r = 0x7C00, .g = 0x03E0, .b = 0x001F},
    {.name = "BGR565", .bits = 16, .r = 0x001F, .g = 0x07E0, .b = 0xF800},
    {.name = "RGB888", .bits = 24, .r = 0xFF0000, .g = 0x00FF00, .b = 0x0000FF},
    {.name = "XRGB8888", .bits = 32, .r = 0xFF0000, .g = 0x00FF00, .b = 0x0000FF},
};

Uint32 Raw(SDL_Surface* surface, int x, int y)
{
    const int bytes = surface->format->BytesPerPixel;
    const Uint8* at = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
    Uint32 value = 0;
    // Only BytesPerPixel bytes are copied, so on a little-endian host a 24-bit pixel fills the low
    // three bytes of value.
    std::memcpy(&value, at, bytes);
    return value;
}

void Put(SDL_Surface* surface, int x, int y, Uint32 value)
{
    const int bytes = surface->format->BytesPerPixel;
    Uint8* at = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
    std::memcpy(at, &value, bytes);
}

SDL_Surface* Make(const Format& format, int w, int h)
{
    // The alpha mask is 0, so none of these surfaces carries an alpha channel.
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, format.bits, format.r, format.g, format.b, 0);
}

class ScreenScalerTest : public testing::TestWithParam<Format> {};

} // namespace

// Each target pixel is the source pixel it lies over, by plain arithmetic;
// the frame around the picture keeps its marker value. Besides the game's
// picture, a source whose width leaves pixels after the last group of eight
// that the vector loops take.
TEST_P(ScreenScalerTest, MatchesTheReferenceAtFactorsOneToFour)
{
    const Format& format = GetParam();
    // Shifting by 32 is undefined, hence the separate case; 16 bits give 0xFFFF and 24 give
    // 0xFFFFFF, so the random values fit the pixel.
    const Uint32 mask = format.bits == 32 ? 0xFFFFFFFF : (1u << format.bits) - 1;
    // A width of 13 is one group of eight plus five left over.
    for (const auto& [w, h] : {std::pair{320, 240}, std::pair{13, 5}}) {
        for (int factor = 1; factor <= 4; ++factor) {
            SCOPED_TRACE(testing::Message() << format.name << " " << w << " x " << h << ", x" << factor);
            SDL_Surface* source = Make(format, w, h);
            const int originX = 7;
            const int originY = 5;
            // For example, 13 x 5 at factor 3 gives a 39 x 15 picture in a 53 x 25 target, with 7
            // columns and 5 rows of margin on each side.
            SDL_Surface* target = Make(format, w * factor + 2 * originX, h * factor + 2 * originY);
            // Seeded per factor, so a failure repeats with the same pixels.
            std::srand(1234 + factor);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    Put(source, x, y, static_cast<Uint32>(std::rand()) & mask);
            const Uint32 marker = 0x5A5A5A5A & mask;
            for (int y = 0; y < target->h; ++y)
                for (int x = 0; x < target->w; ++x)
                    Put(target, x, y, marker);

            ScreenScaler::Scale(source, target, factor, originX, originY);

            int wrong = 0;
            for (int y = 0; y < target->h; ++y) {
                for (int x = 0; x < target->w; ++x) {
                    const bool inside = x >= originX && x < originX + w * factor && y >= originY &&
                                        y < originY + h * factor;
                    const Uint32 expected =
                        inside ? Raw(source, (x - originX) / factor, (y - originY) / factor) : marker;
                    // Only the first difference is reported, while wrong still counts them all.
                    if (Raw(target, x, y) != expected && wrong++ == 0)
                        ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
                }
            }
            EXPECT_EQ(0, wrong);
            SDL_FreeSurface(target);
            SDL_FreeSurface(source);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ScreenScalerTest, testing::ValuesIn(Formats),
                         [](const testing::TestParamInfo<Format>& info) {
                             // Names each instance after its format, for example RGB565.
                             return std::string(info.param.name);
                         });

TEST(ScreenScalerFactorTest, ChoosesTheLargestFactorThatFits)
{
    const struct {
        int width, height;
        int window, full;
    } cases[] = {
        {.width = 1280, .height = 800, .window = 3, .full = 3},
        {.width = 1920, .height = 1080, .window = 4, .full = 4},
        {.width = 1366, .height = 768, .window = 2, .full = 3},
        {.width = 1024, .height = 768, .window = 2, .full = 3},
        {.width = 800, .height = 600, .window = 2, .full = 2},
        {.width = 640, .height = 480, .window = 1, .full = 2},
        {.width = 320, .height = 240, .window = 1, .full = 1},
        {.width = 300, .height = 200, .window = 1, .full = 0},
        {.width = 7680, .height = 4320, .window = 8, .full = 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(c.window, ScreenScaler::WindowFactor(c.width, c.height));
        // As the table gives, a screen smaller than 320 x 240 gets full factor 0 but window factor
        // 1, and 1366 x 768 gets 3 in full screen but 2 in a window.
        EXPECT_EQ(c.full, ScreenScaler::LargestFactor(c.width, c.height));
    }
}
