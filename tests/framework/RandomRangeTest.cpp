// The game's random numbers over many seconds of the simulated clock (the
// generator is seeded from the time in seconds on every call): every value of
// the range comes up, and nothing outside it.
#include "RandomRange.h"
#include "SimulatedClock.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct RangeCase {
    int lo;
    int hi;
    int least; // the smallest and largest results the bounds allow
    int most;
};

} // namespace

TEST(RandomRangeDrawsTest, EveryValueOfTheRangeComesUpAndNoOther)
{
    const RangeCase cases[] = {
        {.lo = 1, .hi = 6, .least = 1, .most = 6},
        {.lo = 45, .hi = -45, .least = -43, .most = 45},
        {.lo = 3, .hi = 3, .least = 3, .most = 3},
    };
    for (const RangeCase& c : cases) {
        std::set<int> seen;
        for (time_t second = 0; second < 5000; ++second) {
            SimulatedClock::Reset(second);
            seen.insert(RandomRange(c.lo, c.hi));
        }
        EXPECT_EQ(c.least, *seen.begin()) << c.lo << ".." << c.hi;
        EXPECT_EQ(c.most, *seen.rbegin()) << c.lo << ".." << c.hi;
        EXPECT_EQ(static_cast<size_t>(c.most - c.least + 1), seen.size()) << c.lo << ".." << c.hi;
    }
}
