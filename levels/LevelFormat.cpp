/*
 * Holds the two code tables that map level-file characters to brick kinds and power-up values, the
 * linear look-ups over them in both directions, and the writer that turns a LevelGrid into file
 * text. FormatLevel goes cell by cell through BrickCodeChar and PowerUpCodeChar, which search the
 * tables with the kind and value look-ups, so a number found in neither table adds no character.
 */
#include "LevelFormat.h"

// Points are the colour's base (15, 10, 5) times the hits.
const BrickCode BrickCodes[10] = {
    {'1', 1, 1, 15, true, "Brick 1, 1 Hit", "editor/images/brick001.bmp", "brick001.png"},
    {'2', 2, 1, 10, true, "Brick 2, 1 Hit", "editor/images/brick002.bmp", "brick002.png"},
    {'3', 3, 1, 5, true, "Brick 3, 1 Hit", "editor/images/brick003.bmp", "brick003.png"},
    {'4', 4, 2, 30, true, "Brick 1, 2 Hits", "editor/images/brick004.bmp", "brick004.png"},
    {'5', 5, 2, 20, true, "Brick 2, 2 Hits", "editor/images/brick005.bmp", "brick005.png"},
    {'6', 6, 2, 10, true, "Brick 3, 2 Hits", "editor/images/brick006.bmp", "brick006.png"},
    {'7', 7, 3, 45, true, "Brick 1, 3 Hits", "editor/images/brick007.bmp", "brick007.png"},
    {'8', 8, 3, 30, true, "Brick 2, 3 Hits", "editor/images/brick008.bmp", "brick008.png"},
    {'9', 9, 3, 15, true, "Brick 3, 3 Hits", "editor/images/brick009.bmp", "brick009.png"},
    {'#', 10, 0, 0, false, "Brick Fixed", "editor/images/brick_fixed.bmp", "brick501.png"},
};

// The letter is the only link between a file character and a PowerUpKind; FindPowerUpByCode
// compares exactly, so a lower-case 's' finds nothing.
const PowerUpCode PowerUpCodes[6] = {
    {'S', SingleShot, "PowerUp - Single Shot", "editor/images/pu_blue.bmp"},
    {'E', ExtraBall, "PowerUp - Extra Ball", "editor/images/pu_vio.bmp"},
    {'L', LowerSpeed, "PowerUp - Lower Speed", "editor/images/pu_yellow.bmp"},
    {'F', FasterSpeed, "PowerUp - Faster Speed", "editor/images/pu_grey.bmp"},
    {'I', IronBall, "PowerUp - Iron Ball", "editor/images/pu_green.bmp"},
    {'W', Wall, "PowerUp - Wall", "editor/images/pu_braun.bmp"},
};

// Linear scan of the ten entries where the first match wins; '.' is in no entry and gives null.
const BrickCode* FindBrickByCode(char code)
{
    for (const BrickCode& brick : BrickCodes)
        if (brick.code == code)
            return &brick;
    return nullptr;
}

const BrickCode* FindBrickByKind(int kind)
{
    for (const BrickCode& brick : BrickCodes)
        if (brick.kind == kind)
            return &brick;
    return nullptr;
}

const PowerUpCode* FindPowerUpByCode(char code)
{
    for (const PowerUpCode& powerUp : PowerUpCodes)
        if (powerUp.code == code)
            return &powerUp;
    return nullptr;
}

const PowerUpCode* FindPowerUpByValue(int value)
{
    for (const PowerUpCode& powerUp : PowerUpCodes)
        if (powerUp.value == value)
            return &powerUp;
    return nullptr;
}

// Kind 0 is checked before the look-up because no table entry has kind 0; a kind such as 11 gives
// '\0', which FormatLevel reads as false and skips.
char BrickCodeChar(int kind)
{
    if (kind == 0)
        return '.';
    const BrickCode* brick = FindBrickByKind(kind);
    return brick ? brick->code : '\0';
}

char PowerUpCodeChar(int value)
{
    if (value == 0)
        return '.';
    const PowerUpCode* powerUp = FindPowerUpByValue(value);
    return powerUp ? powerUp->code : '\0';
}

std::string FormatLevel(const LevelGrid& level)
{
    std::string text;
    // 10 lines of 20 two-character cells plus CR LF make 10 × 42 = 420 characters; the 5 cover ":"
    // with its CR LF and the CR LF after the name.
    text.reserve(LevelRows * (2 * LevelColumns + 2) + level.name.size() + 5);
    for (int row = 0; row < LevelRows; ++row) {
        for (int column = 0; column < LevelColumns; ++column) {
            const LevelGrid::Cell& cell = level.cells[row][column];
            // A cell writes zero, one or two characters, so a cell with an unknown brick kind or
            // power-up value leaves its line shorter than 40 characters.
            if (char c = BrickCodeChar(cell.brick))
                text += c;
            if (char c = PowerUpCodeChar(cell.powerUp))
                text += c;
        }
        text += "\r\n";
    }
    if (!level.name.empty())
        text += ":\r\n" + level.name + "\r\n";
    return text;
}
