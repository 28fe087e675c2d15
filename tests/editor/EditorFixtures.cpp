/*
 * Builds the files the editor tests need in a temporary folder: one-colour palette bitmaps, with a
 * distinct colour per brick kind and per power-up value, dark blue toolbar pictures, and level
 * texts in the canonical layout. It also gives a sorted folder listing, so tests can check which
 * files were written.
 */
#include "EditorFixtures.h"

#include "LevelFormat.h"
#include "TempDir.h"

#include <QImage>

#include <algorithm>
#include <filesystem>

QColor BrickColor(int kind)
{
    // The red and blue parts step by 20 per kind in opposite directions; kind 3 gives (60, 200,
    // 195).
    return QColor(20 * kind, 200, 255 - 20 * kind);
}

QColor PowerUpColor(int value)
{
    // Value 2 gives (250, 60, 40).
    return QColor(250, 30 * value, 40);
}

void WriteBitmap(const std::string& path, int width, int height, QColor color)
{
    // The folder is made first, since QImage::save does not create missing folders.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    image.save(QString::fromStdString(path), "BMP");
}

void WriteEditorImages(const TempDir& dir)
{
    for (const BrickCode& brick : BrickCodes)
        WriteBitmap(dir.File(brick.editorBitmap), 15, 9, BrickColor(brick.kind));
    for (const PowerUpCode& powerUp : PowerUpCodes)
        WriteBitmap(dir.File(powerUp.editorBitmap), 23, 11, PowerUpColor(powerUp.value));
    for (const char* name : {"erase", "draw", "new", "save", "test"}) {
        std::filesystem::create_directories(dir.File("editor/images"));
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::darkBlue);
        picture.save(
            QString::fromStdString(dir.File(std::string("editor/images/") + name + ".png")), "PNG");
    }
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted, so comparisons don't depend on the order the file system returns.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FolderEntries(const TempDir& dir)
{
    return FolderEntries(dir.Path());
}

std::string CanonicalLevel(const std::vector<std::string>& rows, const std::string& name)
{
    std::string text;
    for (size_t row = 0; row < 10; ++row) {
        std::string line = row < rows.size() ? rows[row] : "";
        // Each line has 40 characters, that is 20 two-character cells. For the rows {"1."} the
        // first line is "1." followed by 38 dots. Rows after the tenth are dropped, and longer
        // rows are cut at 40.
        line.resize(40, '.');
        text += line + "\r\n";
    }
    if (!name.empty())
        text += ":\r\n" + name + "\r\n";
    return text;
}
