// The pictures the game loads: every file exists, decodes as SDL_image
// decodes it for the game, and has the size the play field, the menus and
// the loading screen rely on, in the default set and in every skin.
#include "LevelFormat.h"
#include "ShippedFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int PillWidth = 23;
const int PillHeight = 11;
const int SheetColumns = 7;
const int SheetRows = 7;

// The folder the play field loads a skin from; "" is the default set.
std::string SkinFolder(const std::string& skin)
{
    return skin.empty() ? DataPath("images") : DataPath("images/" + skin);
}

// The default set first, then every sub-folder, as the options menu lists them.
std::vector<std::string> AllSkins()
{
    std::vector<std::string> skins{""};
    for (const std::string& name : SubFolders(DataPath("images")))
        skins.push_back(name);
    return skins;
}

bool FrameHasVisiblePixels(SDL_Surface* sheet, int column, int row)
{
    for (int y = 0; y < PillHeight; ++y)
        for (int x = 0; x < PillWidth; ++x)
            if (RgbAt(sheet, column * PillWidth + x, row * PillHeight + y) != 0)
                return true;
    return false;
}

class ShippedDataSkinImagesTest : public testing::TestWithParam<std::string> {
protected:
    Surface Load(const std::string& name)
    {
        const std::string path = SkinFolder(GetParam()) + "/" + name;
        Surface image = LoadImage(path);
        EXPECT_TRUE(image) << path << ": " << SDL_GetError();
        return image;
    }
};

} // namespace

TEST(ShippedDataSkinListTest, AtLeastTwoSkinsBesideTheDefaultImages)
{
    EXPECT_GE(SubFolders(DataPath("images")).size(), 2u);
}

TEST_P(ShippedDataSkinImagesTest, EveryBrickIsFifteenByNine)
{
    for (const BrickCode& brick : BrickCodes) {
        Surface image = Load(brick.gameImage);
        ASSERT_TRUE(image);
        EXPECT_EQ(15, image->w) << brick.gameImage;
        EXPECT_EQ(9, image->h) << brick.gameImage;
    }
}

TEST_P(ShippedDataSkinImagesTest, BallFillsTheSixPixelCollisionSquare)
{
    Surface ball = Load("ball.png");
    ASSERT_TRUE(ball);
    EXPECT_EQ(6, ball->w);
    EXPECT_EQ(6, ball->h);
}

// The paddle's width sets the bounce angles, so every skin plays alike.
TEST_P(ShippedDataSkinImagesTest, PaddleHasTheDefaultSize)
{
    Surface paddle = Load("paddle.png");
    Surface standard = LoadImage(DataPath("images/paddle.png"));
    ASSERT_TRUE(paddle);
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->w, paddle->w);
    EXPECT_EQ(standard->h, paddle->h);
    EXPECT_LE(paddle->w, 80);
    EXPECT_LE(paddle->h, 240 - 226);
}

TEST_P(ShippedDataSkinImagesTest, PowerUpSheetHoldsSevenRowsOfSevenFrames)
{
    Surface sheet = Load("powerup.png");
    ASSERT_TRUE(sheet);
    EXPECT_GE(sheet->w, SheetColumns * PillWidth);
    EXPECT_GE(sheet->h, SheetRows * PillHeight);
}

// Black is the sheet's transparent colour: a frame that is all black would
// make a falling power-up invisible.
TEST_P(ShippedDataSkinImagesTest, EveryPowerUpFrameShowsAPillAndTheSpareColumnIsBlank)
{
    Surface sheet = Load("powerup.png");
    ASSERT_TRUE(sheet);
    for (int row = 0; row < SheetRows; ++row) {
        for (const PowerUpCode& powerUp : PowerUpCodes)
            EXPECT_TRUE(FrameHasVisiblePixels(sheet.get(), powerUp.value - 1, row))
                << powerUp.paletteText << ", frame " << row;
        EXPECT_FALSE(FrameHasVisiblePixels(sheet.get(), SheetColumns - 1, row)) << "frame " << row;
    }
}

// The effects of play: a sheet of equal frames, a row per brick kind or a
// single row, frames from left to right.
struct EffectSheet {
    const char* file;
    int frameWidth, frameHeight, frames, rows;
};
const EffectSheet EffectSheets[] = {
    {.file = "breakfx.png", .frameWidth = 32, .frameHeight = 20, .frames = 6, .rows = 9},
    {.file = "hitfx.png", .frameWidth = 16, .frameHeight = 10, .frames = 4, .rows = 9},
    {.file = "catchfx.png", .frameWidth = 48, .frameHeight = 16, .frames = 6, .rows = 1},
    {.file = "lostfx.png", .frameWidth = 32, .frameHeight = 32, .frames = 6, .rows = 1},
};

TEST_P(ShippedDataSkinImagesTest, EffectSheetsHoldTheirGridOfFramesAndEveryFrameShows)
{
    for (const EffectSheet& effect : EffectSheets) {
        Surface sheet = Load(effect.file);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(effect.frameWidth * effect.frames, sheet->w) << effect.file;
        EXPECT_EQ(effect.frameHeight * effect.rows, sheet->h) << effect.file;
        for (int row = 0; row < effect.rows; ++row) {
            for (int frame = 0; frame < effect.frames; ++frame) {
                int shown = 0;
                for (int y = 0; y < effect.frameHeight; ++y)
                    for (int x = 0; x < effect.frameWidth; ++x)
                        shown += AlphaAt(sheet.get(), frame * effect.frameWidth + x,
                                         row * effect.frameHeight + y) != 0;
                EXPECT_GT(shown, 0) << effect.file << ", row " << row << ", frame " << frame;
            }
        }
    }
}

