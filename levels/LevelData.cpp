#include "LevelData.h"

#include "BrickGeometry.h"
#include "LevelFormat.h"
#include "RegularFile.h"
#include "fwLog.h"

#include <cstdio>
#include <cstring>

namespace {

// The text after the ":" and the name line are read up to 511 characters
// each; the rest of a longer line counts as the following line.
constexpr int LineLength = 512;

bool IsWhiteSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

void PlaceCell(BrickSlot& slot, int brickCode, int powerUpCode, int column, int row, int top)
{
    slot.present = 1;
    const BrickGeometry::Place place = BrickGeometry::BrickPlace(column, row, top);
    slot.rect = SDL_Rect{static_cast<Sint16>(place.x), static_cast<Sint16>(place.y),
                         static_cast<Uint16>(place.w), static_cast<Uint16>(place.h)};
    // Any character that is no brick code (a space too) leaves a present brick
    // of kind 0: never drawn, hit or counted.
    if (brickCode == '.') {
        slot.present = 0;
    } else if (const BrickCode* brick = FindBrickByCode(static_cast<char>(brickCode))) {
        slot.kind = brick->kind;
        slot.points = brick->points;
        slot.breakable = brick->breakable ? 1 : 0;
    }
    if (powerUpCode == EOF)
        return;
    // Kept even on an empty cell, where it has no effect.
    if (const PowerUpCode* powerUp = FindPowerUpByCode(static_cast<char>(powerUpCode)))
        slot.powerUp = powerUp->value;
}

// Reads cells until the tenth line feed, a ":" or the end of the file.
// Returns true when a ":" ended the grid: a short grid followed by its name
// then loads like a complete one. A ":" in the power-up position is only a
// power-up code and does not end the grid.
bool ReadGrid(std::FILE* file, BrickSlot* slots, int top)
{
    int row = 0;
    int column = 0;
    int slot = 0;
    for (int c; (c = std::getc(file)) != EOF;) {
        if (c == ':')
            return true;
        if (c > 31) {
            // The power-up code is whatever follows, even a line end: with
            // LF-only files an odd cell count joins the next line to this row.
            int powerUpCode = std::getc(file);
            // Cells past the last slot (only very long lines reach them) are
            // consumed and dropped; the table is never written past its end.
            if (slot < LevelData::SlotCount) {
                PlaceCell(slots[slot], c, powerUpCode, column, row, top);
                ++slot;
                ++column;
            }
        } else if (c == '\n') {
            ++row;
            column = 0;
            if (row >= LevelRows)
                return false;
        }
        // Other control characters (CR, TAB ...) are skipped.
    }
    return false;
}

// Finds the ":" line after the grid. Only white space is expected between
// them; any other text is skipped up to the first line whose first
// character other than white space is ":", as the editor skips lines until
// its ":" line. Returns false at the end of the file.
bool FindMarker(std::FILE* file)
{
    bool lineStart = true;
    for (int c; (c = std::getc(file)) != EOF;) {
        if (c == '\n')
            lineStart = true;
        else if (c == ':' && lineStart)
            return true;
        else if (!IsWhiteSpace(c))
            lineStart = false;
    }
    return false;
}

} // namespace

int LevelData::Loading(const char* path, int top)
{
    for (BrickSlot& slot : slots)
        slot = BrickSlot{};
    // A level without a name line has no name: keeping the previous level's
    // would make the level music start that level's track again.
    name.clear();

    // Binary: the reader sees CR and LF as they stand on every platform.
    // Only a regular file is a level: a folder ("--level=" names data/levels/
    // itself) would read as an empty level, finished at once; a FIFO or a
    // device would stop the game for good, and a file far larger than any
    // level would only hold it up. The reason follows the usual line.
    std::string problem;
    FileHandle file = OpenRegularFile(path, &problem, LargestTextFile);
    if (!file) {
        theLog.Write("LevelData::Loading - Unknown level file", path);
        theLog.Write("LevelData::Loading", FileProblem(path, problem).c_str());
        return 0;
    }

    if (!ReadGrid(file.get(), slots, top) && !FindMarker(file.get()))
        return 1;

    char line[LineLength];
    // The rest of the ":" line is ignored.
    if (!std::fgets(line, sizeof line, file.get()))
        return 1;
    // The next line is the name; anything after it is ignored.
    if (!std::fgets(line, sizeof line, file.get()))
        return 1;
    std::size_t length = std::strlen(line);
    if (length > 0 && line[length - 1] == '\n')
        --length;
    if (length > 0 && line[length - 1] == '\r')
        --length;
    name.assign(line, length);
    return 1;
}
