#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

FileHandle Refuse(std::string* problem, const std::string& why)
{
    if (problem)
        *problem = why;
    return nullptr;
}

// Closes the descriptor, keeping the reason the failure before gave.
FileHandle CloseAndRefuse(int fd, std::string* problem, const std::string& why)
{
    close(fd);
    return Refuse(problem, why);
}

} // namespace

FileHandle OpenRegularFile(const char* path, std::string* problem, off_t largest)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never
    // come. The type is then checked on what was opened, not on the name,
    // which another process could change in between.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Refuse(problem, std::strerror(errno));
    struct stat info;
    if (fstat(fd, &info) != 0)
        return CloseAndRefuse(fd, problem, std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return CloseAndRefuse(fd, problem, "not a regular file");
    if (largest > 0 && info.st_size > largest)
        return CloseAndRefuse(fd, problem, "larger than " + std::to_string(largest) + " bytes");
    // Reads of a regular file wait for the disk as usual.
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return CloseAndRefuse(fd, problem, std::strerror(errno));
    FileHandle file(fdopen(fd, "rb"));
    if (!file)
        return CloseAndRefuse(fd, problem, std::strerror(errno));
    return file;
}

std::string FileProblem(const char* path, const std::string& problem)
{
    return std::string(path ? path : "") + ": " + problem;
}
