#include "LevelData.h"
#include "LevelFormat.h"

#include "LogTail.h"
#include "SpecialFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int Top = 20;

// A slot as a cell of the file makes it; w and h are always 15 and 9.
struct Expect {
    int index;
    int present;
    int breakable;
    int kind;
    int powerUp;
    int points;
    int x;
    int y;
};

struct LoadCase {
    const char* label;
    std::string text;
    int used;                  // slots the file's cells reach; the rest stay reset
    std::vector<Expect> slots; // used slots not listed hold an empty cell ("..")
    std::string name;
};

std::string LfOnly(std::string text)
{
    std::erase(text, '\r');
    return text;
}

std::string SampleLevel()
{
    LevelGrid level;
    level.cells[0][0] = {4, ExtraBall};
    level.cells[0][1] = {FixedBrickKind, None};
    level.cells[3][5] = {2, None};
    level.cells[9][19] = {7, Wall};
    level.name = "First";
    return FormatLevel(level);
}

const std::vector<Expect> SampleSlots = {
    {0, 1, 1, 4, ExtraBall, 30, 1, 21},
    {1, 1, 0, 10, None, 0, 17, 21},
    {65, 1, 1, 2, None, 10, 81, 51},
    {199, 1, 1, 7, Wall, 45, 305, 111},
};

// Ten empty grid lines: what follows is after the tenth line end.
const std::string Grid = FormatLevel(LevelGrid{});

std::vector<LoadCase> LoadCases()
{
    return {
        {"Canonical", SampleLevel(), 200, SampleSlots, "First"},
        {"LfOnlyLoadsLikeCrLf", LfOnly(SampleLevel()), 200, SampleSlots, "First"},
        {"AllEmptyCells", FormatLevel(LevelGrid{}), 200, {}, ""},
        {"EmptyFile", "", 0, {}, ""},
        {"NoMarker", "#.\r\n", 1, {{0, 1, 0, 10, None, 0, 1, 21}}, ""},
        {"ShortLinesStillPlaceByRow",
         "1S\r\n2E\r\n",
         2,
         {{0, 1, 1, 1, SingleShot, 15, 1, 21}, {1, 1, 1, 2, ExtraBall, 10, 1, 31}},
         ""},
        {"LongLineGoesOffScreen",
         std::string(42, '.') + "3L\r\n9.\r\n",
         23,
         {{21, 1, 1, 3, LowerSpeed, 5, 337, 21}, {22, 1, 1, 9, None, 15, 1, 31}},
         ""},
        {"OddCountWithCrLfTakesTheCr",
         "1S2\r\n3.\r\n",
         3,
         {{0, 1, 1, 1, SingleShot, 15, 1, 21},
          {1, 1, 1, 2, None, 10, 17, 21},
          {2, 1, 1, 3, None, 5, 1, 31}},
         ""},
        {"OddCountWithLfOnlyJoinsTheNextLine",
         "1S2\n3.\n",
         3,
         {{0, 1, 1, 1, SingleShot, 15, 1, 21},
          {1, 1, 1, 2, None, 10, 17, 21},
          {2, 1, 1, 3, None, 5, 33, 21}},
         ""},
        {"UnknownCodesArePresentKindZero",
         " .X.\xC4.",
         3,
         {{0, 1, 1, 0, None, 0, 1, 21},
          {1, 1, 1, 0, None, 0, 17, 21},
          {2, 1, 1, 0, None, 0, 33, 21}},
         ""},
        {"LowerCasePowerUpsAreNone",
         "1e2s3w\r\n",
         3,
         {{0, 1, 1, 1, None, 15, 1, 21},
          {1, 1, 1, 2, None, 10, 17, 21},
          {2, 1, 1, 3, None, 5, 33, 21}},
         ""},
        {"PowerUpOnEmptyCellIsKept", ".S\r\n", 1, {{0, 0, 1, 0, SingleShot, 0, 1, 21}}, ""},
        {"NameWithoutLineEnd", Grid + ":\r\nLast", 200, {}, "Last"},
        {"EmptyNameLine", Grid + ":\r\n\r\nNot the name\r\n", 200, {}, ""},
        {"TextAfterMarkerAndLaterLinesIgnored",
         Grid + ": ignored\r\nName\r\nMore\r\n",
         200,
         {},
         "Name"},
        {"WhiteSpaceBeforeMarker", Grid + "\r\n \t\r\n  :\r\nSpaced\r\n", 200, {}, "Spaced"},
        {"MarkerAtEndOfFile", Grid + ":", 200, {}, ""},
        {"TextBeforeMarkerIsSkippedToTheMarkerLine",
         Grid + "junk: not the marker\r\n:\r\nFound\r\n",
         200,
         {},
         "Found"},
        {"ColonEndsAShortGrid",
         "1S\r\n:rest 2S\r\nShort\r\n3.\r\n",
         1,
         {{0, 1, 1, 1, SingleShot, 15, 1, 21}},
         "Short"},
        {"ColonAsPowerUpCodeIsNoMarker",
         "1:2.\r\nX\r\n",
         3,
         {{0, 1, 1, 1, None, 15, 1, 21},
          {1, 1, 1, 2, None, 10, 17, 21},
          {2, 1, 1, 0, None, 0, 1, 31}},
         ""},
        {"CellsPastTheLastSlotAreDropped",
         std::string(2 * 319, '.') + "1S2E2E2E\r\n3.\r\n:\r\nLong\r\n",
         320,
         {{319, 1, 1, 1, SingleShot, 15, 16 * 319 + 1, 21}},
         "Long"},
    };
}

