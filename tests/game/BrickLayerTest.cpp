// The brick layer's own costs: when it makes its picture, and what it makes,
// frame after frame, when it cannot copy the bricks as one picture. Every
// screen-sized surface the game creates is counted (the linker's --wrap of
// SDL_CreateRGBSurface).
#include "PlayFieldFixture.h"

#include "PlayFieldMedia.h"

#include <gtest/gtest.h>

namespace {

int screenSurfacesMade = 0;

} // namespace

extern "C" SDL_Surface* __real_SDL_CreateRGBSurface(Uint32 flags, int width, int height, int depth,
                                                    Uint32 r, Uint32 g, Uint32 b, Uint32 a);

extern "C" SDL_Surface* __wrap_SDL_CreateRGBSurface(Uint32 flags, int width, int height, int depth,
                                                    Uint32 r, Uint32 g, Uint32 b, Uint32 a)
{
    if (width == 320 && height == 240)
        ++screenSurfacesMade;
    return __real_SDL_CreateRGBSurface(flags, width, height, depth, r, g, b, a);
}

namespace {

class BrickLayerTest : public PlayFieldTest {
protected:
    void Paint(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            FillScreen(0);
            field->Paint(screen);
        }
    }
    // Forty bricks of every kind in the top two rows.
    void PutBricks()
    {
        for (int i = 0; i < 40; ++i)
            PutBrick(i, 1 + i % 9, 1 + 16 * (i % 20), 21 + 10 * (i / 20));
    }
};

// The picture's surfaces are made while the media load, so the first frame
// of play makes none.
TEST_F(BrickLayerTest, SurfacesAreMadeWithTheMediaNotInTheFirstFrame)
{
    app.reset();
    app = std::make_unique<ScreenApp>(screen);
    screenSurfacesMade = 0;
    ASSERT_TRUE(field->LoadMedia(""));
    EXPECT_EQ(2, screenSurfacesMade) << "the picture and the pixels under it";
    StartScene();
    PutBricks();
    screenSurfacesMade = 0;
    Paint(1);
    EXPECT_EQ(0, screenSurfacesMade);
    EXPECT_EQ(OnScreen(PlayFieldMedia::BrickColor(3)), ColorAt(screen, 33, 21)) << "bricks drawn";
}

// A brick picture with a transparent colour is drawn the plain way, and the
// layer makes nothing for it: not once a frame, not at all.
TEST_F(BrickLayerTest, KeyedBrickPictureMakesNoSurfacesFrameAfterFrame)
{
    StartScene();
    PutBricks();
    Paint(1);
    ASSERT_GT(screenSurfacesMade, 0) << "the layer draws the opaque bricks";

    // A keyed picture, and a brick hit, as in play.
    Probe().BrickImage(1).SetColorKey(0, 0, 0);
    PutBrick(1, 1, 17, 21);
    screenSurfacesMade = 0;
    Paint(10);
    EXPECT_EQ(0, screenSurfacesMade);
    EXPECT_EQ(OnScreen(PlayFieldMedia::BrickColor(3)), ColorAt(screen, 33, 21)) << "bricks drawn";
}

} // namespace
