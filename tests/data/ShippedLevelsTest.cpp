// The numbered levels: each is exactly the text the editor would write for
// it, uses only codes of the level format's tables, has something to break,
// and names a shipped track, which the "Level" music mode plays.
#include "LevelFormat.h"
#include "ShippedFiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct ShippedLevel {
    std::string file;
    std::string text;
};

// level1.txt, level2.txt, ... up to the first gap, where the game stops.
std::vector<ShippedLevel> NumberedLevels()
{
    std::vector<ShippedLevel> levels;
    for (int number = 1;; ++number) {
        const std::string file = "level" + std::to_string(number) + ".txt";
        const std::string path = DataPath("levels/" + file);
        if (!IsRegularFile(path))
            return levels;
        levels.push_back({file, ReadFile(path)});
    }
}

// Reads the grid and name through the code tables; an empty result means
// the text is fine, otherwise it says what is wrong.
std::string Parse(const std::string& text, LevelGrid& grid)
{
    const size_t gridBytes = LevelRows * (2 * LevelColumns + 2);
    if (text.size() < gridBytes + 3 || text.compare(gridBytes, 3, ":\r\n") != 0)
        return "no \":\" line after ten grid lines";
    for (int row = 0; row < LevelRows; ++row) {
        const size_t line = row * (2 * LevelColumns + 2);
        if (text.compare(line + 2 * LevelColumns, 2, "\r\n") != 0)
            return "row " + std::to_string(row) + " is not 20 cells ended by CR LF";
        for (int column = 0; column < LevelColumns; ++column) {
            const char brick = text[line + 2 * column];
            const char powerUp = text[line + 2 * column + 1];
            LevelGrid::Cell& cell = grid.cells[row][column];
            if (brick != '.') {
                const BrickCode* code = FindBrickByCode(brick);
                if (!code)
                    return std::string("unknown brick code ") + brick;
                cell.brick = code->kind;
            }
            if (powerUp != '.') {
                const PowerUpCode* code = FindPowerUpByCode(powerUp);
                if (!code)
                    return std::string("unknown power-up code ") + powerUp;
                cell.powerUp = code->value;
            }
        }
    }
    const size_t nameStart = gridBytes + 3;
    const size_t nameEnd = text.find("\r\n", nameStart);
    if (nameEnd == std::string::npos)
        return "the name line does not end with CR LF";
    grid.name = text.substr(nameStart, nameEnd - nameStart);
    return "";
}

class ShippedDataLevelsTest : public testing::Test {
protected:
    std::vector<ShippedLevel> levels = NumberedLevels();
};

} // namespace

TEST_F(ShippedDataLevelsTest, AtLeastTwentyNumberedLevels)
{
    EXPECT_GE(levels.size(), 20u);
}

// The shared writer reproducing the file byte for byte proves the form:
// CR LF endings, 20 cells a row, the ":" and name lines, nothing else.
TEST_F(ShippedDataLevelsTest, EveryLevelIsCanonicalTextWithKnownCodes)
{
    for (const ShippedLevel& level : levels) {
        LevelGrid grid;
        EXPECT_EQ("", Parse(level.text, grid)) << level.file;
        EXPECT_EQ(level.text, FormatLevel(grid)) << level.file;
    }
}

TEST_F(ShippedDataLevelsTest, EveryLevelHasABreakableBrickAndPowerUpsOnlyOnBricks)
{
    for (const ShippedLevel& level : levels) {
        LevelGrid grid;
        ASSERT_EQ("", Parse(level.text, grid)) << level.file;
        int breakable = 0;
        for (const auto& row : grid.cells)
            for (const LevelGrid::Cell& cell : row) {
                breakable += cell.brick >= 1 && cell.brick <= 9;
                EXPECT_TRUE(cell.powerUp == 0 || cell.brick != 0) << level.file;
            }
        EXPECT_GT(breakable, 0) << level.file;
    }
}

TEST_F(ShippedDataLevelsTest, EveryLevelNamesAShippedTrack)
{
    const std::vector<std::string> tracks = FolderEntries(DataPath("music"));
    const std::set<std::string> trackNames(tracks.begin(), tracks.end());
    for (const ShippedLevel& level : levels) {
        LevelGrid grid;
        ASSERT_EQ("", Parse(level.text, grid)) << level.file;
        EXPECT_EQ(1u, trackNames.count(grid.name)) << level.file << " names " << grid.name;
    }
}

TEST_F(ShippedDataLevelsTest, TheSetUsesEveryBrickKindAndEveryPowerUp)
{
    std::set<int> kinds, powerUps;
    for (const ShippedLevel& level : levels) {
        LevelGrid grid;
        ASSERT_EQ("", Parse(level.text, grid)) << level.file;
        for (const auto& row : grid.cells)
            for (const LevelGrid::Cell& cell : row) {
                kinds.insert(cell.brick);
                powerUps.insert(cell.powerUp);
            }
    }
    for (const BrickCode& brick : BrickCodes)
        EXPECT_EQ(1u, kinds.count(brick.kind)) << brick.paletteText;
    for (const PowerUpCode& powerUp : PowerUpCodes)
        EXPECT_EQ(1u, powerUps.count(powerUp.value)) << powerUp.paletteText;
}
