/*
 * Checks the console input layer against a register block the test owns. Registers points the
 * reader at its own vector through UseGP2XRegisters and writes active-low values into it. Each
 * test then checks ReadDirection, ReadButton and ReadExtraButton code by code, and checks
 * MapButtonsToKeys through a subclass that exposes it. Tests that build no Registers set nullptr
 * themselves rather than rely on an earlier test's destructor.
 */
#include "GP2X.h"
#include "ConsoleKeys.h"
#include "SDLApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A register block of our own; contacts read 0 when closed, so "pressed"
// values are written inverted.
class Registers {
public:
    // The block is sized in 16-bit words from the byte size. 0xFFFF everywhere means every contact
    // is open, so nothing reads as pressed until Pressed writes.
    Registers()
        : block(GP2XRegisterBlockSize / 2, 0xFFFF)
    {
        UseGP2XRegisters(block.data());
    }
    // Detaches the reader so that later tests never read a vector that has already been freed.
    ~Registers() { UseGP2XRegisters(nullptr); }
    // The offset is in bytes and is halved to a word index: Pressed(0x1198, 0xFE80) stores 0x017F
    // at index 0x8CC.
    void Pressed(unsigned offset, uint16_t v) { block[offset / 2] = static_cast<uint16_t>(~v); }

private:
    std::vector<uint16_t> block;
};

// The expected readings of direction codes 20 to 23 (left, up, right, down) for one stick value.
struct DirectionCase {
    uint16_t stick;
    bool left, up, right, down;
};

// With the upper byte at 0xFE, a lone diagonal bit reads as both of its directions. A diagonal
// beside a cardinal gives only the cardinal, opposite directions cancel, and any other upper byte
// reads nothing.
const DirectionCase directionCases[] = {
    {0xFE04, true, false, false, false},  // left
    {0xFE01, false, true, false, false},  // up
    {0xFE40, false, false, true, false},  // right
    {0xFE10, false, false, false, true},  // down
    {0xFE02, true, true, false, false},   // up-left alone: both
    {0xFE08, true, false, false, true},   // down-left
    {0xFE20, false, false, true, true},   // down-right
    {0xFE80, false, true, true, false},   // up-right
    {0xFE06, true, false, false, false},  // left with up-left: left only
    {0xFE0C, true, false, false, false},  // left with down-left
    {0xFE03, false, true, false, false},  // up with up-left
    {0xFE81, false, true, false, false},  // up with up-right
    {0xFE60, false, false, true, false},  // right with down-right
    {0xFEC0, false, false, true, false},  // right with up-right
    {0xFE30, false, false, false, true},  // down with down-right
    {0xFE18, false, false, false, true},  // down with down-left
    {0xFE11, false, false, false, false}, // up and down together
    {0xFE44, false, false, false, false}, // left and right together
    {0x0004, false, false, false, false}, // upper byte disturbed
    {0x0000, false, false, false, false}, // every contact closed
    {0xFE00, false, false, false, false}, // stick at rest
};

} // namespace

TEST(GP2XTest, DirectionsAndDiagonals)
{
    Registers registers;
    for (const DirectionCase& c : directionCases) {
        // Hex, so that a failure names the stick value as it is written in the table.
        SCOPED_TRACE(testing::Message() << std::hex << c.stick);
        registers.Pressed(0x1198, c.stick);
        EXPECT_EQ(c.left, ReadDirection(20));
        EXPECT_EQ(c.up, ReadDirection(21));
        EXPECT_EQ(c.right, ReadDirection(22));
        EXPECT_EQ(c.down, ReadDirection(23));
        // Code 24 lies past the four directions and must never read as pressed.
        EXPECT_FALSE(ReadDirection(24));
    }
}

TEST(GP2XTest, EachButtonReadsItsOwnBit)
{
    // Pairs each button code with the bit it is read from at 0x1184.
    const struct {
        int code;
        int bit;
    } buttons[] = {{1, 12}, {2, 13}, {3, 15}, {4, 14}, {5, 9}, {6, 8}, {9, 10}, {10, 11}};
    Registers registers;
    // Only one bit is pressed at a time, so every other code must read released; this catches two
    // codes sharing a bit.
    for (const auto& pressed : buttons) {
        registers.Pressed(0x1184, static_cast<uint16_t>(1u << pressed.bit));
        for (const auto& button : buttons)
            EXPECT_EQ(button.code == pressed.code, ReadButton(button.code))
                << "pressed " << pressed.code << ", read " << button.code;
    }
    // With everything released, codes that have no bit in the table must also read false.
    registers.Pressed(0x1184, 0xFFFF);
    for (int code : {0, 7, 8, 11, -1})
        EXPECT_FALSE(ReadButton(code)) << code;
}

