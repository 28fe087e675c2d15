/*
 * Computes the cell lists the drawing tools use: an integer line between two cells, a rectangle's
 * border or interior, and a flood fill over cells of one brick kind.
 */
#include "TCellShapes.h"

#include <algorithm>
#include <cstdlib>

namespace TCellShapes {

std::vector<QPoint> Line(QPoint a, QPoint b)
{
    std::vector<QPoint> cells;
    const int dx = std::abs(b.x() - a.x());
    const int dy = -std::abs(b.y() - a.y());
    const int stepX = a.x() < b.x() ? 1 : -1;
    const int stepY = a.y() < b.y() ? 1 : -1;
    // dy is kept negative so one error term serves every direction; (0,0) to (3,1) gives (0,0),
    // (1,0), (2,1), (3,1), and a equal to b gives just a.
    int error = dx + dy;
    QPoint cell = a;
    for (;;) {
        cells.push_back(cell);
        if (cell == b)
            return cells;
        const int twice = 2 * error;
        // Both tests can pass in one round, which makes a diagonal step.
        if (twice >= dy) {
            error += dy;
            cell.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            cell.ry() += stepY;
        }
    }
}

std::vector<QPoint> Rectangle(QPoint a, QPoint b, bool filled)
{
    // Corners may come in any order; a rectangle one row or column thick is all border, so it
    // gives the same cells filled or not.
    const int left = std::min(a.x(), b.x());
    const int right = std::max(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    const int bottom = std::max(a.y(), b.y());
    std::vector<QPoint> cells;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            if (filled || row == top || row == bottom || column == left || column == right)
                cells.emplace_back(column, row);
    return cells;
}

std::vector<QPoint> Area(const TLevelData& level, QPoint start)
{
    // start must lie inside the level, since it is indexed directly.
    const std::uint8_t kind = level.Cells[start.x()][start.y()].Brick;
    bool reached[LevelColumns][LevelRows] = {};
    std::vector<QPoint> cells;
    std::vector<QPoint> pending{start};
    // Cells are marked when pushed, not when popped, so each enters the stack and the result once;
    // the order is depth-first, not sorted.
    reached[start.x()][start.y()] = true;
    while (!pending.empty()) {
        const QPoint cell = pending.back();
        pending.pop_back();
        cells.push_back(cell);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = cell + step;
            if (next.x() < 0 || next.x() >= LevelColumns || next.y() < 0 || next.y() >= LevelRows ||
                reached[next.x()][next.y()] || level.Cells[next.x()][next.y()].Brick != kind)
                continue;
            reached[next.x()][next.y()] = true;
            pending.push_back(next);
        }
    }
    return cells;
}

} // namespace TCellShapes
