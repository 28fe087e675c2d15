// Reading "tarvolin.cfg" at start-up: defaults, every key, the skin match,
// the bool rule, unlimited values and a skin name too long to keep.
#include "BuildVariant.h"
#include "TarvolinAppFixture.h"

#include "BallSpeed.h"
#include "LogTail.h"

#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

using App = TarvolinApp;

class SettingsTest : public TarvolinAppTest {};

TEST_F(SettingsTest, WithoutAFileTheDefaultsHold)
{
    Start();
    EXPECT_EQ(200, app->speed);
    EXPECT_EQ(0, app->musicMode);
    EXPECT_EQ(0, app->musicIndex);
    EXPECT_EQ(70, app->musicVolume);
    EXPECT_EQ(100, app->fxVolume);
    EXPECT_TRUE(app->playMusic);
    EXPECT_FALSE(app->computerPlayer);
    EXPECT_STREQ("", app->skinName);
    EXPECT_EQ(0, app->skinIndex);
    EXPECT_EQ(0, app->mainMenuItem);
    EXPECT_EQ(0, app->optionsItem);
    EXPECT_EQ(App::LoadingScreen, app->state);
}

TEST_F(SettingsTest, EveryKeyIsRead)
{
    WriteSkin("neon");
    WriteSettings("Speed=150\nMusicMode=1\nMusicIndex=2\nMusicVolume=35\nFXVolume=40\n"
                  "Skin=neon\nPlayMusic=false\nComputerPlayer=true\n");
    Start();
    EXPECT_EQ(150, app->speed);
    EXPECT_EQ(1, app->musicMode);
    EXPECT_EQ(2, app->musicIndex);
    EXPECT_EQ(35, app->musicVolume);
    EXPECT_EQ(40, app->fxVolume);
    EXPECT_STREQ("neon", app->skinName);
    EXPECT_EQ(1, app->skinIndex);
    EXPECT_FALSE(app->playMusic);
    EXPECT_TRUE(app->computerPlayer);
}

TEST_F(SettingsTest, SkinMatchesItsFolderIgnoringCase)
{
    WriteSkin("Neon");
    WriteSettings("Skin=nEON\n");
    Start();
    EXPECT_EQ(1, app->skinIndex);
    EXPECT_STREQ("nEON", app->skinName) << "the name stays as read";
}

TEST_F(SettingsTest, VanishedSkinUsesTheDefaultImagesUntilTheOptionsMenuDropsIt)
{
    WriteSettings("Skin=gone\n");
    Load();
    EXPECT_EQ(0, app->skinIndex);
    EXPECT_STREQ("gone", app->skinName);

    OpenOptions();
    Frame();
    EXPECT_STREQ("", app->skinName);

    app->state = App::NewGame;
    Frame();
    EXPECT_STREQ("data/images/paddle.png", FieldProbe().PaddleImage().Path());
}

