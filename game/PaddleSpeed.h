// How far the keys move the paddle each frame, one of three steps the player
// chooses in the desktop's options: "Classic", the handheld's 3 pixels, and
// two faster ones for a player who steers with the keys across a field that
// a desktop shows far larger. The mouse moves the paddle where it points,
// whatever the step.
#pragma once

#include <SDL.h>

namespace PaddleSpeed {

enum Step : Sint32 {
    Classic = 0,
    Fast = 1,
    Faster = 2,
};

// The name of that step, or of the nearest one.
const char* Name(Sint32 step);
// Pixels a frame the paddle moves while a key is held at that step; a value
// outside the steps counts as the nearest one.
int PixelsPerStep(Sint32 step);

} // namespace PaddleSpeed
