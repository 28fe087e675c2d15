// The game's template of one level: a fixed table of brick slots and the
// level's name, read from a level text file. The play field owns one, loads
// each level into it and copies all slots into its live brick table.
//
// The reader is deliberately lenient: it reads the file byte by byte and
// interprets whatever it finds, so a hand-edited or malformed file still
// gives a level. Only a file that cannot be opened is a failure.
#pragma once

#include "BrickSlot.h"

#include <string>

class LevelData {
public:
    // 200 for the 20 x 10 grid, and room beyond: the play field builds the
    // Wall power-up's bricks in slots 300 to 319 of its live copy.
    static constexpr int SlotCount = 320;

    // Resets every slot, then reads the level file at path. Cells fill the
    // slots in reading order; top is the screen y of the grid's top edge, so
    // row r lies at y = top + 1 + 10 r. Returns 1 when the file was opened and
    // read, 0 (logged with the reason) when it could not be opened, is no
    // regular file (a folder, a FIFO, a device) or is larger than
    // LargestTextFile. The name comes from the line after a ":" line; without
    // one it is empty.
    int Loading(const char* path, int top);

    BrickSlot slots[SlotCount];
    std::string name;
};
