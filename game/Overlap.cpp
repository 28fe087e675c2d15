/*
 * Out-of-line form of the inclusive pixel-overlap test, its sums widened to 32 bits.
 */
#include "Overlap.h"

bool RectsOverlap(const SDL_Rect& a, const SDL_Rect& b)
{
    const Sint32 ax = a.x, ay = a.y, bx = b.x, by = b.y;
    const Sint32 aw = a.w, ah = a.h, bw = b.w, bh = b.h;
    return ax <= bx + bw - 1 && bx <= ax + aw - 1 && ay <= by + bh - 1 && by <= ay + ah - 1;
}
