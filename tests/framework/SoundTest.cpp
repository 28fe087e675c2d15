/*
 * Tests the sound layer against a real SDL_mixer: one-shot effects played on mixer channels, music
 * tracks, and the music manager that scans a folder into a list of tracks, finds them by file name
 * and switches between them with a fade-out. The SoundTest fixture opens the mixer and enters a
 * fresh temporary directory, so every relative file written by WriteWav or dir.Write lands there
 * and vanishes with the test. MusicTest adds a manager, a helper that fills "music/" and scans it,
 * and a helper that drives Update until a switch completes. The last test runs a small SDLApp to
 * check where the end-of-track hook is raised.
 */
#include "FileExists.h"
#include "MediaFiles.h"
#include "SDLApp.h"
#include "SDLMusic.h"
#include "SDLSoundFX.h"
#include "fwSDLMusicManager.h"

#include "LogTail.h"
#include "SpecialFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Opens the mixer once the screen is up and closes it before the screen goes down, so each test
// starts with a fresh mixer and a fresh directory.
class SoundTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // 22050 Hz, signed 16-bit little-endian, stereo, 512-sample buffer; a failure stops the
        // test with SDL_mixer's own reason.
        ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512)) << Mix_GetError();
        // From here on, relative paths resolve inside the temporary directory.
        dir.Enter();
    }
    void TearDown() override
    {
        // Music a test left playing is halted before the mixer it plays on is closed.
        Mix_HaltMusic();
        Mix_CloseAudio();
        ScreenTest::TearDown();
    }

    TempDir dir;
};

// A manager over "music/" holding the given WAV tracks, each `ms` long.
class MusicTest : public SoundTest {
protected:
    // The trailing slash matters: the manager builds each track's path by joining this prefix to
    // the entry name, giving paths such as "music/one.wav".
    void Scan(const std::vector<std::string>& names, int ms)
    {
        std::filesystem::create_directories("music");
        for (const std::string& name : names)
            WriteWav("music/" + name, ms);
        manager.ScanDirectory("music/");
    }
    // Yields -1 when no track has that name, as the lookup tests expect.
    int IndexOf(const char* name) { return manager.IndexOfName(name); }
    // Updates the list as frames do until a change of tracks has finished
    // (a fade-out takes a second of the mixer's real time).
    void FinishSwitch()
    {
        // Up to 300 rounds of 10 ms, about three seconds, against a one-second fade; the delay is
        // skipped when the Update just made has ended the switch.
        for (int wait = 0; manager.Switching() && wait < 300; ++wait) {
            manager.Update();
            if (manager.Switching())
                SDL_Delay(10);
        }
        // Still switching after the loop means the fade or the start of the next track stalled.
        ASSERT_FALSE(manager.Switching()) << "the change never finished";
    }

    fwSDLMusicManager manager;
};

} // namespace

TEST_F(SoundTest, MissingSoundFileIsLoggedAndHoldsNothing)
{
    SDLSoundFX sound;
    LogTail log;
    EXPECT_FALSE(sound.LoadFromFile("missing.wav"));
    EXPECT_EQ(std::vector<std::string>{"  SDLSoundFX::LoadFromFile - File not found: missing.wav"},
              log.Lines());
    EXPECT_FALSE(sound.loaded);
    EXPECT_FALSE(sound.Play(100));
    EXPECT_EQ(0, Mix_Playing(-1));
}

TEST_F(SoundTest, UndecodableSoundIsLogged)
{
    dir.Write("noise.wav", "not a sound");
    SDLSoundFX sound;
    LogTail log;
    EXPECT_FALSE(sound.LoadFromFile("noise.wav"));
    EXPECT_TRUE(log.Contains("  SDLSoundFX::LoadFromFile: ")) << log.Text();
    EXPECT_FALSE(sound.Play(100));
}

TEST_F(SoundTest, PlayTwicePlaysOnTwoChannelsAtTheSampleVolume)
{
    WriteWav("hit.wav", 500);
    SDLSoundFX sound;
    ASSERT_TRUE(sound.LoadFromFile("hit.wav"));
    EXPECT_TRUE(sound.loaded);
    EXPECT_TRUE(sound.Play(77));
    EXPECT_TRUE(sound.Play(77));
    EXPECT_EQ(2, Mix_Playing(-1));
    EXPECT_EQ(77, Mix_GetChunk(0)->volume);
    EXPECT_EQ(Mix_GetChunk(0), Mix_GetChunk(1));
}

