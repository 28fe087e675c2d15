// The cells the grid's drawing tools reach on the 20 x 10 level: a line
// between two cells without gaps, a rectangle's outline or area, the
// connected area of one brick kind that a fill reaches, and the cell that
// mirrors another left to right.
#pragma once

#include "TLevelData.h"

#include <QPoint>

#include <vector>

namespace TCellShapes {

// Every cell from a to b, both included, each touching the one before by
// side or corner.
std::vector<QPoint> Line(QPoint a, QPoint b);
// The cells of the rectangle with corners a and b: its border, or all.
std::vector<QPoint> Rectangle(QPoint a, QPoint b, bool filled);
// The cells joined to start by sides through cells of start's brick kind
// (empty cells count as a kind).
std::vector<QPoint> Area(const TLevelData& level, QPoint start);
// The cell on the other side of the level's middle.
inline QPoint Mirrored(QPoint cell)
{
    return {LevelColumns - 1 - cell.x(), cell.y()};
}

} // namespace TCellShapes
