#include "MediaFiles.h"
#include "SDLFont.h"
#include "SDLTextImage.h"
#include "TestSurface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Blending text over a colour pattern shows every difference in alpha.
constexpr TestSurface::Fill Pattern = TestSurface::Fill::Pattern;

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
        TestSurface blitted(90, 40, c.bits, Pattern), drawn(90, 40, c.bits, Pattern);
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
    TestSurface canvas(90, 40, 16, Pattern);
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
