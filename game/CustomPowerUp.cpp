#include "CustomPowerUp.h"

#include "GameClock.h"
#include "Overlap.h"

bool CustomPowerUp::Overlaps(SDL_Rect rect)
{
    return RectsOverlap(GetRect(), rect);
}

void CustomPowerUp::Activate(int count)
{
    startCount = count;
    remaining = count;
    periodStart = GameClock::Ticks();
}

int CustomPowerUp::Remaining() const
{
    return remaining;
}

void CustomPowerUp::Refresh()
{
    remaining = startCount;
}

void CustomPowerUp::UseOne()
{
    if (remaining > 0)
        --remaining;
}

void CustomPowerUp::Tick()
{
    // Measured as the time since periodStart so that the count stays right
    // when the 32-bit tick counter wraps.
    while (GameClock::Ticks() - periodStart >= 1000) {
        UseOne();
        periodStart += 1000;
    }
}
