/*
 * Three file-scope variables hold the shared state: simulated picks between the SDL or system
 * clocks and game time, where gameTicks counts from startSeconds.
 */
#include "GameClock.h"

namespace {

bool simulated = false;
time_t startSeconds = 0;
Uint32 gameTicks = 0;

} // namespace

Uint32 GameClock::Ticks()
{
    return simulated ? gameTicks : SDL_GetTicks();
}

time_t GameClock::Seconds()
{
    // Only whole seconds count here, so 2500 ticks after the start add 2.
    return simulated ? startSeconds + static_cast<time_t>(gameTicks / 1000) : std::time(nullptr);
}

void GameClock::Simulate(time_t start)
{
    simulated = true;
    startSeconds = start;
    gameTicks = 0;
}

void GameClock::Advance(Uint32 milliseconds)
{
    gameTicks += milliseconds;
}

void GameClock::UseSystem()
{
    simulated = false;
}

void GameClock::Wait(Uint32 milliseconds)
{
    if (simulated)
        Advance(milliseconds);
    else
        SDL_Delay(milliseconds);
}
