/*
 * Checks that LevelData::Loading turns a level file into brick slots and a name. A parameterized
 * table of file texts traces each case to the slots its cells should fill. Single tests cover
 * refused files, the size limit, special files and a full grid written by FormatLevel. Every load
 * reads a file written into a TempDir, and refusals are read back from the log through LogTail. A
 * refused load must return 0 and leave every slot reset and the name empty, even after an earlier
 * load succeeded.
 */
#include "LevelData.h"
#include "LevelFormat.h"

#include "LogTail.h"
#include "RegularFile.h"
#include "SpecialFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The top edge handed to Loading: a slot's y is Top + 10 * row + 1, so the first row sits at 21.
constexpr int Top = 20;

// A slot as a cell of the file makes it; w and h are always 15 and 9. What a
// row leaves out is that of a present, breakable brick of kind 0.
struct Expect {
    int index;
    int present = 1;
    int breakable = 1;
    int kind = 0;
    int powerUp = None;
    int points = 0;
    // No defaults for x and y: a listed slot always states its pixel position, 16 * column + 1 and
    // Top + 10 * row + 1.
    int x;
    int y;
};

struct LoadCase {
    const char* label;
    std::string text;
    int used;                       // slots the file's cells reach; the rest stay reset
    std::vector<Expect> slots = {}; // used slots not listed hold an empty cell ("..")
    std::string name = {};
};

std::string LfOnly(std::string text)
{
    std::erase(text, '\r');
    return text;
}

// Written by FormatLevel, so the loader is checked against what the formatter makes, in CrLf and,
// through LfOnly, in bare line feeds.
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

// Cell (row 3, column 5) is slot 65 at x = 16 * 5 + 1 = 81, y = 20 + 10 * 3 + 1 = 51. Kind 4
// scores 15 * 2 = 30 and kind 7 scores 15 * 3 = 45 by the colour and strength rule checked in
// LevelFormatTest. The fixed brick, kind 10, is not breakable and scores nothing.
const std::vector<Expect> SampleSlots = {
    {.index = 0, .kind = 4, .powerUp = ExtraBall, .points = 30, .x = 1, .y = 21},
    {.index = 1, .breakable = 0, .kind = 10, .x = 17, .y = 21},
    {.index = 65, .kind = 2, .points = 10, .x = 81, .y = 51},
    {.index = 199, .kind = 7, .powerUp = Wall, .points = 45, .x = 305, .y = 111},
};

// Ten empty grid lines: what follows is after the tenth line end.
const std::string Grid = FormatLevel(LevelGrid{});