TEST(GP2XTest, ExtraButtonsNeedTheirWholeValue)
{
    Registers registers;
    // 0xC0C0 below holds both bits yet reads as neither, so each extra button needs its exact
    // value, not a single bit.
    registers.Pressed(0x1186, 0xC040);
    EXPECT_TRUE(ReadExtraButton(7));
    EXPECT_FALSE(ReadExtraButton(8));
    registers.Pressed(0x1186, 0xC080);
    EXPECT_FALSE(ReadExtraButton(7));
    EXPECT_TRUE(ReadExtraButton(8));
    registers.Pressed(0x1186, 0xC0C0);
    EXPECT_FALSE(ReadExtraButton(7));
    EXPECT_FALSE(ReadExtraButton(8));
}

TEST(GP2XTest, WithoutRegistersEveryControlIsReleased)
{
    UseGP2XRegisters(nullptr);
    EXPECT_FALSE(ReadButton(1));
    EXPECT_FALSE(ReadExtraButton(7));
    EXPECT_FALSE(ReadDirection(20));
}

namespace {

class MappingApp : public SDLApp {
public:
    void Map(Uint8* keyStates) { MapButtonsToKeys(keyStates); }
};

} // namespace

TEST(GP2XTest, ButtonsBecomeKeyStates)
{
    Registers registers;
    MappingApp app;
    std::vector<Uint8> keys(SDLK_LAST, 0);
    keys[SDLK_LEFT] = 1; // stale: the stick is not held
    keys[SDLK_s] = 1;    // cleared every frame, never set
    keys[SDLK_z] = 1;    // not a console key: left alone

    // Bits 8 and 9 are codes 6 and 5. Together with up-right and the extra value 0xC040, they
    // should set RETURN, SPACE, UP, RIGHT and 1.
    registers.Pressed(0x1184, (1u << 8) | (1u << 9)); // START and SELECT
    registers.Pressed(0x1198, 0xFE80);                // up-right
    registers.Pressed(0x1186, 0xC040);
    app.Map(keys.data());

    for (int key : {SDLK_RETURN, SDLK_SPACE, SDLK_UP, SDLK_RIGHT, SDLK_1, SDLK_z})
        EXPECT_EQ(1, keys[key]) << key;
    for (int key :
         {SDLK_LEFT, SDLK_DOWN, SDLK_a, SDLK_b, SDLK_x, SDLK_y, SDLK_l, SDLK_r, SDLK_s, SDLK_2})
        EXPECT_EQ(0, keys[key]) << key;
}

TEST(GP2XTest, KeyStatesFollowEveryControlWhenItIsLetGo)
{
    Registers registers;
    MappingApp app;
    std::vector<Uint8> keys(SDLK_LAST, 0);
    registers.Pressed(0x1184, 0xFF00); // every button
    registers.Pressed(0x1198, 0xFE02); // up-left
    // Two frames are run so that both extra buttons have been held before the release.
    for (uint16_t extra : {0xC040, 0xC080}) {
        registers.Pressed(0x1186, extra);
        app.Map(keys.data());
    }

    // Pressed inverts its value, so 0 here writes 0xFFFF: every button and extra button is
    // released.
    registers.Pressed(0x1184, 0);
    registers.Pressed(0x1198, 0xFE00);
    registers.Pressed(0x1186, 0);
    app.Map(keys.data());
    for (int key : {Key::A, Key::B, Key::X, Key::Y, Key::L, Key::R, Key::Start, Key::Select,
                    Key::Up, Key::Down, Key::Left, Key::Right, Key::Extra1, Key::Extra2})
        EXPECT_EQ(0, keys[key]) << key;
}

TEST(GP2XTest, WithoutRegistersTheKeyboardStatesStay)
{
    UseGP2XRegisters(nullptr);
    MappingApp app;
    std::vector<Uint8> keys(SDLK_LEFT + 1, 0);
    keys[SDLK_LEFT] = 1;
    keys[SDLK_SPACE] = 1;
    // With no block, MapButtonsToKeys must leave the keys already set by the keyboard as they are.
    app.Map(keys.data());
    EXPECT_EQ(1, keys[SDLK_LEFT]);
    EXPECT_EQ(1, keys[SDLK_SPACE]);
}
