/*
 * Forks a child that repeats save() and kills it with SIGKILL after a delay drawn from a seeded
 * mt19937. It then reaps the child and reports whether that kill was what ended it.
 */
#include "SaveKiller.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

SaveKiller::SaveKiller(unsigned seed, int maxDelayMicroseconds)
    : random(seed)
    , delay(0, maxDelayMicroseconds)
{
}

bool SaveKiller::KillDuring(const std::function<bool()>& save)
{
    const int microseconds = delay(random);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // _exit: the child must not run the test program's exit handlers.
        while (save()) {}
        _exit(1);
    }

    // The delay in microseconds becomes nanoseconds here. nanosleep writes the time still left
    // back into wait, so a sleep cut short by a signal resumes instead of starting over.
    timespec wait{0, microseconds * 1000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {}
    kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
