// The play field's balls, in creation order: the first member is the ball
// that power-ups act on and the computer player follows.
#pragma once

#include "taBall.h"
#include "taSprites.h"

class taBalls : public taSprites {
public:
    // The member at index as a ball; null outside the list.
    taBall* BallAt(int index) const;
};
