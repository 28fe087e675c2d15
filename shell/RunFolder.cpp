/*
 * Finds the data folder, changes the working folder to it, and picks the folder for written files
 * and the log. Prepare sets the two shared static folders that WrittenFile and StartFile read, so
 * it runs before either is used; until then both give paths back unchanged.
 */
#include "RunFolder.h"

#include "DataFolder.h"
#include "fwLog.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string RunFolder::writtenFolder;
std::string RunFolder::startFolder;

namespace {

const char* const LogFile = "log.txt";

} // namespace

std::string RunFolder::WrittenFilesFolder(const std::string& dataFolder, bool keepInData,
                                          const std::string& userFolder)
{
    if (keepInData && !dataFolder.empty())
        return dataFolder;
    if (userFolder.empty())
        return dataFolder;
    std::error_code error;
    // The error_code overload reports a failure instead of throwing, so the data folder stays as
    // the fallback.
    fs::create_directories(userFolder, error);
    if (error)
        return dataFolder;
    return userFolder;
}

std::string RunFolder::Prepare()
{
    std::error_code error;
    const std::string working = fs::current_path(error).string();
    const std::string executable = DataFolder::ExecutableFolder();
    const std::vector<std::string> candidates = DataFolder::Candidates(working, executable);
    const std::string data = DataFolder::Find(candidates);
    const std::string user = DataFolder::ConfigFolder();
    // Recorded before the chdir, so relative command-line paths still resolve from where the game
    // started.
    UseStartFolder(working);

    if (!data.empty() && data != working && chdir(data.c_str()) != 0)
        return "Cannot change to the data folder " + data;
    const bool keepInData = !data.empty() && access(data.c_str(), W_OK) == 0 &&
                            !DataFolder::IsInstalled(data, executable);
    const std::string written = WrittenFilesFolder(data, keepInData, user);
    // Writing in the unchanged working folder clears the folder, so WrittenFile gives bare names
    // such as "log.txt".
    UseWrittenFilesFolder(written == data && data == working ? std::string() : written);
    theLog.Open(WrittenFile(LogFile).c_str());

    if (!data.empty())
        return {};
    return DataFolder::NotFound(candidates);
}

std::string RunFolder::WrittenFile(const char* name)
{
    return writtenFolder.empty() ? std::string(name) : (fs::path(writtenFolder) / name).string();
}

void RunFolder::UseWrittenFilesFolder(const std::string& folder)
{
    writtenFolder = folder;
}

const std::string& RunFolder::WrittenFilesFolder()
{
    return writtenFolder;
}

std::string RunFolder::StartFile(const std::string& path)
{
    if (path.empty() || path[0] == '/' || startFolder.empty())
        return path;
    // For example, "levels/x" with start folder "/home/p" gives "/home/p/levels/x".
    return (fs::path(startFolder) / path).string();
}

void RunFolder::UseStartFolder(const std::string& folder)
{
    startFolder = folder;
}