// With every channel busy a new sound is not dropped: it takes the channel
// of the effect that has played longest.
TEST_F(SoundTest, NewSoundTakesTheChannelOfTheOldestEffect)
{
    SDLSoundFX sounds[4];
    for (int i = 0; i < 4; ++i) {
        const std::string name = "s" + std::to_string(i) + ".wav";
        WriteWav(name, 2000);
        ASSERT_TRUE(sounds[i].LoadFromFile(name.c_str()));
    }
    // With only two channels the third and fourth sounds must displace one; the 20 ms delays make
    // channel 0 hold the oldest effect, then channel 1.
    Mix_AllocateChannels(2);
    LogTail log;
    ASSERT_TRUE(sounds[0].Play(100));
    SDL_Delay(20);
    ASSERT_TRUE(sounds[1].Play(100));
    const Mix_Chunk* first = Mix_GetChunk(0);
    const Mix_Chunk* second = Mix_GetChunk(1);
    SDL_Delay(20);

    EXPECT_TRUE(sounds[2].Play(100));
    EXPECT_EQ(2, Mix_Playing(-1));
    EXPECT_NE(first, Mix_GetChunk(0)) << "the oldest effect gave way";
    EXPECT_EQ(second, Mix_GetChunk(1));
    SDL_Delay(20);
    EXPECT_TRUE(sounds[3].Play(100));
    EXPECT_NE(second, Mix_GetChunk(1)) << "then the next oldest";
    // Taking over a busy channel is normal and writes nothing to the log.
    EXPECT_EQ("", log.Text());
    // Restores SDL_mixer's default of eight channels for later tests.
    Mix_AllocateChannels(8);
}

