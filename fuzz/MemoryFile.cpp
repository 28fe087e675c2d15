/*
 * Keeps one in-memory file per target and rewrites it for each input, so a reader opening the
 * /proc path sees exactly that input.
 */
#include "MemoryFile.h"

#include "FuzzCheck.h"

#include <sys/mman.h>
#include <unistd.h>

MemoryFile::MemoryFile()
    : fd(memfd_create("fuzz-input", MFD_CLOEXEC))
{
    FUZZ_CHECK(fd >= 0);
    path = "/proc/self/fd/" + std::to_string(fd);
}

MemoryFile::~MemoryFile()
{
    close(fd);
}

void MemoryFile::Fill(const std::uint8_t* data, std::size_t size)
{
    // Truncating first drops the tail of a longer earlier input.
    FUZZ_CHECK(ftruncate(fd, 0) == 0);
    std::size_t done = 0;
    while (done < size) {
        ssize_t written = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        FUZZ_CHECK(written > 0);
        done += static_cast<std::size_t>(written);
    }
}
