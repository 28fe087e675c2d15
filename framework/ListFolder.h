// The entries of one of the game's data folders, as the system lists them.
// The music list and the skin list are both read this way, and neither can
// do without its folder: the game ends there.
#pragma once

#include <string>
#include <vector>

// The names in dir, in the order the system lists them, without "." and "..".
// A folder that cannot be opened ends the process with status 1 after
// perror's "Unable to open directory: <reason>".
std::vector<std::string> ListFolder(const char* dir);
