// The benchmarks' scratch working folder. Its data/ folder links the shipped
// images, fonts, sounds and music and holds a levels folder of its own, with
// links to the shipped levels, so that a benchmark can add a level of its own
// without writing into the source tree. Without the background pictures, the
// images are those of a skin that has neither a menu.png nor a
// background.png. The game reads everything relative to the working folder,
// so the folder is entered on construction and left and removed on
// destruction.
#pragma once

#include <filesystem>
#include <string>

class BenchFolder {
public:
    explicit BenchFolder(bool backgroundPictures = true);
    ~BenchFolder();

    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    // Writes "data/levels/" + fileName.
    void WriteLevel(const std::string& fileName, const std::string& text) const;

private:
    std::filesystem::path path;
    std::filesystem::path previous;
};
