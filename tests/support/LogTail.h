// Reads what the process-wide log (theLog, "log.txt" in the folder the test
// program started in) received since this object was made. Tests that change
// the working folder still find the log where it was opened.
#pragma once

#include <string>
#include <vector>

class LogTail {
public:
    LogTail();
    // The text written since construction.
    std::string Text() const;
    // The same, split into lines without their line ends.
    std::vector<std::string> Lines() const;
    // True when some new line contains the text.
    bool Contains(const std::string& text) const;

private:
    long start;
};
