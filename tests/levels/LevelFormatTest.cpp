/*
 * Checks the level format's code tables and FormatLevel. Each brick kind and power-up value maps
 * to one code character and back, and lookups outside the tables give null or '\0'. FormatLevel
 * writes ten CrLf rows of twenty two-byte cells, then a marker line and a name line when the level
 * has a name.
 */
#include "LevelFormat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(LevelFormatTest, ColouredBricksFollowColourAndStrength)
{
    // Point bases by colour, with hits = (kind - 1) / 3 + 1. Kind 5 is colour index 1 with 2 hits,
    // so it scores 10 * 2 = 20 and reads "Brick 2, 2 Hits".
    const int colourBase[3] = {15, 10, 5};
    for (int kind = 1; kind <= 9; ++kind) {
        SCOPED_TRACE(kind);
        const BrickCode* brick = FindBrickByKind(kind);
        ASSERT_NE(brick, nullptr);
        int colour = (kind - 1) % 3;
        int hits = (kind - 1) / 3 + 1;
        EXPECT_EQ(brick->code, '0' + kind);
        EXPECT_EQ(FindBrickByCode(brick->code), brick);
        EXPECT_EQ(brick->hits, hits);
        EXPECT_EQ(brick->points, colourBase[colour] * hits);
        EXPECT_TRUE(brick->breakable);

        char text[32];
        std::snprintf(text, sizeof text, "Brick %d, %d Hit%s", colour + 1, hits,
                      hits > 1 ? "s" : "");
        EXPECT_STREQ(brick->paletteText, text);
        std::snprintf(text, sizeof text, "editor/images/brick%03d.bmp", kind);
        EXPECT_STREQ(brick->editorBitmap, text);
        std::snprintf(text, sizeof text, "brick%03d.png", kind);
        EXPECT_STREQ(brick->gameImage, text);
    }
}

TEST(LevelFormatTest, FixedBrickNeverBreaksAndScoresNothing)
{
    const BrickCode* brick = FindBrickByCode('#');
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->kind, FixedBrickKind);
    EXPECT_EQ(FindBrickByKind(FixedBrickKind), brick);
    EXPECT_FALSE(brick->breakable);
    EXPECT_EQ(brick->hits, 0);
    EXPECT_EQ(brick->points, 0);
    EXPECT_STREQ(brick->paletteText, "Brick Fixed");
    EXPECT_STREQ(brick->editorBitmap, "editor/images/brick_fixed.bmp");
    EXPECT_STREQ(brick->gameImage, "brick501.png");
}

TEST(LevelFormatTest, PowerUpLettersAreNotInAlphabeticalOrder)
{
    // The expected letters for values 1 to 6, deliberately out of alphabetical order.
    const char letters[] = "SELFIW";
    for (int value = 1; value <= 6; ++value) {
        SCOPED_TRACE(value);
        const PowerUpCode* powerUp = FindPowerUpByCode(letters[value - 1]);
        ASSERT_NE(powerUp, nullptr);
        EXPECT_EQ(powerUp->value, value);
        EXPECT_EQ(FindPowerUpByValue(value), powerUp);
        EXPECT_EQ(PowerUpCodeChar(value), letters[value - 1]);
    }
    EXPECT_STREQ(FindPowerUpByValue(Wall)->paletteText, "PowerUp - Wall");
    EXPECT_STREQ(FindPowerUpByValue(Wall)->editorBitmap, "editor/images/pu_braun.bmp");
}

TEST(LevelFormatTest, CharactersOutsideTheTablesFindNothing)
{
    // The loader gets null for these, so such codes make no brick of a known kind.
    for (char c : {'.', ' ', '0', ':', 'A', '\0', '\r', '\n'})
        EXPECT_EQ(FindBrickByCode(c), nullptr) << int(c);
    for (char c : {'.', 's', 'e', 'w', 'X', '1', '\0'})
        EXPECT_EQ(FindPowerUpByCode(c), nullptr) << int(c);
    for (int kind : {-1, 0, 11, 501})
        EXPECT_EQ(FindBrickByKind(kind), nullptr) << kind;
    for (int value : {-1, 0, 7})
        EXPECT_EQ(FindPowerUpByValue(value), nullptr) << value;
}

TEST(LevelFormatTest, CodeCharsWriteDotForNothingAndNoCharacterOutsideTheTables)
{
    // '.' writes kind 0 and power-up 0, while '\0' marks a value with no character, which
    // FormatLevel leaves out.
    EXPECT_EQ(BrickCodeChar(0), '.');
    EXPECT_EQ(BrickCodeChar(FixedBrickKind), '#');
    EXPECT_EQ(BrickCodeChar(-1), '\0');
    EXPECT_EQ(BrickCodeChar(11), '\0');
    EXPECT_EQ(PowerUpCodeChar(0), '.');
    EXPECT_EQ(PowerUpCodeChar(-1), '\0');
    EXPECT_EQ(PowerUpCodeChar(7), '\0');
}

// Twenty empty cells of two dots plus CrLf: 42 bytes, ten rows making 420.
const std::string EmptyRow = std::string(40, '.') + "\r\n";

TEST(LevelFormatTest, EmptyLevelIsTenRowsOfDotsIn420Bytes)
{
    std::string text = FormatLevel(LevelGrid{});
    EXPECT_EQ(text.size(), 420u);
    std::string expected;
    for (int row = 0; row < LevelRows; ++row)
        expected += EmptyRow;
    EXPECT_EQ(text, expected);
}

TEST(LevelFormatTest, NameAddsMarkerLineAndNameLine)
{
    LevelGrid level;
    level.name = "Castle";
    std::string text = FormatLevel(level);
    // The marker line ":\r\n" adds 3 bytes, the name line its length plus 2.
    EXPECT_EQ(text.size(), 420u + 3 + level.name.size() + 2);
    EXPECT_EQ(text.substr(420), ":\r\nCastle\r\n");
}

TEST(LevelFormatTest, CellsAreBrickCodeThenPowerUpCode)
{
    LevelGrid level;
    level.cells[0][0] = {4, ExtraBall};
    level.cells[0][1] = {FixedBrickKind, None};
    level.cells[9][19] = {7, Wall};
    std::string text = FormatLevel(level);
    ASSERT_EQ(text.size(), 420u);
    // Row 0 starts with 4E (kind 4, ExtraBall) and #. (fixed brick, no power-up); row 9 begins at
    // offset 9 * 42.
    EXPECT_EQ(text.substr(0, 42), "4E#." + std::string(36, '.') + "\r\n");
    EXPECT_EQ(text.substr(9 * 42), std::string(38, '.') + "7W\r\n");
}

TEST(LevelFormatTest, ValuesOutsideTheTablesWriteNoCharacter)
{
    LevelGrid level;
    level.cells[0][0] = {12, 9};
    level.cells[1][0] = {-3, SingleShot};
    std::string text = FormatLevel(level);
    // Cell (0, 0) loses both characters and cell (1, 0) only its brick code. Row 0 is then 38
    // bytes and row 1 39 before their line ends, 3 fewer in all, so row 1 starts at offset 40.
    EXPECT_EQ(text.size(), 420u - 3);
    EXPECT_EQ(text.substr(0, 40), std::string(38, '.') + "\r\n");
    EXPECT_EQ(text.substr(40, 41), "S" + std::string(38, '.') + "\r\n");
}

} // namespace
