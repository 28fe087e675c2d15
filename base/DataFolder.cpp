/*
 * Finds the folder whose "data" subfolder holds the shipped files, and names the user's own
 * folders. Candidates builds the search list from the working and executable folders and adds the
 * installed folder derived from the executable's folder. Find walks that list in order, and
 * NotFound reports it when nothing matched. ConfigFolder and DataHomeFolder pass environment
 * values to UserFolder, which picks between the XDG value and a folder under HOME.
 */
#include "DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const DataFolderName = "data";
const char* const InstalledData = "../share/tarvolin";
const char* const ProgramName = "tarvolin";

} // namespace

std::vector<std::string> DataFolder::Candidates(const std::string& workingFolder,
                                                const std::string& executableFolder)
{
    std::vector<std::string> candidates;
    if (!workingFolder.empty())
        candidates.push_back(workingFolder);
    if (!executableFolder.empty()) {
        candidates.push_back(executableFolder);
        // lexically_normal folds the "..", so an executable folder of /usr/bin gives
        // /usr/share/tarvolin without touching the disk.
        candidates.push_back(
            (fs::path(executableFolder) / InstalledData).lexically_normal().string());
    }
    return candidates;
}

std::string DataFolder::Find(const std::vector<std::string>& candidates)
{
    for (const std::string& folder : candidates) {
        // A fresh error code for each folder keeps an unreadable candidate from throwing; such a
        // folder counts as lacking data, and the search goes on.
        std::error_code error;
        if (fs::is_directory(fs::path(folder) / DataFolderName, error))
            return folder;
    }
    return {};
}

bool DataFolder::IsInstalled(const std::string& folder, const std::string& executableFolder)
{
    return !executableFolder.empty() &&
           fs::path(folder).lexically_normal() ==
               (fs::path(executableFolder) / InstalledData).lexically_normal();
}

std::string DataFolder::ExecutableFolder()
{
    std::error_code error;
    // Where /proc/self/exe cannot be read, the result is empty, and Candidates then leaves the
    // executable's folders out.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

std::string DataFolder::NotFound(const std::vector<std::string>& candidates)
{
    std::string report = "No \"data\" folder found; looked in:";
    for (const std::string& folder : candidates)
        report += "\n  " + folder;
    return report;
}

std::string DataFolder::UserFolder(const char* xdgValue, const char* home, const char* fallback)
{
    if (xdgValue && xdgValue[0] == '/')
        return (fs::path(xdgValue) / ProgramName).string();
    if (home && home[0] != '\0')
        return (fs::path(home) / fallback / ProgramName).string();
    return {};
}

std::string DataFolder::ConfigFolder()
{
    return UserFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), ".config");
}

std::string DataFolder::DataHomeFolder()
{
    return UserFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), ".local/share");
}
