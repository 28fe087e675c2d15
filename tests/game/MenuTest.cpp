// The main menu, the options menu and the credits: rows, wrapping, every
// Left/Right/Space action, the "Music file" countdown and leaving the
// options menu with and without saving.
#include "TarvolinAppFixture.h"

#include "MediaFiles.h"

#include <SDL_mixer.h>

#include <climits>
#include <string>

using App = TarvolinApp;

namespace {

enum Row {
    PlayMusic,
    MusicVolume,
    SoundVolume,
    MusicMode,
    MusicFile,
    ComputerPlayer,
    Speed,
    Skin,
    Exit
};

std::string KeyName(int key)
{
    switch (key) {
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    default: return std::to_string(key);
    }
}

} // namespace

class MenuTest : public TarvolinAppTest {};

// --- Main menu ------------------------------------------------------------

struct MainMenuMove {
    Sint32 from;
    int key;
    Sint32 to;
    friend void PrintTo(const MainMenuMove& c, std::ostream* out)
    {
        *out << KeyName(c.key) << " from " << c.from;
    }
};

class MainMenuMoveTest : public TarvolinAppTest,
                         public testing::WithParamInterface<MainMenuMove> {};

TEST_P(MainMenuMoveTest, MovesAndWraps)
{
    Load();
    app->mainMenuItem = GetParam().from;
    Press(GetParam().key);
    Frame();
    EXPECT_EQ(GetParam().to, app->mainMenuItem);
    EXPECT_EQ(App::MainMenu, app->state);
}

INSTANTIATE_TEST_SUITE_P(MenuMainRows, MainMenuMoveTest,
                         testing::Values(MainMenuMove{0, SDLK_UP, 3}, MainMenuMove{3, SDLK_DOWN, 0},
                                         MainMenuMove{1, SDLK_DOWN, 2},
                                         MainMenuMove{2, SDLK_UP, 1}),
                         [](const testing::TestParamInfo<MainMenuMove>& info) {
                             return KeyName(info.param.key) + "From" +
                                    std::to_string(info.param.from);
                         });

TEST_F(MenuTest, MainMenuChoicesLeadToTheirStates)
{
    Load();
    const Sint32 choices[] = {App::NewGame, App::OptionsMenu, App::CreditsScreen, App::ExitGame};
    for (Sint32 row = 0; row < 4; ++row) {
        app->state = App::MainMenu;
        app->mainMenuItem = row;
        Press(KeySpace);
        Frame();
        EXPECT_EQ(choices[row], app->state) << row;
    }
}

TEST_F(MenuTest, MainMenuDrawsTheArrowBeforeTheSelectedRow)
{
    Load();
    for (Sint32 row = 0; row < 4; ++row) {
        app->mainMenuItem = row;
        Frame();
        for (Sint32 other = 0; other < 4; ++other)
            EXPECT_EQ(other == row ? OnScreen(ArrowColor) : 0u, Pixel(20, 63 + 30 * other))
                << "selected " << row << ", looking at " << other;
    }
    EXPECT_TRUE(Drawn(40, 50, 200, 20)) << "\"New Game\"";
    EXPECT_TRUE(Drawn(40, 190, 200, 45)) << "title and by-line";
    SaveShot("menu.bmp");
}

TEST_F(MenuTest, UpAndSelectInOneFrameChooseTheRowBeforeWrapping)
{
    Load();
    Press(KeyUp);
    Press(KeySpace);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
    EXPECT_EQ(3, app->mainMenuItem);

    Press(KeyDown);
    Press(KeySpace);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state) << "row 4 is no choice";
    EXPECT_EQ(0, app->mainMenuItem);
}

// --- Credits --------------------------------------------------------------

TEST_F(MenuTest, CreditsShowTextAndSelectReturnsToTheMenu)
{
    Load();
    app->state = App::CreditsScreen;
    Frame();
    EXPECT_TRUE(Drawn(10, 30, 150, 16)) << "\"My Credits to:\"";
    for (int line = 0; line < 3; ++line)
        EXPECT_TRUE(Drawn(30, 50 + 20 * line, 150, 16)) << "acknowledgement " << line;
    EXPECT_FALSE(Drawn(0, 0, 30, 20));
    SaveShot("credits.bmp");

    Press(KeySpace);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
}

