// The menu background of the chosen skin behind the menus and the screens
// at the end of a game, never behind play; black without one. The frame rate
// in the HUD shows only on request.
#include "BuildVariant.h"
#include "TarvolinAppFixture.h"

#include "MediaFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using App = TarvolinApp;

namespace {

constexpr Uint32 DefaultMenuColor = 0x203050;
constexpr Uint32 NeonMenuColor = 0x402060;

} // namespace

class MenuBackgroundTest : public TarvolinAppTest {
protected:
    void WriteMenuBackground(const std::string& folder, Uint32 color)
    {
        WriteSolidBmp(dir.File(folder + "/menu.png"), 320, 240, color);
    }
    // A spot that no menu draws on.
    Uint32 Corner() const { return Pixel(315, 2); }
};

TEST_F(MenuBackgroundTest, EveryScreenButPlayShowsTheSkinsMenuBackground)
{
    WriteMenuBackground("data/images", DefaultMenuColor);
    Load();
    for (Sint32 state : {App::MainMenu, App::OptionsMenu, App::CreditsScreen, App::HighScoresScreen,
                         App::VictoryScreen}) {
        app->state = state;
        Frame();
        EXPECT_EQ(OnScreen(DefaultMenuColor), Corner()) << "state " << state;
    }
    app->state = App::MainMenu;
    Frame();
    SaveShot("menu-background.bmp");
    app->mainMenuItem = 0;
    Press(Key::Select);
    Frame(3);
    ASSERT_EQ(App::Playing, app->state);
    Frame();
    EXPECT_EQ(0u, Corner()) << "play keeps its own background";
}

TEST_F(MenuBackgroundTest, TheArrowShowsTheBackgroundAroundIt)
{
    WriteMenuBackground("data/images", DefaultMenuColor);
    // The left half see-through (black, as the shipped arrow's is), the right
    // half red.
    WriteRgbaPng(dir.File("data/images/arrow.png"), ArrowSize, ArrowSize,
                 [](int x, int) { return x < ArrowSize / 2 ? 0x00000000u : 0xFFFF0000u; });
    Load();
    app->mainMenuItem = 1;
    Frame();
    const int top = MainMenuScreen::RowY(1) + MainMenuScreen::ArrowDrop;
    EXPECT_EQ(OnScreen(DefaultMenuColor), Pixel(App::ArrowX + 1, top + 1)) << "no box";
    EXPECT_EQ(OnScreen(0xFF0000), Pixel(App::ArrowX + ArrowSize - 2, top + 1));
}

TEST_F(MenuBackgroundTest, ChoosingASkinChangesTheBackgroundAtOnce)
{
    WriteMenuBackground("data/images", DefaultMenuColor);
    WriteSkin("neon");
    WriteMenuBackground("data/images/neon", NeonMenuColor);
    WriteSkin("plain");
    Load();
    OpenOptions(OptionsScreen::SkinRow);
    const std::string first = app->skins[1];
    Press(Key::Right);
    Frame(2);
    EXPECT_EQ(OnScreen(first == "neon" ? NeonMenuColor : 0), Corner()) << first;
    Press(Key::Right);
    Frame(2);
    EXPECT_EQ(OnScreen(first == "neon" ? 0 : NeonMenuColor), Corner()) << app->skins[2];
    Press(Key::Right);
    Frame(2);
    EXPECT_EQ(OnScreen(DefaultMenuColor), Corner()) << "back at the default skin";
}

TEST_F(MenuBackgroundTest, WithoutAMenuBackgroundTheScreensStayBlack)
{
    Load();
    Frame();
    EXPECT_EQ(0u, Corner());
    EXPECT_TRUE(Drawn(40, 30, 200, 20)) << "the menu itself";
}

// The menus leave out the frame's clear only under a picture that sets every
// pixel. Under any other the arrow, moved down a row, leaves no trail: its
// old place shows the picture there, or black where the picture shows
// nothing.
namespace {

struct MenuPicture {
    const char* title;
    std::function<void(const std::string& path)> write;
    // What the arrow's old place shows.
    Uint32 left;
};

void PrintTo(const MenuPicture& picture, std::ostream* out)
{
    *out << picture.title;
}

constexpr Uint32 HoleColor = 0x405060;
// Left of the rows' texts, where the arrow is drawn.
constexpr int HoleWidth = MainMenuScreen::LabelX;

Uint8 HoleOrMenu(int x, int)
{
    return x < HoleWidth ? 0 : 1;
}

} // namespace

class MenuPictureClearTest : public MenuBackgroundTest,
                             public testing::WithParamInterface<MenuPicture> {};

TEST_P(MenuPictureClearTest, TheMovedArrowLeavesNoTrail)
{
    GetParam().write(dir.File("data/images/menu.png"));
    Load();
    app->mainMenuItem = 0;
    Frame();
    const int x = App::ArrowX + ArrowSize / 2;
    const int drop = MainMenuScreen::ArrowDrop + ArrowSize / 2;
    ASSERT_EQ(OnScreen(ArrowColor), Pixel(x, MainMenuScreen::RowY(0) + drop));
    Press(Key::Down);
    Frame(2);
    ASSERT_EQ(OnScreen(ArrowColor), Pixel(x, MainMenuScreen::RowY(1) + drop));
    EXPECT_EQ(OnScreen(GetParam().left), Pixel(x, MainMenuScreen::RowY(0) + drop));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MenuPictureClearTest,
    testing::Values(
        MenuPicture{
            "Opaque",
            [](const std::string& path) {
                WritePalettePng(path, 320, 240, {HoleColor, DefaultMenuColor}, -1, HoleOrMenu);
            },
            HoleColor},
        MenuPicture{
            "TransparentColour",
            [](const std::string& path) {
                WritePalettePng(path, 320, 240, {HoleColor, DefaultMenuColor}, 0, HoleOrMenu);
            },
            0},
        // The game's 16-bit picture keeps no alpha: each pixel shows its
        // colour, and the picture covers the screen.
        MenuPicture{"AlphaChannel",
                    [](const std::string& path) {
                        WriteRgbaPng(path, 320, 240, [](int x, int) {
                            return x < HoleWidth ? HoleColor : 0xFF000000u | DefaultMenuColor;
                        });
                    },
                    HoleColor},
        MenuPicture{"SmallerThanTheScreen",
                    [](const std::string& path) {
                        WriteSolidBmp(path, 320, MainMenuScreen::Top, DefaultMenuColor);
                    },
                    0}),
    [](const auto& info) { return std::string(info.param.title); });

class FrameRateTest : public TarvolinAppTest {
protected:
    void Play()
    {
        StartGame();
        Frame(2);
    }
    bool FrameRateDrawn() const { return Drawn(268, 0, 52, 17); }
};

TEST_F(FrameRateTest, HiddenUnlessAskedFor)
{
    Load();
    Play();
    // The console build shows it from the start, as the handheld's game does.
    EXPECT_EQ(ConsoleBuild, FrameRateDrawn());
    EXPECT_TRUE(Drawn(10, 0, 40, 17)) << "the rest of the HUD";
}

TEST_F(FrameRateTest, ShownWithTheOption)
{
    Load({"--fps"});
    Play();
    EXPECT_TRUE(FrameRateDrawn());
}

TEST_F(FrameRateTest, TheFKeySwitchesIt)
{
    Load();
    Play();
    const bool atStart = FrameRateDrawn();
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_f;
    SDL_PushEvent(&event);
    Frame(2);
    EXPECT_NE(atStart, FrameRateDrawn());
    SDL_PushEvent(&event);
    Frame(2);
    EXPECT_EQ(atStart, FrameRateDrawn());
}
