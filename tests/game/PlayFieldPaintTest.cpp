// Drawing the play field: what each state shows, where the HUD, bricks,
// sprites and messages land. Screenshots go to the test's working folder.
#include "BuildVariant.h"
#include "PlayFieldFixture.h"

#include "LevelFormat.h"
#include "PlayFieldMedia.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace PlayFieldMedia;

class PlayFieldPaintTest : public PlayFieldTest {
protected:
    // Paints onto a black screen and keeps a screenshot of it.
    void Paint(const std::string& shot)
    {
        FillScreen(0);
        field->Paint(screen);
        SDL_SaveBMP(screen, (startFolder / shot).c_str());
    }
    // Pixels that are not black in the rectangle.
    int LitPixels(int x, int y, int w, int h)
    {
        int lit = 0;
        for (int row = y; row < y + h; ++row)
            for (int column = x; column < x + w; ++column)
                lit += ColorAt(screen, column, row) != 0 ? 1 : 0;
        return lit;
    }
};

TEST_F(PlayFieldPaintTest, ReadyShowsHudBricksBallPaddleAndBothMessages)
{
    WriteLevel(1, {"1.4.#.", "", "..7."});
    ASSERT_TRUE(field->BeginLevel(true));
    field->ShowFrameRate(60, true);
    Paint("ready.bmp");

    EXPECT_GT(LitPixels(10, 0, 40, 16), 20) << "Level";
    EXPECT_GT(LitPixels(55, 0, 15, 16), 5) << "level number";
    EXPECT_GT(LitPixels(80, 0, 40, 16), 20) << "Balls";
    EXPECT_GT(LitPixels(160, 0, 45, 16), 20) << "Points";
    EXPECT_GT(LitPixels(268, 0, 52, 16), 20) << "frames per second";
    const PlayField::HudField& fps = PlayField::HudFields().back();
    EXPECT_EQ("60 fps", field->HudNumber(fps));
    EXPECT_EQ(OnScreen(BrickColor(1)), ColorAt(screen, 1, 21));
    EXPECT_EQ(OnScreen(BrickColor(4)), ColorAt(screen, 17 + 14, 21 + 8));
    EXPECT_EQ(OnScreen(BrickColor(10)), ColorAt(screen, 33 + 7, 25));
    EXPECT_EQ(OnScreen(BrickColor(7)), ColorAt(screen, 17 + 7, 41 + 4));
    EXPECT_EQ(0u, ColorAt(screen, 16, 25)) << "gap between bricks";
    EXPECT_EQ(OnScreen(BallColor), ColorAt(screen, 153, 219));
    EXPECT_EQ(OnScreen(BallColor), ColorAt(screen, 158, 224));
    EXPECT_EQ(OnScreen(PaddleColor), ColorAt(screen, 133, 226));
    EXPECT_EQ(OnScreen(PaddleColor), ColorAt(screen, 172, 233));
    EXPECT_EQ(0u, ColorAt(screen, 173, 230));
    EXPECT_GT(LitPixels(80, 160, 160, 18), 100) << "press select to start";
    EXPECT_GT(LitPixels(80, 180, 160, 18), 60) << "press start key for menu";
}

// The hints before the serve name the keys of the build they run on.
TEST_F(PlayFieldPaintTest, ReadyHintsNameTheKeysOfTheBuild)
{
    std::vector<std::string> shown;
    for (const PlayField::PlacedText& text : PlayField::Message(PlayState::Ready))
        shown.push_back(field->MessageText(text));
    const std::vector<std::string> console = {"press select to start", "press start key for menu"};
    const std::vector<std::string> desktop = {"press space to start", "Esc: menu"};
    EXPECT_EQ(ConsoleBuild ? console : desktop, shown);
}

