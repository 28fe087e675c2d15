// The game's music preview for the level editor: "--play-music=FILE" plays
// a track of data/music/ once and ends, or names what it cannot play.
#include "GameProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr auto Deadline = std::chrono::seconds(30);

// A quarter second of silence as a WAV file.
std::string ShortWav()
{
    const std::uint32_t rate = 22050;
    const std::uint32_t bytes = rate / 4 * 2;
    std::string wav;
    auto put = [&wav](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            wav += char((value >> (8 * i)) & 0xff);
    };
    wav += "RIFF";
    put(36 + bytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(bytes, 4);
    wav += std::string(bytes, '\0');
    return wav;
}

struct EndCase {
    const char* title;
    const char* track;
    int status;
    const char* error; // in standard error; empty: nothing there
};

class MusicPreviewTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(MusicPreviewTest, PlaysOnceOrNamesTheProblem)
{
    TempDir dir;
    dir.Write("data/music/short.wav", ShortWav());
    // Nothing ever writes to it: opening it as the mixer does would wait for ever.
    ASSERT_EQ(0, mkfifo(dir.File("data/music/pipe.xm").c_str(), 0644));
    GameProcess game(dir.Path(), {std::string("--play-music=") + GetParam().track});
    ASSERT_TRUE(game.WaitUntil(GameProcess::Clock::now() + Deadline));
    EXPECT_EQ(GetParam().status, game.ExitStatus());
    const std::string errors = game.Errors();
    if (GetParam().error[0] == '\0')
        EXPECT_EQ("", errors);
    else
        EXPECT_NE(std::string::npos, errors.find(GetParam().error)) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, MusicPreviewTest,
    ::testing::Values(EndCase{"Played", "short.wav", 0, ""},
                      EndCase{"Missing", "gone.xm", 1, "cannot play data/music/gone.xm"},
                      EndCase{"Fifo", "pipe.xm", 1,
                              "cannot play data/music/pipe.xm: not a regular file"},
                      EndCase{"OutsideTheFolder", "../short.wav", 1, "wants the name of a track"},
                      EndCase{"NoName", "", 1, "wants the name of a track"}),
    [](const auto& info) { return std::string(info.param.title); });

// The shipped tracks are tracker modules: one plays on until stopped.
TEST(MusicPreviewModuleTest, ShippedTrackPlaysUntilStopped)
{
    TempDir dir;
    fs::create_directories(dir.File("data"));
    fs::create_directory_symlink(fs::path(TARVOLIN_SOURCE_DIR) / "data" / "music",
                                 dir.Path() / "data" / "music");
    const fs::directory_iterator tracks(dir.Path() / "data" / "music");
    ASSERT_NE(fs::directory_iterator(), tracks);
    GameProcess game(dir.Path(), {"--play-music=" + tracks->path().filename().string()});
    EXPECT_FALSE(game.WaitUntil(GameProcess::Clock::now() + std::chrono::milliseconds(1500)))
        << game.Errors();
    game.Kill();
    EXPECT_EQ("", game.Errors());
}

} // namespace
