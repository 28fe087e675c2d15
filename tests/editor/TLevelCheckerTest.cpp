/*
 * Tests the level checker by building levels from short text rows and running TLevelChecker::Check
 * against a fixed list of two music tracks. The test then compares the problem texts that come
 * back. LevelOf turns each pair of characters into a brick and a power-up through the code tables,
 * and Texts keeps only each problem's message. A parameterised suite covers playable, empty,
 * boxed-in and walled-off levels and the track lookup. A last test checks the cell coordinates
 * each problem carries.
 */
#include "TLevelChecker.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// A level from rows of cells in the file's codes ("1S", "#.").
TLevelData LevelOf(const std::vector<std::string>& rows, const std::string& track = "calm.ogg")
{
    TLevelData level;
    // The record is cleared first, so every cell the rows do not name stays empty and the name
    // starts blank.
    ClearLevel(level);
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column * 2 < rows[row].size(); ++column) {
            const char brick = rows[row][column * 2];
            const char powerUp = rows[row][column * 2 + 1];
            const BrickCode* b = FindBrickByCode(brick);
            const PowerUpCode* p = FindPowerUpByCode(powerUp);
            // Cells are indexed [column][row]; a code missing from either table gives 0 for that
            // half of the cell.
            level.Cells[column][row] = {static_cast<std::uint8_t>(b ? b->kind : 0),
                                        static_cast<std::uint8_t>(p ? p->value : 0)};
        }
    // The track goes into Name; an empty track stands for a level with no track line, which the
    // checker must not report as missing.
    level.Name = track;
    return level;
}

QStringList Texts(const QList<TLevelProblem>& problems)
{
    QStringList texts;
    for (const TLevelProblem& problem : problems)
        texts << problem.Text;
    return texts;
}

// The tracks the checker treats as present; "DRIVE.OGG" must match "Drive.ogg", so the lookup has
// to ignore case.
const QStringList Tracks = {"calm.ogg", "Drive.ogg"};
std::string Repeat(const std::string& cell, int count)
{
    std::string row;
    for (int i = 0; i < count; ++i)
        row += cell;
    return row;
}

// Twenty fixed bricks, one row across every column of the field.
const std::string Steel = Repeat("#.", 20);

struct CheckCase {
    const char* title;
    std::vector<std::string> rows;
    std::string track;
    QStringList problems;
    // Lets gtest print only the title, not the whole case, when a case fails.
    friend void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.title; }
};

class CheckerTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckerTest, FindsTheProblems)
{
    EXPECT_EQ(GetParam().problems,
              Texts(TLevelChecker::Check(LevelOf(GetParam().rows, GetParam().track), Tracks)));
}

// A breakable brick in row 1, column 5, closed in by fixed bricks on all
// four sides (the top one in row 0) and by the upper field edge.
const std::vector<std::string> Boxed = {"..........#.", "........#.1.#.", "..........#."};

// Messages count from 1 while cells count from 0: the boxed brick at column 5, row 1 is reported
// as column 6, row 2. In the wall cases, replace(20, 2, ...) overwrites characters 20 and 21,
// which is cell 10 of the Steel row. Left as "..", it opens a gap; filled with "3.", it holds a
// breakable brick. Either way the brick in row 0 is no longer cut off.
INSTANTIATE_TEST_SUITE_P(
    Levels, CheckerTest,
    ::testing::Values(
        CheckCase{
            .title = "a playable level", .rows = {"1.2S#."}, .track = "calm.ogg", .problems = {}},
        CheckCase{.title = "a track matches without regard to case",
                  .rows = {"1."},
                  .track = "DRIVE.OGG",
                  .problems = {}},
        CheckCase{.title = "no track line is no missing track",
                  .rows = {"1."},
                  .track = "",
                  .problems = {}},
        CheckCase{.title = "an empty level",
                  .rows = {},
                  .track = "calm.ogg",
                  .problems = {"No breakable brick: the level ends at once"}},
        CheckCase{.title = "only fixed bricks and a power-up on one",
                  .rows = {"#.#W"},
                  .track = "calm.ogg",
                  .problems = {"No breakable brick: the level ends at once",
                               "Power-up on a fixed brick never drops (column 2, row 1)"}},
        CheckCase{.title = "a boxed brick",
                  .rows = Boxed,
                  .track = "calm.ogg",
                  .problems = {"No ball can reach this brick (column 6, row 2)"}},
        CheckCase{.title = "a wall of fixed bricks across the field",
                  .rows = {"1.", "", Steel, "", "2."},
                  .track = "calm.ogg",
                  .problems = {"No ball can reach this brick (column 1, row 1)"}},
        CheckCase{.title = "a one-cell gap in the wall lets the ball through",
                  .rows = {"1.", "", std::string(Steel).replace(20, 2, ".."), "", "2."},
                  .track = "calm.ogg",
                  .problems = {}},
        CheckCase{.title = "a breakable brick in a gap of the wall opens it",
                  .rows = {"1.", "", std::string(Steel).replace(20, 2, "3."), "", "2."},
                  .track = "calm.ogg",
                  .problems = {}},
        CheckCase{.title = "a missing track",
                  .rows = {"1."},
                  .track = "gone.ogg",
                  .problems = {"Music track \"gone.ogg\" is missing from data/music/"}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character of
        // the title becomes '_'.
        std::string name;
        for (const char c : std::string(info.param.title))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Each problem also carries its cell with 0-based coordinates; a problem about the whole level,
// such as having no breakable brick at all, has Column -1.
TEST(TLevelCheckerTest, ProblemsCarryTheirCells)
{
    const QList<TLevelProblem> problems = TLevelChecker::Check(LevelOf(Boxed), Tracks);
    ASSERT_EQ(1, problems.size());
    EXPECT_EQ(5, problems[0].Column);
    EXPECT_EQ(1, problems[0].Row);

    const QList<TLevelProblem> empty = TLevelChecker::Check(LevelOf({}), Tracks);
    ASSERT_EQ(1, empty.size());
    EXPECT_EQ(-1, empty[0].Column);
}

} // namespace
