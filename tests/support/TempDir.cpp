/*
 * Creates a uniquely named folder under the system temp directory, writes and reads files in it,
 * and removes it with all its contents on destruction. Enter records the working directory it
 * replaces, so the destructor can go back there before deleting.
 */
#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why pattern is passed as a writable buffer.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempDir::~TempDir()
{
    // The error_code overloads report failure instead of throwing; a throw escaping a destructor
    // would end the program.
    std::error_code ignored;
    if (!previous.empty())
        std::filesystem::current_path(previous, ignored);
    std::filesystem::remove_all(path, ignored);
}

void TempDir::Enter()
{
    // Only the first Enter saves the directory, so a second call cannot make the destructor return
    // into the folder it is about to remove.
    if (previous.empty())
        previous = std::filesystem::current_path();
    std::filesystem::current_path(path);
}

std::string TempDir::File(const std::string& name) const
{
    return (path / name).string();
}

std::string TempDir::Write(const std::string& name, const std::string& content) const
{
    std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    return file.string();
}

std::string TempDir::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // If the file did not open, nothing is copied and the result is empty.
    text << in.rdbuf();
    return text.str();
}
