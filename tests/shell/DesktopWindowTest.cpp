// The desktop's window on SDL's dummy video driver, which takes any size and
// depth: a desktop size and depth are given to the window as a real desktop
// would report them.
#include "DesktopWindow.h"
#include "SDLApp.h"
#include "SpecialFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// A stand-in for SDL's SDL_SetVideoMode: SDL's own, unless told to refuse
// the next few calls. A refused call does what SDL does when a mode cannot
// be had: the display that was open is closed and freed, and no video
// surface is left.
int refusedModes = 0;

} // namespace

extern "C" SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags)
{
    using SetVideoMode = SDL_Surface* (*)(int, int, int, Uint32);
    static const auto sdls = reinterpret_cast<SetVideoMode>(dlsym(RTLD_NEXT, "SDL_SetVideoMode"));
    if (refusedModes == 0)
        return sdls(width, height, bpp, flags);
    --refusedModes;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("stand-in: no such video mode");
    return nullptr;
}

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
    // The pointer shows on the full screen too (menus take clicks), until
    // the game hides it; a switch keeps what the game asked for.
    EXPECT_EQ(SDL_ENABLE, SDL_ShowCursor(SDL_QUERY));
    window.ShowPointer(false);
    EXPECT_EQ(SDL_DISABLE, SDL_ShowCursor(SDL_QUERY));
    ASSERT_TRUE(window.Toggle());
    EXPECT_EQ(SDL_DISABLE, SDL_ShowCursor(SDL_QUERY)) << "still hidden in the window";
    ASSERT_TRUE(window.Toggle());
    display = window.Display();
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
    EXPECT_EQ(0, window.PictureY(5));
    EXPECT_EQ(1, window.PictureY(43));
    EXPECT_EQ(239, window.PictureY(790));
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

// The display's own depth is what the window opens at, so SDL converts
// nothing; the picture the game draws into stays 16-bit RGB 565, and what the
// display shows is SDL's own conversion of it. A palette (or an unknown
// depth) opens at the game's 16 bits. (The dummy driver cannot open 15 bits;
// ColourTableTest covers those displays.)
TEST_F(DesktopWindowTest, OpensAtTheDesktopsDepthShowingSdlsConversionOfThePicture)
{
    const struct {
        int desktopBits;
        int displayBits;
    } cases[] = {
        {.desktopBits = 32, .displayBits = 32}, {.desktopBits = 24, .displayBits = 24},
        {.desktopBits = 16, .displayBits = 16}, {.desktopBits = 8, .displayBits = 16},
        {.desktopBits = 0, .displayBits = 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktopBits);
        for (const bool fullScreen : {false, true}) {
            DesktopWindow window;
            window.SetDesktopSize(1280, 800);
            window.SetDesktopDepth(c.desktopBits);
            ASSERT_TRUE(window.Open(fullScreen)) << SDL_GetError();
            SDL_Surface* display = window.Display();
            EXPECT_EQ(c.displayBits, display->format->BitsPerPixel);
            EXPECT_EQ(display, SDL_GetVideoSurface()) << "no surface of SDL's own in between";
            SDL_Surface* picture = window.Picture();
            EXPECT_EQ(16, picture->format->BitsPerPixel);
            EXPECT_EQ(0xF800u, picture->format->Rmask);
            EXPECT_EQ(0x07E0u, picture->format->Gmask);
            Paint(picture);
            window.Present();

            SDL_Surface* expected = SDL_ConvertSurface(picture, display->format, SDL_SWSURFACE);
            ASSERT_NE(nullptr, expected);
            const int bytes = display->format->BytesPerPixel;
            const auto pixel = [bytes](SDL_Surface* surface, int x, int y) {
                Uint32 value = 0;
                std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch +
                                        x * bytes,
                            bytes);
                Uint8 r, g, b;
                SDL_GetRGB(value, surface->format, &r, &g, &b);
                return r << 16 | g << 8 | b;
            };
            int wrong = 0;
            for (int y = 0; y < 240 * 3; ++y)
                for (int x = 0; x < 320 * 3; ++x)
                    if (pixel(display, window.OriginX() + x, window.OriginY() + y) !=
                            pixel(expected, x / 3, y / 3) &&
                        wrong++ == 0)
                        ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
            EXPECT_EQ(0, wrong);
            if (fullScreen) {
                EXPECT_EQ(0, pixel(display, 10, 10)) << "black around the picture";
            }
            SDL_FreeSurface(expected);
        }
    }
}

// Switching fails when the new mode cannot be had: the old one is set again.
// If that fails too, no display is left, and nothing may be drawn into the
// surface SDL freed.
TEST_F(DesktopWindowTest, FailedToggleKeepsAValidDisplayOrNone)
{
    const struct {
        int refused;
        bool displayLeft;
    } cases[] = {
        {.refused = 1, .displayLeft = true},
        {.refused = 2, .displayLeft = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        DesktopWindow window;
        window.SetDesktopSize(1280, 800);
        ASSERT_TRUE(window.Open(false));
        refusedModes = c.refused;
        EXPECT_FALSE(window.Toggle());
        refusedModes = 0;
        EXPECT_FALSE(window.FullScreen());
        EXPECT_EQ(SDL_GetVideoSurface(), window.Display());
        EXPECT_EQ(c.displayLeft, window.Display() != nullptr);
        if (window.Display()) {
            EXPECT_EQ(960, window.Display()->w);
        }
        Paint(window.Picture());
        window.Present();
    }
}

namespace {

class ToggleApp : public SDLApp {
public:
    using SDLApp::RunFrame;
};

} // namespace

// F11 when neither mode can be had ends the game with a message that says so.
TEST_F(DesktopWindowTest, GameEndsWithAMessageWhenTheDisplayIsLost)
{
    ToggleApp app;
    app.Initialize();
    ASSERT_NE(nullptr, SDL_GetVideoSurface());
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&event);
    refusedModes = 2;
    app.RunFrame();
    refusedModes = 0;
    EXPECT_TRUE(app.QuitRequested());
    ASSERT_NE(nullptr, app.Failure());
    EXPECT_NE(std::string::npos, std::string(app.Failure()).find("display was lost"))
        << app.Failure();
    EXPECT_NE(std::string::npos, std::string(app.Failure()).find("no such video mode"))
        << app.Failure();
}

// The window's icon is read as the game's other pictures are: a FIFO or a
// device in its place is refused at once and the window opens without it.
TEST_F(DesktopWindowTest, SpecialIconFileIsRefusedAndTheWindowOpens)
{
    ExpectSpecialFilesRefused(
        [](const std::string& path) {
            TempDir folder;
            folder.Enter();
            std::filesystem::create_directories("data/images");
            std::filesystem::create_symlink(path, "data/images/icon.png");
            DesktopWindow window;
            window.SetDesktopSize(1280, 800);
            return window.Open(false);
        },
        [](const std::string&) {
            return std::string("  DesktopWindow::SetIcon: data/images/icon.png: not a regular file\n");
        });
}
