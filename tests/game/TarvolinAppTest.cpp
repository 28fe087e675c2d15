// The application's life: the skin list, the loading screen, the state
// machine from the menu into play and back, the option "level", the A+B
// chord and the music it chooses.
#include "BuildVariant.h"
#include "TarvolinAppFixture.h"

#include "MediaFiles.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

using App = TarvolinApp;

// --- Skin list --------------------------------------------------------------

TEST_F(TarvolinAppTest, SkinListIsDefaultThenEveryFolderOfTheImageFolder)
{
    // Two skin folders and a plain file; only the folders are to become skins.
    WriteSkin("neon");
    WriteSkin("classic");
    dir.Write("data/images/notes.txt", "not a skin");
    Start();
    ASSERT_EQ(3u, app->skins.size());
    EXPECT_EQ("default", app->skins[0]);
    // "default" is always first; the folders follow in listing order, which is not known, so they
    // are sorted before comparing.
    std::vector<std::string> folders(app->skins.begin() + 1, app->skins.end());
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ((std::vector<std::string>{"classic", "neon"}), folders);
}

TEST_F(TarvolinAppTest, ImageFolderWithoutSubfoldersGivesOnlyTheDefaultSkin)
{
    // The image folder exists but holds no folders.
    Remove("data/images");
    std::filesystem::create_directories(dir.File("data/images"));
    Start();
    EXPECT_EQ(std::vector<std::string>{"default"}, app->skins);
}

TEST_F(TarvolinAppTest, MissingImageFolderEndsTheProcessWithStatusOne)
{
    Remove("data/images");
    // EXPECT_EXIT runs Start in a child process and checks its exit status and that its error
    // output matches the message.
    EXPECT_EXIT(Start(), testing::ExitedWithCode(1), "Unable to open directory: ");
}

// --- Loading screen ---------------------------------------------------------

TEST_F(TarvolinAppTest, LoadingScreenShowsSixFramesAndLoadsEverything)
{
    Start();
    // Start does not run the loading screen; the first Frame runs all six of its frames, hence
    // seven flips from one Frame.
    Frame();
    // Six frames of the loading screen, then the frame's own flip.
    ASSERT_EQ(7u, app->flips.size());
    EXPECT_EQ(App::AfterLoading, app->state);
    EXPECT_FALSE(app->quit);
    EXPECT_TRUE(app->titleFont.IsReady());
    EXPECT_TRUE(app->textFont.IsReady());
    EXPECT_TRUE(app->menuFont.IsReady());
    EXPECT_TRUE(app->arrow.loaded);
    EXPECT_TRUE(app->gameOverSound.loaded);
    EXPECT_TRUE(FieldProbe().PaddleImage().loaded);
    EXPECT_EQ(3, app->music.Count());

    // Each frame shows one block more over the background and stands for
    // 100 ms before the next.
    for (int frame = 0; frame < 6; ++frame) {
        const TestTarvolinApp::Flip& flip = app->flips[frame];
        // Checks blocks 0 to frame in the progress colour and the next one still in the
        // background; for frame 2, blocks 0, 1 and 2 are lit and block 3 is not.
        for (int block = 0; block <= frame + 1 && block < 7; ++block)
            EXPECT_EQ(OnScreen(block <= frame ? ProgressColor : LoadingColor),
                      flip.progressRow[10 + 15 * block + 5])
                << "frame " << frame << ", block " << block;
        // x 5 lies left of the first block, so it always shows the background.
        EXPECT_EQ(OnScreen(LoadingColor), flip.progressRow[5]) << "frame " << frame;
        if (frame > 0) {
            // The 100 ms steps are on the simulated clock, so the test takes no real time for
            // them.
            EXPECT_EQ(100u, flip.ticks - app->flips[frame - 1].ticks) << "frame " << frame;
        }
    }
    EXPECT_EQ(100u, app->flips[6].ticks - app->flips[5].ticks) << "the last frame waits too";
    SaveShot("loading.bmp");

    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
}

