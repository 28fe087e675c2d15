/*
 * Keeps one millisecond counter that Advance and the wrapped SDL_Delay move on, and that Now and
 * the wrapped SDL_GetTicks read.
 */
#include "SimulatedClock.h"

namespace {

time_t startSeconds = 0;
Uint32 ticks = 0;

} // namespace

void SimulatedClock::Reset(time_t seconds)
{
    startSeconds = seconds;
    ticks = 0;
}

void SimulatedClock::Advance(Uint32 milliseconds)
{
    ticks += milliseconds;
}

Uint32 SimulatedClock::Now()
{
    return ticks;
}

extern "C" time_t __wrap_time(time_t* t)
{
    // Only whole seconds count: a start of 1000 with 2500 ticks gives 1002.
    const time_t now = startSeconds + ticks / 1000;
    if (t)
        *t = now;
    return now;
}

extern "C" Uint32 __wrap_SDL_GetTicks()
{
    return ticks;
}

extern "C" void __wrap_SDL_Delay(Uint32 ms)
{
    ticks += ms;
}
