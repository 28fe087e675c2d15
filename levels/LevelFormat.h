// The level file format shared by the game and the editor: the brick and
// power-up code tables and the canonical writer.
//
// A level is a grid of 20 columns by 10 rows; each cell is two characters,
// a brick code and a power-up code. Both programs take every code, kind,
// point value, palette text and picture name from these tables, so the format
// is defined once. No SDL and no log here: the editor links this alone.
#pragma once

#include <string>

constexpr int LevelColumns = 20;
constexpr int LevelRows = 10;

// Brick kinds: 0 empty, 1-9 three colours in three strengths, 10 fixed.
constexpr int FixedBrickKind = 10;

enum PowerUpKind {
    None = 0,
    SingleShot = 1,
    ExtraBall = 2,
    LowerSpeed = 3,
    FasterSpeed = 4,
    IronBall = 5,
    Wall = 6,
};

struct BrickCode {
    char code;  // character in the level file
    int kind;   // 1-9 coloured, 10 fixed
    int hits;   // hits to destroy; 0 for never
    int points; // scored on every hit
    bool breakable;
    const char* paletteText;  // editor's palette hint
    const char* editorBitmap; // editor's palette picture
    const char* gameImage;    // game's image file in a skin folder
};

struct PowerUpCode {
    char code;
    PowerUpKind value;
    const char* paletteText;
    const char* editorBitmap;
};

// In palette order: kinds 1 to 9, then 10.
extern const BrickCode BrickCodes[10];
// In palette order: values 1 to 6.
extern const PowerUpCode PowerUpCodes[6];

// Null for "." and every character that is no brick code.
const BrickCode* FindBrickByCode(char code);
const BrickCode* FindBrickByKind(int kind);
// Null for "." and every character that is no power-up letter (letters are
// upper case only).
const PowerUpCode* FindPowerUpByCode(char code);
const PowerUpCode* FindPowerUpByValue(int value);

// The file character of a brick kind or power-up value: "." for 0, and 0 for
// a value outside the tables (such a value writes no character).
char BrickCodeChar(int kind);
char PowerUpCodeChar(int value);

// A level as the canonical writer sees it.
struct LevelGrid {
    struct Cell {
        int brick = 0;
        int powerUp = 0;
    };
    Cell cells[LevelRows][LevelColumns]; // [row][column]
    std::string name;
};

// The canonical file text: ten lines of 20 cells, each line ended by CR LF,
// then a ":" line and the name line only when the name is not empty.
std::string FormatLevel(const LevelGrid& level);