// Every pixel is either fully clear and black or fully opaque and not black,
// so the game may keep the alpha or key out black and show the same picture.
TEST_P(ShippedDataSkinImagesTest, EffectsAreOpaqueOrClearAndBlackIsTheirKey)
{
    for (const EffectSheet& effect : EffectSheets) {
        Surface sheet = Load(effect.file);
        ASSERT_TRUE(sheet);
        ASSERT_NE(0u, sheet->format->Amask) << effect.file;
        for (int y = 0; y < sheet->h; ++y) {
            for (int x = 0; x < sheet->w; ++x) {
                const Uint8 alpha = AlphaAt(sheet.get(), x, y);
                const Uint32 rgb = RgbAt(sheet.get(), x, y);
                ASSERT_TRUE(alpha == 0 || alpha == 255) << effect.file << " at " << x << ", " << y;
                ASSERT_EQ(alpha == 0, rgb == 0) << effect.file << " at " << x << ", " << y;
            }
        }
    }
}

// Backgrounds cover the screen and carry no alpha: the game copies them
// whole, the cheapest drawing there is.
TEST_P(ShippedDataSkinImagesTest, BackgroundsAreScreenSizedWithoutAlpha)
{
    for (const char* file : {"background.png", "menu.png"}) {
        Surface image = Load(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(320, image->w) << file;
        EXPECT_EQ(240, image->h) << file;
        EXPECT_EQ(0u, image->format->Amask) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Skins, ShippedDataSkinImagesTest, testing::ValuesIn(AllSkins()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param.empty() ? std::string("default") : info.param;
                         });

TEST(ShippedDataImagesTest, PicturesOutsideTheSkinsHaveTheirSizes)
{
    struct Case {
        const char* file;
        int minWidth, minHeight, maxWidth, maxHeight;
    };
    const Case cases[] = {
        {"fire.png", 8, 12, 320, 240}, // the shot uses its top-left 8 x 12
        {"arrow.png", 1, 1, 24, 20},   // left of the menu text at x = 40
        {"loading.png", 320, 240, 320, 240},
        {"progress.png", 1, 1, 14, 20}, // blocks are drawn 15 pixels apart
    };
    for (const Case& c : cases) {
        Surface image = LoadImage(DataPath(std::string("images/") + c.file));
        ASSERT_TRUE(image) << c.file << ": " << SDL_GetError();
        EXPECT_GE(image->w, c.minWidth) << c.file;
        EXPECT_GE(image->h, c.minHeight) << c.file;
        EXPECT_LE(image->w, c.maxWidth) << c.file;
        EXPECT_LE(image->h, c.maxHeight) << c.file;
    }
}

// The six progress blocks land at y = 210, x = 10 + 15k: the picture must
// be plain there or the blocks would not read as a bar.
TEST(ShippedDataImagesTest, LoadingPictureIsPlainWhereTheProgressBlocksGo)
{
    Surface loading = LoadImage(DataPath("images/loading.png"));
    Surface block = LoadImage(DataPath("images/progress.png"));
    ASSERT_TRUE(loading);
    ASSERT_TRUE(block);
    const Uint32 background = RgbAt(loading.get(), 10, 210);
    for (int y = 210; y < 210 + block->h; ++y)
        for (int x = 10; x < 10 + 5 * 15 + block->w; ++x)
            ASSERT_EQ(background, RgbAt(loading.get(), x, y)) << "at " << x << ", " << y;
}

// The window's icon has a mask SDL can take from its alpha: every pixel
// fully opaque or fully clear. The desktop's icons are square with alpha.
TEST(ShippedDataImagesTest, IconsHaveTheirSizesAndAlpha)
{
    Surface window = LoadImage(DataPath("images/icon.png"));
    ASSERT_TRUE(window) << SDL_GetError();
    EXPECT_EQ(32, window->w);
    EXPECT_EQ(32, window->h);
    ASSERT_NE(0u, window->format->Amask);
    int opaque = 0;
    for (int y = 0; y < window->h; ++y) {
        for (int x = 0; x < window->w; ++x) {
            const Uint8 alpha = AlphaAt(window.get(), x, y);
            EXPECT_TRUE(alpha == 0 || alpha == 255) << "at " << x << ", " << y;
            opaque += alpha == 255;
        }
    }
    EXPECT_GT(opaque, 32 * 32 / 2);

    for (int size : {32, 48, 128, 256}) {
        const std::string file = "dist/icons/tarvolin-" + std::to_string(size) + ".png";
        Surface icon = LoadImage(SourcePath(file));
        ASSERT_TRUE(icon) << file << ": " << SDL_GetError();
        EXPECT_EQ(size, icon->w) << file;
        EXPECT_EQ(size, icon->h) << file;
        EXPECT_NE(0u, icon->format->Amask) << file;
        EXPECT_EQ(0, AlphaAt(icon.get(), 0, 0)) << file << ": a corner shows";
        EXPECT_EQ(255, AlphaAt(icon.get(), size / 2, size / 2)) << file;
    }
}
