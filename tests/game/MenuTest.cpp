// The main menu, the options menu and the credits: rows, wrapping, every
// Left/Right/Space action, the "Music file" countdown and leaving the
// options menu with and without saving.
#include "BuildVariant.h"
#include "TarvolinAppFixture.h"

#include "MediaFiles.h"

#include <SDL_mixer.h>

#include <climits>
#include <string>

using App = TarvolinApp;

namespace {

// Turns a key code into a name for the parameter printouts and the generated test names. Up and
// Down get words and any other key its number, so a case reads "Up from 0" and is named "UpFrom0".
std::string KeyName(int key)
{
    switch (key) {
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    default: return std::to_string(key);
    }
}

} // namespace

// Adds nothing to TarvolinAppTest; each test here starts from the shared fixture and calls Load
// itself.
class MenuTest : public TarvolinAppTest {};

// --- Main menu ------------------------------------------------------------

struct MainMenuMove {
    // The row selected directly before the key goes down; to is the row expected one frame later.
    Sint32 from;
    int key;
    Sint32 to;
    // As a friend found by argument-dependent lookup, googletest uses this to print a failing case
    // as "Down from 4" rather than as the struct's raw bytes.
    friend void PrintTo(const MainMenuMove& c, std::ostream* out)
    {
        *out << KeyName(c.key) << " from " << c.from;
    }
};

class MainMenuMoveTest : public TarvolinAppTest,
                         public testing::WithParamInterface<MainMenuMove> {};

// The row is set directly, so the only input is the one key. The state check proves that a move,
// wrapping included, never chooses the row.
TEST_P(MainMenuMoveTest, MovesAndWraps)
{
    Load();
    app->mainMenuItem = GetParam().from;
    Press(GetParam().key);
    Frame();
    EXPECT_EQ(GetParam().to, app->mainMenuItem);
    EXPECT_EQ(App::MainMenu, app->state);
}

// Two cases wrap, 0 Up to 4 and 4 Down to 0, and two take a plain step each way. The name
// generator makes "UpFrom0", "DownFrom4", "DownFrom1" and "UpFrom2", which must stay unique across
// the list.
INSTANTIATE_TEST_SUITE_P(MenuMainRows, MainMenuMoveTest,
                         testing::Values(MainMenuMove{0, Key::Up, 4}, MainMenuMove{4, Key::Down, 0},
                                         MainMenuMove{1, Key::Down, 2},
                                         MainMenuMove{2, Key::Up, 1}),
                         [](const testing::TestParamInfo<MainMenuMove>& info) {
                             return KeyName(info.param.key) + "From" +
                                    std::to_string(info.param.from);
                         });

TEST_F(MenuTest, MainMenuChoicesLeadToTheirStates)
{
    Load();
    // Indexed by row, so the order must match the menu's rows from top to bottom. Row 0 leads to
    // NewGame after one frame, not yet to Playing.
    const Sint32 choices[] = {App::NewGame, App::OptionsMenu, App::HighScoresScreen,
                              App::CreditsScreen, App::ExitGame};
    // The state is put back to MainMenu before each press because every choice leaves the menu;
    // without it the next Select would act on the screen the last choice opened.
    for (Sint32 row = 0; row < 5; ++row) {
        app->state = App::MainMenu;
        app->mainMenuItem = row;
        Press(Key::Select);
        Frame();
        EXPECT_EQ(choices[row], app->state) << row;
    }
}

TEST_F(MenuTest, MainMenuDrawsTheArrowBeforeTheSelectedRow)
{
    Load();
    for (Sint32 row = 0; row < 5; ++row) {
        app->mainMenuItem = row;
        Frame();
        // Each row's arrow spot is at x 20, y 43 + 30 * row. For example, row 2 is at y 103. Only
        // the selected row's spot may show the arrow's colour; every other row's spot must be
        // black, which also catches an arrow left behind.
        for (Sint32 other = 0; other < 5; ++other)
            EXPECT_EQ(other == row ? OnScreen(ArrowColor) : 0u, Pixel(20, 43 + 30 * other))
                << "selected " << row << ", looking at " << other;
    }
    // A band that must hold something drawn, here the first row's label.
    EXPECT_TRUE(Drawn(40, 30, 200, 20)) << "\"New Game\"";
    // The title and by-line band below the rows.
    EXPECT_TRUE(Drawn(40, 190, 200, 45)) << "title and by-line";
    // Saves the frame as a picture after the checks.
    SaveShot("menu.bmp");
}

