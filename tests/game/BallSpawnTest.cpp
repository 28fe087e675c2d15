// The start direction of a new ball over many seconds of the simulated clock
// (the random direction is seeded from the time): always upward between 47
// and 135 degrees, never in the band around straight up, which becomes its
// edges.
#include "PlayFieldFixture.h"
#include "SimulatedClock.h"

#include <set>

class BallSpawnTest : public PlayFieldTest {};

TEST_F(BallSpawnTest, StartsBetween47And135DegreesOutsideTheBandAroundStraightUp)
{
    StartScene();
    std::set<float> angles;
    for (time_t second = 0; second < 3000; ++second) {
        SimulatedClock::Reset(second);
        const float angle = field->SpawnBall(160, 200)->angle;
        angles.insert(angle);
        EXPECT_GE(angle, 47.0f) << "second " << second;
        EXPECT_LE(angle, 135.0f) << "second " << second;
        EXPECT_FALSE(angle > 80.0f && angle < 110.0f) << angle << " at second " << second;
    }
    for (float edge : {47.0f, 79.0f, 80.0f, 110.0f, 111.0f, 135.0f})
        EXPECT_EQ(1u, angles.count(edge)) << edge;
    // 33 angles below the band, its two edges, 25 above it.
    EXPECT_EQ(33u + 2u + 25u, angles.size());
}
