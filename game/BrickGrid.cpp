#include "BrickGrid.h"

#include <algorithm>

namespace {

// The cells a stretch of pixels touches, from its first to its last pixel,
// beyond the screen the nearest.
int CellOf(int pixel, int cellSize, int cells)
{
    return pixel < 0 ? 0 : std::min(pixel / cellSize, cells - 1);
}

} // namespace

BrickGrid::BrickGrid(int line)
    : holdingLine(line)
{
}

void BrickGrid::Update(int slot, const BrickSlot& brick)
{
    if (entered.Has(slot)) {
        Enter(slot, places[slot], false);
        entered.Remove(slot);
    }
    if (holdingSlots.Has(slot)) {
        holdingSlots.Remove(slot);
        --holding;
    }
    if (!InPlay(brick))
        return;
    places[slot] = brick.rect;
    Enter(slot, brick.rect, true);
    entered.Add(slot);
    if (Holds(brick)) {
        holdingSlots.Add(slot);
        ++holding;
    }
}

void BrickGrid::Collect(const SDL_Rect& rect, Slots& slots) const
{
    const CellRange range = CellsOf(rect);
    for (int row = range.row0; row <= range.row1; ++row)
        for (int column = range.column0; column <= range.column1; ++column)
            slots.AddAll(cells[row][column]);
}

bool BrickGrid::Holds(const BrickSlot& brick) const
{
    return brick.breakable == 1 && brick.rect.y < holdingLine;
}

// The overlap test counts pixels from x to x + w - 1; a rectangle of no width
// still overlaps one whose stretch runs across x - 1 and x, so its stretch is
// taken as those two pixels. Between any two rectangles that overlap, the
// stretches share a pixel, and so the cells share a cell; clamping to the
// screen's cells keeps the order of pixels, so it keeps that too.
BrickGrid::CellRange BrickGrid::CellsOf(const SDL_Rect& rect)
{
    const int lastX = rect.x + static_cast<int>(rect.w) - 1;
    const int lastY = rect.y + static_cast<int>(rect.h) - 1;
    return CellRange{CellOf(std::min<int>(rect.x, lastX), CellWidth, Columns),
                     CellOf(std::max<int>(rect.x, lastX), CellWidth, Columns),
                     CellOf(std::min<int>(rect.y, lastY), CellHeight, Rows),
                     CellOf(std::max<int>(rect.y, lastY), CellHeight, Rows)};
}

void BrickGrid::Enter(int slot, const SDL_Rect& rect, bool add)
{
    const CellRange range = CellsOf(rect);
    for (int row = range.row0; row <= range.row1; ++row) {
        for (int column = range.column0; column <= range.column1; ++column) {
            if (add)
                cells[row][column].Add(slot);
            else
                cells[row][column].Remove(slot);
        }
    }
}