TEST_F(MenuTest, UpAndSelectInOneFrameChooseTheRowBeforeWrapping)
{
    // Select goes down during the frame that waits for Up to be let go.
    Load();
    // A single Up from row 0 wraps the selection to row 4. The Select held through the next frame
    // is handled against the index before it wrapped, one past the top, which matches no choice.
    // So the state stays MainMenu while the row shows 4.
    Press(Key::Up);
    Hold({Key::Select}, 2);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
    EXPECT_EQ(4, app->mainMenuItem);

    // The same from row 4 downwards: Down wraps to 0, and the Select acts on row 5, which is no
    // choice either.
    Press(Key::Down);
    Hold({Key::Select}, 2);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state) << "row 5 is no choice";
    EXPECT_EQ(0, app->mainMenuItem);
}

// --- Credits --------------------------------------------------------------

TEST_F(MenuTest, CreditsShowEveryLineAtItsPlaceAndSelectReturnsToTheMenu)
{
    Load();
    app->state = App::CreditsScreen;
    Frame();
    // Two fonts: the lines of the credits use the text font and the name and by-line use the title
    // font. Shows checks each string at its exact x and y within the whole 320 by 240 screen.
    SDLFont& text = app->textFont;
    SDLFont& title = app->titleFont;
    EXPECT_TRUE(
        Shows({0, 0, 320, 240}, {{text, 10, 30, "My Credits to:"},
                                 {text, 30, 50, "SDL, SDL_image, SDL_mixer, SDL_ttf"},
                                 {text, 30, 70, "and SDL_gfx, for pictures and sound"},
                                 {text, 30, 90, "the Roboto Condensed fonts"},
                                 {text, 30, 120, "All peopels that share there resources for free"},
                                 {text, 30, 150,
                                  ConsoleBuild ? "press select for menu" : "press space for menu"},
                                 {title, 40, 190, "Tarvolin"},
                                 {title, 40, 210, "by the Tarvolin team"}}));
    SaveShot("credits.bmp");

    // Select is the only way back checked here; one frame is enough to reach the main menu.
    Press(Key::Select);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
}

// --- Options: moving between rows -----------------------------------------

struct OptionsMove {
    // The music mode set after the menu opens, so it is the mode in force for the key press. Only
    // mode 2, Single Song, lets the selection stop on "Music file".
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
    // OpenOptions selects the starting row before musicMode is overwritten. The mode must be
    // written second, or opening the menu could reset it.
    OpenOptions(GetParam().from);
    app->musicMode = GetParam().mode;
    Press(GetParam().key);
    Frame();
    EXPECT_EQ(GetParam().to, app->optionsItem);
}

// Play Music Up wraps to Exit and Exit Down wraps to Play Music. In modes 0 and 1, Music mode and
// Computer Player step straight to each other over "Music file". In mode 2 both stop on it. Speed
// Down lands on Skin in both builds.
INSTANTIATE_TEST_SUITE_P(
    MenuOptionRows, OptionsMoveTest,
    testing::Values(
        OptionsMove{0, OptionsScreen::PlayMusicRow, Key::Up, OptionsScreen::ExitRow()},
        OptionsMove{0, OptionsScreen::ExitRow(), Key::Down, OptionsScreen::PlayMusicRow},
        OptionsMove{0, OptionsScreen::MusicModeRow, Key::Down, OptionsScreen::ComputerPlayerRow},
        OptionsMove{0, OptionsScreen::ComputerPlayerRow, Key::Up, OptionsScreen::MusicModeRow},
        OptionsMove{1, OptionsScreen::MusicModeRow, Key::Down, OptionsScreen::ComputerPlayerRow},
        OptionsMove{2, OptionsScreen::MusicModeRow, Key::Down, OptionsScreen::MusicFileRow},
        OptionsMove{2, OptionsScreen::ComputerPlayerRow, Key::Up, OptionsScreen::MusicFileRow},
        OptionsMove{0, OptionsScreen::SpeedRow, Key::Down, OptionsScreen::SkinRow}),
    [](const testing::TestParamInfo<OptionsMove>& info) {
        return "Mode" + std::to_string(info.param.mode) + KeyName(info.param.key) + "From" +
               std::to_string(info.param.from);
    });

