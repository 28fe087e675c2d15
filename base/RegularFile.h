// Opens the files the game reads: its levels, settings and scores, its
// pictures, fonts, sounds and music, and nothing else. A name that leads to a
// FIFO, a device such as /dev/zero or a folder would otherwise block the game
// before its window opens or feed it bytes for ever; such a file is refused at
// once, as a missing one is.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The largest settings, scores or level file the game reads: hundreds of
// times any it writes, yet small enough that a file grown by mistake cannot
// hold the start up for minutes or take the memory.
constexpr off_t LargestTextFile = 1024 * 1024;

// Opens path for reading as a binary stream when it is (or links to) a
// regular file of at most `largest` bytes (0: any size); null otherwise, or
// when it cannot be opened. Never waits. When it returns null and problem is
// given, *problem says why in words for a log line: the system's reason
// ("No such file or directory"), "not a regular file" or "larger than N
// bytes".
FileHandle OpenRegularFile(const char* path, std::string* problem = nullptr, off_t largest = 0);

// "path: problem", the detail a log line gives after its message.
std::string FileProblem(const char* path, const std::string& problem);