TEST_F(TarvolinAppTest, LoadingAppliesTheVolumesAndStartsTheChosenTrack)
{
    WriteSettings("MusicIndex=2\nMusicVolume=40\nFXVolume=90\n");
    Load();
    // A volume of -1 asks SDL_mixer for the current value without changing it; the same holds for
    // Mix_AllocateChannels and Mix_Volume below.
    EXPECT_EQ(40, Mix_VolumeMusic(-1));
    // The effects get channels enough for a busy frame, every one at the
    // sound volume.
    ASSERT_EQ(SDLSoundFX::Channels, Mix_AllocateChannels(-1));
    for (int channel = 0; channel < SDLSoundFX::Channels; ++channel)
        EXPECT_EQ(90, Mix_Volume(channel, -1)) << "channel " << channel;
    EXPECT_EQ(1, Mix_PlayingMusic());
    // MusicIndex 2 is the third track of the list.
    EXPECT_EQ(app->music.Track(2), app->music.current);
}

TEST_F(TarvolinAppTest, SavedTrackBeyondTheListPlaysNothing)
{
    // With three tracks the indices run from 0 to 2, so 3 lies past the end.
    WriteSettings("MusicIndex=3\n");
    Load();
    EXPECT_EQ(0, Mix_PlayingMusic());
    EXPECT_EQ(nullptr, app->music.current);
}

TEST_F(TarvolinAppTest, EmptyMusicFolderLeavesTheOptionsMenuWorking)
{
    Remove("data/music");
    std::filesystem::create_directories(dir.File("data/music"));
    WriteSettings("MusicMode=2\n");
    Load();
    EXPECT_EQ(0, Mix_PlayingMusic());
    OpenOptions(4);
    Press(Key::Right);
    // Sixty frames are 960 ms on the simulated clock.
    Frame(60);
    EXPECT_EQ(0, Mix_PlayingMusic());
    EXPECT_FALSE(Drawn(170, 91, 150, 18)) << "no file name under \"Music file\"";
}

TEST_F(TarvolinAppTest, WithoutTheProgressImageNothingLoadsAndTheMenusStillRun)
{
    Remove("data/images/progress.png");
    Load();
    // Without the progress image no loading frame is flipped.
    EXPECT_EQ(2u, app->flips.size()) << "only the two frames' own flips";
    EXPECT_FALSE(app->quit);
    EXPECT_FALSE(app->titleFont.IsReady());
    EXPECT_FALSE(app->arrow.loaded);
    EXPECT_FALSE(FieldProbe().PaddleImage().loaded);
    EXPECT_EQ(0, app->music.Count());
    EXPECT_EQ(App::MainMenu, app->state);

    Press(Key::Down);
    Frame();
    EXPECT_EQ(1, app->mainMenuItem);
    // With no font loaded, nothing at all is drawn.
    EXPECT_FALSE(Drawn(0, 0, 320, 240));
    Press(Key::Select);
    Frame(2);
    EXPECT_EQ(App::OptionsMenu, app->state);
    EXPECT_FALSE(Drawn(0, 0, 320, 240));
}

class MissingResourceTest : public TarvolinAppTest,
                            public testing::WithParamInterface<const char*> {};

TEST_P(MissingResourceTest, EndsTheProgramOnlyAfterTheLoadingScreen)
{
    // Each parameter removes one file; the loading screen still runs its six frames before quit is
    // set.
    Remove(GetParam());
    Start();
    Frame();
    EXPECT_EQ(7u, app->flips.size()) << "the loading screen runs to its end";
    EXPECT_TRUE(app->quit);
}

