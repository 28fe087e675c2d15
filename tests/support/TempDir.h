// A temporary folder for one test's fixtures, removed when the test ends.
// With Enter() the process works inside it until the TempDir is destroyed,
// for code that reads relative paths such as "data/levels/level1.txt".
#pragma once

#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Makes the folder the working directory until destruction.
    void Enter();

    const std::filesystem::path& Path() const { return path; }
    // Path of a file inside the folder.
    std::string File(const std::string& name) const;
    // Writes a file (creating its parent folders) and returns its path.
    std::string Write(const std::string& name, const std::string& content) const;
    // Reads a whole file; empty when it cannot be read.
    static std::string Read(const std::string& path);

private:
    std::filesystem::path path;
    std::filesystem::path previous;
};
