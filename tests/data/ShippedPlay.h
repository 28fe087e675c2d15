// What the tests that play the shipped levels share: a simulated clock and a
// headless scene that sees the shipped data.
//
// Programs that link this library run the game on SimulatedClock, which a
// test advances by 16 ms per frame.
#pragma once

#include "MediaFiles.h"
#include "SimulatedClock.h"
#include "TempDir.h"

#include <SDL.h>

#include <ctime>
#include <string>
#include <vector>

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
