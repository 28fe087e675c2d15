/*
 * Reports whether stat succeeds on the path; a null path gives false.
 */
#include "FileExists.h"

#include <sys/stat.h>

bool FileExists(const char* path)
{
    struct stat info;
    return path && stat(path, &info) == 0;
}
