// An owning list of the game's sprites (shots, balls, power-ups) that can drop
// its dead members. The play field keeps its sprites in such lists and purges
// them once, at the end of each Step, so a sprite killed during a Step stays
// in its list (and is still seen by later stages) until then.
#pragma once

#include "fwObjectList.h"

class taSprites : public fwObjectList {
public:
    // Removes and destroys every member whose state is Dead; the others keep
    // their order. Empty entries and members that are not sprites stay.
    virtual void PurgeDead();
};
