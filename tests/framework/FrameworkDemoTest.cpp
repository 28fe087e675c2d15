/*
 * Builds a seven-frame sprite sheet bitmap in a temporary folder, loads it as a colour-keyed image
 * and animates one sprite through its frames across the screen. It also draws a text label and two
 * numbers with a TrueType font. The screen is saved to a file, and then single pixels are checked:
 * each frame's colour, the hidden corners, and white text only in the rectangles where text was
 * drawn.
 */
#include "MediaFiles.h"
#include "SDLFont.h"
#include "SDLLabel.h"
#include "fwAnimSequences.h"
#include "fwSDLImage.h"
#include "fwSDLSprite.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

const char* const FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr Uint32 Background = 0x202040;
constexpr Uint32 FrameColor[7] = {0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00,
                                  0x00FFFF, 0x0000FF, 0xFF00FF};

// True when some pixel of the rectangle is white, as text is drawn.
bool HasWhite(SDL_Surface* surface, int x0, int y0, int w, int h)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (ColorAt(surface, x, y) == 0xFFFFFF)
                return true;
    return false;
}

} // namespace

// Draws what the play field draws (an animated power-up, a caption, numbers)
// and keeps the picture as "framework_demo.bmp" in the test's working folder.
TEST(FrameworkDemoTest, DrawsSpriteLabelAndNumbersOnTheScreen)
{
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 16, 0);
    ASSERT_NE(nullptr, screen);
    {
        // A one-column sheet of seven 23 x 11 frames, each a rounded bar with
        // black corners that the colour key hides.
        TempDir dir;
        std::string sheetFile = dir.File("sheet.bmp");
        // Each frame is 11 rows, so 77 rows hold seven frames; y / 11 picks the frame. For
        // example, y = 30 is frame 2, row 8: not a corner, so it gets FrameColor[2]. Corners are x
        // in {0,1,21,22} with row in {0,1,9,10}.
        WriteBmp(sheetFile, 24, 23, 77, [](int x, int y) {
            int row = y % 11;
            bool corner = (x < 2 || x > 20) && (row < 2 || row > 8);
            return corner ? 0u : FrameColor[y / 11];
        });
        fwSDLImage sheet;
        ASSERT_TRUE(sheet.LoadFromFile(sheetFile.c_str()));
        ASSERT_EQ(0, sheet.SetColorKey(0, 0, 0));

        fwAnimSequences sequences;
        sequences.AddSequence();
        // Frame j starts 11 * j rows down the sheet, matching the bands written above.
        for (int j = 0; j < 7; ++j)
            sequences.AddFrame(0, 0, 11 * j, 23, 11);

        fwSDLSprite sprite;
        sprite.SetImage(&sheet, 1, 0);
        sprite.SetSequences(&sequences);
        sprite.SetSequence(0);
        sprite.SetAnimated(true);
        sprite.SetSize(23, 11);
        sprite.SetAlive();

        SDLFont font;
        ASSERT_TRUE(font.Open(FontFile, 14));
        SDLLabel label;
        label.SetText(&font, "Points");

        // Must equal Background, which the keyed-corner check below expects to see through the
        // sprite.
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0x20, 0x20, 0x40));
        // Each copy is drawn before Animate advances the frame, so the copy at 20 + 40 * i shows
        // frame i, which the colour check below relies on.
        for (int i = 0; i < 7; ++i) {
            sprite.SetPosition(20 + 40 * i, 40);
            sprite.Draw(screen);
            sprite.Animate();
        }
        EXPECT_EQ(0, label.Draw(screen, 20, 100));
        font.DrawInt(screen, 20, 150, -5);
        font.DrawFloat(screen, 120, 150, 2.5f);
        SDL_Flip(screen);
    }
    // Saved after the block ends and the sheet, sprite and font are destroyed; the screen surface
    // stays valid until SDL_Quit.
    ASSERT_EQ(0, SDL_SaveBMP(screen, "framework_demo.bmp"));

    for (int i = 0; i < 7; ++i) {
        // x = 20 + 40 * i + 11 is the sprite's middle column and y = 45 is its row 5, inside the
        // bar. The point 20 + 40 * i, 40 is the sprite's top-left pixel, which is a black corner
        // hidden by the key.
        EXPECT_EQ(OnScreen(FrameColor[i]), ColorAt(screen, 20 + 40 * i + 11, 45)) << "frame " << i;
        EXPECT_EQ(OnScreen(Background), ColorAt(screen, 20 + 40 * i, 40)) << "keyed corner " << i;
    }
    EXPECT_TRUE(HasWhite(screen, 20, 100, 70, 20)) << "label";
    EXPECT_TRUE(HasWhite(screen, 20, 150, 30, 20)) << "-5";
    EXPECT_TRUE(HasWhite(screen, 120, 150, 50, 20)) << "2.50";
    // Rows 200 to 239 lie below everything drawn, so any white there would mean text landed in the
    // wrong place.
    EXPECT_FALSE(HasWhite(screen, 0, 200, 320, 40)) << "nothing below the text";
    SDL_Quit();
}
