/*
 * Maps a paddle step to its name and its pixels a frame; both tables are indexed by Step, and
 * out-of-range steps clamp to Classic or Faster.
 */
#include "PaddleSpeed.h"

#include <algorithm>

namespace PaddleSpeed {

namespace {

constexpr const char* StepNames[] = {"Classic", "Fast", "Faster"};
constexpr int StepPixels[] = {3, 5, 8};

} // namespace

const char* Name(Sint32 step)
{
    return StepNames[std::clamp<Sint32>(step, Classic, Faster)];
}

int PixelsPerStep(Sint32 step)
{
    return StepPixels[std::clamp<Sint32>(step, Classic, Faster)];
}

} // namespace PaddleSpeed
