// Starts the real game binary in a fixture folder and reads its log.
#include "GameProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// How long a program that ends by itself is waited for at most.
constexpr auto Deadline = std::chrono::seconds(30);

} // namespace

TEST(ProgramTest, NoAudioDeviceIsLoggedAndTheProgramEndsCleanly)
{
    TempDir dir;
    GameProcess game(dir.Path(), {}, {{"SDL_AUDIODRIVER", "nonexistent"}});
    ASSERT_TRUE(game.WaitUntil(game.Started() + Deadline)) << "still running";
    EXPECT_EQ(0, game.ExitStatus());
    std::vector<std::string> lines = game.LogLines();
    ASSERT_EQ(4u, lines.size()) << game.Log();
    EXPECT_EQ("starting application", lines[0]);
    EXPECT_EQ(0u, lines[1].rfind("  SDLApp::InitSDL: ", 0)) << lines[1];
    EXPECT_EQ("InitSDL:Audio failed", lines[2]);
    EXPECT_EQ("stopping application", lines[3]);
}

TEST(ProgramTest, RunsUntilAskedToQuit)
{
    TempDir dir;
    std::filesystem::create_directory_symlink(std::string(TARVOLIN_SOURCE_DIR) + "/data",
                                              dir.File("data"));
    GameProcess game(dir.Path(), {"--", "-", "extra"});
    // The settings are read once SDL has started and turns SIGTERM into a
    // quit event.
    ASSERT_TRUE(
        game.WaitForLogLine("Config file reader: unable to open", game.Started() + Deadline))
        << game.Log();
    EXPECT_FALSE(game.WaitUntil(game.Started() + std::chrono::milliseconds(1500)))
        << "ended by itself";
    ASSERT_TRUE(game.Stop()) << "still running after SIGTERM";
    EXPECT_EQ(0, game.ExitStatus());
    std::vector<std::string> lines = game.LogLines();
    std::vector<std::string> expected = {
        "starting application", "  SDLApp::InitSDL: Surface Surface enabled...",
        "  SDLApp::InitSDL: Done",
        // No settings file yet: the defaults stay.
        "Config file reader: unable to open", "stopping application"};
    EXPECT_EQ(expected, lines);
}

TEST(ProgramTest, MissingImageFolderEndsWithStatusOne)
{
    TempDir dir;
    GameProcess game(dir.Path());
    ASSERT_TRUE(game.WaitUntil(game.Started() + Deadline)) << "still running";
    EXPECT_EQ(1, game.ExitStatus());
    std::vector<std::string> lines = game.LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("starting application", lines.front());
}
