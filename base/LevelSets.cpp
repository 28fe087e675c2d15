/*
 * Lists, checks and makes the player's level sets, each a folder under a root built by
 * DataFolder::UserFolder plus "sets". Names keeps only subfolders whose names pass NameProblem, so
 * the listed sets, Has and Create follow one naming rule. CountLevels and LevelFile fix how levels
 * are numbered inside a set's folder.
 */
#include "LevelSets.h"

#include "DataFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const SetsFolderName = "sets";

bool IsRegularFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

std::string LevelSets::Root(const char* xdgDataHome, const char* home)
{
    const std::string data = DataFolder::UserFolder(xdgDataHome, home, ".local/share");
    // An empty user folder stays empty, so a LevelSets built on it lists no sets and Create
    // refuses to make one.
    return data.empty() ? data : (fs::path(data) / SetsFolderName).string();
}

std::string LevelSets::Root()
{
    return Root(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

LevelSets::LevelSets(std::string root)
    : root(std::move(root))
{
}

std::vector<std::string> LevelSets::Names() const
{
    std::vector<std::string> names;
    if (root.empty())
        return names;
    std::error_code error;
    // The error_code overloads end the loop on a missing or unreadable root, or on a failed step,
    // and keep what was gathered instead of throwing.
    for (fs::directory_iterator entry(root, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code typeError;
        // This skips hidden entries, files and names that Create would refuse; a link to a folder
        // counts, because is_directory follows links.
        if (NameProblem(name).empty() && entry->is_directory(typeError))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string LevelSets::FolderOf(const std::string& name) const
{
    return (fs::path(root) / name).string() + "/";
}

bool LevelSets::Has(const std::string& name) const
{
    const std::vector<std::string> names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool LevelSets::Create(const std::string& name, std::string* problem) const
{
    auto fail = [&](const std::string& text) {
        if (problem)
            *problem = text;
        return false;
    };
    if (root.empty())
        return fail("no home folder is known (HOME is not set)");
    if (const std::string why = NameProblem(name); !why.empty())
        return fail(why);
    std::error_code error;
    fs::create_directories(root, error);
    if (error)
        return fail(root + ": " + error.message());
    const fs::path folder = fs::path(root) / name;
    // create_directory returns false with no error when the folder already exists, and that is how
    // a duplicate name is told apart from a real failure.
    if (!fs::create_directory(folder, error))
        return fail(error ? folder.string() + ": " + error.message()
                          : "a set named \"" + name + "\" exists already");
    return true;
}

std::string LevelSets::NameProblem(const std::string& name)
{
    if (name.empty())
        return "a set needs a name";
    if (name.size() > LongestName)
        return "the name is longer than " + std::to_string(LongestName) + " characters";
    if (name[0] == '.' || name[0] == ' ')
        return "a name may not start with \".\" or a space";
    for (const char c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || code < 32 || code == 127)
            return "a name may not hold \"/\", \"\\\" or control characters";
    }
    if (name == ShippedName)
        return "\"" + name + "\" is the name of the shipped set";
    return {};
}

int LevelSets::CountLevels(const std::string& folder)
{
    int count = 0;
    // Counting stops at the first gap: with only level1.txt and level3.txt present, the count is
    // 1.
    while (IsRegularFile(LevelFile(folder, count + 1)))
        ++count;
    return count;
}

std::string LevelSets::LevelFile(const std::string& folder, int number)
{
    return folder + "level" + std::to_string(number) + ".txt";
}
