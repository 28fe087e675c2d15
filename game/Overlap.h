// The overlap test every collision of play uses: balls against the paddle and
// bricks, shots against bricks, falling power-ups against the paddle.
#pragma once

#include <SDL.h>

// True when the rectangles share at least one pixel. Edges are whole pixels
// and count as inside; the sums are formed in 32 bits so that rectangles near
// the 16-bit limits do not wrap.
bool RectsOverlap(const SDL_Rect& a, const SDL_Rect& b);
