// The level editor's pictures: the palette bitmaps that the level format's
// tables name, and the toolbar pictures.
#include "LevelFormat.h"
#include "ShippedFiles.h"

#include <gtest/gtest.h>

#include <string>

TEST(ShippedDataEditorPicturesTest, PaletteBitmapsHaveTheirCellSizes)
{
    // Each brick's palette bitmap is read from the source tree rather than the data folder and
    // must decode to 15 by 9 pixels; the ASSERT ends the test at the first bitmap that fails to
    // load, before its null surface is read.
    for (const BrickCode& brick : BrickCodes) {
        Surface image = LoadImage(SourcePath(brick.editorBitmap));
        ASSERT_TRUE(image) << brick.editorBitmap << ": " << SDL_GetError();
        EXPECT_EQ(15, image->w) << brick.editorBitmap;
        EXPECT_EQ(9, image->h) << brick.editorBitmap;
    }
    // Power-up palette bitmaps keep a larger cell of 23 by 11 pixels.
    for (const PowerUpCode& powerUp : PowerUpCodes) {
        Surface image = LoadImage(SourcePath(powerUp.editorBitmap));
        ASSERT_TRUE(image) << powerUp.editorBitmap << ": " << SDL_GetError();
        EXPECT_EQ(23, image->w) << powerUp.editorBitmap;
        EXPECT_EQ(11, image->h) << powerUp.editorBitmap;
    }
}

TEST(ShippedDataEditorPicturesTest, ToolbarPicturesAreSixteenSquareWithTransparency)
{
    for (const char* name : {"erase.png", "draw.png", "new.png", "save.png", "test.png"}) {
        Surface image = LoadImage(SourcePath(std::string("editor/images/") + name));
        ASSERT_TRUE(image) << name << ": " << SDL_GetError();
        EXPECT_EQ(16, image->w) << name;
        EXPECT_EQ(16, image->h) << name;
        // A nonzero alpha mask means the decoded surface carries per-pixel alpha; a colour key
        // alone leaves it zero.
        EXPECT_NE(0u, image->format->Amask) << name;
    }
}
