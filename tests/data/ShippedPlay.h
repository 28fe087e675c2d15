// What the tests that play the shipped levels share: a simulated clock and a
// headless scene that sees the shipped data.
//
// Programs that link this library link with time(), SDL_GetTicks() and
// SDL_Delay() wrapped (see tests/data/CMakeLists.txt): the game's clock then
// is SimulatedClock, which a test advances by 16 ms per frame. Power-ups last
// as long as in a real game, the random start directions (seeded from the
// clock's seconds) repeat from run to run, and the play field's waits after a
// key take no real time.
#pragma once

#include "MediaFiles.h"
#include "TempDir.h"

#include <SDL.h>

#include <ctime>
#include <string>
#include <vector>

namespace SimulatedClock {

// Starts the clock at zero; time() then reads seconds from `seconds` on.
void Reset(time_t seconds);
void Advance(Uint32 milliseconds);

} // namespace SimulatedClock

// The path of a shipped level in the source tree.
std::string ShippedLevel(int number);
// The numbers of the shipped levels: 1, 2, … up to the first missing file.
std::vector<int> ShippedLevels();

// The headless 320 x 240 screen, the mixer, and a working folder whose data/
// is the shipped data.
class ShippedDataScene : public ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    TempDir dir;
};
