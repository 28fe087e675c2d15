#include "TAPowerUps.h"

CustomPowerUp* TAPowerUps::FindKind(int kind) const
{
    for (fwObject* member : elements) {
        auto* powerUp = dynamic_cast<CustomPowerUp*>(member);
        if (powerUp && powerUp->powerUpKind == kind)
            return powerUp;
    }
    return nullptr;
}

CustomPowerUp* TAPowerUps::PowerUpAt(int index) const
{
    return dynamic_cast<CustomPowerUp*>(At(index));
}