TEST_F(MenuTest, OptionsArrowFollowsTheRow)
{
    Load();
    OpenOptions(OptionsScreen::SpeedRow);
    Frame();
    // Options rows are 20 pixels apart from y 12, and the arrow is checked 5 pixels below a row's
    // top. For example, row 6 is at y 12 + 120 + 5 = 137. The Skin row, the next one down, must
    // stay black there.
    EXPECT_EQ(OnScreen(ArrowColor), Pixel(20, 12 + 20 * OptionsScreen::SpeedRow + 5));
    EXPECT_EQ(0u, Pixel(20, 12 + 20 * OptionsScreen::SkinRow + 5));
    // Saves the options screen as a picture.
    SaveShot("options.bmp");
}

// --- Options: changing values ---------------------------------------------

// The builds a case holds for.
enum class Builds { Both, Console, Desktop };

// True only for a case written for the other build. A console build skips Desktop cases, a desktop
// build skips Console cases, and Both is never skipped.
bool Skipped(Builds builds)
{
    return builds == (ConsoleBuild ? Builds::Desktop : Builds::Console);
}

// One row of the value table: which row is opened, which key is pressed, and which setting is set
// before and checked after.
struct OptionChange {
    const char* name;
    Sint32 row;
    int key;
    // A pointer to a data member of TestTarvolinApp, so the one test body can read and write any
    // of the Sint32 settings.
    Sint32 TestTarvolinApp::*member;
    Sint32 before;
    Sint32 after;
    // Cases that do not name a build run on both builds.
    Builds builds = Builds::Both;
    friend void PrintTo(const OptionChange& c, std::ostream* out) { *out << c.name; }
};

class OptionChangeTest : public TarvolinAppTest,
                         public testing::WithParamInterface<OptionChange> {};

TEST_P(OptionChangeTest, ChangesTheValueWithinItsLimits)
{
    const OptionChange& change = GetParam();
    if (Skipped(change.builds))
        GTEST_SKIP() << "a row of the other build";
    // One extra skin gives skin indices 0 and 1. Two player sets next to the shipped "Tarvolin"
    // give level-set indices 0 to 2, which the wrap cases count on.
    WriteSkin("neon");
    WriteSetLevel("Mine", 1, "");
    WriteSetLevel("Yours", 1, "");
    Load();
    OpenOptions(change.row);
    (*app).*change.member = change.before;
    Press(change.key);
    Frame();
    EXPECT_EQ(change.after, (*app).*change.member);
    EXPECT_EQ(App::OptionsMenu, app->state);
}

