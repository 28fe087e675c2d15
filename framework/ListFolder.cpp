/*
 * Reads a folder's entry names with opendir/readdir and ends the process when the folder cannot be
 * opened.
 */
#include "ListFolder.h"

#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::vector<std::string> ListFolder(const char* dir)
{
    // A null dir is tried as the empty path.
    DIR* folder = opendir(dir ? dir : "");
    if (!folder) {
        std::perror("Unable to open directory");
        std::exit(1);
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    closedir(folder);
    return names;
}