// The game-over sound is the options menu's sample, but the play field needs
// it as well, so it is as vital as the rest.
INSTANTIATE_TEST_SUITE_P(AppFiles, MissingResourceTest,
                         testing::Values("data/fonts/nocontrol.ttf", "data/fonts/arial.ttf",
                                         "data/images/arrow.png", "data/images/paddle.png",
                                         "data/images/fire.png", "data/sounds/gameover.wav"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // For example "data/fonts/arial.ttf" becomes "data_fonts_arial_ttf";
                             // gtest allows only letters, digits and underscores in parameter
                             // names.
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// --- Into play and back -------------------------------------------------------

TEST_F(TarvolinAppTest, NewGameStartsTheFirstLevelAndPlayEndsInTheMenu)
{
    WriteSettings("ComputerPlayer=true\n");
    Load();
    // The main menu starts on row 0, which this test takes to be New Game.
    Press(Key::Select);
    Frame();
    EXPECT_EQ(App::NewGame, app->state);
    Frame();
    EXPECT_EQ(App::StartLevel, app->state);
    Frame();
    EXPECT_EQ(App::Playing, app->state);
    EXPECT_EQ(PlayState::Ready, app->playField.State());
    EXPECT_EQ(1, app->playField.LevelNumber());
    EXPECT_TRUE(FieldProbe().ComputerPlayer());

    Frame();
    // The bottom 20 rows of the 320 by 240 picture.
    EXPECT_TRUE(Drawn(0, 220, 320, 20)) << "the paddle is drawn";
    SaveShot("play.bmp");

    Press(Key::Start);
    Frame();
    // ConsoleBuild comes from BuildVariant.h, so the same test serves both builds.
    if (!ConsoleBuild) {
        // The desktop asks before a game is left.
        Press(PlayField::KeyYes);
        Frame();
    }
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
}

// The desktop tells why on a screen of its own first (LevelSetGameTest).
TEST_F(TarvolinAppTest, MissingFirstLevelReturnsToTheMenu)
{
    Remove("data/levels/level1.txt");
    Load();
    Press(Key::Select);
    // Two frames: NewGame, then the level's start.
    Frame(2);
    if (!ConsoleBuild) {
        EXPECT_EQ(App::LevelSetNotice, app->state);
        return;
    }
    ASSERT_EQ(App::StartLevel, app->state);
    // The play field's first update, in the same frame, ends play.
    Frame();
    EXPECT_EQ(PlayState::Leaving, app->playField.State());
    EXPECT_EQ(App::MainMenu, app->state);
    EXPECT_FALSE(app->quit);
}

TEST_F(TarvolinAppTest, NewGameLoadsTheChosenSkin)
{
    WriteSkin("neon");
    WriteSettings("Skin=neon\n");
    Load();
    Press(Key::Select);
    Frame(2);
    // The paddle came from the chosen skin's folder, not the default one.
    EXPECT_STREQ("data/images/neon/paddle.png", FieldProbe().PaddleImage().Path());
}

TEST_F(TarvolinAppTest, NewGameWithFailingSkinMediaQuits)
{
    WriteSkin("broken");
    // The skin lacks its ball image.
    Remove("data/images/broken/ball.png");
    WriteSettings("Skin=broken\n");
    Load();
    Press(Key::Select);
    Frame(2);
    EXPECT_TRUE(app->quit);
}

TEST_F(TarvolinAppTest, UnknownStateReturnsToTheMenu)
{
    Load();
    // -1, one past the last state and a far value all count as unknown.
    for (Sint32 odd : {-1, App::LevelSetNotice + 1, 1000}) {
        app->state = odd;
        Frame();
        EXPECT_EQ(App::MainMenu, app->state) << odd;
    }
    // ExitGame is the only state here that sets quit.
    app->state = App::ExitGame;
    Frame();
    EXPECT_TRUE(app->quit);
}

// --- The A+B chord -----------------------------------------------------------

TEST_F(TarvolinAppTest, ChordInTheMainMenuQuits)
{
    Load();
    // Both keys down for one frame only.
    Hold({Key::A, Key::B}, 1);
    Frame();
    EXPECT_TRUE(app->quit);
}

TEST_F(TarvolinAppTest, ChordElsewhereReturnsToTheMainMenu)
{
    Load();
    for (Sint32 from : {App::OptionsMenu, App::CreditsScreen}) {
        app->state = from;
        Hold({Key::A, Key::B}, 1);
        Frame();
        EXPECT_EQ(App::MainMenu, app->state) << from;
        EXPECT_FALSE(app->quit);
        // This frame lets the one-frame chord end, so the next round's chord is a fresh press.
        Frame();
    }

    Press(Key::Select);
    Frame(3);
    ASSERT_EQ(App::Playing, app->state);
    Hold({Key::A, Key::B}, 1);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
    // The state changes, but the play field stays as it was.
    EXPECT_EQ(PlayState::Ready, app->playField.State()) << "the play field is not told";
}

// A player holds a chord for a tenth of a second or more: still held when
// the main menu comes back, it must not quit the game from there.
class ChordHeldTest : public TarvolinAppTest, public testing::WithParamInterface<Sint32> {};

TEST_P(ChordHeldTest, LeavesForTheMainMenuAndQuitsOnlyWhenPressedAgain)
{
    Load();
    if (GetParam() == App::Playing) {
        Press(Key::Select);
        Frame(3);
    } else {
        app->state = GetParam();
    }
    ASSERT_EQ(GetParam(), app->state);

    // Keys held for 10 frames and 15 frames run, so the chord is still down for several frames in
    // the main menu before it is let go.
    Hold({Key::A, Key::B}, 10);
    Frame(15);
    EXPECT_EQ(App::MainMenu, app->state);
    EXPECT_FALSE(app->quit);

    Hold({Key::A, Key::B}, 10);
    Frame();
    EXPECT_TRUE(app->quit) << "a fresh chord in the main menu quits";
}

INSTANTIATE_TEST_SUITE_P(States, ChordHeldTest,
                         testing::Values(App::Playing, App::OptionsMenu, App::CreditsScreen),
                         [](const testing::TestParamInfo<Sint32>& info) {
                             // The parameters are plain integers, so the names are given here.
                             switch (info.param) {
                             case App::Playing: return "Playing";
                             case App::OptionsMenu: return "OptionsMenu";
                             default: return "CreditsScreen";
                             }
                         });

TEST_F(TarvolinAppTest, ChordActsAgainOnceEachKeyWasLetGo)
{
    Load();
    app->state = App::OptionsMenu;
    // Held for 10 frames but only 3 run, so A and B stay down for 7 more.
    Hold({Key::A, Key::B}, 10);
    Frame(3);
    ASSERT_EQ(App::MainMenu, app->state);

    // B is let go and pressed again while A stays down.
    Hold({Key::A}, 30);
    // B's hold ends within these 10 frames while A's 30 go on.
    Frame(10);
    Hold({Key::B}, 40);
    Frame();
    EXPECT_FALSE(app->quit) << "A has not been let go yet";

    // A is let go while B stays down, then pressed again.
    Frame(25);
    Hold({Key::A}, 5);
    Frame();
    EXPECT_TRUE(app->quit);
}

TEST_F(TarvolinAppTest, OneChordKeyAloneDoesNothing)
{
    Load();
    Hold({Key::A}, 1);
    Frame();
    EXPECT_FALSE(app->quit);
    EXPECT_EQ(App::MainMenu, app->state);
}

// --- The option "level" -------------------------------------------------------

TEST_F(TarvolinAppTest, NamedLevelIsPlayedAtOnceAndAgainAfterPlayEnds)
{
    WriteLevel("mine.lvl", "my level");
    // The level file is looked up in "data/levels/".
    Load({"--level=mine.lvl"});
    Frame(3);
    ASSERT_EQ(App::Playing, app->state);
    EXPECT_EQ("my level", app->playField.Level().name);
    EXPECT_EQ(PlayState::Ready, app->playField.State());
    EXPECT_EQ(1, app->playField.Brick(40).present);

    Press(Key::Start);
    Frame(2);
    EXPECT_EQ(App::MainMenu, app->state);
    Frame();
    // With --level the program goes from the main menu straight into a new game.
    EXPECT_EQ(App::NewGame, app->state) << "the menu is never shown";
    Frame(2);
    EXPECT_EQ(App::Playing, app->state);
    EXPECT_EQ("my level", app->playField.Level().name);
    EXPECT_EQ(PlayState::Ready, app->playField.State());
    EXPECT_FALSE(app->quit);
}

TEST_F(TarvolinAppTest, MissingNamedLevelEndsTheProgramAfterTheLoadingScreen)
{
    Load({"--level=gone.lvl"});
    // Six loading frames plus the two frames' own flips.
    EXPECT_EQ(8u, app->flips.size()) << "the loading screen and two frames";
    Frame(3);
    EXPECT_EQ(App::ExitGame, app->state);
    EXPECT_FALSE(app->quit);
    Frame();
    // quit is set one frame after ExitGame is reached.
    EXPECT_TRUE(app->quit);
}

// --- Music --------------------------------------------------------------------

TEST_F(TarvolinAppTest, LevelMusicFollowsTheLevelNameInModeZeroOnly)
{
    // The level's name differs from "three.wav" only in case; PlayMusic=false keeps music off at
    // loading, so whatever plays was started by the level.
    WriteLevel("level1.txt", "THREE.wav");
    WriteSettings("PlayMusic=false\n");
    Load();
    app->playMusic = true;
    Press(Key::Select);
    Frame(3);
    EXPECT_EQ(app->music.Track(TrackIndex("three.wav")), app->music.current);
    EXPECT_EQ(1, Mix_PlayingMusic());

    for (Sint32 mode : {App::RandomMusic, App::SingleSong}) {
        Mix_HaltMusic();
        app->music.current = nullptr;
        app->musicMode = mode;
        // Called directly, so only this mode's choice decides the track.
        app->OnLevelStarted();
        EXPECT_EQ(nullptr, app->music.current) << mode;
    }
}

TEST_F(TarvolinAppTest, LevelWithoutAMatchingTrackKeepsTheMusicThatPlays)
{
    // No track carries that name.
    WriteLevel("level1.txt", "silence.ogg");
    WriteSettings("MusicIndex=1\n");
    Load();
    SDLMusic* playing = app->music.current;
    ASSERT_NE(nullptr, playing);
    Press(Key::Select);
    Frame(3);
    EXPECT_EQ(playing, app->music.current);
    EXPECT_EQ(1, Mix_PlayingMusic());
}

TEST_F(TarvolinAppTest, TrackChangeFadesOutWhileFramesGoOn)
{
    Load();
    const SDLMusic* first = app->music.current;
    ASSERT_NE(nullptr, first);
    // Names a file whose track index is not 0: "two.wav" when "one.wav" is at 0, else "one.wav".
    const std::string other = TrackNames[TrackIndex(TrackNames[0]) == 0 ? 1 : 0];
    WriteLevel("level1.txt", other);
    Press(Key::Select);
    Frame(3);
    ASSERT_EQ(App::Playing, app->state);
    EXPECT_EQ(MIX_FADING_OUT, Mix_FadingMusic()) << "the level start did not wait for the fade";
    EXPECT_TRUE(app->music.Switching());

    // The fade takes a second of the mixer's time; frames go on meanwhile and
    // read the keys: leaving play works during the fade.
    Press(Key::Start);
    Frame();
    if (!ConsoleBuild) {
        Press(PlayField::KeyYes);
        Frame();
    }
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
    // The fade runs on the mixer's real time, not on the simulated clock, so the loop sleeps 10 ms
    // a frame for up to 300 frames, about three seconds.
    for (int frame = 0; app->music.Switching() && frame < 300; ++frame) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(app->music.Switching());
    EXPECT_EQ(app->music.Track(TrackIndex(other)), app->music.current);
    EXPECT_EQ(1, Mix_PlayingMusic());
}

TEST_F(TarvolinAppTest, EndedTrackPlaysAgainWhileMusicIsOn)
{
    Load();
    ASSERT_NE(nullptr, app->music.current);
    // Halts the music and then calls the hook directly.
    Mix_HaltMusic();
    app->OnMusicFinished();
    EXPECT_EQ(1, Mix_PlayingMusic());

    Mix_HaltMusic();
    app->playMusic = false;
    app->OnMusicFinished();
    EXPECT_EQ(0, Mix_PlayingMusic());
}

TEST_F(TarvolinAppTest, TrackIndicesOutsideTheListAreIgnored)
{
    WriteSettings("PlayMusic=false\n");
    Load();
    app->playMusic = true;
    // -1, 3 (one past the last of three tracks) and 1000 all lie outside the list; neither call
    // plays anything for them.
    for (int index : {-1, 3, 1000}) {
        app->PlayMusicAt(index);
        app->StopMusicAt(index);
        EXPECT_EQ(0, Mix_PlayingMusic()) << index;
    }
    app->PlayMusicAt(0);
    EXPECT_EQ(1, Mix_PlayingMusic());
}
