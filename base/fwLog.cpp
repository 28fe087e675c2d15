#include "fwLog.h"

#include <unistd.h>

#include <climits>

fwLog theLog;

namespace {

const char* const LogFile = "log.txt";

} // namespace

fwLog::fwLog()
{
#ifdef TARVOLIN_LOG_OPENS_AT_FIRST_WRITE
    // The working folder now, so the first write finds the same file even
    // when the folder has changed since.
    char folder[PATH_MAX];
    pendingPath = getcwd(folder, sizeof folder) ? std::string(folder) + "/" + LogFile : LogFile;
#else
    stream = std::fopen(LogFile, "w");
#endif
}

fwLog::fwLog(const char* path)
    : stream(std::fopen(path, "w"))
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
    stream = std::fopen(path, "w");
}

void fwLog::OpenPending()
{
    if (pendingPath.empty())
        return;
    stream = std::fopen(pendingPath.c_str(), "w");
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
