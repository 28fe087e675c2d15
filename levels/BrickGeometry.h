// Where a level's bricks lie on the game's screen, for the game and the
// editor's checker alike: the level's grid of cells from the grid's top edge
// down, each brick one pixel in from its cell's top-left corner, and the
// row the Wall power-up builds below the paddle's reach of bricks.
#pragma once

#include "LevelFormat.h"

namespace BrickGeometry {

constexpr int CellWidth = 16;
constexpr int CellHeight = 10;
constexpr int BrickWidth = 15;
constexpr int BrickHeight = 9;
// Screen y of the level grid's top edge, below the head-up display.
constexpr int GridTop = 20;
// Screen y of the wall's bricks: a brick whose top lies at or below it
// never holds a level open.
constexpr int WallTop = 230;

struct Place {
    int x, y, w, h;
};

// The brick of the cell at (column, row) of a grid whose top edge lies at
// screen y top.
constexpr Place BrickPlace(int column, int row, int top = GridTop)
{
    return {CellWidth * column + 1, top + CellHeight * row + 1, BrickWidth, BrickHeight};
}

// The wall's brick i, 0 to LevelColumns - 1, left to right.
constexpr Place WallBrickPlace(int i)
{
    return {CellWidth * i + 1, WallTop, BrickWidth, BrickHeight};
}

} // namespace BrickGeometry
