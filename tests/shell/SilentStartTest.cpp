// A desktop without a sound device: the game starts and plays on silently.
#include "SDLApp.h"
#include "SDLMusic.h"
#include "SDLSoundFX.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Reads log.txt from the current folder whole; a missing file gives an empty string.
std::string ReadLog()
{
    std::ifstream in("log.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(SilentStartTest, NoSoundDeviceStartsAndEverySoundCallDoesNothing)
{
    // A driver name SDL cannot open, so audio setup fails while the video still opens.
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    TempDir dir;
    // Only a four-byte header, not a playable sound; the silent loads do not need one.
    dir.Write("hit.wav", "RIFF");
    {
        SDLApp app;
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(app.Initialize());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(nullptr, SDL_GetVideoSurface()) << "the picture opened";
        // Mix_QuerySpec returns 0 when no audio device is open.
        EXPECT_EQ(0, Mix_QuerySpec(nullptr, nullptr, nullptr));
        EXPECT_NE(std::string::npos, err.find("playing without sound")) << err;
        // The warning must be the only line written to standard error.
        EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n')) << err;

        SDLSoundFX sound;
        // Loads succeed as silence, so nothing that needs a sound fails;
        // plays do nothing.
        EXPECT_TRUE(sound.LoadFromFile(dir.File("hit.wav").c_str()));
        EXPECT_FALSE(sound.Play(100));
        SDLMusic track(dir.File("hit.wav").c_str());
        EXPECT_TRUE(track.LoadFromFile(track.Path()));
        EXPECT_FALSE(track.Play(70, true, 0));
        EXPECT_FALSE(track.Stop());
        // Shuts SDL down before the application and the sound objects leave scope.
        SDL_Quit();
    }
    // Restores the dummy driver for the tests that run after this one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string log = ReadLog();
    EXPECT_NE(std::string::npos, log.find("  SDLApp::InitSDL: No sound device: playing silently\n"))
        << log;
    EXPECT_EQ(std::string::npos, log.find("SDLSoundFX")) << "no word of the sounds\n" << log;
    EXPECT_EQ(std::string::npos, log.find("SDLMusic")) << log;
    EXPECT_NE(std::string::npos, log.find("  SDLApp::InitSDL: Done\n")) << log;
}
