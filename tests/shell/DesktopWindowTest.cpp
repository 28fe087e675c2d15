// The desktop's window on SDL's dummy video driver, which takes any size: a
// desktop size is given to the window as a real desktop would report it.
#include "DesktopWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DesktopWindowTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    Uint16 At(SDL_Surface* surface, int x, int y)
    {
        return static_cast<Uint16*>(surface->pixels)[y * surface->pitch / 2 + x];
    }
    // A picture whose every pixel tells where it is.
    void Paint(SDL_Surface* picture)
    {
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x)
                static_cast<Uint16*>(picture->pixels)[y * picture->pitch / 2 + x] =
                    static_cast<Uint16>(x * 131 + y * 7);
    }
};

} // namespace

TEST_F(DesktopWindowTest, DefaultWindowIsTheLargestThatFitsWithItsFrame)
{
    DesktopWindow window;
    window.SetDesktopSize(1280, 800);
    ASSERT_TRUE(window.Open(false)) << SDL_GetError();
    EXPECT_EQ(960, window.Display()->w);
    EXPECT_EQ(720, window.Display()->h);
    EXPECT_FALSE(window.Display()->flags & SDL_FULLSCREEN);
    EXPECT_EQ(window.Display(), SDL_GetVideoSurface());
    // The game still draws into its own 320 x 240, 16-bit picture.
    EXPECT_EQ(320, window.Picture()->w);
    EXPECT_EQ(240, window.Picture()->h);
    EXPECT_EQ(16, window.Picture()->format->BitsPerPixel);
    EXPECT_EQ(window.Display()->format->Rmask, window.Picture()->format->Rmask);
    char title[64] = {};
    char* caption = nullptr;
    SDL_WM_GetCaption(&caption, nullptr);
    EXPECT_STREQ("Tarvolin", caption ? caption : title);
    EXPECT_EQ(SDL_ENABLE, SDL_ShowCursor(SDL_QUERY));
}

TEST_F(DesktopWindowTest, PresentShowsThePictureEnlarged)
{
    DesktopWindow window;
    window.SetDesktopSize(1280, 800);
    ASSERT_TRUE(window.Open(false));
    Paint(window.Picture());
    window.Present();
    SDL_Surface* display = window.Display();
    for (const auto& [x, y] : {std::pair{0, 0}, {319, 239}, {100, 57}, {5, 200}})
        for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 3; ++dx)
                ASSERT_EQ(At(window.Picture(), x, y), At(display, 3 * x + dx, 3 * y + dy))
                    << x << ", " << y;
}

TEST_F(DesktopWindowTest, FullScreenKeepsTheDesktopSizeAndCentresThePicture)
{
    DesktopWindow window;
    window.SetDesktopSize(1280, 800);
    ASSERT_TRUE(window.Open(true));
    SDL_Surface* display = window.Display();
    EXPECT_EQ(1280, display->w);
    EXPECT_EQ(800, display->h);
    EXPECT_TRUE(display->flags & SDL_FULLSCREEN);
    EXPECT_EQ(3, window.Factor());
    EXPECT_EQ(160, window.OriginX());
    EXPECT_EQ(40, window.OriginY());
    EXPECT_EQ(SDL_DISABLE, SDL_ShowCursor(SDL_QUERY));
    Paint(window.Picture());
    SDL_FillRect(window.Picture(), nullptr, 0xFFFF);
    window.Present();
    EXPECT_EQ(0, At(display, 159, 400)) << "black left of the picture";
    EXPECT_EQ(0xFFFF, At(display, 160, 40));
    EXPECT_EQ(0xFFFF, At(display, 1119, 759));
    EXPECT_EQ(0, At(display, 1120, 759)) << "black right of the picture";
    EXPECT_EQ(0, At(display, 640, 760)) << "black below the picture";
    // A pointer at the picture's edges maps onto its first and last column.
    EXPECT_EQ(0, window.PictureX(10));
    EXPECT_EQ(0, window.PictureX(162));
    EXPECT_EQ(1, window.PictureX(163));
    EXPECT_EQ(319, window.PictureX(1270));
}

TEST_F(DesktopWindowTest, ToggleSwitchesBackAndForthKeepingThePicture)
{
    DesktopWindow window;
    window.SetDesktopSize(1280, 800);
    ASSERT_TRUE(window.Open(false));
    SDL_Surface* picture = window.Picture();
    Paint(picture);
    ASSERT_TRUE(window.Toggle());
    EXPECT_TRUE(window.FullScreen());
    EXPECT_EQ(1280, window.Display()->w);
    ASSERT_TRUE(window.Toggle());
    EXPECT_FALSE(window.FullScreen());
    EXPECT_EQ(960, window.Display()->w);
    EXPECT_EQ(picture, window.Picture());
    EXPECT_EQ(static_cast<Uint16>(100 * 131 + 57 * 7), At(picture, 100, 57));
}

TEST_F(DesktopWindowTest, ScaleFromTheCommandLineMustFitTheDesktop)
{
    DesktopWindow window;
    window.SetDesktopSize(1280, 800);
    EXPECT_EQ(nullptr, window.ChooseWindowFactor(0));
    EXPECT_EQ(3, window.WindowFactor()) << "0 keeps the largest that fits";
    const char* refusal = window.ChooseWindowFactor(4);
    ASSERT_NE(nullptr, refusal);
    EXPECT_NE(std::string::npos, std::string(refusal).find("largest that fits is 3")) << refusal;
    EXPECT_NE(nullptr, window.ChooseWindowFactor(9));
    EXPECT_EQ(nullptr, window.ChooseWindowFactor(2));
    ASSERT_TRUE(window.Open(false));
    EXPECT_EQ(640, window.Display()->w);
    EXPECT_EQ(480, window.Display()->h);
}

TEST_F(DesktopWindowTest, UnknownDesktopTakesAnyFactor)
{
    DesktopWindow window;
    window.SetDesktopSize(0, 0);
    EXPECT_EQ(1, window.WindowFactor());
    EXPECT_EQ(nullptr, window.ChooseWindowFactor(8));
    EXPECT_EQ(8, window.WindowFactor());
}
