// The play field's balls, in creation order: the first member is the ball
// that power-ups act on and the computer player follows.
#pragma once

#include "taBall.h"
#include "taSprites.h"

#include <memory>

class taBalls : public taSprites {
public:
    using fwObjectList::Add;
    // Takes the ball over, appends it and returns its index.
    int Add(std::unique_ptr<taBall> ball);
    // The member at index as a ball; null outside the list.
    taBall* BallAt(int index) const;
};
