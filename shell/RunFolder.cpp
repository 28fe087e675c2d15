#include "RunFolder.h"

#include "fwLog.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string RunFolder::writtenFolder;

namespace {

const char* const DataFolderName = "data";
const char* const InstalledData = "../share/tarvolin";
const char* const UserFolderName = "tarvolin";
const char* const LogFile = "log.txt";

std::string ExecutableFolder()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

} // namespace

std::vector<std::string> RunFolder::Candidates(const std::string& workingFolder,
                                               const std::string& executableFolder)
{
    std::vector<std::string> candidates;
    if (!workingFolder.empty())
        candidates.push_back(workingFolder);
    if (!executableFolder.empty()) {
        candidates.push_back(executableFolder);
        candidates.push_back(
            (fs::path(executableFolder) / InstalledData).lexically_normal().string());
    }
    return candidates;
}

std::string RunFolder::FindData(const std::vector<std::string>& candidates)
{
    for (const std::string& folder : candidates) {
        std::error_code error;
        if (fs::is_directory(fs::path(folder) / DataFolderName, error))
            return folder;
    }
    return {};
}

bool RunFolder::IsInstalledData(const std::string& folder, const std::string& executableFolder)
{
    return !executableFolder.empty() &&
           fs::path(folder).lexically_normal() ==
               (fs::path(executableFolder) / InstalledData).lexically_normal();
}

std::string RunFolder::UserFolder(const char* xdgConfigHome, const char* home)
{
    // The base directory rules ignore a relative $XDG_CONFIG_HOME.
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        return (fs::path(xdgConfigHome) / UserFolderName).string();
    if (home && home[0] != '\0')
        return (fs::path(home) / ".config" / UserFolderName).string();
    return {};
}

std::string RunFolder::WrittenFilesFolder(const std::string& dataFolder, bool keepInData,
                                          const std::string& userFolder)
{
    if (keepInData && !dataFolder.empty())
        return dataFolder;
    if (userFolder.empty())
        return dataFolder;
    std::error_code error;
    fs::create_directories(userFolder, error);
    if (error)
        return dataFolder;
    return userFolder;
}

std::string RunFolder::Prepare()
{
    std::error_code error;
    const std::string working = fs::current_path(error).string();
    const std::string executable = ExecutableFolder();
    const std::vector<std::string> candidates = Candidates(working, executable);
    const std::string data = FindData(candidates);
    const std::string user = UserFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));

    if (!data.empty() && data != working && chdir(data.c_str()) != 0)
        return "Cannot change to the data folder " + data;
    const bool keepInData =
        !data.empty() && access(data.c_str(), W_OK) == 0 && !IsInstalledData(data, executable);
    const std::string written = WrittenFilesFolder(data, keepInData, user);
    UseWrittenFilesFolder(written == data && data == working ? std::string() : written);
    theLog.Open(WrittenFile(LogFile).c_str());

    if (!data.empty())
        return {};
    std::string report = "No \"data\" folder found; the game looked in:";
    for (const std::string& folder : candidates)
        report += "\n  " + folder;
    return report;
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