// Volumes step by 5 within 0 to 128: 3 Left gives 0 and 125 Right gives 128. A volume above the
// top is pulled down to 128 by Right but only lowered by 5 by Left, for example 200 to 195.
// Console speed keeps 50 to 250 the same way: INT_MAX Right gives 250, INT_MAX Left gives INT_MAX
// - 5 with no overflow, and INT_MIN Right gives INT_MIN + 5. Music mode wraps over 0 to 2, and
// INT_MAX Right gives 0. On the sound and paddle-speed rows, Select acts as Right.
INSTANTIATE_TEST_SUITE_P(
    MenuOptionValues, OptionChangeTest,
    testing::Values(OptionChange{"SoundDownToZero", OptionsScreen::SoundVolumeRow, Key::Left,
                                 &TestTarvolinApp::fxVolume, 3, 0},
                    OptionChange{"SoundUpTo128", OptionsScreen::SoundVolumeRow, Key::Right,
                                 &TestTarvolinApp::fxVolume, 125, 128},
                    OptionChange{"SoundUpWithSelect", OptionsScreen::SoundVolumeRow, Key::Select,
                                 &TestTarvolinApp::fxVolume, 100, 105},
                    OptionChange{"MusicFrom200Down", OptionsScreen::MusicVolumeRow, Key::Left,
                                 &TestTarvolinApp::musicVolume, 200, 195},
                    OptionChange{"MusicFrom200Up", OptionsScreen::MusicVolumeRow, Key::Right,
                                 &TestTarvolinApp::musicVolume, 200, 128},
                    OptionChange{"MusicDownToZero", OptionsScreen::MusicVolumeRow, Key::Left,
                                 &TestTarvolinApp::musicVolume, 3, 0},
                    OptionChange{"SpeedDownTo50", OptionsScreen::SpeedRow, Key::Left,
                                 &TestTarvolinApp::speed, 55, 50, Builds::Console},
                    OptionChange{"SpeedStaysAt50", OptionsScreen::SpeedRow, Key::Left,
                                 &TestTarvolinApp::speed, 50, 50, Builds::Console},
                    OptionChange{"SpeedStaysAt250", OptionsScreen::SpeedRow, Key::Right,
                                 &TestTarvolinApp::speed, 250, 250, Builds::Console},
                    OptionChange{"SpeedUpTo250", OptionsScreen::SpeedRow, Key::Right,
                                 &TestTarvolinApp::speed, 248, 250, Builds::Console},
                    OptionChange{"SpeedUpFromTheTop", OptionsScreen::SpeedRow, Key::Right,
                                 &TestTarvolinApp::speed, INT_MAX, 250, Builds::Console},
                    OptionChange{"SpeedDownFromTheTop", OptionsScreen::SpeedRow, Key::Left,
                                 &TestTarvolinApp::speed, INT_MAX, INT_MAX - 5, Builds::Console},
                    OptionChange{"VolumeUpFromTheBottom", OptionsScreen::MusicVolumeRow, Key::Right,
                                 &TestTarvolinApp::musicVolume, INT_MIN, INT_MIN + 5},
                    OptionChange{"ModeLeftWraps", OptionsScreen::MusicModeRow, Key::Left,
                                 &TestTarvolinApp::musicMode, 0, 2},
                    OptionChange{"ModeRightWraps", OptionsScreen::MusicModeRow, Key::Right,
                                 &TestTarvolinApp::musicMode, 2, 0},
                    OptionChange{"ModeRight", OptionsScreen::MusicModeRow, Key::Right,
                                 &TestTarvolinApp::musicMode, 0, 1},
                    OptionChange{"ModeFromTheTop", OptionsScreen::MusicModeRow, Key::Right,
                                 &TestTarvolinApp::musicMode, INT_MAX, 0},
                    OptionChange{"SkinRight", OptionsScreen::SkinRow, Key::Right,
                                 &TestTarvolinApp::skinIndex, 0, 1},
                    OptionChange{"SkinRightWraps", OptionsScreen::SkinRow, Key::Right,
                                 &TestTarvolinApp::skinIndex, 1, 0},
                    OptionChange{"SkinLeftWraps", OptionsScreen::SkinRow, Key::Left,
                                 &TestTarvolinApp::skinIndex, 0, 1},
                    // The desktop's steps stop at either end.
                    OptionChange{"BallSpeedUp", OptionsScreen::SpeedRow, Key::Right,
                                 &TestTarvolinApp::ballSpeed, 1, 2, Builds::Desktop},
                    OptionChange{"BallSpeedStaysFaster", OptionsScreen::SpeedRow, Key::Right,
                                 &TestTarvolinApp::ballSpeed, 2, 2, Builds::Desktop},
                    OptionChange{"BallSpeedStaysClassic", OptionsScreen::SpeedRow, Key::Left,
                                 &TestTarvolinApp::ballSpeed, 0, 0, Builds::Desktop},
                    OptionChange{"PaddleSpeedUp", OptionsScreen::PaddleSpeedRow, Key::Right,
                                 &TestTarvolinApp::paddleSpeed, 0, 1, Builds::Desktop},
                    OptionChange{"PaddleSpeedUpWithSelect", OptionsScreen::PaddleSpeedRow,
                                 Key::Select, &TestTarvolinApp::paddleSpeed, 1, 2, Builds::Desktop},
                    OptionChange{"PaddleSpeedStaysFaster", OptionsScreen::PaddleSpeedRow,
                                 Key::Right, &TestTarvolinApp::paddleSpeed, 2, 2, Builds::Desktop},
                    OptionChange{"PaddleSpeedDown", OptionsScreen::PaddleSpeedRow, Key::Left,
                                 &TestTarvolinApp::paddleSpeed, 2, 1, Builds::Desktop},
                    OptionChange{"PaddleSpeedStaysClassic", OptionsScreen::PaddleSpeedRow,
                                 Key::Left, &TestTarvolinApp::paddleSpeed, 0, 0, Builds::Desktop},
                    // "Tarvolin", then the player's sets in name order, round.
                    OptionChange{"LevelSetRight", OptionsScreen::LevelSetRow, Key::Right,
                                 &TestTarvolinApp::levelSetIndex, 0, 1, Builds::Desktop},
                    OptionChange{"LevelSetRightWraps", OptionsScreen::LevelSetRow, Key::Right,
                                 &TestTarvolinApp::levelSetIndex, 2, 0, Builds::Desktop},
                    OptionChange{"LevelSetLeftWraps", OptionsScreen::LevelSetRow, Key::Left,
                                 &TestTarvolinApp::levelSetIndex, 0, 2, Builds::Desktop}),
    [](const testing::TestParamInfo<OptionChange>& info) { return std::string(info.param.name); });

