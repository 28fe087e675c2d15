// The menu background of the chosen skin behind the menus and the screens
// at the end of a game, never behind play; black without one. The frame rate
// in the HUD shows only on request.
#include "BuildVariant.h"
#include "TarvolinAppFixture.h"

#include "MediaFiles.h"

#include <gtest/gtest.h>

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
