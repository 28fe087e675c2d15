// Starts the real game binary in a fixture folder and reads its log.
#include "BuildVariant.h"
#include "GameProcess.h"
#include "TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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

// The whole shipped data as one link.
void LinkAllData(const TempDir& dir)
{
    fs::create_directory_symlink(std::string(TARVOLIN_SOURCE_DIR) + "/data", dir.File("data"));
}

// A copy of the game program in the folder, as a player's unpacked copy.
std::string CopyGame(const TempDir& dir)
{
    fs::copy_file(TARVOLIN_BINARY, dir.File("tarvolin"));
    return dir.File("tarvolin");
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The window's icon comes with the media; a tree without it yet logs that.
bool WithoutIcon()
{
    return !fs::exists(fs::path(TARVOLIN_SOURCE_DIR) / "data/images/icon.png");
}

// The last line of a program's output; the editor reads the report from
// among the shell's other lines.
std::string LastLine(const std::string& output)
{
    if (output.empty() || output.back() != '\n')
        return "(no whole line at the end: " + output + ")";
    const std::size_t start = output.rfind('\n', output.size() - 2);
    return output.substr(start == std::string::npos ? 0 : start + 1);
}

// Waits until the game has read its settings (by then SDL has started and
// turns SIGTERM into a quit event), sees it keep running by itself, then
// stops it.
void RunThenStop(GameProcess& game)
{
    ASSERT_TRUE(
        game.WaitForLogLine("Config file reader: unable to open", game.Started() + Deadline))
        << game.Log();
    EXPECT_FALSE(game.WaitUntil(game.Started() + std::chrono::milliseconds(1500)))
        << "ended by itself";
    ASSERT_TRUE(game.Stop()) << "still running after SIGTERM";
}

} // namespace

TEST(ProgramTest, NoAudioDevicePlaysOnSilently)
{
    SKIP_ON_CONSOLE();
    TempDir dir;
    LinkData(dir);
    GameProcess game(dir.Path(), {}, {{"SDL_AUDIODRIVER", "nonexistent"}});
    ASSERT_TRUE(
        game.WaitForLogLine("Config file reader: unable to open", game.Started() + Deadline))
        << game.Log();
    ASSERT_TRUE(game.Stop()) << "still running after SIGTERM";
    EXPECT_EQ(0, game.ExitStatus());
    std::vector<std::string> lines = game.LogLines();
    ASSERT_GE(lines.size(), 5u) << game.Log();
    EXPECT_EQ("starting application", lines[0]);
    EXPECT_EQ(0u, lines[1].rfind("  SDLApp::InitSDL: ", 0)) << lines[1];
    EXPECT_EQ("  SDLApp::InitSDL: No sound device: playing silently", lines[2]);
    EXPECT_EQ("  SDLApp::InitSDL: Done", lines[WithoutIcon() ? 4 : 3]);
    EXPECT_EQ("stopping application", lines.back());
    EXPECT_EQ(lines.end(), std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& line) {
                                            return line.find("SDLSoundFX") != std::string::npos ||
                                                   line.find("SDLMusic") != std::string::npos;
                                        }))
        << "sounds and tracks load as silence, without a word";
    const std::vector<std::string> errors = Lines(game.Errors());
    ASSERT_EQ(1u, errors.size()) << game.Errors();
    EXPECT_NE(std::string::npos, errors[0].find("playing without sound")) << errors[0];
}

