/*
 * Builds the game's data layout in a new temporary folder, mostly as symbolic links into the
 * source tree's data, and makes it the working folder. The levels folder is a real folder, so
 * WriteLevel can add files to it. The destructor returns to the previous folder before it removes
 * the scratch folder.
 */
#include "BenchFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

const char* const BackgroundPictures[] = {"menu.png", "background.png"};

bool IsBackgroundPicture(const fs::path& name)
{
    for (const char* picture : BackgroundPictures)
        if (name == picture)
            return true;
    return false;
}

} // namespace

BenchFolder::BenchFolder(bool backgroundPictures)
{
    std::string pattern = (fs::temp_directory_path() / "tarvolin-bench-XXXXXX").string();
    // mkdtemp replaces the six X's in place with a unique name and creates the folder, so pattern
    // then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    path = pattern;

    const fs::path shipped = fs::path(TARVOLIN_SOURCE_DIR) / "data";
    fs::create_directories(path / "data" / "levels");
    for (const char* folder : {"fonts", "sounds", "music"})
        fs::create_directory_symlink(shipped / folder, path / "data" / folder);
    if (backgroundPictures) {
        fs::create_directory_symlink(shipped / "images", path / "data" / "images");
    } else {
        // Every picture of the default skin but those two; the other skins'
        // folders as shipped.
        fs::create_directory(path / "data" / "images");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "images"))
            if (!IsBackgroundPicture(entry.path().filename()))
                fs::create_symlink(entry.path(),
                                   path / "data" / "images" / entry.path().filename());
    }
    // Only the numbered levels: the levels folder may hold other files.
    for (int n = 1; fs::exists(shipped / "levels" / ("level" + std::to_string(n) + ".txt")); ++n) {
        // Linking stops at the first missing number, just as the game's level count does.
        const std::string name = "level" + std::to_string(n) + ".txt";
        fs::create_symlink(shipped / "levels" / name, path / "data" / "levels" / name);
    }

    previous = fs::current_path();
    fs::current_path(path);
}

BenchFolder::~BenchFolder()
{
    std::error_code ignored;
    // The error_code overloads keep the destructor from throwing, and leaving the folder first
    // means the process is no longer inside what remove_all deletes.
    fs::current_path(previous, ignored);
    fs::remove_all(path, ignored);
}

void BenchFolder::WriteLevel(const std::string& fileName, const std::string& text) const
{
    std::ofstream out(path / "data" / "levels" / fileName, std::ios::binary);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write the level " + fileName);
}
