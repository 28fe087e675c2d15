// Starts the real game program, as a player would, for the tests that check
// the whole program: in a folder of the test's own, with the dummy video and
// audio drivers unless the test sets others, so no display or sound card is
// needed. The program's standard output is kept in "stdout.txt" and its
// standard error in "stderr.txt" in that folder, beside the game's "log.txt".
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

class GameProcess {
public:
    using Clock = std::chrono::steady_clock;
    // Variables set for the program, over the dummy drivers' defaults.
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // `program` is the built game unless another path (a copy of it) is given.
    explicit GameProcess(const std::filesystem::path& folder,
                         std::vector<std::string> arguments = {},
                         const Environment& environment = {}, const std::string& program = {});
    // A program still running is killed.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    Clock::time_point Started() const { return started; }
    // Waits until the program ends or the deadline comes; true when it has
    // ended.
    bool WaitUntil(Clock::time_point deadline);
    // Waits until the log holds the line, the program ends or the deadline
    // comes; true when the line is there.
    bool WaitForLogLine(const std::string& line, Clock::time_point deadline);
    // Asks the program to quit with SIGTERM, which SDL turns into a quit
    // event, and waits for it at most `within`; true when it has ended.
    bool Stop(std::chrono::milliseconds within = std::chrono::seconds(15));
    // Sends the signal and waits for the end at most `within`; true when it
    // has ended.
    bool Send(int signal, std::chrono::milliseconds within);
    // Ends it at once with SIGKILL.
    void Kill();

    bool Ended() const { return ended; }
    // The exit status of a program that ended by itself; -1 otherwise.
    int ExitStatus() const;
    // The signal that ended the program; 0 when none did.
    int Signal() const;

    // The program's log, whole and as lines without their line ends.
    std::string Log() const;
    std::vector<std::string> LogLines() const;
    // What the program wrote to standard error, and to standard output.
    std::string Errors() const;
    std::string Output() const;

private:
    std::filesystem::path folder;
    Clock::time_point started;
    pid_t pid = -1;
    bool ended = false;
    int status = 0;
};
