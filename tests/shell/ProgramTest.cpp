// Starts the real game binary in a fixture folder and reads its log.
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the game in `dir` with the given audio driver; when `stopAfterMs` is
// set, sends SIGTERM (which SDL turns into a quit event) after that long.
int RunGame(const TempDir& dir, const char* audioDriver, std::vector<std::string> args,
            int stopAfterMs = 0)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.Path().c_str()) != 0)
            _exit(127);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", audioDriver, 1);
        std::vector<char*> argv{const_cast<char*>(TARVOLIN_BINARY)};
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(TARVOLIN_BINARY, argv.data());
        _exit(127);
    }
    if (stopAfterMs > 0) {
        usleep(stopAfterMs * 1000);
        kill(pid, SIGTERM);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> LogLines(const TempDir& dir)
{
    std::vector<std::string> lines;
    std::string text = TempDir::Read(dir.File("log.txt"));
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

} // namespace

TEST(ProgramTest, NoAudioDeviceIsLoggedAndTheProgramEndsCleanly)
{
    TempDir dir;
    EXPECT_EQ(0, RunGame(dir, "nonexistent", {}));
    std::vector<std::string> lines = LogLines(dir);
    ASSERT_EQ(4u, lines.size()) << TempDir::Read(dir.File("log.txt"));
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
    EXPECT_EQ(0, RunGame(dir, "dummy", {"--", "-", "extra"}, 1500));
    std::vector<std::string> lines = LogLines(dir);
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
    EXPECT_EQ(1, RunGame(dir, "dummy", {}));
    std::vector<std::string> lines = LogLines(dir);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("starting application", lines.front());
}