struct BoolValue {
    const char* text;
    bool on;
    friend void PrintTo(const BoolValue& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class PlayMusicValueTest : public SettingsTest, public testing::WithParamInterface<BoolValue> {};

TEST_P(PlayMusicValueTest, ReadsTrueOnlyForTrueAndOne)
{
    WriteSettings(std::string("PlayMusic=") + GetParam().text + "\n");
    Start();
    EXPECT_EQ(GetParam().on, app->playMusic);
}

INSTANTIATE_TEST_SUITE_P(SettingsPlayMusic, PlayMusicValueTest,
                         testing::Values(BoolValue{"true", true}, BoolValue{"1", true},
                                         BoolValue{"yes", false}, BoolValue{"TRUE", false},
                                         BoolValue{"", false}),
                         [](const testing::TestParamInfo<BoolValue>& info) {
                             return "Value" + std::to_string(info.index);
                         });

TEST_F(SettingsTest, ValuesOutsideTheMenusRangesAreUsedUnchanged)
{
    WriteSettings("MusicVolume=200\nFXVolume=-20\nSpeed=999\nMusicMode=7\n");
    Load();
    EXPECT_EQ(200, app->musicVolume);
    EXPECT_EQ(-20, app->fxVolume);
    EXPECT_EQ(999, app->speed);
    EXPECT_EQ(7, app->musicMode);
    EXPECT_EQ(128, Mix_VolumeMusic(-1)) << "the mixer limits it";
}

TEST_F(SettingsTest, BrokenFileKeepsWhatWasReadBeforeTheBadLine)
{
    WriteSettings("Speed=100\nthis is no setting\nMusicMode=1\n");
    LogTail log;
    Start();
    EXPECT_EQ(100, app->speed);
    EXPECT_EQ(0, app->musicMode);
    EXPECT_TRUE(log.Contains("Config file reader:"));
}

TEST_F(SettingsTest, SkinNameTooLongForTheMemberIsRefused)
{
    WriteSkin("neon");
    const std::string name(300, 'n');
    WriteSettings("Skin=" + name + "\n");
    LogTail log;
    Start();
    EXPECT_EQ(0, app->skinIndex);
    EXPECT_STREQ("", app->skinName);
    EXPECT_TRUE(log.Contains("TarvolinApp::LoadSettings - Skin name too long: " + name));
}

TEST_F(SettingsTest, SkinNameOfTheLongestLengthIsKept)
{
    const std::string name(255, 'n');
    WriteSettings("Skin=" + name + "\n");
    Start();
    EXPECT_EQ(name, std::string(app->skinName));
    EXPECT_EQ('\0', app->skinName[255]);
}

struct BallSpeedCase {
    const char* file;
    Sint32 desktop;
    friend void PrintTo(const BallSpeedCase& c, std::ostream* out) { *out << c.file; }
};

class BallSpeedSettingTest : public SettingsTest,
                             public testing::WithParamInterface<BallSpeedCase> {};

// The desktop keeps the ball speed after the keys the console keeps too and
// starts at Fast; the console plays at Classic whatever the file says. A new
// game serves at the chosen pace.
TEST_P(BallSpeedSettingTest, IsTheDesktopsOwnAndPacesTheNextGame)
{
    const BallSpeedCase& c = GetParam();
    if (*c.file)
        WriteSettings(c.file);
    Load();
    const Sint32 expected = ConsoleBuild ? Sint32{BallSpeed::Classic} : c.desktop;
    EXPECT_EQ(expected, app->ballSpeed);
    OpenOptions(OptionsScreen::ExitRow());
    Press(Key::Select);
    Frame();
    const std::string saved = ReadSettings();
    const std::string kept = "ComputerPlayer=false\nBallSpeed=" + std::to_string(expected) +
                             "\nPaddleSpeed=0\nLevelSet=\n";
    if (ConsoleBuild)
        EXPECT_EQ(std::string::npos, saved.find("BallSpeed")) << saved;
    else
        EXPECT_EQ(saved.size() - kept.size(), saved.rfind(kept)) << saved;
    app->mainMenuItem = 0;
    Press(Key::Select);
    Frame(3);
    ASSERT_EQ(App::Playing, app->state);
    EXPECT_FLOAT_EQ(BallSpeed::PixelsPerFrame(expected), app->playField.BallSpeedNow());
    ASSERT_EQ(1, app->playField.Balls().Count());
    EXPECT_FLOAT_EQ(BallSpeed::PixelsPerFrame(expected), app->playField.Balls().BallAt(0)->speed);
}

INSTANTIATE_TEST_SUITE_P(SettingsTest, BallSpeedSettingTest,
                         testing::Values(BallSpeedCase{"", BallSpeed::Fast},
                                         BallSpeedCase{"BallSpeed=0\n", BallSpeed::Classic},
                                         BallSpeedCase{"BallSpeed=2\n", BallSpeed::Faster},
                                         // Out of range: kept as read, played at the nearest step.
                                         BallSpeedCase{"BallSpeed=9\n", 9}));

struct PaddleSpeedCase {
    const char* file;
    int desktopPixels; // a held key's step on the desktop
    friend void PrintTo(const PaddleSpeedCase& c, std::ostream* out) { *out << c.file; }
};

class PaddleSpeedSettingTest : public SettingsTest,
                               public testing::WithParamInterface<PaddleSpeedCase> {};

// The desktop keeps the paddle's key step after the ball speed; a new game
// moves the paddle by it while a key is held. The console keeps the
// handheld's 3 pixels whatever the file says, and writes no such key.
TEST_P(PaddleSpeedSettingTest, IsTheDesktopsOwnAndStepsTheNextGamesPaddle)
{
    const PaddleSpeedCase& c = GetParam();
    if (*c.file)
        WriteSettings(c.file);
    Load();
    OpenOptions(OptionsScreen::ExitRow());
    Press(Key::Select);
    Frame();
    const std::string saved = ReadSettings();
    if (ConsoleBuild)
        EXPECT_EQ(std::string::npos, saved.find("PaddleSpeed")) << saved;
    else
        EXPECT_NE(std::string::npos,
                  saved.find("\nPaddleSpeed=" + std::to_string(app->paddleSpeed) + "\n"))
            << saved;

    StartGame();
    Press(Key::Select);
    Frame();
    const int before = app->playField.PaddleRect().x;
    Hold({Key::Left}, 3);
    Frame(3);
    const int pixels = ConsoleBuild ? PlayField::ClassicPaddleStep : c.desktopPixels;
    EXPECT_EQ(before - 3 * pixels, app->playField.PaddleRect().x);
}

INSTANTIATE_TEST_SUITE_P(SettingsTest, PaddleSpeedSettingTest,
                         testing::Values(PaddleSpeedCase{"", 3},
                                         PaddleSpeedCase{"PaddleSpeed=1\n", 5},
                                         PaddleSpeedCase{"PaddleSpeed=2\n", 8},
                                         // Out of range: played at the nearest step.
                                         PaddleSpeedCase{"PaddleSpeed=-4\n", 3}));

// The chosen level set is kept by name; one that is gone when the game
// starts gives the shipped set, says so in the log and is not saved again.
struct LevelSetCase {
    const char* name;
    const char* file;
    Sint32 index;      // into the sets "Tarvolin", "Mine", "Yours"
    const char* saved; // the LevelSet value written back
    bool logged;       // the fall back to the shipped set
    friend void PrintTo(const LevelSetCase& c, std::ostream* out) { *out << c.name; }
};

class LevelSetSettingTest : public SettingsTest,
                            public testing::WithParamInterface<LevelSetCase> {};

TEST_P(LevelSetSettingTest, IsKeptByNameAndFallsBackToTheShippedSet)
{
    SKIP_ON_CONSOLE();
    const LevelSetCase& c = GetParam();
    WriteSetLevel("Mine", 1, "");
    WriteSetLevel("My levels", 1, "");
    WriteSetLevel("Yours", 1, "");
    WriteSettings(c.file);
    LogTail log;
    Load();
    EXPECT_EQ((std::vector<std::string>{"Tarvolin", "Mine", "My levels", "Yours"}), app->levelSets);
    EXPECT_EQ(c.index, app->levelSetIndex);
    EXPECT_EQ(c.logged, log.Contains("Level set \"Gone\" is gone: playing Tarvolin")) << log.Text();
    OpenOptions(OptionsScreen::ExitRow());
    Press(Key::Select);
    Frame();
    const std::string saved = ReadSettings();
    EXPECT_EQ(saved.size() - std::strlen(c.saved), saved.rfind(c.saved)) << saved;
}

INSTANTIATE_TEST_SUITE_P(
    SettingsTest, LevelSetSettingTest,
    testing::Values(LevelSetCase{"None", "", 0, "\nLevelSet=\n", false},
                    LevelSetCase{"Shipped", "LevelSet=Tarvolin\n", 0, "\nLevelSet=\n", false},
                    LevelSetCase{"Yours", "LevelSet=Yours\n", 3, "\nLevelSet=\"Yours\"\n", false},
                    // Blanks are kept in quotation marks.
                    LevelSetCase{"Blanks", "LevelSet=\"My levels\"\n", 2,
                                 "\nLevelSet=\"My levels\"\n", false},
                    // Set names are folder names: the case counts.
                    LevelSetCase{"OtherCase", "LevelSet=yours\n", 0, "\nLevelSet=\n", false},
                    LevelSetCase{"Gone", "LevelSet=Gone\n", 0, "\nLevelSet=\n", true}),
    [](const testing::TestParamInfo<LevelSetCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, DisplayChoiceIsKeptAfterTheEightKeys)
{
    SKIP_ON_CONSOLE();
    const std::string eight = "Speed=150\nMusicMode=1\nMusicIndex=2\nMusicVolume=35\nFXVolume=40\n"
                              "Skin=\nPlayMusic=false\nComputerPlayer=true\n";
    WriteSettings(eight + "Fullscreen=true\nScale=2\n");
    Start();
    EXPECT_EQ(150, app->speed) << "the eight keys read as ever";
    SDL_Surface* display = SDL_GetVideoSurface();
    ASSERT_NE(nullptr, display);
    EXPECT_TRUE(display->flags & SDL_FULLSCREEN);
    EXPECT_EQ(640, display->w) << "a desktop of unknown size: full screen at the window's size";

    // F11, then the end of the run: the switch is written back, the game's
    // keys untouched.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&event);
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    app->Run();
    EXPECT_FALSE(SDL_GetVideoSurface()->flags & SDL_FULLSCREEN);
    EXPECT_EQ(eight + "Fullscreen=false\nScale=2\n", ReadSettings());
}

TEST_F(SettingsTest, DisplayIsWrittenBackOnlyWhenChosen)
{
    WriteSettings("Speed=150\n");
    Start();
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    app->Run();
    EXPECT_EQ("Speed=150\n", ReadSettings());
}

struct DisplayCase {
    const char* what;
    std::string before; // the settings file at start; empty for none
    std::vector<std::string> args;
    std::string kept; // the display keys after the game's eight
    friend void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.what; }
};

class DisplayKeptTest : public SettingsTest, public testing::WithParamInterface<DisplayCase> {};

// Leaving the options menu writes the display only as the player chose it,
// in this run or an earlier one: a size the game picked for this desktop is
// picked afresh on the next, which may be larger.
TEST_P(DisplayKeptTest, LeavingTheOptionsKeepsOnlyTheDisplayChosen)
{
    SKIP_ON_CONSOLE();
    const DisplayCase& c = GetParam();
    if (!c.before.empty())
        WriteSettings(c.before);
    // The fixture's Load takes a list; the cases hold at most one option.
    if (c.args.empty())
        Load();
    else
        Load({c.args[0]});
    OpenOptions(OptionsScreen::ExitRow());
    Press(Key::Select);
    Frame();
    ASSERT_EQ(App::MainMenu, app->state);
    const std::string eight = "Speed=200\nMusicMode=0\nMusicIndex=0\nMusicVolume=70\n"
                              "FXVolume=100\nSkin=\nPlayMusic=true\nComputerPlayer=false\n";
    EXPECT_EQ(eight + "BallSpeed=1\nPaddleSpeed=0\nLevelSet=\n" + c.kept, ReadSettings());
}

INSTANTIATE_TEST_SUITE_P(
    SettingsTest, DisplayKeptTest,
    testing::Values(DisplayCase{"NothingChosen", "", {}, ""},
                    DisplayCase{"ScaleChosenBefore", "Scale=2\n", {}, "Scale=2\n"},
                    DisplayCase{
                        "FullScreenChosenBefore", "Fullscreen=false\n", {}, "Fullscreen=false\n"},
                    DisplayCase{"ScaleChosenNow", "Scale=2\n", {"--scale=1"}, "Scale=1\n"},
                    DisplayCase{"WindowChosenNow", "", {"--window"}, "Fullscreen=false\n"},
                    DisplayCase{"ScaleOutOfRangeIsNoChoice", "Scale=12\n", {}, ""}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return info.param.what; });

// A loop of links where the settings belong is a file that cannot be read:
// the game starts with the defaults and the log says why.
TEST_F(SettingsTest, LoopOfLinksAtTheSettingsIsReadAsUnreadable)
{
    std::filesystem::create_symlink("tarvolin.cfg", dir.File("tarvolin.cfg"));
    LogTail log;
    ASSERT_NO_THROW(Start());
    EXPECT_EQ(200, app->speed);
    EXPECT_TRUE(log.Contains("tarvolin.cfg: Too many levels of symbolic links")) << log.Text();
}