// Test names and failure messages show the case's label, not its bytes.
void PrintTo(const LoadCase& c, std::ostream* out)
{
    *out << c.label;
}

class LevelDataLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LevelDataLoadTest, GivesSlotsAndName)
{
    const LoadCase& c = GetParam();
    TempDir dir;
    LevelData data;
    ASSERT_EQ(data.Loading(dir.Write("level.txt", c.text).c_str(), Top), 1);

    for (int index = 0; index < LevelData::SlotCount; ++index) {
        SCOPED_TRACE(index);
        const BrickSlot& slot = data.slots[index];
        if (index >= c.used) {
            EXPECT_EQ(slot.breakable, 1);
            EXPECT_EQ(slot.present, 0);
            EXPECT_EQ(slot.kind, 0);
            EXPECT_EQ(slot.powerUp, 0);
            EXPECT_EQ(slot.points, 0);
            EXPECT_EQ(slot.rect.x, 0);
            EXPECT_EQ(slot.rect.y, 0);
            EXPECT_EQ(slot.rect.w, 0);
            EXPECT_EQ(slot.rect.h, 0);
            continue;
        }
        Expect e = {index, 0, 1, 0, None, 0, slot.rect.x, slot.rect.y};
        for (const Expect& listed : c.slots)
            if (listed.index == index)
                e = listed;
        EXPECT_EQ(slot.present, e.present);
        EXPECT_EQ(slot.breakable, e.breakable);
        EXPECT_EQ(slot.kind, e.kind);
        EXPECT_EQ(slot.powerUp, e.powerUp);
        EXPECT_EQ(slot.points, e.points);
        EXPECT_EQ(slot.rect.x, e.x);
        EXPECT_EQ(slot.rect.y, e.y);
        EXPECT_EQ(slot.rect.w, 15);
        EXPECT_EQ(slot.rect.h, 9);
    }
    EXPECT_EQ(data.name, c.name);
}

INSTANTIATE_TEST_SUITE_P(Files, LevelDataLoadTest, ::testing::ValuesIn(LoadCases()),
                         [](const ::testing::TestParamInfo<LoadCase>& info) {
                             return info.param.label;
                         });

