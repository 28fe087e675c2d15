/*
 * Forks a child that runs body and leaves with _exit. The parent polls the child every 5 ms until
 * it ends or the deadline passes, and then kills and reaps it. Only the low eight bits of body's
 * result survive, so 258 reads back as 2.
 */
#include "Deadline.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

std::optional<int> RunWithDeadline(const std::function<int()>& body,
                                   std::chrono::milliseconds deadline)
{
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0)
        _exit(body() & 0xFF);

    const auto end = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
        if (ended < 0 && errno != EINTR)
            return std::nullopt;
        if (std::chrono::steady_clock::now() >= end)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(child, SIGKILL);
    // Reaps the killed child so no zombie remains, retrying when a signal interrupts the wait.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return std::nullopt;
}
