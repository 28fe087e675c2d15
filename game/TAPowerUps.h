// A list of power-ups: the play field keeps one of falling power-ups and one
// of running ones.
#pragma once

#include "CustomPowerUp.h"
#include "taSprites.h"

class TAPowerUps : public taSprites {
public:
    // The first member of that kind, whatever its state; null when none.
    CustomPowerUp* FindKind(int kind) const;
    // The member at index as a power-up; null outside the list.
    CustomPowerUp* PowerUpAt(int index) const;
};
