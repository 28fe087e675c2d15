#include "MediaFiles.h"
#include "SDLFont.h"
#include "SDLTextImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A target with a colour pattern, so that blending over it shows every
// difference in alpha.
class Canvas {
public:
    explicit Canvas(int bits)
        : surface(bits == 16
                      ? SDL_CreateRGBSurface(SDL_SWSURFACE, 90, 40, 16, 0xF800, 0x7E0, 0x1F, 0)
                      : SDL_CreateRGBSurface(SDL_SWSURFACE, 90, 40, 32, 0xFF0000, 0xFF00, 0xFF, 0))
    {
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                SDL_Rect dot = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
                SDL_FillRect(surface, &dot, SDL_MapRGB(surface->format, x * 2, y * 6, 90));
            }
        }
    }
    ~Canvas() { SDL_FreeSurface(surface); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    std::string Pixels() const
    {
        const char* bytes = static_cast<const char*>(surface->pixels);
        return std::string(bytes, bytes + surface->pitch * surface->h);
    }

    SDL_Surface* surface;
};

int Area(const SDL_Surface* surface)
{
    return surface ? surface->w * surface->h : 0;
}

class TextImageTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(font.Open(FontFile, 14)); }
    SDLFont font;
};

} // namespace

TEST_F(TextImageTest, DrawsWhatTheWholeRenderingDraws)
{
    struct Case {
        const char* text;
        int x, y;
        int bits;
    };
    const Case cases[] = {
        {"Level", 5, 5, 16}, {"Points 1230", 3, 10, 32}, {"gjpq", 20, 8, 16}, {"Tg", -4, -6, 16},
        {"Tg", 80, 30, 32},  {"_", 10, 10, 16},          {"'", 10, 10, 32},   {"   ", 10, 10, 16},
    };
    for (const Case& c : cases) {
        SDL_Surface* whole = font.Render(c.text);
        ASSERT_NE(nullptr, whole) << c.text;
        const SDLTextImage image(font.Render(c.text));
        Canvas blitted(c.bits), drawn(c.bits);
        SDL_Rect at = {static_cast<Sint16>(c.x), static_cast<Sint16>(c.y), 0, 0};
        SDL_UpperBlit(whole, nullptr, blitted.surface, &at);
        EXPECT_EQ(0, image.Draw(drawn.surface, c.x, c.y)) << c.text;
        EXPECT_EQ(blitted.Pixels(), drawn.Pixels()) << c.text;
        EXPECT_LE(Area(image.Surface()), Area(whole)) << c.text;
        SDL_FreeSurface(whole);
    }
}

TEST_F(TextImageTest, KeepsOnlyThePixelsThatShow)
{
    SDL_Surface* whole = font.Render("ace");
    const SDLTextImage image(font.Render("ace"));
    // Letters without ascenders or descenders leave rows above and below.
    ASSERT_NE(nullptr, image.Surface());
    EXPECT_LT(image.Surface()->h, whole->h);
    EXPECT_LE(image.Surface()->w, whole->w);
    SDL_FreeSurface(whole);
}

TEST(TextImageEmptyTest, WithoutRenderingDrawsNothing)
{
    const SDLTextImage image(nullptr);
    Canvas canvas(16);
    const std::string before = canvas.Pixels();
    EXPECT_TRUE(image.Empty());
    EXPECT_EQ(0, image.Draw(canvas.surface, 0, 0));
    EXPECT_EQ(before, canvas.Pixels());
}

TEST(TextImageOpaqueTest, SurfaceWithoutAlphaIsKeptWhole)
{
    SDL_Surface* opaque = SDL_CreateRGBSurface(SDL_SWSURFACE, 6, 4, 16, 0xF800, 0x7E0, 0x1F, 0);
    SDL_FillRect(opaque, nullptr, 0);
    const SDLTextImage image(opaque);
    EXPECT_EQ(opaque, image.Surface());
}