TEST_F(MenuTest, VolumeChangesReachTheMixerAndPlayTheSampleOnce)
{
    // Music is off, so the single channel counted below can only be the sample.
    WriteSettings("PlayMusic=false\n");
    Load();
    OpenOptions(OptionsScreen::SoundVolumeRow);
    Press(Key::Left);
    Frame();
    // Mix_Volume with -1 only reads channel 0's volume. One Left from the default 100 gives 95.
    // Mix_Playing(-1) counts the channels playing, and it must be exactly one, so the sample
    // played once.
    EXPECT_EQ(95, Mix_Volume(0, -1));
    EXPECT_EQ(1, Mix_Playing(-1));

    app->optionsItem = OptionsScreen::MusicVolumeRow;
    Press(Key::Right);
    Frame();
    // The music row starts at 70 and one Right must reach the mixer as 75.
    EXPECT_EQ(75, Mix_VolumeMusic(-1));
}

TEST_F(MenuTest, ComputerPlayerTogglesBothWays)
{
    Load();
    OpenOptions(OptionsScreen::ComputerPlayerRow);
    // From the default off, Left turns the computer player on and Right turns it off again, so
    // each key flips it instead of meaning one fixed side.
    Press(Key::Left);
    Frame();
    EXPECT_TRUE(app->computerPlayer);
    Press(Key::Right);
    Frame();
    EXPECT_FALSE(app->computerPlayer);
}

TEST_F(MenuTest, PlayMusicSwitchesTheChosenTrackOffAndOn)
{
    Load();
    ASSERT_EQ(1, Mix_PlayingMusic());
    OpenOptions(OptionsScreen::PlayMusicRow);
    // Off does not stop the music at once: the mixer reports it fading out.
    Press(Key::Left);
    Frame();
    EXPECT_FALSE(app->playMusic);
    EXPECT_EQ(MIX_FADING_OUT, Mix_FadingMusic());

    // On again plays the chosen track straight away with no fade.
    Press(Key::Right);
    Frame();
    EXPECT_TRUE(app->playMusic);
    EXPECT_EQ(1, Mix_PlayingMusic());
    EXPECT_EQ(MIX_NO_FADING, Mix_FadingMusic());
}

