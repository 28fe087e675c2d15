// The number in a level file's name, by which the level list is ordered and
// the next new level is numbered: level12.txt gives 12, levelA1.txt gives 1.
#pragma once

#include <QString>

// Drops everything from the first "." on and every leading character above
// "9", then reads the rest as a decimal integer after leading blanks; 0 for
// anything that is not a number (or does not fit an int).
int LevelNumber(const QString& fileName);
