/*
 * Gives the sprite list typed access to power-ups and moves their ownership in and out through
 * unique_ptr.
 */
#include "TAPowerUps.h"

int TAPowerUps::Add(std::unique_ptr<CustomPowerUp> powerUp)
{
    // The list owns the released pointer from here on.
    return fwObjectList::Add(powerUp.release());
}

std::unique_ptr<CustomPowerUp> TAPowerUps::TakeAt(int index)
{
    CustomPowerUp* powerUp = PowerUpAt(index);
    if (!powerUp)
        return nullptr;
    Detach(powerUp);
    return std::unique_ptr<CustomPowerUp>(powerUp);
}

CustomPowerUp* TAPowerUps::FindKind(int kind) const
{
    for (int i = 0; i < Count(); ++i) {
        CustomPowerUp* powerUp = PowerUpAt(i);
        if (powerUp && powerUp->powerUpKind == kind)
            return powerUp;
    }
    return nullptr;
}

CustomPowerUp* TAPowerUps::PowerUpAt(int index) const
{
    // Null both outside the list and for a member that is not a CustomPowerUp.
    return dynamic_cast<CustomPowerUp*>(At(index));
}
