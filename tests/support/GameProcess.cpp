/*
 * Runs the game as a child process that a test can watch. The constructor forks and execs the
 * program in the test's folder, with its output redirected to files there; WaitUntil polls the
 * child without blocking, and Stop, Send and Kill end it. The status from waitpid is kept in the
 * object, so ExitStatus and Signal give an answer only after one of the waits has seen the end.
 * Log, LogLines, Errors and Output read the files back at any time, whether the program is running
 * or not.
 */
#include "GameProcess.h"

#include "TempDir.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

// The command line: on a cross build the emulator and its arguments
// (TARVOLIN_EMULATOR, separated by "|"), then the program and its arguments.
std::vector<std::string> CommandLine(const std::string& program, std::vector<std::string> arguments)
{
    // For example, "a|-b|c" gives "a", "-b" and "c"; an empty setting adds nothing.
    std::vector<std::string> words;
    const std::string emulator = TARVOLIN_EMULATOR;
    for (std::size_t start = 0; start < emulator.size();) {
        // The last word has no "|" after it, so npos is clamped to the string's end.
        std::size_t end = std::min(emulator.find('|', start), emulator.size());
        words.push_back(emulator.substr(start, end - start));
        start = end + 1;
    }
    words.push_back(program);
    for (std::string& argument : arguments)
        words.push_back(std::move(argument));
    return words;
}

} // namespace

GameProcess::GameProcess(const std::filesystem::path& folder, std::vector<std::string> arguments,
                         const Environment& environment, const std::string& program)
    : folder(folder)
    , started(Clock::now())
{
    // Made before the fork: the child only execs.
    std::vector<std::string> command =
        CommandLine(program.empty() ? std::string(TARVOLIN_BINARY) : program, std::move(arguments));
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // On failure fork returns -1 and the constructor returns; the negative pid then makes every
    // later wait and kill skip the process.
    pid = fork();
    if (pid != 0)
        return;
    // The child: only calls that are safe after fork, then the program.
    if (chdir(folder.c_str()) != 0)
        _exit(127);
    // Opened after chdir, so the files land in the test's folder.
    const int errors = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int output = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Any setup failure ends the child with 127, the same status as a failed exec.
    if (errors < 0 || output < 0 || dup2(errors, 2) < 0 || dup2(output, 1) < 0)
        _exit(127);
    // Set before the test's own variables, so those can override them.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    execv(argv[0], argv.data());
    _exit(127);
}

GameProcess::~GameProcess()
{
    Kill();
}

bool GameProcess::WaitUntil(Clock::time_point deadline)
{
    // Polls every 20 ms; a waitpid error other than EINTR also counts as ended, so the loop does
    // not keep waiting on a child it cannot see.
    while (!ended && pid > 0) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) {
            ended = true;
            break;
        }
        if (Clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ended;
}

bool GameProcess::WaitForLogLine(const std::string& line, Clock::time_point deadline)
{
    for (;;) {
        const std::vector<std::string> lines = LogLines();
        // The log is checked before ended, so a line written just before the program exits is
        // still found.
        if (std::find(lines.begin(), lines.end(), line) != lines.end())
            return true;
        if (ended || Clock::now() >= deadline)
            return false;
        // Waits at most 50 ms at a time, so the log is read again while the program runs.
        WaitUntil(std::min(deadline, Clock::now() + std::chrono::milliseconds(50)));
    }
}

bool GameProcess::Stop(std::chrono::milliseconds within)
{
    return Send(SIGTERM, within);
}

bool GameProcess::Send(int signal, std::chrono::milliseconds within)
{
    // A program that has ended gets no signal, and the wait then returns true at once.
    if (!ended && pid > 0)
        kill(pid, signal);
    return WaitUntil(Clock::now() + within);
}

void GameProcess::Kill()
{
    if (ended || pid <= 0)
        return;
    kill(pid, SIGKILL);
    // Blocks until the killed child is reaped, so status holds its SIGKILL.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    ended = true;
}

int GameProcess::ExitStatus() const
{
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int GameProcess::Signal() const
{
    return ended && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

std::string GameProcess::Log() const
{
    return TempDir::Read((folder / "log.txt").string());
}

std::vector<std::string> GameProcess::LogLines() const
{
    std::vector<std::string> lines;
    const std::string text = Log();
    // Only lines ended by '\n' are kept, so a partly written last line is left out until it is
    // finished.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string GameProcess::Errors() const
{
    return TempDir::Read((folder / "stderr.txt").string());
}

std::string GameProcess::Output() const
{
    return TempDir::Read((folder / "stdout.txt").string());
}