TEST(ProgramTest, CommandLineAnswersWithoutStartingTheGame)
{
    SKIP_ON_CONSOLE();
    const struct {
        std::vector<std::string> args;
        int status;
        const char* usageIn; // "out" or "err"
        const char* message; // on standard error; empty for none
    } cases[] = {
        {{"--help"}, 0, "out", ""},
        {{"-h"}, 0, "out", ""},
        {{"--fulscreen"}, 2, "err", "Unknown command argument option : fulscreen"},
        {{"-x"}, 2, "err", "Unknown command argument option : x"},
        {{"--fps=2"}, 2, "err", "Unknown command argument option : fps=2"},
        {{"level1.txt"}, 2, "err", "Unknown command argument option : level1.txt"},
        {{"--help", "--bogus"}, 2, "err", "Unknown command argument option : bogus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args.back() : ""));
        TempDir dir;
        LinkData(dir);
        GameProcess game(dir.Path(), c.args);
        ASSERT_TRUE(game.WaitUntil(game.Started() + Deadline)) << "still running";
        EXPECT_EQ(c.status, game.ExitStatus());
        const std::string usageStream =
            std::string(c.usageIn) == "out" ? game.Output() : game.Errors();
        EXPECT_NE(std::string::npos, usageStream.find("Usage: tarvolin")) << usageStream;
        if (*c.message)
            EXPECT_NE(std::string::npos, game.Errors().find(c.message)) << game.Errors();
        else
            EXPECT_EQ("", game.Errors());
        EXPECT_EQ(std::string::npos, game.Output().find("Unknown")) << game.Output();
        EXPECT_EQ(std::string::npos, game.Log().find("InitSDL")) << "nothing started";
    }
}

TEST(ProgramTest, StartupFailureGoesToStandardErrorWithAFailingStatus)
{
    SKIP_ON_CONSOLE();
    TempDir dir;
    LinkData(dir);
    GameProcess game(dir.Path(), {"--scale=9"});
    ASSERT_TRUE(game.WaitUntil(game.Started() + Deadline)) << "still running";
    EXPECT_EQ(1, game.ExitStatus());
    EXPECT_NE(std::string::npos, game.Errors().find("--scale must be a whole number from 1 to 8"))
        << game.Errors();
    EXPECT_EQ((std::vector<std::string>{"starting application",
                                        "--scale must be a whole number from 1 to 8",
                                        "stopping application"}),
              game.LogLines());
}

TEST(ProgramTest, MissingFontEndsWithAFailingStatus)
{
    TempDir dir;
    LinkData(dir);
    fs::remove(dir.File("data/fonts"));
    GameProcess game(dir.Path());
    ASSERT_TRUE(game.WaitUntil(game.Started() + Deadline)) << "still running";
    EXPECT_EQ(1, game.ExitStatus());
    EXPECT_NE(std::string::npos,
              game.Errors().find("Cannot open the font data/fonts/nocontrol.ttf"))
        << game.Errors();
}

TEST(ProgramTest, StartedElsewhereFindsTheDataBesideTheProgram)
{
    SKIP_ON_CONSOLE();
    TempDir gameFolder;
    LinkAllData(gameFolder);
    const std::string program = CopyGame(gameFolder);
    TempDir elsewhere;
    GameProcess game(elsewhere.Path(), {}, {}, program);
    // The log is kept beside the data, not where the game was started.
    bool done = false;
    for (auto until = game.Started() + Deadline; !done && GameProcess::Clock::now() < until;) {
        done = TempDir::Read(gameFolder.File("log.txt")).find("Config file reader") !=
               std::string::npos;
        if (!done)
            game.WaitUntil(GameProcess::Clock::now() + std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(done) << TempDir::Read(gameFolder.File("log.txt"));
    ASSERT_TRUE(game.Stop());
    EXPECT_EQ(0, game.ExitStatus());
    EXPECT_FALSE(fs::exists(elsewhere.File("log.txt")));
    const std::vector<std::string> lines = Lines(TempDir::Read(gameFolder.File("log.txt")));
    EXPECT_THAT(lines, Contains("  SDLApp::InitSDL: Done"));
    EXPECT_EQ("stopping application", lines.back());
}

TEST(ProgramTest, NoDataAnywhereNamesTheFoldersTriedAndFails)
{
    SKIP_ON_CONSOLE();
    TempDir gameFolder;
    const std::string program = CopyGame(gameFolder);
    TempDir elsewhere;
    TempDir config;
    GameProcess game(elsewhere.Path(), {}, {{"XDG_CONFIG_HOME", config.Path().string()}}, program);
    ASSERT_TRUE(game.WaitUntil(game.Started() + Deadline)) << "still running";
    EXPECT_EQ(1, game.ExitStatus());
    for (const std::string& folder :
         {elsewhere.Path().string(), gameFolder.Path().string(),
          (gameFolder.Path().parent_path() / "share/tarvolin").string()})
        EXPECT_NE(std::string::npos, game.Errors().find("\n  " + folder + "\n")) << game.Errors();
    // The log went to the user's folder, not to the folder started from.
    EXPECT_FALSE(fs::exists(elsewhere.File("log.txt")));
    EXPECT_NE(std::string::npos,
              TempDir::Read(config.File("tarvolin/log.txt")).find("No \"data\" folder found"));
}

TEST(ProgramTest, RunsUntilAskedToQuit)
{
    TempDir dir;
    fs::create_directory_symlink(std::string(TARVOLIN_SOURCE_DIR) + "/data", dir.File("data"));
    // The console passes over arguments it does not understand; the desktop
    // refuses them (CommandLineAnswersWithoutStartingTheGame).
    GameProcess game(dir.Path(), ConsoleBuild ? std::vector<std::string>{"--", "-", "extra"}
                                              : std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(RunThenStop(game));
    EXPECT_EQ(0, game.ExitStatus());
    std::vector<std::string> lines = game.LogLines();
    std::vector<std::string> expected = {
        "starting application", "  SDLApp::InitSDL: Done",
        // No settings file yet: the defaults stay; no high scores either.
        "Config file reader: unable to open",
        "  ConfigFile::Read: tarvolin.cfg: No such file or directory",
        "Config file reader: unable to open",
        "  ConfigFile::Read: scores.cfg: No such file or directory", "stopping application"};
    if (ConsoleBuild)
        expected.insert(expected.begin() + 1, "  SDLApp::InitSDL: Surface Surface enabled...");
    else if (WithoutIcon())
        expected.insert(expected.begin() + 1,
                        "  DesktopWindow::SetIcon: Couldn't open data/images/icon.png");
    EXPECT_EQ(expected, lines);
}

TEST(ProgramTest, MissingImageFolderEndsWithStatusOne)
{
    TempDir dir;
    fs::create_directory(dir.File("data"));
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

    // A name with a "/" is a path from the folder the game was started in;
    // the desktop names it in full, as it may have moved to its data folder.
    const std::string startFolder = ConsoleBuild ? "" : zeroLevel.Path().string() + "/";
    const struct {
        GameProcess& game;
        std::string path;
    } levels[] = {{.game = zeroLevelGame, .path = startFolder + zeroName},
                  {.game = fifoLevelGame, .path = "data/levels/fifo.lvl"}};
    for (const auto& c : levels) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(c.game.WaitUntil(c.game.Started() + Deadline)) << "still running";
        EXPECT_EQ(0, c.game.ExitStatus());
        EXPECT_THAT(c.game.LogLines(),
                    Contains("  LevelData::Loading - Unknown level file: " + c.path));
    }

    EXPECT_TRUE(zeroSettingsGame.WaitForLogLine("Config file reader: unable to open",
                                                zeroSettingsGame.Started() + Deadline))
        << zeroSettingsGame.Log();
    ASSERT_TRUE(zeroSettingsGame.Stop()) << "still running after SIGTERM";
    EXPECT_EQ(0, zeroSettingsGame.ExitStatus());
    EXPECT_THAT(zeroSettingsGame.LogLines(), Contains("stopping application"));
}

// The editor's test launch reads the program's one line on standard output.
TEST(ProgramTest, TestLevelReportsOnStandardOutput)
{
    TempDir dir;
    LinkData(dir);
    dir.Write("data/levels/test.lvl", "1111\r\n");
    GameProcess game(dir.Path(), {"--test-level=test.lvl"});
    // A closed window ends the run as a player leaving it.
    ASSERT_NO_FATAL_FAILURE(RunThenStop(game));
    EXPECT_EQ(0, game.ExitStatus());
    EXPECT_EQ("test-level result=left time=0.0 balls-lost=0 score=0\n", LastLine(game.Output()));
}

TEST(ProgramTest, TestLevelThatCannotBeReadIsAnErrorWithAStatus)
{
    TempDir dir;
    LinkData(dir);
    GameProcess game(dir.Path(), {"--test-level=missing.lvl"});
    ASSERT_TRUE(game.WaitUntil(game.Started() + Deadline)) << "still running";
    EXPECT_EQ(1, game.ExitStatus());
    EXPECT_EQ("test-level error cannot read data/levels/missing.lvl\n", LastLine(game.Output()));
    EXPECT_THAT(game.LogLines(), Contains("cannot read data/levels/missing.lvl"));
}

struct TestLevelErrorCase {
    const char* what;
    std::vector<std::string> arguments;
    bool withoutFonts;
    const char* line; // the last line of standard output
    bool desktopOnly = false;
    friend void PrintTo(const TestLevelErrorCase& c, std::ostream* out) { *out << c.what; }
};

class TestLevelErrorTest : public testing::TestWithParam<TestLevelErrorCase> {};

// A run for the level editor that fails before play, while it loads or as
// it starts, says so as an error on its one line, with a failing status: it
// was not left by the player.
TEST_P(TestLevelErrorTest, FailureBeforePlayIsAnErrorLine)
{
    const TestLevelErrorCase& c = GetParam();
    if (c.desktopOnly && ConsoleBuild)
        GTEST_SKIP() << "the console has no --scale";
    TempDir dir;
    LinkData(dir);
    dir.Write("data/levels/test.lvl", "1111\r\n");
    if (c.withoutFonts)
        fs::remove(dir.File("data/fonts"));
    GameProcess game(dir.Path(), c.arguments);
    ASSERT_TRUE(game.WaitUntil(game.Started() + Deadline)) << "still running";
    EXPECT_EQ(1, game.ExitStatus());
    EXPECT_EQ(std::string(c.line) + "\n", LastLine(game.Output()));
}

INSTANTIATE_TEST_SUITE_P(
    ProgramTest, TestLevelErrorTest,
    testing::Values(
        TestLevelErrorCase{"MissingFont",
                           {"--test-level=test.lvl"},
                           true,
                           "test-level error Cannot open the font data/fonts/nocontrol.ttf"},
        TestLevelErrorCase{"BadOption",
                           {"--test-level=test.lvl", "--scale=9"},
                           false,
                           "test-level error --scale must be a whole number from 1 to 8",
                           true}),
    [](const testing::TestParamInfo<TestLevelErrorCase>& info) { return info.param.what; });

// A loop of links where the settings belong is a settings file that cannot
// be read, as any other broken one: the game starts and runs.
TEST(ProgramTest, LoopOfLinksAtTheSettingsIsIgnored)
{
    TempDir dir;
    LinkData(dir);
    fs::create_symlink("tarvolin.cfg", dir.File("tarvolin.cfg"));
    GameProcess game(dir.Path());
    ASSERT_TRUE(
        game.WaitForLogLine("Config file reader: unable to open", game.Started() + Deadline))
        << game.Log() << game.Errors();
    ASSERT_TRUE(game.Stop()) << "still running after SIGTERM";
    EXPECT_EQ(0, game.ExitStatus()) << game.Errors();
    EXPECT_NE(std::string::npos, game.Log().find("tarvolin.cfg: Too many levels of symbolic links"))
        << game.Log();
}
