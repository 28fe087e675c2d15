// One animation sequence: frame rectangles cut out of a sprite's image, in
// play order. Sequences live in an fwAnimSequences list that sprites share.
#pragma once

#include "fwObject.h"

#include <SDL.h>

#include <vector>

class fwAnimSequence : public fwObject {
public:
    struct Frame {
        int x, y, w, h;
    };

    void AddFrame(int x, int y, int w, int h);
    int FrameCount() const { return static_cast<int>(frames.size()); }
    // The frame as an SDL_Rect (each value cut to 16 bits). An index outside
    // the sequence reads frame 0; an empty sequence gives an empty rectangle.
    SDL_Rect FrameRect(int frame) const;

    std::vector<Frame> frames;
};
