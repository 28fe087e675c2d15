/*
 * Judges a level from its cells and its track. It reports when no kind is breakable, flags
 * power-ups on fixed bricks, and finds breakable bricks that no ball can touch. ReachableBricks
 * does the last by flood-filling every ball-centre position that can be reached from the start,
 * with fixed bricks as the only walls, and fills a column-by-row table that Check reads cell by
 * cell. ForCellsUnder maps a ball position to the cells whose brick rectangles it overlaps; both
 * the wall test and the reach marking go through it. Check lists problems in a fixed order: the
 * level-wide one, then cell problems row by row, then the track.
 */
#include "TLevelChecker.h"

#include "BrickGeometry.h"

#include <QRect>

#include <algorithm>
#include <vector>

namespace {

// The game's play field: the ball's centre stays 3 pixels (half the side of
// its 6 x 6 square) inside the bounce area, 0 to 319 across and from 17
// down; a ball whose centre reaches 250 is lost below the paddle.
constexpr int BallRadius = 3;
constexpr int MinX = 0 + BallRadius;
constexpr int MaxX = 319 - BallRadius;
constexpr int MinY = 17 + BallRadius;
// 249 rather than 250 - BallRadius, because the fill must run to the last centre that is still in
// play.
constexpr int MaxY = 249;
// Where a ball starts: above the paddle, below every brick.
constexpr int StartX = 160;
constexpr int StartY = 220;

// The brick's screen place, as the game puts it.
QRect BrickRect(int column, int row)
{
    const BrickGeometry::Place place = BrickGeometry::BrickPlace(column, row);
    return {place.x, place.y, place.w, place.h};
}

bool IsFixed(const TLevelCell& cell)
{
    return cell.Brick == FixedBrickKind;
}

bool IsBreakable(const TLevelCell& cell)
{
    return cell.Brick >= 1 && cell.Brick < FixedBrickKind;
}

// The cells whose bricks a ball square centred at (x, y) touches (edges
// count, as in the game's overlap test).
template <class Visit>
void ForCellsUnder(int x, int y, Visit visit)
{
    // right and bottom stop at BallRadius - 1, so the square is 6 pixels wide: a centre at x = 100
    // covers 97 to 102.
    const int left = x - BallRadius, right = x + BallRadius - 1;
    const int top = y - BallRadius, bottom = y + BallRadius - 1;
    const QRect square(QPoint(left, top), QPoint(right, bottom));
    using namespace BrickGeometry;
    // Cells are counted from the first brick's top-left pixel.
    const int firstX = BrickPlace(0, 0).x, firstY = BrickPlace(0, 0).y;
    // The loops keep to the columns and rows the square's span can fall in, clamped to the grid,
    // and intersects then decides exactly. A square left of or above the first brick starts at
    // cell 0.
    for (int column = std::max(0, (left - firstX) / CellWidth);
         column <= std::min(LevelColumns - 1, std::max(0, right - firstX) / CellWidth); ++column)
        for (int row = std::max(0, (top - firstY) / CellHeight);
             row <= std::min(LevelRows - 1, std::max(0, bottom - firstY) / CellHeight); ++row)
            if (square.intersects(BrickRect(column, row)))
                visit(column, row);
}

} // namespace

void TLevelChecker::ReachableBricks(const TLevelData& level,
                                    bool reachable[LevelColumns][LevelRows])
{
    for (int column = 0; column < LevelColumns; ++column)
        std::fill_n(reachable[column], LevelRows, false);

    const int width = MaxX - MinX + 1;
    const int height = MaxY - MinY + 1;
    // One flag per centre position in the field, 314 x 230 entries, found at (y - MinY) * width +
    // (x - MinX).
    std::vector<char> seen(static_cast<size_t>(width * height), 0);
    auto blocked = [&](int x, int y) {
        bool wall = false;
        ForCellsUnder(
            x, y, [&](int column, int row) { wall = wall || IsFixed(level.Cells[column][row]); });
        return wall;
    };

    std::vector<std::pair<int, int>> open{{StartX, StartY}};
    // The start is marked seen without a wall test, so it is always explored.
    seen[static_cast<size_t>((StartY - MinY) * width + StartX - MinX)] = 1;
    // Depth-first fill, one pixel at a time in four directions. A position is marked before its
    // wall test, so each is tested once and pushed at most once, blocked ones included.
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        // Each explored position marks every cell under its square. A breakable brick counts as
        // reachable as soon as the ball touches it, even though the ball never passes through it.
        ForCellsUnder(x, y, [&](int column, int row) { reachable[column][row] = true; });
        const std::pair<int, int> next[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : next) {
            if (nx < MinX || nx > MaxX || ny < MinY || ny > MaxY)
                continue;
            char& mark = seen[static_cast<size_t>((ny - MinY) * width + nx - MinX)];
            if (mark)
                continue;
            mark = 1;
            // A position whose square touches any fixed brick is a wall and is not explored.
            // Bricks next to it can still be marked from positions that touch only them.
            if (!blocked(nx, ny))
                open.push_back({nx, ny});
        }
    }
}

QList<TLevelProblem> TLevelChecker::Check(const TLevelData& level, const QStringList& tracks)
{
    QList<TLevelProblem> problems;
    bool anyBreakable = false;
    for (int row = 0; row < LevelRows; ++row)
        for (int column = 0; column < LevelColumns; ++column)
            anyBreakable = anyBreakable || IsBreakable(level.Cells[column][row]);
    // Problems without a cell carry -1, -1, so the panel selects nothing for them.
    if (!anyBreakable)
        problems << TLevelProblem{QStringLiteral("No breakable brick: the level ends at once"), -1,
                                  -1};

    bool reachable[LevelColumns][LevelRows];
    ReachableBricks(level, reachable);
    for (int row = 0; row < LevelRows; ++row) {
        for (int column = 0; column < LevelColumns; ++column) {
            const TLevelCell& cell = level.Cells[column][row];
            // Shown counting from 1; the problem itself keeps the 0-based column and row the grid
            // uses.
            const QString place =
                QStringLiteral(" (column %1, row %2)").arg(column + 1).arg(row + 1);
            if (IsFixed(cell) && cell.PowerUp != 0)
                problems << TLevelProblem{
                    QStringLiteral("Power-up on a fixed brick never drops") + place, column, row};
            if (IsBreakable(cell) && !reachable[column][row])
                problems << TLevelProblem{QStringLiteral("No ball can reach this brick") + place,
                                          column, row};
        }
    }

    // The level's Name is its music track. An empty name has no track to miss, and the lookup
    // among the folder's files ignores case.
    const QString track = QString::fromStdString(level.Name);
    if (!track.isEmpty() && !tracks.contains(track, Qt::CaseInsensitive))
        problems << TLevelProblem{
            QStringLiteral("Music track \"%1\" is missing from data/music/").arg(track), -1, -1};
    return problems;
}
