// The game's random whole number.
//
// Every call reseeds the C library's generator from the clock in seconds, so
// calls within the same second return the same value (two balls spawned in one
// second start alike; the game relies on nothing more random than that).
#pragma once

// A number from lo to hi. With lo > hi it runs from lo down to hi + 2:
// (45, -45) gives 45 down to -43.
int RandomRange(int lo, int hi);
