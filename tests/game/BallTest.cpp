// The ball on its own: angle rules, flight and bounces inside its area, where
// it touches a rectangle; the overlap rule.
#include "Overlap.h"
#include "taBall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One SetAngle case: the angle passed in and the angle the ball should hold afterwards; PrintTo
// labels each generated case in the test output by its given angle.
struct AngleCase {
    float given;
    float stored;
    friend void PrintTo(const AngleCase& c, std::ostream* out) { *out << c.given; }
};

class SetAngleTest : public testing::TestWithParam<AngleCase> {};

TEST_P(SetAngleTest, StoresTheAllowedDirection)
{
    taBall ball;
    ball.SetAngle(GetParam().given);
    EXPECT_FLOAT_EQ(GetParam().stored, ball.angle) << "given " << GetParam().given;
}

// Angles wrap into one turn first (765 - 720 = 45, -690 + 720 = 30), then stay within 30 to 330;
// the bands around straight up and straight down go to their edges: 85 becomes 80 but 90 becomes
// 110, and 180 becomes 150 but 200 becomes 210.
INSTANTIATE_TEST_SUITE_P(
    BallTest, SetAngleTest,
    testing::Values(AngleCase{90, 110}, AngleCase{85, 80}, AngleCase{80, 80}, AngleCase{110, 110},
                    AngleCase{180, 150}, AngleCase{200, 210}, AngleCase{270, 270},
                    AngleCase{-30, 330}, AngleCase{360, 30}, AngleCase{29.9f, 30},
                    AngleCase{150, 150}, AngleCase{210, 210}, AngleCase{330, 330},
                    AngleCase{345, 330}, AngleCase{765, 45}, AngleCase{-690, 30}));

// Infinity and NaN leave the stored angle as it was; 1e10 is finite, so it must still be wrapped
// and land within the allowed range.
TEST(BallTest, SetAngleOfNoNumberKeepsTheDirection)
{
    taBall ball;
    ball.SetAngle(45);
    ball.SetAngle(std::numeric_limits<float>::infinity());
    ball.SetAngle(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(45, ball.angle);
    ball.SetAngle(1e10f); // far outside one turn, still normalised without looping forever
    EXPECT_GE(ball.angle, 30);
    EXPECT_LE(ball.angle, 330);
}

// One move from a start position, angle and speedDelta, with the expected position, stored angle
// and moveResult afterwards.
struct MoveCase {
    const char* name;
    float x, y, angle, speedDelta;
    float endX, endY, endAngle;
    int moveResult;
    friend void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }
};

class MoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveTest, EndsWhereTheRulesSay)
{
    const MoveCase& c = GetParam();
    taBall ball;
    // With speed 2, the faster and slower cases travel 2 + 1 = 3 and 2 - 1 = 1 pixels, so a step
    // is speed plus speedDelta.
    ball.speed = 2;
    ball.speedDelta = c.speedDelta;
    ball.x = c.x;
    ball.y = c.y;
    // The angle goes through SetAngle so that the stored angle obeys the same rules as in
    // SetAngleTest.
    ball.SetAngle(c.angle);
    ball.Move();
    EXPECT_NEAR(c.endX, ball.x, 0.01) << c.name;
    EXPECT_NEAR(c.endY, ball.y, 0.01) << c.name;
    EXPECT_FLOAT_EQ(c.endAngle, ball.angle) << c.name;
    EXPECT_EQ(c.moveResult, ball.moveResult) << c.name;
}

// After a bounce the ball ends on the edge line rather than at the full step: the left case ends
// at x 3, where 4 - 1.73 would give 2.27; the right case ends at 316 and the top case at y 20.
INSTANTIATE_TEST_SUITE_P(BallTest, MoveTest,
                         testing::Values(
                             // 540 - 150 = 390, normalised to 30.
                             MoveCase{"left side", 4, 100, 150, 0, 3, 99, 30, taBall::Moved},
                             MoveCase{"right side", 315, 100, 30, 0, 316, 99, 150, taBall::Moved},
                             MoveCase{"top", 100, 21, 60, 0, 101, 20, 300, taBall::Moved},
                             MoveCase{"free", 100, 100, 45, 0, 101.4142f, 98.5858f, 45,
                                      taBall::Moved},
                             MoveCase{"faster", 100, 100, 270, 1, 100, 103, 270, taBall::Moved},
                             MoveCase{"slower", 100, 100, 270, -1, 100, 101, 270, taBall::Moved},
                             // Mirrored to 90, stored as 110; the ball is lost anyway.
                             MoveCase{"bottom", 100, 249, 270, 0, 100, 251, 110, taBall::Lost},
                             // Only the side turns the ball; the top is handled on a later move.
                             MoveCase{"corner", 4, 20, 150, 0, 3, 19, 30, taBall::Moved}));

