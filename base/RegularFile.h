// Opens the files the game reads whole, its levels and its settings, and
// nothing else. A name that leads to a FIFO, a device such as /dev/zero or a
// folder would otherwise block the game before its window opens or feed it
// bytes for ever; such a file is refused at once, as a missing one is.
#pragma once

#include <cstdio>
#include <memory>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens path for reading as a binary stream when it is (or links to) a
// regular file; null otherwise, or when it cannot be opened. Never waits.
FileHandle OpenRegularFile(const char* path);