TEST_F(MenuTest, BrowsedTrackPlaysFiftyFramesAfterTheLastPress)
{
    // Single Song mode makes "Music file" reachable. With music off, anything playing later can
    // only come from the countdown.
    WriteSettings("MusicMode=2\nPlayMusic=false\n");
    Load();
    OpenOptions(OptionsScreen::MusicFileRow);
    Frame();
    EXPECT_EQ(0, app->browsedTrack) << "starts at the chosen track";

    // Two presses move the browsed track 0 to 1 to 2. Each press restarts the wait, so it is
    // counted from the second one.
    Press(Key::Right);
    Frame();
    Press(Key::Right);
    Frame();
    EXPECT_EQ(2, app->browsedTrack);
    // The frame of the press and 49 more: the chosen track is still 0 and nothing plays.
    Frame(49);
    EXPECT_EQ(0, app->musicIndex);
    EXPECT_EQ(0, Mix_PlayingMusic());

    // The fiftieth frame after the press's frame takes the browsed track as the chosen one, clears
    // trackDelay and plays it, even with Play Music off.
    Frame();
    EXPECT_EQ(2, app->musicIndex);
    EXPECT_EQ(0, app->trackDelay);
    EXPECT_EQ(app->music.Track(2), app->music.current);
    EXPECT_EQ(1, Mix_PlayingMusic()) << "whatever Play Music says";
    // The file name sits at x 170 on the "Music file" row, row 4, whose band starts at y 10 + 20 *
    // 4 = 90.
    EXPECT_TRUE(Drawn(170, 91, 150, 18)) << "the file name under \"Music file\"";
}

TEST_F(MenuTest, BrowsingWrapsAroundTheTrackList)
{
    WriteSettings("MusicMode=2\nPlayMusic=false\n");
    Load();
    OpenOptions(OptionsScreen::MusicFileRow);
    // The list has three tracks: Left from track 0 wraps to 2, and Right from 2 wraps back to 0.
    Press(Key::Left);
    Frame();
    EXPECT_EQ(2, app->browsedTrack);
    Press(Key::Right);
    Frame();
    EXPECT_EQ(0, app->browsedTrack);
}

TEST_F(MenuTest, CountdownLeftRunningFinishesOnTheNextVisit)
{
    WriteSettings("MusicMode=2\nPlayMusic=false\n");
    Load();
    OpenOptions(OptionsScreen::MusicFileRow);
    Press(Key::Right);
    // The countdown has run for the press's frame and 9 more before A and B together leave the
    // menu.
    Frame(10);
    Hold({Key::A, Key::B}, 1);
    Frame();
    ASSERT_EQ(App::MainMenu, app->state);
    // A hundred frames in the main menu do not finish it, so it only counts while the options menu
    // is open.
    Frame(100);
    EXPECT_EQ(0, app->musicIndex) << "the countdown waits in the menu";

    app->state = App::OptionsMenu;
    // Forty frames back in the options menu are enough. Together with the ten before, that makes
    // the fifty a full wait needs, which fits a countdown that paused and did not start over.
    Frame(40);
    EXPECT_EQ(1, app->musicIndex);
}

// --- Options: what each row shows -----------------------------------------

struct ShownValue {
    const char* name;
    const char* settings;
    Sint32 row;
    // With a null value, only the label may appear in the row's band; Shows must find nothing else
    // there.
    const char* value; // null: nothing is shown
    Builds builds = Builds::Both;
    friend void PrintTo(const ShownValue& c, std::ostream* out) { *out << c.name; }
};

class ShownValueTest : public TarvolinAppTest, public testing::WithParamInterface<ShownValue> {};

