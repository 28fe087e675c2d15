#include "LogTail.h"

#include "fwLog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Taken during static initialisation, like theLog's own file, before any
// test changes the working folder.
const std::string logPath = (std::filesystem::current_path() / "log.txt").string();

std::string ReadFrom(long offset)
{
    std::ifstream in(logPath, std::ios::binary);
    if (!in)
        return {};
    in.seekg(offset);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

LogTail::LogTail()
{
    // A log that opens at its first write would empty the file after the
    // start was taken.
    theLog.OpenPending();
    std::error_code error;
    auto size = std::filesystem::file_size(logPath, error);
    start = error ? 0 : static_cast<long>(size);
}

std::string LogTail::Text() const
{
    return ReadFrom(start);
}

std::vector<std::string> LogTail::Lines() const
{
    std::vector<std::string> lines;
    std::istringstream text(Text());
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

bool LogTail::Contains(const std::string& text) const
{
    return Text().find(text) != std::string::npos;
}