// The first move mirrors only the side (150 becomes 30, y 19). The second move, at 30 degrees,
// rises past the top, so the angle is mirrored to 360 - 30 = 330 and y is held at 20.
TEST(BallTest, CornerTurnsTheSecondAxisOnTheNextMove)
{
    taBall ball;
    ball.speed = 2;
    ball.x = 4;
    ball.y = 20;
    ball.SetAngle(150);
    ball.Move();
    ball.Move();
    EXPECT_FLOAT_EQ(330, ball.angle);
    EXPECT_FLOAT_EQ(20, ball.y);
}

struct SideCase {
    float x, y;
    BallSide side;
    friend void PrintTo(const SideCase& c, std::ostream* out) { *out << c.x << ", " << c.y; }
};

class HitSideTest : public testing::TestWithParam<SideCase> {};

// Against the brick (100, 50, 15, 9): columns 100 to 114, rows 50 to 58.
TEST_P(HitSideTest, ReportsWhereTheCentreLies)
{
    taBall ball;
    ball.x = GetParam().x;
    ball.y = GetParam().y;
    // Which side the ball's square touches, or NoHit when it touches none.
    EXPECT_EQ(GetParam().side, ball.HitSide(SDL_Rect{100, 50, 15, 9}))
        << GetParam().x << ", " << GetParam().y;
}

// Inside the columns, y decides the side: 53.9 is Top and 54 is Bottom. The square spans six rows,
// so y 48 reaches row 50 (45 to 50) and y 47 stops at 49; y 61 reaches row 58 and y 62 does not.
INSTANTIATE_TEST_SUITE_P(
    BallTest, HitSideTest,
    testing::Values(SideCase{50, 50, BallSide::NoHit},
                    // The square starts at lround(x) - 3: 97.5 rounds to 98, reaching column 100.
                    SideCase{97.5f, 54, BallSide::Left}, SideCase{97.4f, 54, BallSide::NoHit},
                    SideCase{99.9f, 54, BallSide::Left}, SideCase{115, 54, BallSide::Right},
                    SideCase{117.4f, 54, BallSide::Right}, SideCase{117.5f, 54, BallSide::NoHit},
                    SideCase{107, 47, BallSide::NoHit}, SideCase{107, 48, BallSide::Top},
                    SideCase{107, 53.9f, BallSide::Top}, SideCase{107, 54, BallSide::Bottom},
                    SideCase{107, 61, BallSide::Bottom}, SideCase{107, 62, BallSide::NoHit}));

struct OverlapCase {
    SDL_Rect a, b;
    bool overlap;
    friend void PrintTo(const OverlapCase& c, std::ostream* out)
    {
        *out << c.a.x << "," << c.a.y << "," << c.a.w << "," << c.a.h << " with " << c.b.x << ","
             << c.b.y << "," << c.b.w << "," << c.b.h;
    }
};

class OverlapTest : public testing::TestWithParam<OverlapCase> {};

// Both argument orders are checked, so the overlap rule must not depend on which rectangle comes
// first.
TEST_P(OverlapTest, EdgesCountAsInside)
{
    const OverlapCase& c = GetParam();
    EXPECT_EQ(c.overlap, RectsOverlap(c.a, c.b));
    EXPECT_EQ(c.overlap, RectsOverlap(c.b, c.a));
}

// A rectangle covers x to x + w - 1, so {9, 9} shares pixel 9 with {0, 0, 10, 10}, while a
// rectangle starting at 10 lies just outside.
INSTANTIATE_TEST_SUITE_P(
    BallTest, OverlapTest,
    testing::Values(OverlapCase{{0, 0, 10, 10}, {9, 9, 5, 5}, true},
                    OverlapCase{{0, 0, 10, 10}, {10, 0, 5, 5}, false},
                    OverlapCase{{0, 0, 10, 10}, {0, 10, 5, 5}, false},
                    OverlapCase{{-5, -5, 10, 10}, {4, 4, 1, 1}, true},
                    // 32760 + 20 - 1 does not fit 16 bits; the sum must not wrap.
                    OverlapCase{{32760, 0, 20, 10}, {32767, 5, 1, 1}, true}));

} // namespace
