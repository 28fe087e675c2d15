// The level being edited, as the editor's main window holds it, and the
// routines that read and write it as a level text file. The reader is more
// forgiving than the game's (short lines, stray text and lines before the ":"
// marker are tolerated); the writer always produces the canonical form.
#pragma once

#include "LevelFormat.h"

#include <QString>

#include <cstdint>
#include <string>

struct TLevelCell {
    std::uint8_t Brick = 0;   // brick kind: 0 empty, 1-9 coloured, 10 fixed
    std::uint8_t PowerUp = 0; // power-up value 0-6
};

struct TLevelData {
    bool Valid = false;    // the record holds a level; the grid draws cells only then
    bool Modified = false; // edited in the grid since it was cleared or loaded
    QString FileName;      // last read or written; empty for a new level
    TLevelCell Cells[LevelColumns][LevelRows]; // [column][row], 20 x 10
    std::string Name;                          // kept byte for byte from load to save; never edited
};

// A level is 10 lines of 40 codes and a name: a larger file is no level and
// is refused rather than read.
constexpr qint64 MaxLevelFileSize = 1024 * 1024;

// An empty, valid, unmodified level without file or name.
void ClearLevel(TLevelData& level);

// Replaces the record with the file's level. Raises EInOutError when the file
// cannot be opened or read, is no regular file (a FIFO or a device is
// refused at once, never waited on) or is larger than MaxLevelFileSize; the
// record is then left zeroed. The
// first ten lines are always grid lines, so in a shorter file a ":" line and
// the name after it are read as grid rows, as level files have always been
// read.
void LoadLevelFile(const QString& path, TLevelData& level);

// Writes the canonical form and sets FileName; Modified stays as it is. The
// text replaces the old file only when complete (SafeWriteFile), so a failed
// or interrupted save leaves the previous file intact. Raises EInOutError on
// failure.
bool SaveLevelFile(const QString& path, TLevelData& level);