TEST(LevelDataTest, UnreadableFileIsLoggedAndLeavesResetSlots)
{
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder.txt"));
    // A missing file; a folder, which opens but is no level ("--level=" names
    // data/levels/ itself).
    for (std::string path : {dir.File("level2.txt"), dir.File("folder.txt"), dir.File("")}) {
        SCOPED_TRACE(path);
        LevelData data;
        ASSERT_EQ(data.Loading(dir.Write("level1.txt", "7W\r\n:\r\nName\r\n").c_str(), Top), 1);

        LogTail log;
        EXPECT_EQ(data.Loading(path.c_str(), Top), 0);
        EXPECT_EQ(log.Lines(),
                  std::vector<std::string>{"  LevelData::Loading - Unknown level file: " + path});
        for (const BrickSlot& slot : data.slots) {
            EXPECT_EQ(slot.present, 0);
            EXPECT_EQ(slot.kind, 0);
            EXPECT_EQ(slot.powerUp, 0);
            EXPECT_EQ(slot.rect.w, 0);
        }
        EXPECT_EQ(data.name, "");
    }
}

// A level named on the command line may be anything: a FIFO that nothing
// writes to, a device that never ends. Each is refused at once, like a file
// that cannot be opened; a read that hangs is cut off and fails the test.
TEST(LevelDataTest, SpecialFilesAreRefusedAtOnce)
{
    ExpectSpecialFilesRefused(
        [](const std::string& path) {
            LevelData data;
            data.name = "Previous";
            return data.Loading(path.c_str(), Top) == 0 && data.name.empty();
        },
        [](const std::string& path) {
            return "  LevelData::Loading - Unknown level file: " + path + "\n";
        });
}

TEST(LevelDataTest, ALevelWithoutANameDoesNotKeepThePreviousName)
{
    TempDir dir;
    LevelData data;
    ASSERT_EQ(data.Loading(dir.Write("named.txt", "1.\r\n:\r\ngroove.ogg\r\n").c_str(), Top), 1);
    ASSERT_EQ(data.name, "groove.ogg");
    ASSERT_EQ(data.Loading(dir.Write("nameless.txt", "1.\r\n").c_str(), Top), 1);
    EXPECT_EQ(data.name, "");
}

TEST(LevelDataTest, CanonicalFullGridLoadsBackToTheSameSlots)
{
    LevelGrid level;
    for (int row = 0; row < LevelRows; ++row)
        for (int column = 0; column < LevelColumns; ++column)
            level.cells[row][column] = {(row * LevelColumns + column) % 11, (row + 2 * column) % 7};
    level.name = "Full house";
    TempDir dir;
    LevelData data;
    ASSERT_EQ(data.Loading(dir.Write("level.txt", FormatLevel(level)).c_str(), Top), 1);

    for (int row = 0; row < LevelRows; ++row) {
        for (int column = 0; column < LevelColumns; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            const LevelGrid::Cell& cell = level.cells[row][column];
            const BrickSlot& slot = data.slots[row * LevelColumns + column];
            const BrickCode* brick = FindBrickByKind(cell.brick);
            EXPECT_EQ(slot.present, cell.brick != 0);
            EXPECT_EQ(slot.kind, cell.brick);
            EXPECT_EQ(slot.powerUp, cell.powerUp);
            EXPECT_EQ(slot.breakable, cell.brick != FixedBrickKind);
            EXPECT_EQ(slot.points, brick ? brick->points : 0);
            EXPECT_EQ(slot.rect.x, 16 * column + 1);
            EXPECT_EQ(slot.rect.y, Top + 10 * row + 1);
        }
    }
    for (int index = LevelRows * LevelColumns; index < LevelData::SlotCount; ++index)
        EXPECT_EQ(data.slots[index].rect.w, 0) << index;
    EXPECT_EQ(data.name, level.name);
}

} // namespace