TEST_P(ShownValueTest, RowShowsItsLabelAndValue)
{
    // The console's nine labels and the desktop's eleven, in row order. The desktop has Ball Speed
    // where the console has Speed Mhz, and adds Paddle Speed and Level Set before Exit.
    static const char* const console[] = {"Play Music", "Music Volume", "Sound Volume",
                                          "Music mode", "Music file",   "Computer Player",
                                          "Speed Mhz",  "Skin",         "Exit"};
    static const char* const desktop[] = {
        "Play Music", "Music Volume", "Sound Volume", "Music mode", "Music file", "Computer Player",
        "Ball Speed", "Skin",         "Paddle Speed", "Level Set",  "Exit"};
    const ShownValue& c = GetParam();
    if (Skipped(c.builds))
        GTEST_SKIP() << "a row of the other build";
    const char* const* labels = ConsoleBuild ? console : desktop;
    // Ties the label table to RowCount, so labels[c.row] stays inside the array for every case.
    ASSERT_EQ(ConsoleBuild ? std::size(console) : std::size(desktop),
              static_cast<std::size_t>(OptionsScreen::RowCount()));
    // One extra skin and one player set make "neon" and "Mine" valid values for the cases that
    // name them.
    WriteSkin("neon");
    WriteSetLevel("Mine", 1, "");
    WriteSettings(c.settings);
    Load();
    OpenOptions(OptionsScreen::ExitRow());
    Frame();
    // Rows are 20 pixels apart from y 10. The band starts at x 40, right of the arrow's column, so
    // only the label at x 40 and the value at x 170 can appear in it.
    const int y = 10 + 20 * c.row;
    const SDL_Rect rowBand = {40, static_cast<Sint16>(y), 280, 20};
    if (c.value)
        EXPECT_TRUE(Shows(
            rowBand, {{app->menuFont, 40, y, labels[c.row]}, {app->menuFont, 170, y, c.value}}));
    else
        EXPECT_TRUE(Shows(rowBand, {{app->menuFont, 40, y, labels[c.row]}}));
}

// Values are shown as stored: a negative volume shows "-7". A music mode of 3 and a track index of
// 3, past the three tracks, show nothing. "Skin=NEON" is shown as the skin's own name, "neon".
INSTANTIATE_TEST_SUITE_P(
    MenuOptionsShown, ShownValueTest,
    testing::Values(
        ShownValue{"MusicOn", "", OptionsScreen::PlayMusicRow, "On"},
        ShownValue{"MusicOff", "PlayMusic=false\n", OptionsScreen::PlayMusicRow, "Off"},
        ShownValue{"MusicVolume", "MusicVolume=35\n", OptionsScreen::MusicVolumeRow, "35"},
        ShownValue{"NegativeVolume", "MusicVolume=-7\n", OptionsScreen::MusicVolumeRow, "-7"},
        ShownValue{"SoundVolume", "", OptionsScreen::SoundVolumeRow, "100"},
        ShownValue{"ModeLevel", "", OptionsScreen::MusicModeRow, "Level"},
        ShownValue{"ModeRadom", "MusicMode=1\n", OptionsScreen::MusicModeRow, "Radom"},
        ShownValue{"ModeSingleSong", "MusicMode=2\n", OptionsScreen::MusicModeRow, "Single Song"},
        ShownValue{"ModeUnknown", "MusicMode=3\n", OptionsScreen::MusicModeRow, nullptr},
        ShownValue{"MusicFile", "MusicIndex=1\n", OptionsScreen::MusicFileRow, "two.wav"},
        ShownValue{"MusicFileBeyondTheList", "MusicIndex=3\n", OptionsScreen::MusicFileRow,
                   nullptr},
        ShownValue{"ComputerOff", "", OptionsScreen::ComputerPlayerRow, "Off"},
        ShownValue{"ComputerOn", "ComputerPlayer=true\n", OptionsScreen::ComputerPlayerRow, "On"},
        ShownValue{"Speed", "Speed=135\n", OptionsScreen::SpeedRow, "135", Builds::Console},
        ShownValue{"BallSpeedDefault", "", OptionsScreen::SpeedRow, "Fast", Builds::Desktop},
        ShownValue{"BallSpeedClassic", "BallSpeed=0\n", OptionsScreen::SpeedRow, "Classic",
                   Builds::Desktop},
        ShownValue{"PaddleSpeedDefault", "", OptionsScreen::PaddleSpeedRow, "Classic",
                   Builds::Desktop},
        ShownValue{"PaddleSpeedFaster", "PaddleSpeed=2\n", OptionsScreen::PaddleSpeedRow, "Faster",
                   Builds::Desktop},
        ShownValue{"LevelSetShipped", "", OptionsScreen::LevelSetRow, "Tarvolin", Builds::Desktop},
        ShownValue{"LevelSetMine", "LevelSet=Mine\n", OptionsScreen::LevelSetRow, "Mine",
                   Builds::Desktop},
        ShownValue{"SkinDefault", "", OptionsScreen::SkinRow, "default"},
        ShownValue{"SkinNeon", "Skin=NEON\n", OptionsScreen::SkinRow, "neon"},
        ShownValue{"Exit", "", OptionsScreen::ExitRow(), nullptr}),
    [](const testing::TestParamInfo<ShownValue>& info) { return std::string(info.param.name); });

