/*
 * Maps the three pace steps to names and speeds through two tables indexed by step value, clamping
 * out-of-range steps.
 */
#include "BallSpeed.h"

#include "SDLApp.h"

#include <strings.h>

#include <algorithm>

namespace BallSpeed {

namespace {

constexpr const char* StepNames[] = {"Classic", "Fast", "Faster"};
constexpr float StepPixels[] = {2.0f, 3.0f, 4.0f};

} // namespace

std::span<const char* const> Names()
{
    return StepNames;
}

const char* Name(Sint32 step)
{
    return StepNames[std::clamp<Sint32>(step, Classic, Faster)];
}

float PixelsPerFrame(Sint32 step)
{
    return StepPixels[std::clamp<Sint32>(step, Classic, Faster)];
}

// Fast's 3.0 pixels a frame gives a change of 1.5.
float PowerUpChange(float pixelsPerFrame)
{
    return pixelsPerFrame / 2;
}

Sint32 Default()
{
    return SDLApp::DesktopEdition() ? Fast : Classic;
}

Sint32 Named(const char* name)
{
    // A null name matches no step and yields -1.
    for (Sint32 step = Classic; step <= Faster; ++step)
        if (name && strcasecmp(name, StepNames[step]) == 0)
            return step;
    return -1;
}

} // namespace BallSpeed
