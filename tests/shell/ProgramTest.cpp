// Starts the real game binary in a fixture folder and reads its log.
#include "GameProcess.h"
#include "TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testing::Contains;

namespace {

// How long a program that ends by itself is waited for at most.
constexpr auto Deadline = std::chrono::seconds(30);

// The shipped data as links, with a levels folder of the test's own.
void LinkData(const TempDir& dir)
{
    const fs::path shipped = fs::path(TARVOLIN_SOURCE_DIR) / "data";
    fs::create_directories(dir.File("data/levels"));
    for (const char* folder : {"fonts", "images", "music", "sounds"})
        fs::create_directory_symlink(shipped / folder, dir.Path() / "data" / folder);
}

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
    fs::create_directory_symlink(std::string(TARVOLIN_SOURCE_DIR) + "/data", dir.File("data"));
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

// Names that lead to a device that never ends or to a FIFO nothing writes to,
// where the game reads a level or its settings. Each is refused at once with
// the reader's log line, and the game goes on as with a missing file: a named
// level that cannot be read ends the game, missing settings leave the
// defaults. The three programs run side by side.
TEST(ProgramTest, SpecialFilesAreRefusedAndTheGameGoesOn)
{
    TempDir zeroLevel, fifoLevel, zeroSettings;
    for (const TempDir* dir : {&zeroLevel, &fifoLevel, &zeroSettings})
        LinkData(*dir);
    // Enough "../" to climb from data/levels/ to the root.
    std::string zeroName;
    for ([[maybe_unused]] const auto& part : zeroLevel.Path() / "data" / "levels")
        zeroName += "../";
    zeroName += "dev/zero";
    ASSERT_EQ(fs::canonical(zeroLevel.Path() / "data" / "levels" / zeroName), "/dev/zero");
    ASSERT_EQ(mkfifo(fifoLevel.File("data/levels/fifo.lvl").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", zeroSettings.File("tarvolin.cfg"));

    GameProcess zeroLevelGame(zeroLevel.Path(), {"--level=" + zeroName});
    GameProcess fifoLevelGame(fifoLevel.Path(), {"--level=fifo.lvl"});
    GameProcess zeroSettingsGame(zeroSettings.Path());

    const struct {
        GameProcess& game;
        std::string level;
    } levels[] = {{.game = zeroLevelGame, .level = zeroName},
                  {.game = fifoLevelGame, .level = "fifo.lvl"}};
    for (const auto& c : levels) {
        SCOPED_TRACE(c.level);
        EXPECT_TRUE(c.game.WaitUntil(c.game.Started() + Deadline)) << "still running";
        EXPECT_EQ(0, c.game.ExitStatus());
        EXPECT_THAT(c.game.LogLines(),
                    Contains("  LevelData::Loading - Unknown level file: data/levels/" + c.level));
    }

    EXPECT_TRUE(zeroSettingsGame.WaitForLogLine("Config file reader: unable to open",
                                                zeroSettingsGame.Started() + Deadline))
        << zeroSettingsGame.Log();
    ASSERT_TRUE(zeroSettingsGame.Stop()) << "still running after SIGTERM";
    EXPECT_EQ(0, zeroSettingsGame.ExitStatus());
    EXPECT_THAT(zeroSettingsGame.LogLines(), Contains("stopping application"));
}
