#include "RandomRange.h"

#include "GameClock.h"

#include <cstdlib>

int RandomRange(int lo, int hi)
{
    std::srand(static_cast<unsigned>(GameClock::Seconds()));
    // rand() is below 2^31, so the scaled product stays under hi - lo + 1 in
    // size and truncation keeps it within the range.
    double scaled = (static_cast<double>(hi) - lo + 1.0) * std::rand() * (1.0 / 2147483648.0);
    return lo + static_cast<int>(scaled);
}