// A mixer that cannot play at all (no channel) fails every sound; the log
// has one line for each run of failures, not one for each sound.
TEST_F(SoundTest, RunOfFailuresIsLoggedOnce)
{
    WriteWav("hit.wav", 100);
    SDLSoundFX sound;
    ASSERT_TRUE(sound.LoadFromFile("hit.wav"));
    LogTail log;
    // Zero channels make every Play fail; five failures in a row must still give a single log
    // line.
    Mix_AllocateChannels(0);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(sound.Play(100));
    EXPECT_EQ(1u, log.Lines().size()) << log.Text();
    // One channel lets a Play succeed, which ends the run of failures, so the three that follow
    // start a second run and a second line.
    Mix_AllocateChannels(1);
    EXPECT_TRUE(sound.Play(100));
    Mix_AllocateChannels(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(sound.Play(100));
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(2u, lines.size()) << "a new run after a sound played\n" << log.Text();
    for (const std::string& line : lines)
        EXPECT_EQ(0u, line.find("  SDLSoundFX::Play: ")) << line;
    Mix_AllocateChannels(8);
}

TEST_F(SoundTest, OpenChannelsGivesTheMixerTheGamesChannels)
{
    SDLSoundFX::OpenChannels();
    // Passing -1 only queries the channel count without changing it.
    EXPECT_EQ(SDLSoundFX::Channels, Mix_AllocateChannels(-1));
    Mix_AllocateChannels(8);
}

// A sound's or a track's name may lead to a FIFO nothing writes to or a
// device that never ends: each is refused at once with the reason.
TEST_F(SoundTest, SpecialFilesAreRefusedAtOnce)
{
    // Checked once for effects and once for music; each call pairs a loader that reports refusal
    // with the log text expected for the path.
    ExpectSpecialFilesRefused(
        [](const std::string& path) {
            SDLSoundFX sound;
            return !sound.LoadFromFile(path.c_str()) && !sound.loaded;
        },
        [](const std::string& path) {
            return "  SDLSoundFX::LoadFromFile: " + path + ": not a regular file\n";
        });
    ExpectSpecialFilesRefused(
        [](const std::string& path) {
            // Constructing a track only records its path; Reload does the loading, so the refusal
            // shows there.
            SDLMusic track(path.c_str());
            return !track.Reload() && !track.loaded;
        },
        [](const std::string& path) {
            return "  SDLMusic::LoadFromFile: " + path + ": not a regular file\n";
        });
}

TEST_F(SoundTest, FileExistsForFilesAndFolders)
{
    dir.Write("f.txt", "x");
    EXPECT_TRUE(FileExists("f.txt"));
    // A directory counts as existing, not just regular files.
    EXPECT_TRUE(FileExists("."));
    EXPECT_FALSE(FileExists("g.txt"));
    EXPECT_FALSE(FileExists(nullptr));
}

TEST_F(SoundTest, TrackFailuresAreLogged)
{
    SDLMusic track("missing.ogg");
    // Unload and Stop on a track never loaded return false; the log is watched only after them, so
    // any output they give is not checked.
    EXPECT_FALSE(track.Unload()) << "nothing held";
    EXPECT_FALSE(track.Stop()) << "nothing plays";
    LogTail log;
    EXPECT_FALSE(track.Reload());
    EXPECT_FALSE(track.loaded);
    EXPECT_STREQ("missing.ogg", track.Path());
    EXPECT_FALSE(track.Play(60, true, 0));
    EXPECT_FALSE(track.IsPlaying());
    std::vector<std::string> lines = log.Lines();
    // Exactly one line from the failed load and one from the Play that had nothing to play.
    ASSERT_EQ(2u, lines.size()) << log.Text();
    EXPECT_EQ(0u, lines[0].find("  SDLMusic::LoadFromFile: ")) << lines[0];
    EXPECT_EQ(0u, lines[1].find("  SDLMusic::Play: ")) << lines[1];
}

TEST_F(SoundTest, PlayRefusesWhileAnotherTrackPlays)
{
    WriteWav("one.wav", 2000);
    WriteWav("two.wav", 2000);
    SDLMusic one("one.wav"), two("two.wav");
    ASSERT_TRUE(one.Reload());
    ASSERT_TRUE(one.Play(100, true, 0));
    // Loading a second track while another plays succeeds.
    ASSERT_TRUE(two.Reload()) << "loading does not disturb the playing track";

    EXPECT_FALSE(two.Play(30, true, 0));
    // The refused Play left the music volume at the first track's 100, not 30.
    EXPECT_EQ(100, Mix_VolumeMusic(-1));
    EXPECT_TRUE(one.IsPlaying());
    EXPECT_FALSE(two.IsPlaying());
    EXPECT_TRUE(one.Stop());
    EXPECT_FALSE(one.IsPlaying());
}

TEST_F(MusicTest, ScanMakesATrackOfEveryEntry)
{
    // A subfolder becomes a track too, and names are not filtered by extension; empty files are
    // listed without being loaded.
    std::filesystem::create_directories("music/sub");
    dir.Write("music/a.ogg", "");
    dir.Write("music/B.MOD", "");
    manager.ScanDirectory("music/");
    ASSERT_EQ(3, manager.Count());
    std::vector<std::string> paths;
    for (int i = 0; i < manager.Count(); ++i) {
        paths.push_back(manager.Track(i)->Path());
        EXPECT_FALSE(manager.Track(i)->loaded);
    }
    // The scan order is not fixed, so paths are sorted; byte order puts "B.MOD" before "a.ogg".
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ((std::vector<std::string>{"music/B.MOD", "music/a.ogg", "music/sub"}), paths);
}

TEST_F(MusicTest, NamesMatchIgnoringCaseOnlyWhenSearching)
{
    std::filesystem::create_directories("music");
    dir.Write("music/a.ogg", "");
    dir.Write("music/B.MOD", "");
    manager.ScanDirectory("music/");
    // Lookup by name ignores case and compares only the file name, not the folder prefix.
    int mod = IndexOf("b.mod");
    ASSERT_GE(mod, 0);
    EXPECT_STREQ("music/B.MOD", manager.Track(mod)->Path());
    EXPECT_EQ(mod, IndexOf("B.MOD"));
    EXPECT_EQ(-1, IndexOf("music/B.MOD")) << "only the file name counts";
    EXPECT_EQ(-1, IndexOf("c.ogg"));

    // PlayByName needs the exact case; a miss leaves no current track.
    EXPECT_FALSE(manager.PlayByName("b.mod"));
    EXPECT_EQ(nullptr, manager.current);
    EXPECT_TRUE(manager.PlayByName("B.MOD"));
    EXPECT_EQ(manager.Track(mod), manager.current);
}

TEST_F(MusicTest, OverlongTrackPathIsSkipped)
{
    std::filesystem::create_directories("music");
    std::string fits(249, 'f'); // "music/" + 249 = 255 characters
    // One character more than fits: "music/" plus 250 gives 256 characters.
    std::string tooLong(250, 'l');
    dir.Write("music/" + fits, "");
    dir.Write("music/" + tooLong, "");
    LogTail log;
    manager.ScanDirectory("music/");
    ASSERT_EQ(1, manager.Count());
    EXPECT_EQ("music/" + fits, manager.Track(0)->Path());
    // The skipped entry is named in the log.
    EXPECT_TRUE(log.Contains(tooLong)) << log.Text();
}

TEST(MusicDeathTest, MissingFolderEndsTheProcess)
{
#ifndef TARVOLIN_EMULATED
    // The threadsafe style starts this test program again, which only the
    // emulator can run; each test runs in a process of its own there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
    fwSDLMusicManager manager;
    // A missing folder makes the scan exit the process with code 1 and that message.
    EXPECT_EXIT(manager.ScanDirectory("no/such/folder/"), testing::ExitedWithCode(1),
                "Unable to open directory: No such file or directory");
}

TEST(MusicManagerTest, OnlyOneManagerAtATime)
{
    {
        fwSDLMusicManager first;
        EXPECT_EQ(&first, fwSDLMusicManager::Instance());
        // Building a second manager throws a C string and leaves the first as the instance.
        try {
            fwSDLMusicManager second;
            ADD_FAILURE() << "a second manager was built";
        } catch (const char* error) {
            EXPECT_STREQ("MusicManager already created!", error);
        }
        EXPECT_EQ(&first, fwSDLMusicManager::Instance());
    }
    // Destroying the only manager clears the instance, so a new one may be built.
    EXPECT_EQ(nullptr, fwSDLMusicManager::Instance());
    fwSDLMusicManager again;
    EXPECT_EQ(&again, fwSDLMusicManager::Instance());
}

TEST_F(MusicTest, PlayIndexStartsAtVolume60AndReplacesTheCurrentTrack)
{
    Scan({"one.wav", "two.wav"}, 3000);
    int one = IndexOf("one.wav"), two = IndexOf("two.wav");
    // Set to 100 first so the 60 read back comes from PlayIndex.
    Mix_VolumeMusic(100);

    manager.PlayIndex(one);
    EXPECT_EQ(manager.Track(one), manager.current);
    EXPECT_TRUE(manager.Track(one)->IsPlaying());
    EXPECT_EQ(60, Mix_VolumeMusic(-1));

    manager.PlayIndex(two);
    // PlayIndex returns at once while the old track fades, and that track stays current until the
    // switch ends.
    EXPECT_EQ(MIX_FADING_OUT, Mix_FadingMusic()) << "returns while one fades out";
    EXPECT_EQ(manager.Track(one), manager.current);
    FinishSwitch();
    // Once the switch ends, the old track is unloaded as well as stopped.
    EXPECT_FALSE(manager.Track(one)->loaded);
    EXPECT_FALSE(manager.Track(one)->IsPlaying());
    EXPECT_EQ(manager.Track(two), manager.current);
    EXPECT_TRUE(manager.Track(two)->IsPlaying());
}

TEST_F(MusicTest, PlayIndexOutsideTheListOnlyStops)
{
    Scan({"one.wav", "two.wav"}, 3000);
    // One before the first index and one past the last are both outside the list.
    for (int index : {-1, 2}) {
        // Each round starts with track 0 fully playing, so the out-of-range index has something to
        // stop.
        manager.PlayIndex(0);
        FinishSwitch();
        ASSERT_TRUE(Mix_PlayingMusic());
        manager.PlayIndex(index);
        FinishSwitch();
        EXPECT_EQ(nullptr, manager.current) << index;
        EXPECT_FALSE(Mix_PlayingMusic()) << index;
        EXPECT_FALSE(manager.Track(0)->loaded) << index;
        EXPECT_FALSE(manager.Track(1)->loaded) << index;
    }
}

TEST_F(MusicTest, PlayRecordsTheManagersCurrentTrack)
{
    Scan({"one.wav"}, 1000);
    SDLMusic* track = manager.Track(0);
    ASSERT_TRUE(track->Reload());
    // Playing a track directly, not through the manager, still records it as the manager's current
    // track.
    ASSERT_TRUE(track->Play(-1, true, 0));
    EXPECT_EQ(track, manager.current);
    // Removing the current track also clears current, so no pointer to the deleted track is kept.
    manager.RemoveAt(0);
    EXPECT_EQ(nullptr, manager.current) << "a deleted track is no longer current";
}

namespace {

// Plays a short track in its first frame and replays it when it ends, as the
// game does.
class MusicApp : public SDLApp {
public:
    explicit MusicApp(fwSDLMusicManager& music)
        : music(music)
    {
        // Draws on the video surface ScreenTest already set up instead of opening a new one.
        screen = SDL_GetVideoSurface();
    }

    void DrawFrame(SDL_Surface*) override
    {
        ++frames;
        if (frames == 1) {
            music.PlayIndex(0);
            started = true;
        }
        if (frames > 600) // a safety net, not a time limit: about ten seconds
            Quit();
    }
    void OnMusicFinished() override
    {
        if (!started) // raised by an earlier test's music
            return;
        finishedOn = std::this_thread::get_id();
        // Replays from inside the hook; with no current track this yields false.
        replayed = music.current && music.current->Play(60, true, 0);
        Quit();
    }

    fwSDLMusicManager& music;
    int frames = 0;
    bool started = false;
    std::thread::id finishedOn;
    bool replayed = false;
};

} // namespace

TEST_F(MusicTest, FinishedTrackReachesTheApplicationOnTheMainThread)
{
    Scan({"short.wav"}, 200);
    MusicApp app(manager);
    app.Run();
    // The hook ran on the thread that called Run, not on a mixer thread.
    EXPECT_EQ(std::this_thread::get_id(), app.finishedOn);
    EXPECT_TRUE(app.replayed) << "the hook may start music again";
    // The app was ended by the hook, not by the safety net.
    EXPECT_LE(app.frames, 600);
}