// --- Options: moving between rows -----------------------------------------

struct OptionsMove {
    Sint32 mode;
    Sint32 from;
    int key;
    Sint32 to;
    friend void PrintTo(const OptionsMove& c, std::ostream* out)
    {
        *out << "mode " << c.mode << ", " << KeyName(c.key) << " from " << c.from;
    }
};

class OptionsMoveTest : public TarvolinAppTest, public testing::WithParamInterface<OptionsMove> {};

TEST_P(OptionsMoveTest, MovesWrapsAndSkipsMusicFileUnlessSingleSong)
{
    Load();
    OpenOptions(GetParam().from);
    app->musicMode = GetParam().mode;
    Press(GetParam().key);
    Frame();
    EXPECT_EQ(GetParam().to, app->optionsItem);
}

INSTANTIATE_TEST_SUITE_P(MenuOptionRows, OptionsMoveTest,
                         testing::Values(OptionsMove{0, PlayMusic, SDLK_UP, Exit},
                                         OptionsMove{0, Exit, SDLK_DOWN, PlayMusic},
                                         OptionsMove{0, MusicMode, SDLK_DOWN, ComputerPlayer},
                                         OptionsMove{0, ComputerPlayer, SDLK_UP, MusicMode},
                                         OptionsMove{1, MusicMode, SDLK_DOWN, ComputerPlayer},
                                         OptionsMove{2, MusicMode, SDLK_DOWN, MusicFile},
                                         OptionsMove{2, ComputerPlayer, SDLK_UP, MusicFile},
                                         OptionsMove{0, Speed, SDLK_DOWN, Skin}),
                         [](const testing::TestParamInfo<OptionsMove>& info) {
                             return "Mode" + std::to_string(info.param.mode) +
                                    KeyName(info.param.key) + "From" +
                                    std::to_string(info.param.from);
                         });

TEST_F(MenuTest, OptionsArrowFollowsTheRow)
{
    Load();
    OpenOptions(Speed);
    Frame();
    EXPECT_EQ(OnScreen(ArrowColor), Pixel(20, 12 + 20 * Speed + 5));
    EXPECT_EQ(0u, Pixel(20, 12 + 20 * Skin + 5));
    SaveShot("options.bmp");
}

// --- Options: changing values ---------------------------------------------

struct OptionChange {
    const char* name;
    Sint32 row;
    int key;
    Sint32 TestTarvolinApp::*member;
    Sint32 before;
    Sint32 after;
    friend void PrintTo(const OptionChange& c, std::ostream* out) { *out << c.name; }
};

class OptionChangeTest : public TarvolinAppTest,
                         public testing::WithParamInterface<OptionChange> {};

TEST_P(OptionChangeTest, ChangesTheValueWithinItsLimits)
{
    const OptionChange& change = GetParam();
    WriteSkin("neon");
    Load();
    OpenOptions(change.row);
    (*app).*change.member = change.before;
    Press(change.key);
    Frame();
    EXPECT_EQ(change.after, (*app).*change.member);
    EXPECT_EQ(App::OptionsMenu, app->state);
}