// Cells are read as byte pairs, a brick code then a power-up code. A line end where a cell would
// start begins the next row at x = 1. A cell's slot is its count among all cells read, not row *
// 20 + column. After the grid, the name is the line after the marker line, a line whose first
// character other than white space is a colon. Text after that colon, lines before the marker and
// lines after the name are ignored. An empty line after the marker gives an empty name.
std::vector<LoadCase> LoadCases()
{
    // In LongLineGoesOffScreen the 42 dots make 21 empty cells, so 3L is slot 21 at x = 16 * 21 +
    // 1 = 337. The 9. after the line end is slot 22 at x = 1, y = 31. With CrLf an odd third byte
    // pairs with the carriage return, and the line feed still ends the row. With a bare line feed,
    // the feed itself is that power-up byte, so 3. stays on row 0 at x = 33. In
    // CellsPastTheLastSlotAreDropped, 1S fills slot 319, and what follows is dropped up to the
    // marker.
    return {
        {.label = "Canonical",
         .text = SampleLevel(),
         .used = 200,
         .slots = SampleSlots,
         .name = "First"},
        {.label = "LfOnlyLoadsLikeCrLf",
         .text = LfOnly(SampleLevel()),
         .used = 200,
         .slots = SampleSlots,
         .name = "First"},
        {.label = "AllEmptyCells", .text = FormatLevel(LevelGrid{}), .used = 200},
        {.label = "EmptyFile", .text = "", .used = 0},
        {.label = "NoMarker",
         .text = "#.\r\n",
         .used = 1,
         .slots = {{.index = 0, .breakable = 0, .kind = 10, .x = 1, .y = 21}}},
        {.label = "ShortLinesStillPlaceByRow",
         .text = "1S\r\n2E\r\n",
         .used = 2,
         .slots = {{.index = 0, .kind = 1, .powerUp = SingleShot, .points = 15, .x = 1, .y = 21},
                   {.index = 1, .kind = 2, .powerUp = ExtraBall, .points = 10, .x = 1, .y = 31}}},
        {.label = "LongLineGoesOffScreen",
         .text = std::string(42, '.') + "3L\r\n9.\r\n",
         .used = 23,
         .slots = {{.index = 21, .kind = 3, .powerUp = LowerSpeed, .points = 5, .x = 337, .y = 21},
                   {.index = 22, .kind = 9, .points = 15, .x = 1, .y = 31}}},
        {.label = "OddCountWithCrLfTakesTheCr",
         .text = "1S2\r\n3.\r\n",
         .used = 3,
         .slots = {{.index = 0, .kind = 1, .powerUp = SingleShot, .points = 15, .x = 1, .y = 21},
                   {.index = 1, .kind = 2, .points = 10, .x = 17, .y = 21},
                   {.index = 2, .kind = 3, .points = 5, .x = 1, .y = 31}}},
        {.label = "OddCountWithLfOnlyJoinsTheNextLine",
         .text = "1S2\n3.\n",
         .used = 3,
         .slots = {{.index = 0, .kind = 1, .powerUp = SingleShot, .points = 15, .x = 1, .y = 21},
                   {.index = 1, .kind = 2, .points = 10, .x = 17, .y = 21},
                   {.index = 2, .kind = 3, .points = 5, .x = 33, .y = 21}}},
        {.label = "UnknownCodesArePresentKindZero",
         .text = " .X.\xC4.",
         .used = 3,
         .slots = {{.index = 0, .present = 1, .kind = 0, .x = 1, .y = 21},
                   {.index = 1, .present = 1, .kind = 0, .x = 17, .y = 21},
                   {.index = 2, .present = 1, .kind = 0, .x = 33, .y = 21}}},
        {.label = "LowerCasePowerUpsAreNone",
         .text = "1e2s3w\r\n",
         .used = 3,
         .slots = {{.index = 0, .kind = 1, .powerUp = None, .points = 15, .x = 1, .y = 21},
                   {.index = 1, .kind = 2, .powerUp = None, .points = 10, .x = 17, .y = 21},
                   {.index = 2, .kind = 3, .powerUp = None, .points = 5, .x = 33, .y = 21}}},
        {.label = "PowerUpOnEmptyCellIsKept",
         .text = ".S\r\n",
         .used = 1,
         .slots = {{.index = 0, .present = 0, .powerUp = SingleShot, .x = 1, .y = 21}}},
        {.label = "NameWithoutLineEnd", .text = Grid + ":\r\nLast", .used = 200, .name = "Last"},
        {.label = "EmptyNameLine", .text = Grid + ":\r\n\r\nNot the name\r\n", .used = 200},
        {.label = "TextAfterMarkerAndLaterLinesIgnored",
         .text = Grid + ": ignored\r\nName\r\nMore\r\n",
         .used = 200,
         .name = "Name"},
        {.label = "WhiteSpaceBeforeMarker",
         .text = Grid + "\r\n \t\r\n  :\r\nSpaced\r\n",
         .used = 200,
         .name = "Spaced"},
        {.label = "MarkerAtEndOfFile", .text = Grid + ":", .used = 200},
        {.label = "TextBeforeMarkerIsSkippedToTheMarkerLine",
         .text = Grid + "junk: not the marker\r\n:\r\nFound\r\n",
         .used = 200,
         .name = "Found"},
        {.label = "ColonEndsAShortGrid",
         .text = "1S\r\n:rest 2S\r\nShort\r\n3.\r\n",
         .used = 1,
         .slots = {{.index = 0, .kind = 1, .powerUp = SingleShot, .points = 15, .x = 1, .y = 21}},
         .name = "Short"},
        {.label = "ColonAsPowerUpCodeIsNoMarker",
         .text = "1:2.\r\nX\r\n",
         .used = 3,
         .slots = {{.index = 0, .kind = 1, .powerUp = None, .points = 15, .x = 1, .y = 21},
                   {.index = 1, .kind = 2, .points = 10, .x = 17, .y = 21},
                   {.index = 2, .present = 1, .kind = 0, .x = 1, .y = 31}}},
        {.label = "CellsPastTheLastSlotAreDropped",
         .text = std::string(2 * 319, '.') + "1S2E2E2E\r\n3.\r\n:\r\nLong\r\n",
         .used = 320,
         .slots = {{.index = 319,
                    .kind = 1,
                    .powerUp = SingleShot,
                    .points = 15,
                    .x = 16 * 319 + 1,
                    .y = 21}},
         .name = "Long"},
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
    // Every case loads with 1, the empty file included: what a readable file holds never makes
    // Loading refuse it.
    ASSERT_EQ(data.Loading(dir.Write("level.txt", c.text).c_str(), Top), 1);

    // Walks all slots, not only the used ones, so a case that fills too many slots fails as surely
    // as one that fills too few.
    for (int index = 0; index < LevelData::SlotCount; ++index) {
        SCOPED_TRACE(index);
        const BrickSlot& slot = data.slots[index];
        // Slots beyond the cells read keep the reset state: absent, breakable, and a zero
        // rectangle.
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
        // An unlisted used slot is an empty cell. Its position is copied from the slot itself, so
        // only its 15 by 9 size is checked there.
        Expect e = {.index = index, .present = 0, .x = slot.rect.x, .y = slot.rect.y};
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

// The label names each instance, so labels must stay unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, LevelDataLoadTest, ::testing::ValuesIn(LoadCases()),
                         [](const ::testing::TestParamInfo<LoadCase>& info) {
                             return info.param.label;
                         });

// The usual line, then the file and the reason.
std::vector<std::string> Refusal(const std::string& path, const std::string& reason)
{
    return {"  LevelData::Loading - Unknown level file: " + path,
            "  LevelData::Loading: " + path + ": " + reason};
}

TEST(LevelDataTest, UnreadableFileIsLoggedWithItsReasonAndLeavesResetSlots)
{
    TempDir dir;
    // A directory with a level's name: it exists but is no regular file.
    std::filesystem::create_directory(dir.File("folder.txt"));
    // Far larger than any level: a grid, then a name line that never ends.
    dir.Write("huge.txt", "7W\r\n:\r\n" + std::string(LargestTextFile, 'n'));
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir.File("level2.txt"), "No such file or directory"},
        // A folder, which opens but is no level ("--level=" names
        // data/levels/ itself).
        {dir.File("folder.txt"), "not a regular file"},
        {dir.File(""), "not a regular file"},
        {dir.File("huge.txt"), "larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        LevelData data;
        // Each case first loads a good level, so the refusal has to clear that level's slots and
        // name rather than find them already empty.
        ASSERT_EQ(data.Loading(dir.Write("level1.txt", "7W\r\n:\r\nName\r\n").c_str(), Top), 1);

        // Made after the good load, so only the refusal's two lines are compared.
        LogTail log;
        EXPECT_EQ(data.Loading(c.path.c_str(), Top), 0);
        EXPECT_EQ(log.Lines(), Refusal(c.path, c.reason));
        for (const BrickSlot& slot : data.slots) {
            EXPECT_EQ(slot.present, 0);
            EXPECT_EQ(slot.kind, 0);
            EXPECT_EQ(slot.powerUp, 0);
            EXPECT_EQ(slot.rect.w, 0);
        }
        EXPECT_EQ(data.name, "");
    }
}

// A level of the largest size that is read still loads.
TEST(LevelDataTest, LevelOfTheLargestSizeLoads)
{
    TempDir dir;
    const std::string head = "7W\r\n:\r\nName\r\n";
    // Exactly LargestTextFile bytes, spaces filling the rest after the name line. This loads,
    // while huge.txt, 7 bytes more than the limit, is refused.
    const std::string path =
        dir.Write("large.txt", head + std::string(LargestTextFile - head.size(), ' '));
    LevelData data;
    EXPECT_EQ(data.Loading(path.c_str(), Top), 1);
    EXPECT_EQ(data.slots[0].kind, 7);
    EXPECT_EQ(data.name, "Name");
}

// A level named on the command line may be anything: a FIFO that nothing
// writes to, a device that never ends. Each is refused at once, like a file
// that cannot be opened; a read that hangs is cut off and fails the test.
TEST(LevelDataTest, SpecialFilesAreRefusedAtOnce)
{
    // The first function passes only when Loading returns 0 and clears a name set beforehand. The
    // second builds the expected log text, each refusal line ending in a line feed.
    ExpectSpecialFilesRefused(
        [](const std::string& path) {
            LevelData data;
            data.name = "Previous";
            return data.Loading(path.c_str(), Top) == 0 && data.name.empty();
        },
        [](const std::string& path) {
            std::string text;
            for (const std::string& line : Refusal(path, "not a regular file"))
                text += line + "\n";
            return text;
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
            // Null for kind 0, which has no table entry, so an empty cell expects 0 points.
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
    // Only the 200 grid cells are read; every later slot keeps a zero width.
    for (int index = LevelRows * LevelColumns; index < LevelData::SlotCount; ++index)
        EXPECT_EQ(data.slots[index].rect.w, 0) << index;
    EXPECT_EQ(data.name, level.name);
}

} // namespace
