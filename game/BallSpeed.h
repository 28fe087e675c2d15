// The ball's pace, one of three steps the player chooses in the options:
// "Classic", the handheld's 2 pixels a frame, and two faster ones for the
// desktop, where a frame of the same length shows a far larger field. The
// speed power-ups change a ball's pace by half its step's, up or down, at
// every step alike.
#pragma once

#include <SDL.h>

#include <span>

namespace BallSpeed {

enum Step : Sint32 {
    Classic = 0,
    Fast = 1,
    Faster = 2,
};

// The steps' names, in order of their values.
std::span<const char* const> Names();
// The name of that step, or of the nearest one.
const char* Name(Sint32 step);
// Pixels a frame of a ball's pace at that step; a value outside the steps
// counts as the nearest one.
float PixelsPerFrame(Sint32 step);
// What the speed power-ups add to or take from that pace.
float PowerUpChange(float pixelsPerFrame);
// The step a game starts with before the player chose one: Fast on the
// desktop, where the computer player clears level 1 within two minutes of
// game time; Classic on the console.
Sint32 Default();
// The step named so, ignoring case; -1 for none.
Sint32 Named(const char* name);

} // namespace BallSpeed
