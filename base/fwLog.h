// The game's plain-text log, "log.txt" in the working directory.
//
// One instance, theLog, lives for the whole process: it is built during static
// initialisation and every subsystem writes to it. Each line is flushed at
// once, so the file is complete even when the process ends abruptly or is
// replaced by another program. When the file cannot be opened, or is no
// regular file (a FIFO would block the game until something reads it), every
// write is a silent no-op: a read-only working folder must not stop the game.
//
// On the console the file opens during static initialisation. The desktop
// game may change its folder before it writes anything (RunFolder), so there
// the file opens at the first write, or where Open moves it first: a game
// started from another folder never touches a "log.txt" lying there.
#pragma once

#include <cstdio>
#include <string>

class fwLog {
public:
    fwLog();                          // opens "log.txt", emptying it
    explicit fwLog(const char* path); // opens another file; used by tests
    ~fwLog();

    // Closes the current file and opens (emptying) the one at path instead.
    void Open(const char* path);
    // Opens the file named at construction now when it waits for the first
    // write (tests that read the log from a known point use it).
    void OpenPending();

    fwLog(const fwLog&) = delete;
    fwLog& operator=(const fwLog&) = delete;

    // Writes "text\n".
    void Write(const char* text);
    // Writes "  context: text\n"; the context names the reporting operation,
    // such as "SDLApp::InitSDL".
    void Write(const char* context, const char* text);

private:
    FILE* stream = nullptr;
    std::string pendingPath; // the file still to open, absolute; empty when none
};

extern fwLog theLog;
