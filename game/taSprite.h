// The game's sprite: a framework sprite that can test itself against a
// rectangle. Shots are plain taSprites; the ball (taBall) builds on it.
#pragma once

#include "fwSDLSprite.h"

class taSprite : public fwSDLSprite {
public:
    // True when the sprite's rectangle (GetRect) and rect overlap.
    virtual bool Overlaps(SDL_Rect rect);
};
