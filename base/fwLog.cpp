#include "fwLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

fwLog theLog;

namespace {

const char* const LogFile = "log.txt";

// Opens the log, emptying it, only when it is (or becomes) a regular file:
// opening a FIFO for writing waits for a reader that may never come, and the
// game would hang before its window opens. Null when it cannot be opened.
FILE* OpenLogFile(const char* path)
{
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    struct stat info;
    const int flags = fcntl(fd, F_GETFL);
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(fd);
        return nullptr;
    }
    FILE* stream = fdopen(fd, "w");
    if (!stream)
        close(fd);
    return stream;
}

} // namespace

fwLog::fwLog()
{
#ifdef TARVOLIN_LOG_OPENS_AT_FIRST_WRITE
    // The working folder now, so the first write finds the same file even
    // when the folder has changed since.
    char folder[PATH_MAX];
    pendingPath = getcwd(folder, sizeof folder) ? std::string(folder) + "/" + LogFile : LogFile;
#else
    stream = OpenLogFile(LogFile);
#endif
}

fwLog::fwLog(const char* path)
    : stream(OpenLogFile(path))
{
}

fwLog::~fwLog()
{
    if (stream) {
        std::fflush(stream);
        std::fclose(stream);
    }
}

void fwLog::Open(const char* path)
{
    pendingPath.clear();
    if (stream)
        std::fclose(stream);
    stream = OpenLogFile(path);
}

void fwLog::OpenPending()
{
    if (pendingPath.empty())
        return;
    stream = OpenLogFile(pendingPath.c_str());
    pendingPath.clear();
}

// Each write is one formatted call: stdio locks the stream per call, so lines
// from the audio thread never interleave with the main thread's within a line.
void fwLog::Write(const char* text)
{
    OpenPending();
    if (!stream)
        return;
    std::fprintf(stream, "%s\n", text);
    std::fflush(stream);
}

void fwLog::Write(const char* context, const char* text)
{
    OpenPending();
    if (!stream)
        return;
    std::fprintf(stream, "  %s: %s\n", context, text);
    std::fflush(stream);
}
