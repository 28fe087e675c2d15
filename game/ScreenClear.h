// The clear at the start of a frame, and when it can be left out: a screen
// about to get an opaque picture over all of it needs none.
#pragma once

#include "fwSDLImage.h"

#include <SDL.h>

namespace ScreenClear {

// Whether drawing the picture at (0, 0) sets every pixel of the screen: it is
// at least the screen's size, and has neither a see-through colour nor
// alpha. False for no picture.
bool CoveredBy(const fwSDLImage* picture, const SDL_Surface* screen);

// Makes the whole screen black. Black is 0 in the game's pixel formats, so
// each row is set to zero bytes, a fraction of what SDL's fill costs; other
// formats get SDL's fill.
void Clear(SDL_Surface* screen);

} // namespace ScreenClear