INSTANTIATE_TEST_SUITE_P(
    MenuOptionValues, OptionChangeTest,
    testing::Values(
        OptionChange{"SoundDownToZero", SoundVolume, SDLK_LEFT, &TestTarvolinApp::fxVolume, 3, 0},
        OptionChange{"SoundUpTo128", SoundVolume, SDLK_RIGHT, &TestTarvolinApp::fxVolume, 125, 128},
        OptionChange{"SoundUpWithSelect", SoundVolume, SDLK_SPACE, &TestTarvolinApp::fxVolume, 100,
                     105},
        OptionChange{"MusicFrom200Down", MusicVolume, SDLK_LEFT, &TestTarvolinApp::musicVolume, 200,
                     195},
        OptionChange{"MusicFrom200Up", MusicVolume, SDLK_RIGHT, &TestTarvolinApp::musicVolume, 200,
                     128},
        OptionChange{"MusicDownToZero", MusicVolume, SDLK_LEFT, &TestTarvolinApp::musicVolume, 3,
                     0},
        OptionChange{"SpeedDownTo50", Speed, SDLK_LEFT, &TestTarvolinApp::speed, 55, 50},
        OptionChange{"SpeedStaysAt50", Speed, SDLK_LEFT, &TestTarvolinApp::speed, 50, 50},
        OptionChange{"SpeedStaysAt250", Speed, SDLK_RIGHT, &TestTarvolinApp::speed, 250, 250},
        OptionChange{"SpeedUpTo250", Speed, SDLK_RIGHT, &TestTarvolinApp::speed, 248, 250},
        OptionChange{"SpeedUpFromTheTop", Speed, SDLK_RIGHT, &TestTarvolinApp::speed, INT_MAX, 250},
        OptionChange{"SpeedDownFromTheTop", Speed, SDLK_LEFT, &TestTarvolinApp::speed, INT_MAX,
                     INT_MAX - 5},
        OptionChange{"VolumeUpFromTheBottom", MusicVolume, SDLK_RIGHT,
                     &TestTarvolinApp::musicVolume, INT_MIN, INT_MIN + 5},
        OptionChange{"ModeLeftWraps", MusicMode, SDLK_LEFT, &TestTarvolinApp::musicMode, 0, 2},
        OptionChange{"ModeRightWraps", MusicMode, SDLK_RIGHT, &TestTarvolinApp::musicMode, 2, 0},
        OptionChange{"ModeRight", MusicMode, SDLK_RIGHT, &TestTarvolinApp::musicMode, 0, 1},
        OptionChange{"ModeFromTheTop", MusicMode, SDLK_RIGHT, &TestTarvolinApp::musicMode, INT_MAX,
                     0},
        OptionChange{"SkinRight", Skin, SDLK_RIGHT, &TestTarvolinApp::skinIndex, 0, 1},
        OptionChange{"SkinRightWraps", Skin, SDLK_RIGHT, &TestTarvolinApp::skinIndex, 1, 0},
        OptionChange{"SkinLeftWraps", Skin, SDLK_LEFT, &TestTarvolinApp::skinIndex, 0, 1}),
    [](const testing::TestParamInfo<OptionChange>& info) { return std::string(info.param.name); });

TEST_F(MenuTest, VolumeChangesReachTheMixerAndPlayTheSampleOnce)
{
    WriteSettings("PlayMusic=false\n");
    Load();
    OpenOptions(SoundVolume);
    Press(KeyLeft);
    Frame();
    EXPECT_EQ(95, Mix_Volume(0, -1));
    EXPECT_EQ(1, Mix_Playing(-1));

    app->optionsItem = MusicVolume;
    Press(KeyRight);
    Frame();
    EXPECT_EQ(75, Mix_VolumeMusic(-1));
}

TEST_F(MenuTest, ComputerPlayerTogglesBothWays)
{
    Load();
    OpenOptions(ComputerPlayer);
    Press(KeyLeft);
    Frame();
    EXPECT_TRUE(app->computerPlayer);
    Press(KeyRight);
    Frame();
    EXPECT_FALSE(app->computerPlayer);
}

TEST_F(MenuTest, PlayMusicSwitchesTheChosenTrackOffAndOn)
{
    Load();
    ASSERT_EQ(1, Mix_PlayingMusic());
    OpenOptions(PlayMusic);
    Press(KeyLeft);
    Frame();
    EXPECT_FALSE(app->playMusic);
    EXPECT_EQ(MIX_FADING_OUT, Mix_FadingMusic());

    Press(KeyRight);
    Frame();
    EXPECT_TRUE(app->playMusic);
    EXPECT_EQ(1, Mix_PlayingMusic());
    EXPECT_EQ(MIX_NO_FADING, Mix_FadingMusic());
}

