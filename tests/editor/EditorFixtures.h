// Fixtures for the editor's tests, written into a test's temporary folder:
// the palette bitmaps and toolbar pictures the editor reads from
// "editor/images/", and level texts in the canonical form; and what the
// tests look at afterwards, such as the files in a folder.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

class TempDir;

inline QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The names in a folder (not in its sub-folders), sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);
std::vector<std::string> FolderEntries(const TempDir& dir);

// One distinct colour per brick kind and per power-up value, so a test can
// tell from the pixels which picture a cell shows.
QColor BrickColor(int kind);
QColor PowerUpColor(int value);

// Writes a one-colour BMP picture (creating its folder).
void WriteBitmap(const std::string& path, int width, int height, QColor color);

// Writes "editor/images/" into the folder: the 15 x 9 brick and 23 x 11
// power-up bitmaps of the code tables and the five 16 x 16 toolbar pictures.
void WriteEditorImages(const TempDir& dir);

// A canonical level file: the rows given, each padded with "." to 20 cells,
// then empty rows up to ten, CR LF line ends, and the name lines when the
// name is not empty.
std::string CanonicalLevel(const std::vector<std::string>& rows, const std::string& name = "");

// Readable failure messages for Qt's texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '[' << texts.join(QStringLiteral(", ")).toStdString() << ']';
}
