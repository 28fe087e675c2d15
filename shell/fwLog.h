// The game's plain-text log, "log.txt" in the working directory.
//
// One instance, theLog, lives for the whole process: it is built during static
// initialisation and every subsystem writes to it. Each line is flushed at
// once, so the file is complete even when the process ends abruptly or is
// replaced by another program. When the file cannot be opened every write is a
// silent no-op (a read-only working folder must not stop the game).
#pragma once

#include <cstdio>

class fwLog {
public:
    fwLog();                          // opens "log.txt", emptying it
    explicit fwLog(const char* path); // opens another file; used by tests
    ~fwLog();

    fwLog(const fwLog&) = delete;
    fwLog& operator=(const fwLog&) = delete;

    // Writes "text\n".
    void Write(const char* text);
    // Writes "  context: text\n"; the context names the reporting operation,
    // such as "SDLApp::InitSDL".
    void Write(const char* context, const char* text);

private:
    FILE* stream;
};

extern fwLog theLog;
