#include "MediaFiles.h"
#include "SDLFont.h"
#include "SDLTextImage.h"
#include "TestSurface.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

const char* const FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A target to draw on: the test surface's pattern, in which every difference
// in alpha shows, or (seeded) noise, a background of another kind.
class Canvas : public TestSurface {
public:
    explicit Canvas(int bits, unsigned seed = 0)
        : TestSurface(90, 40, bits, Fill::Pattern)
    {
        if (seed == 0)
            return;
        std::mt19937 noise(seed);
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                SDL_Rect dot = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
                SDL_FillRect(surface, &dot, noise());
            }
        }
    }
};

int Area(const SDL_Surface* surface)
{
    return surface ? surface->w * surface->h : 0;
}

class TextImageTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(font.Open(FontFile, 14)); }

    // SDL's blit of the whole fresh rendering onto a canvas.
    void Blit(const char* text, Canvas& canvas, int x, int y)
    {
        SDL_Surface* whole = font.Render(text);
        ASSERT_NE(nullptr, whole) << text;
        SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
        SDL_UpperBlit(whole, nullptr, canvas.surface, &at);
        SDL_FreeSurface(whole);
    }

    SDLFont font;
};

struct DrawCase {
    const char* text;
    int x, y;
    int bits;
};

const DrawCase DrawCases[] = {
    {.text = "Level", .x = 5, .y = 5, .bits = 16},
    {.text = "Points 1230", .x = 3, .y = 10, .bits = 32},
    {.text = "gjpq", .x = 20, .y = 8, .bits = 16},
    {.text = "Tg", .x = -4, .y = -6, .bits = 16},
    {.text = "Tg", .x = 80, .y = 30, .bits = 32},
    {.text = "_", .x = 10, .y = 10, .bits = 16},
    {.text = "'", .x = 10, .y = 10, .bits = 32},
    {.text = "   ", .x = 10, .y = 10, .bits = 16},
};

} // namespace

TEST_F(TextImageTest, DrawsWhatTheWholeRenderingDraws)
{
    for (const DrawCase& c : DrawCases) {
        SDL_Surface* whole = font.Render(c.text);
        SDLTextImage image(font.Render(c.text));
        Canvas blitted(c.bits), drawn(c.bits);
        Blit(c.text, blitted, c.x, c.y);
        EXPECT_EQ(0, image.Draw(drawn.surface, c.x, c.y)) << c.text;
        EXPECT_EQ(blitted.Pixels(), drawn.Pixels()) << c.text;
        EXPECT_LE(Area(image.Surface()), Area(whole)) << c.text;
        SDL_FreeSurface(whole);
    }
}

// Drawn again over the pixels it was drawn on before, an image copies the
// kept result; over other pixels it blits afresh. Either way the target ends
// as SDL's blit of the whole rendering leaves it.
TEST_F(TextImageTest, DrawnAgainDrawsWhatTheBlitDrawsOverEveryBackground)
{
    for (const DrawCase& c : DrawCases) {
        SDLTextImage image(font.Render(c.text));
        struct Step {
            unsigned background;
            int kept; // results kept after the draw
        };
        // Noise, noise again (kept), the gradient (new), noise (kept), the
        // gradient drawn over itself twice (the second time over the first
        // drawing: new).
        const Step steps[] = {{7, 1}, {7, 1}, {0, 2}, {7, 2}};
        for (const Step& step : steps) {
            Canvas blitted(c.bits, step.background), drawn(c.bits, step.background);
            Blit(c.text, blitted, c.x, c.y);
            EXPECT_EQ(0, image.Draw(drawn.surface, c.x, c.y)) << c.text;
            EXPECT_EQ(blitted.Pixels(), drawn.Pixels()) << c.text << " over " << step.background;
            if (c.x >= 0 && c.x < 80) {
                EXPECT_EQ(step.kept, image.KeptCount()) << c.text;
            }
        }
        Canvas twiceBlitted(c.bits), twiceDrawn(c.bits);
        for (int i = 0; i < 2; ++i) {
            Blit(c.text, twiceBlitted, c.x, c.y);
            image.Draw(twiceDrawn.surface, c.x, c.y);
        }
        EXPECT_EQ(twiceBlitted.Pixels(), twiceDrawn.Pixels()) << c.text << " twice";
    }
}

// One changed pixel under a letter is another background.
TEST_F(TextImageTest, OnePixelChangedUnderTheTextIsNoticed)
{
    SDLTextImage image(font.Render("W"));
    Canvas first(16, 3);
    image.Draw(first.surface, 10, 10);
    for (int x = 10; x < 30; ++x) {
        Canvas blitted(16, 3), drawn(16, 3);
        for (Canvas* canvas : {&blitted, &drawn}) {
            SDL_Rect dot = {static_cast<Sint16>(x), 20, 1, 1};
            SDL_FillRect(canvas->surface, &dot, 0x1234);
        }
        Blit("W", blitted, 10, 10);
        image.Draw(drawn.surface, 10, 10);
        EXPECT_EQ(blitted.Pixels(), drawn.Pixels()) << "changed at x " << x;
    }
}

// The target's clip rectangle cuts the text as it cuts SDL's blit; each cut
// is kept on its own.
TEST_F(TextImageTest, ClipRectangleCutsTheTextLikeTheBlit)
{
    const SDL_Rect clips[] = {{0, 0, 90, 40}, {12, 14, 20, 6}, {30, 0, 5, 40}, {70, 30, 20, 10}};
    SDLTextImage image(font.Render("Clipped"));
    for (int round = 0; round < 2; ++round) {
        for (const SDL_Rect& clip : clips) {
            Canvas blitted(16, 5), drawn(16, 5);
            SDL_Rect cut = clip;
            SDL_SetClipRect(blitted.surface, &cut);
            SDL_SetClipRect(drawn.surface, &cut);
            Blit("Clipped", blitted, 8, 10);
            image.Draw(drawn.surface, 8, 10);
            EXPECT_EQ(blitted.Pixels(), drawn.Pixels())
                << "round " << round << ", clip " << clip.x << "," << clip.y;
        }
    }
}

// A text drawn over more backgrounds than it keeps results for still draws
// right, and keeps the latest ones.
TEST_F(TextImageTest, MoreBackgroundsThanKeptResults)
{
    SDLTextImage image(font.Render("Many"));
    for (int round = 0; round < 2; ++round) {
        for (unsigned seed = 1; seed <= SDLTextImage::KeptResults + 2; ++seed) {
            Canvas blitted(32, seed), drawn(32, seed);
            Blit("Many", blitted, 4, 4);
            image.Draw(drawn.surface, 4, 4);
            EXPECT_EQ(blitted.Pixels(), drawn.Pixels()) << "background " << seed;
        }
    }
    EXPECT_EQ(SDLTextImage::KeptResults, image.KeptCount());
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
    SDLTextImage image(nullptr);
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

// A target locked by the caller makes SDL refuse the blit; the image reports
// that as SDL does and draws nothing.
TEST_F(TextImageTest, LockedTargetIsRefusedLikeTheBlit)
{
    SDLTextImage image(font.Render("Lock"));
    Canvas canvas(16);
    const std::string before = canvas.Pixels();
    ASSERT_EQ(0, SDL_LockSurface(canvas.surface));
    EXPECT_EQ(-1, image.Draw(canvas.surface, 2, 2));
    SDL_UnlockSurface(canvas.surface);
    EXPECT_EQ(before, canvas.Pixels());
}
