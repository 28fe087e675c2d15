#include "TLevelData.h"

#include "SafeFile.h"

#include <QBuffer>

namespace {

// One line of the file without its LF and one CR before it; empty at the end.
std::string ReadLine(QBuffer& file)
{
    QByteArray line = file.readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line.toStdString();
}

std::uint8_t BrickKindOf(char code)
{
    const BrickCode* brick = FindBrickByCode(code);
    return brick ? static_cast<std::uint8_t>(brick->kind) : 0;
}

std::uint8_t PowerUpValueOf(char code)
{
    const PowerUpCode* powerUp = FindPowerUpByCode(code);
    return powerUp ? static_cast<std::uint8_t>(powerUp->value) : 0;
}

} // namespace

void ClearLevel(TLevelData& level)
{
    level = TLevelData{};
    level.Valid = true;
}

void LoadLevelFile(const QString& path, TLevelData& level)
{
    level = TLevelData{};
    QByteArray text = ReadRegularFile(path, MaxLevelFileSize);
    QBuffer file(&text);
    file.open(QIODevice::ReadOnly);

    std::string rest;
    for (int row = 0; !file.atEnd() && row < LevelRows; ++row) {
        rest = ReadLine(file);
        for (int column = 0; !rest.empty() && column < LevelColumns; ++column) {
            TLevelCell& cell = level.Cells[column][row];
            cell.Brick = BrickKindOf(rest[0]);
            cell.PowerUp = rest.size() > 1 ? PowerUpValueOf(rest[1]) : 0;
            rest.erase(0, 2);
        }
    }

    // The search starts with what is left of the last grid line, so a ":"
    // right after its 20th cell counts as the marker.
    while (!file.atEnd() && rest != ":")
        rest = ReadLine(file);
    if (rest == ":")
        level.Name = ReadLine(file);

    level.FileName = path;
    level.Valid = true;
    level.Modified = false;
}

bool SaveLevelFile(const QString& path, TLevelData& level)
{
    LevelGrid grid;
    for (int column = 0; column < LevelColumns; ++column)
        for (int row = 0; row < LevelRows; ++row)
            grid.cells[row][column] = {level.Cells[column][row].Brick,
                                       level.Cells[column][row].PowerUp};
    grid.name = level.Name;
    const std::string text = FormatLevel(grid);

    SafeWriteFile(path, QByteArray::fromStdString(text));
    level.FileName = path;
    return true;
}
