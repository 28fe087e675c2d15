// A simulated clock for tests that run the game faster than real time.
//
// Programs that link the simclock library link with time(), SDL_GetTicks()
// and SDL_Delay() wrapped onto it (see tests/support/CMakeLists.txt): the
// game's code then reads this clock, a test advances it, and SDL_Delay only
// moves it on. Waits inside a frame (the loading screen, the A+B chord's
// pause, the play field's key waits) take no real time, power-ups last as in
// play, and random start directions (seeded from the clock's seconds) repeat
// from run to run. SDL's own threads (the mixer) still run on real time.
#pragma once

#include <SDL.h>

#include <ctime>

namespace SimulatedClock {

// Starts the clock at zero; time() then reads seconds from `seconds` on.
void Reset(time_t seconds);
void Advance(Uint32 milliseconds);
Uint32 Now();

} // namespace SimulatedClock
