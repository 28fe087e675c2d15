#include "fwLog.h"

fwLog theLog;

fwLog::fwLog()
    : fwLog("log.txt")
{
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

// Each write is one formatted call: stdio locks the stream per call, so lines
// from the audio thread never interleave with the main thread's within a line.
void fwLog::Write(const char* text)
{
    if (!stream)
        return;
    std::fprintf(stream, "%s\n", text);
    std::fflush(stream);
}

void fwLog::Write(const char* context, const char* text)
{
    if (!stream)
        return;
    std::fprintf(stream, "  %s: %s\n", context, text);
    std::fflush(stream);
}
