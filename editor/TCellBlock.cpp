/*
 * Copies a rectangle of level cells into a row-by-row buffer, mirrors it in place, and writes it
 * back at any corner, skipping cells that fall off the level.
 */
#include "TCellBlock.h"

#include <algorithm>

TCellBlock::TCellBlock(const TLevelData& level, const QRect& area)
{
    // An area wholly outside the level clips to an empty rectangle, so width and height stay 0 and
    // no cells are taken.
    const QRect inside = area.intersected(QRect(0, 0, LevelColumns, LevelRows));
    width = inside.width();
    height = inside.height();
    for (int row = inside.top(); row <= inside.bottom(); ++row)
        for (int column = inside.left(); column <= inside.right(); ++column)
            cells.push_back(level.Cells[column][row]);
}

const TLevelCell& TCellBlock::At(int column, int row) const
{
    // Row-major index: in a block 3 wide, cell (2, 1) is at 1 * 3 + 2 = 5.
    return cells[static_cast<size_t>(row * width + column)];
}

void TCellBlock::FlipLeftRight()
{
    for (int row = 0; row < height; ++row)
        std::reverse(cells.begin() + row * width, cells.begin() + (row + 1) * width);
}

void TCellBlock::FlipUpDown()
{
    // Only the top half swaps with its mirror rows; with height 5, rows 0 and 4 and rows 1 and 3
    // swap, and row 2 stays.
    for (int row = 0; row < height / 2; ++row)
        std::swap_ranges(cells.begin() + row * width, cells.begin() + (row + 1) * width,
                         cells.begin() + (height - 1 - row) * width);
}

void TCellBlock::PasteInto(TLevelData& level, QPoint corner) const
{
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const QPoint cell = corner + QPoint(column, row);
            // corner may be negative or near the edge; each cell is checked on its own.
            if (cell.x() >= 0 && cell.x() < LevelColumns && cell.y() >= 0 && cell.y() < LevelRows)
                level.Cells[cell.x()][cell.y()] = At(column, row);
        }
}
