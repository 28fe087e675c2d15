// A block of cells cut or copied from the level, as the grid's clipboard
// holds it: flipped either way and pasted with its top-left corner on a
// cell, the part beyond the level's edge left out.
#pragma once

#include "TLevelData.h"

#include <QPoint>
#include <QRect>

#include <vector>

class TCellBlock {
public:
    TCellBlock() = default;
    // The cells of area (clipped to the level).
    TCellBlock(const TLevelData& level, const QRect& area);

    bool Empty() const { return width == 0 || height == 0; }
    QSize Size() const { return {width, height}; }
    const TLevelCell& At(int column, int row) const;

    void FlipLeftRight();
    void FlipUpDown();
    // Writes the block into the level with its top-left corner on corner.
    void PasteInto(TLevelData& level, QPoint corner) const;

private:
    int width = 0;
    int height = 0;
    std::vector<TLevelCell> cells; // row by row
};
