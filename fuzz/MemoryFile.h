// A file that lives in memory but opens by path, for the readers that take a
// path (fopen, QFile). Each fuzz input is written into it, and the reader
// then opens /proc/self/fd/<n> like any file, without touching the disk and
// without clashing with other fuzzer processes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the content with the bytes given; aborts when it cannot.
    void Fill(const std::uint8_t* data, std::size_t size);
    // The path that opens the current content from the start.
    const std::string& Path() const { return path; }

private:
    int fd;
    std::string path;
};
