/*
 * Stores frame rectangles in play order and reads one back as an SDL rectangle.
 */
#include "fwAnimSequence.h"

void fwAnimSequence::AddFrame(int x, int y, int w, int h)
{
    frames.push_back({x, y, w, h});
}

SDL_Rect fwAnimSequence::FrameRect(int frame) const
{
    SDL_Rect rect = {0, 0, 0, 0};
    if (frames.empty())
        return rect;
    // E.g. frame 5 of a three-frame sequence reads frame 0.
    if (frame < 0 || frame >= FrameCount())
        frame = 0;
    const Frame& f = frames[frame];
    rect.x = static_cast<Sint16>(f.x);
    rect.y = static_cast<Sint16>(f.y);
    rect.w = static_cast<Uint16>(f.w);
    rect.h = static_cast<Uint16>(f.h);
    return rect;
}
