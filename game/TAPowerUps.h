// A list of power-ups: the play field keeps one of falling power-ups and one
// of running ones. A caught power-up moves from the one to the other (TakeAt,
// then Add) and so always has exactly one owner.
#pragma once

#include "CustomPowerUp.h"
#include "taSprites.h"

#include <memory>

class TAPowerUps : public taSprites {
public:
    using fwObjectList::Add;
    // Takes the power-up over, appends it and returns its index.
    int Add(std::unique_ptr<CustomPowerUp> powerUp);
    // Takes the power-up at index out of the list and hands it to the
    // caller; null (and the list unchanged) when there is none there.
    std::unique_ptr<CustomPowerUp> TakeAt(int index);
    // The first member of that kind, whatever its state; null when none.
    CustomPowerUp* FindKind(int kind) const;
    // The member at index as a power-up; null outside the list.
    CustomPowerUp* PowerUpAt(int index) const;
};