TEST_F(PlayFieldPaintTest, LoadingLevelShowsOnlyTheHudAndItsMessage)
{
    WriteLevel(1, {"1.4.#."});
    ASSERT_TRUE(field->BeginLevel(true));
    Probe().SetState(PlayState::LoadingLevel);
    Paint("loading.bmp");

    EXPECT_GT(LitPixels(10, 0, 40, 16), 20) << "Level";
    EXPECT_GT(LitPixels(100, 160, 120, 18), 100) << "Loading Level";
    EXPECT_EQ(0, LitPixels(0, 17, 320, 143)) << "bricks";
    EXPECT_EQ(0, LitPixels(0, 200, 320, 40)) << "ball and paddle";
}

struct MessageCase {
    PlayState state;
    int x, y, w; // where the message lies; w 0: no message at all
    friend void PrintTo(const MessageCase& c, std::ostream* out)
    {
        *out << "state " << static_cast<int>(c.state);
    }
};

class MessageTest : public PlayFieldPaintTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(MessageTest, EachStateShowsItsMessage)
{
    StartScene();
    Probe().SetState(GetParam().state);
    Paint("message" + std::to_string(static_cast<int>(GetParam().state)) + ".bmp");
    const MessageCase& c = GetParam();
    if (c.w > 0) {
        EXPECT_GT(LitPixels(c.x, c.y, c.w, 18), 50);
        EXPECT_EQ(0, LitPixels(0, 150, c.x, 50));
    } else {
        EXPECT_EQ(0, LitPixels(0, 150, 320, 50));
    }
}

INSTANTIATE_TEST_SUITE_P(PlayFieldPaintTest, MessageTest,
                         testing::Values(MessageCase{PlayState::Paused, 100, 160, 60},
                                         MessageCase{PlayState::GameOver, 100, 160, 90},
                                         MessageCase{PlayState::Running, 0, 0, 0},
                                         MessageCase{PlayState::Leaving, 0, 0, 0}));

TEST_F(PlayFieldPaintTest, SpritesAndRunningPowerUpsAreDrawn)
{
    StartScene();
    PutBrick(0, 1, 1, 21);
    PlaceBall(60, 100, 270);
    Catch(SingleShot);
    app->Hold(PlayField::KeyFire);
    Probe().SetLastShotTicks(SDL_GetTicks() - 200);
    Step();
    DropPowerUp(IronBall, 50, 150);
    Paint("sprites.bmp");

    // The running power-up at (297, 20), whole on the screen: its frame's
    // first and last inner columns show, its border is keyed out; its count
    // beside it.
    EXPECT_EQ(OnScreen(PowerUpColor(SingleShot)), ColorAt(screen, 298, 21));
    EXPECT_EQ(OnScreen(PowerUpColor(SingleShot)), ColorAt(screen, 318, 29));
    EXPECT_EQ(0u, ColorAt(screen, 297, 20));
    EXPECT_EQ(0u, ColorAt(screen, 319, 25));
    EXPECT_GT(LitPixels(307, 30, 10, 12), 3) << "shots left";
    EXPECT_EQ(OnScreen(FireColor), ColorAt(screen, 153 + 4, 212 + 6));
    EXPECT_EQ(OnScreen(PowerUpColor(IronBall)), ColorAt(screen, 50 + 10, 150 + 5));
}

// The outline colour reads as yellow with alpha 0 in SDL_gfx's byte order:
// fully transparent, so a touched brick looks like any other.
TEST_F(PlayFieldPaintTest, OutlineOfATouchedBrickIsTransparent)
{
    StartScene();
    PutBrick(0, 1, 100, 50);
    PlaceBall(107, 61, 80);
    Paint("outline.bmp");
    EXPECT_EQ(0u, ColorAt(screen, 115, 50));
    EXPECT_EQ(0u, ColorAt(screen, 107, 59));
    EXPECT_EQ(OnScreen(BrickColor(1)), ColorAt(screen, 100, 50));
}

} // namespace