// --- Options: leaving -----------------------------------------------------

TEST_F(MenuTest, ExitSavesTheEightSettingsInOrder)
{
    Load();
    // Right raises the music volume from 70 to 75. The two Ups then go from Music Volume to Play
    // Music and wrap to Exit.
    OpenOptions(OptionsScreen::MusicVolumeRow);
    Press(Key::Right);
    Frame();
    Press(Key::Up);
    Frame();
    Press(Key::Up);
    Frame();
    ASSERT_EQ(OptionsScreen::ExitRow(), app->optionsItem);
    // Left on Exit must neither leave the menu nor write the settings file.
    Press(Key::Left);
    Frame();
    EXPECT_FALSE(SettingsExist()) << "Left on \"Exit\" does nothing";

    // Select on Exit saves and returns to the main menu.
    Press(Key::Select);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
    // The display was not chosen, so the desktop keeps no choice of it either.
    const std::string eight = "Speed=200\nMusicMode=0\nMusicIndex=0\nMusicVolume=75\nFXVolume=100\n"
                              "Skin=\nPlayMusic=true\nComputerPlayer=false\n";
    // The desktop keeps its ball and paddle speeds and the level set after
    // them.
    EXPECT_EQ(eight + (ConsoleBuild ? "" : "BallSpeed=1\nPaddleSpeed=0\nLevelSet=\n"),
              ReadSettings());
}

// A and B held together for one frame leave the options menu for the main menu without quitting.
TEST_F(MenuTest, ChordLeavesTheOptionsWithoutSaving)
{
    Load();
    OpenOptions(OptionsScreen::MusicVolumeRow);
    Press(Key::Right);
    Frame();
    Hold({Key::A, Key::B}, 1);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
    EXPECT_FALSE(app->quit);
    // The raised volume stays in force for this run even though nothing is written.
    EXPECT_EQ(75, app->musicVolume) << "kept for this run";
    EXPECT_FALSE(SettingsExist());
}

TEST_F(MenuTest, ChoosingTheSecondSkinNamesItWhileTheMenuShowsAndSavesIt)
{
    WriteSkin("neon");
    Load();
    OpenOptions(OptionsScreen::SkinRow);
    // Right picks the second skin. After two frames its name is in use while the options menu
    // still shows.
    Press(Key::Right);
    Frame();
    Frame();
    EXPECT_STREQ("neon", app->skinName);
    EXPECT_EQ(App::OptionsMenu, app->state);

    app->optionsItem = OptionsScreen::ExitRow();
    // Right on Exit saves as well. The file must hold the skin's name as a line of its own.
    Press(Key::Right);
    Frame();
    EXPECT_NE(std::string::npos, ReadSettings().find("\nSkin=neon\n"));

    // Starting a game then loads the paddle picture from the chosen skin's folder.
    app->mainMenuItem = 0;
    Press(Key::Select);
    Frame(2);
    EXPECT_STREQ("data/images/neon/paddle.png", FieldProbe().PaddleImage().Path());
}