TEST_F(MenuTest, BrowsedTrackPlaysFiftyFramesAfterTheLastPress)
{
    WriteSettings("MusicMode=2\nPlayMusic=false\n");
    Load();
    OpenOptions(MusicFile);
    Frame();
    EXPECT_EQ(0, app->browsedTrack) << "starts at the chosen track";

    Press(KeyRight);
    Frame();
    Press(KeyRight);
    Frame();
    EXPECT_EQ(2, app->browsedTrack);
    Frame(49);
    EXPECT_EQ(0, app->musicIndex);
    EXPECT_EQ(0, Mix_PlayingMusic());

    Frame();
    EXPECT_EQ(2, app->musicIndex);
    EXPECT_EQ(0, app->trackDelay);
    EXPECT_EQ(app->music.Track(2), app->music.current);
    EXPECT_EQ(1, Mix_PlayingMusic()) << "whatever Play Music says";
    EXPECT_TRUE(Drawn(170, 91, 150, 18)) << "the file name under \"Music file\"";
}

TEST_F(MenuTest, BrowsingWrapsAroundTheTrackList)
{
    WriteSettings("MusicMode=2\nPlayMusic=false\n");
    Load();
    OpenOptions(MusicFile);
    Press(KeyLeft);
    Frame();
    EXPECT_EQ(2, app->browsedTrack);
    Press(KeyRight);
    Frame();
    EXPECT_EQ(0, app->browsedTrack);
}

TEST_F(MenuTest, CountdownLeftRunningFinishesOnTheNextVisit)
{
    WriteSettings("MusicMode=2\nPlayMusic=false\n");
    Load();
    OpenOptions(MusicFile);
    Press(KeyRight);
    Frame(10);
    Hold(KeyA);
    Hold(KeyB);
    Frame();
    ASSERT_EQ(App::MainMenu, app->state);
    Frame(100);
    EXPECT_EQ(0, app->musicIndex) << "the countdown waits in the menu";

    app->state = App::OptionsMenu;
    Frame(40);
    EXPECT_EQ(1, app->musicIndex);
}

// --- Options: leaving -----------------------------------------------------

TEST_F(MenuTest, ExitSavesTheEightSettingsInOrder)
{
    Load();
    OpenOptions(MusicVolume);
    Press(KeyRight);
    Frame();
    Press(KeyUp);
    Frame();
    Press(KeyUp);
    Frame();
    ASSERT_EQ(Exit, app->optionsItem);
    Press(KeyLeft);
    Frame();
    EXPECT_FALSE(SettingsExist()) << "Left on \"Exit\" does nothing";

    Press(KeySpace);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
    EXPECT_EQ("Speed=200\nMusicMode=0\nMusicIndex=0\nMusicVolume=75\nFXVolume=100\nSkin=\n"
              "PlayMusic=true\nComputerPlayer=false\n",
              ReadSettings());
}

TEST_F(MenuTest, ChordLeavesTheOptionsWithoutSaving)
{
    Load();
    OpenOptions(Speed);
    Press(KeyRight);
    Frame();
    Hold(KeyA);
    Hold(KeyB);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
    EXPECT_FALSE(app->quit);
    EXPECT_EQ(205, app->speed) << "kept for this run";
    EXPECT_FALSE(SettingsExist());
}

TEST_F(MenuTest, ChoosingTheSecondSkinNamesItWhileTheMenuShowsAndSavesIt)
{
    WriteSkin("neon");
    Load();
    OpenOptions(Skin);
    Press(KeyRight);
    Frame();
    Frame();
    EXPECT_STREQ("neon", app->skinName);
    EXPECT_EQ(App::OptionsMenu, app->state);

    app->optionsItem = Exit;
    Press(KeyRight);
    Frame();
    EXPECT_NE(std::string::npos, ReadSettings().find("\nSkin=neon\n"));

    app->mainMenuItem = 0;
    Press(KeySpace);
    Frame(2);
    EXPECT_STREQ("data/images/neon/paddle.png", app->playField.paddleImage.Path());
}