namespace {

// The skin's background lies under everything else; a skin without one, or
// another skin chosen later, leaves the screen black there.
TEST_F(PlayFieldPaintTest, SkinBackgroundLiesUnderThePlay)
{
    const Uint32 dark = 0x102030;
    WriteSolidBmp(dir.File("data/images/background.png"), 320, 240, dark);
    std::filesystem::create_directories(dir.File("data/images/plain"));
    for (const char* file : {"paddle.png", "ball.png", "powerup.png"})
        std::filesystem::copy_file(dir.File(std::string("data/images/") + file),
                                   dir.File(std::string("data/images/plain/") + file));
    for (int kind = 1; kind <= 10; ++kind) {
        const std::string file = FindBrickByKind(kind)->gameImage;
        std::filesystem::copy_file(dir.File("data/images/" + file),
                                   dir.File("data/images/plain/" + file));
    }
    WriteLevel(1, {"1."});

    ASSERT_TRUE(field->LoadMedia(""));
    ASSERT_TRUE(field->BeginLevel(true));
    Paint("background.bmp");
    EXPECT_EQ(OnScreen(dark), ColorAt(screen, 300, 100)) << "open field";
    EXPECT_EQ(OnScreen(BrickColor(1)), ColorAt(screen, 1, 21)) << "brick over it";
    EXPECT_EQ(OnScreen(PaddleColor), ColorAt(screen, 133, 226)) << "paddle over it";
    EXPECT_TRUE(field->CoversScreen());

    // A smaller background leaves the rest to the screen's clear.
    WriteSolidBmp(dir.File("data/images/background.png"), 100, 100, dark);
    ASSERT_TRUE(field->LoadMedia(""));
    EXPECT_FALSE(field->CoversScreen());

    ASSERT_TRUE(field->LoadMedia("plain"));
    EXPECT_FALSE(field->CoversScreen());
    Paint("no-background.bmp");
    EXPECT_EQ(0u, ColorAt(screen, 300, 100)) << "open field";
}

} // namespace

namespace {

// A background counts as covering the screen, so that the game leaves out
// the clear, only when it draws every pixel: a picture with a transparent
// colour (a PNG's tRNS) would leave there what the frame before drew.
TEST_F(PlayFieldPaintTest, OnlyAnOpaqueBackgroundCoversTheScreen)
{
    const Uint32 dark = 0x102030;
    const std::vector<Uint32> palette = {0x000000, dark};
    // Index 0 in a band across the middle, the dark colour elsewhere.
    auto band = [](int, int y) { return static_cast<Uint8>(y >= 100 && y < 140 ? 0 : 1); };
    const struct {
        const char* what;
        std::function<void(const std::string& path)> write;
        bool covers;
    } cases[] = {
        {"palette picture",
         [&](const std::string& path) { WritePalettePng(path, 320, 240, palette, -1, band); },
         true},
        {"palette picture with a transparent colour",
         [&](const std::string& path) { WritePalettePng(path, 320, 240, palette, 0, band); },
         false},
        {"picture with an alpha channel, which the display format drops",
         [&](const std::string& path) {
             WriteRgbaPng(path, 320, 240,
                          [](int, int y) { return y >= 100 && y < 140 ? 0u : 0xFF102030u; });
         },
         true},
    };
    WriteLevel(1, {"1."});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.write(dir.File("data/images/background.png"));
        ASSERT_TRUE(field->LoadMedia(""));
        ASSERT_TRUE(field->BeginLevel(true));
        EXPECT_EQ(c.covers, field->CoversScreen());
        // A frame before left white where the band is; the background
        // either paints over it or lets it show.
        FillScreen(0xFFFFFF);
        field->Paint(screen);
        EXPECT_EQ(c.covers, ColorAt(screen, 300, 120) != OnScreen(0xFFFFFF));
        EXPECT_EQ(OnScreen(dark), ColorAt(screen, 300, 60)) << "open field";
    }
}

} // namespace
