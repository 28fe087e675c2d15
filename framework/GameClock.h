// The clock that play runs on: the milliseconds that time frame animations,
// power-ups and the firing gate, and the seconds that seed the random start
// directions.
//
// In the game it reads SDL's ticks and the system's clock. The level check
// (LevelRunner) switches it to game time, which stands still until the runner
// moves it on frame by frame, so a level plays through far faster than real
// time and a run from a given start time repeats exactly. Only play reads it;
// the main loop's pacing and the fixed waits stay on SDL's own clock.
#pragma once

#include <SDL.h>

#include <ctime>

namespace GameClock {

// SDL_GetTicks, or the game time in milliseconds.
Uint32 Ticks();
// time(nullptr), or the start time plus the whole seconds of game time.
time_t Seconds();

// Game time from now on: Ticks reads 0 and Seconds reads start until Advance.
void Simulate(time_t start);
void Advance(Uint32 milliseconds);
// Back to SDL's ticks and the system's clock.
void UseSystem();
// A pause in play (the wait after a key so that one press acts once): on
// game time it only moves the clock on, otherwise it sleeps.
void Wait(Uint32 milliseconds);

} // namespace GameClock
