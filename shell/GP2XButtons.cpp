#include "GP2X.h"

namespace {

const volatile uint16_t* registers = nullptr;

constexpr unsigned ButtonRegister = 0x1184;
constexpr unsigned ExtraRegister = 0x1186;
constexpr unsigned StickRegister = 0x1198;

// Every contact reads 0 when closed, so the decoders work on the inverse.
bool ReadInverted(unsigned offset, uint16_t& value)
{
    if (!registers)
        return false;
    value = static_cast<uint16_t>(~registers[offset / 2]);
    return true;
}

} // namespace

const volatile uint16_t* GP2XRegisters()
{
    return registers;
}

void UseGP2XRegisters(const volatile uint16_t* block)
{
    registers = block;
}

bool ReadButton(int code)
{
    int bit;
    switch (code) {
    case 1: bit = 12; break;  // A
    case 2: bit = 13; break;  // B
    case 3: bit = 15; break;  // Y
    case 4: bit = 14; break;  // X
    case 5: bit = 9; break;   // SELECT
    case 6: bit = 8; break;   // START
    case 9: bit = 10; break;  // L
    case 10: bit = 11; break; // R
    default: return false;
    }
    uint16_t v;
    return ReadInverted(ButtonRegister, v) && (v >> bit) & 1;
}

bool ReadExtraButton(int code)
{
    uint16_t v;
    if (!ReadInverted(ExtraRegister, v))
        return false;
    if (code == 7)
        return v == 0xC040;
    if (code == 8)
        return v == 0xC080;
    return false;
}

// A direction counts when the stick reads it alone, with either neighbouring
// diagonal, or either neighbouring diagonal alone: a diagonal reports both of
// its directions, and any other combination none.
bool ReadDirection(int code)
{
    static const uint16_t left[] = {0xFE04, 0xFE06, 0xFE0C, 0xFE02, 0xFE08};
    static const uint16_t up[] = {0xFE01, 0xFE03, 0xFE81, 0xFE02, 0xFE80};
    static const uint16_t right[] = {0xFE40, 0xFE60, 0xFEC0, 0xFE20, 0xFE80};
    static const uint16_t down[] = {0xFE10, 0xFE30, 0xFE18, 0xFE08, 0xFE20};
    const uint16_t* values;
    switch (code) {
    case 20: values = left; break;
    case 21: values = up; break;
    case 22: values = right; break;
    case 23: values = down; break;
    default: return false;
    }
    uint16_t v;
    if (!ReadInverted(StickRegister, v))
        return false;
    for (int i = 0; i < 5; ++i)
        if (v == values[i])
            return true;
    return false;
}
