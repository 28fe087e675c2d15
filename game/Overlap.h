// The overlap test every collision of play uses: balls against the paddle and
// bricks, shots against bricks, falling power-ups against the paddle.
#pragma once

#include <SDL.h>

// True when the rectangles share at least one pixel. Edges are whole pixels
// and count as inside; the sums are formed in 32 bits so that rectangles near
// the 16-bit limits do not wrap. Inline: each Step and each Paint test every
// brick against every ball and shot.
inline bool RectsOverlap(const SDL_Rect& a, const SDL_Rect& b)
{
    const Sint32 ax = a.x, ay = a.y, bx = b.x, by = b.y;
    const Sint32 aw = a.w, ah = a.h, bw = b.w, bh = b.h;
    return ax <= bx + bw - 1 && bx <= ax + aw - 1 && ay <= by + bh - 1 && by <= ay + ah - 1;
}
