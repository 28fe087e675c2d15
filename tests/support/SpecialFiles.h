// Files that a reader must refuse because reading them would block or never
// end: a FIFO that nothing writes to, the device /dev/zero, and a link to it.
#pragma once

#include <functional>
#include <string>

// Reads each such file with read(path) in a child process, waiting at most
// 10 s: a read that hangs fails the test. read must return true when it
// refused the file as it refuses a missing one, and the log must then have
// received exactly logged(path).
void ExpectSpecialFilesRefused(const std::function<bool(const std::string& path)>& read,
                               const std::function<std::string(const std::string& path)>& logged);
