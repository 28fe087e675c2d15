// A power-up: falls as an animated sprite from the brick that released it and,
// once caught, runs for a number of shots (SingleShot) or seconds (the timed
// kinds) while the play field shows its counter.
#pragma once

#include "fwSDLSprite.h"

class CustomPowerUp : public fwSDLSprite {
public:
    // True when the sprite's rectangle (GetRect) and rect overlap.
    virtual bool Overlaps(SDL_Rect rect);
    // Starts the count (shots or seconds) and the second being counted.
    virtual void Activate(int count);
    virtual int Remaining() const;
    // Back to the count given to Activate; the second being counted goes on.
    virtual void Refresh();
    // One shot or second fewer, never below 0.
    virtual void UseOne();
    // Takes one for every whole second passed since periodStart; a late call
    // makes up every second it missed.
    virtual void Tick();

    int powerUpKind = 0;    // PowerUpKind, 1 to 6
    Uint32 periodStart = 0; // GameClock::Ticks at the start of the second being counted
    int remaining = 0;
    int startCount = 0;
};
