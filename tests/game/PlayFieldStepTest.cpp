// One frame of play: the paddle by keys, the ball against the paddle, and
// the ball against bricks (damage, points, power-ups, reflections).
#include "PlayFieldFixture.h"

#include "LevelFormat.h"

#include <gtest/gtest.h>

namespace {

using PlayFieldStepTest = PlayFieldTest;

// The paddle is 40 pixels wide: half 20, so p = 20 is its middle.
TEST_F(PlayFieldStepTest, PaddleHitAngleRunsFromPlusToMinusFifty)
{
    EXPECT_DOUBLE_EQ(50, field->PaddleHitAngle(0));
    EXPECT_DOUBLE_EQ(0, field->PaddleHitAngle(20));
    EXPECT_DOUBLE_EQ(-50, field->PaddleHitAngle(39));
    EXPECT_DOUBLE_EQ(-150.0 / 19, field->PaddleHitAngle(23)); // where the computer player hits
    EXPECT_LT(field->PaddleHitAngle(44), -50);                // the line goes on outside
}

struct BounceCase {
    const char* name;
    float x, y, angle;
    float endAngle;
    friend void PrintTo(const BounceCase& c, std::ostream* out) { *out << c.name; }
};

class BounceTest : public PlayFieldTest, public testing::WithParamInterface<BounceCase> {};

// The paddle lies at x 133 to 172, y 226 to 233. A ball centred at x 150
// meets it at p = 150 - 133 + 3 = 20, the middle.
TEST_P(BounceTest, TurnsAndLiftsTheBall)
{
    const BounceCase& c = GetParam();
    StartScene();
    taBall& ball = PlaceBall(c.x, c.y, c.angle);
    field->BounceOffPaddle(ball, field->PaddleRect());
    EXPECT_FLOAT_EQ(c.endAngle, ball.angle) << c.name;
    EXPECT_FLOAT_EQ(static_cast<float>(static_cast<int>(c.x)), ball.x) << c.name;
    EXPECT_FLOAT_EQ(223, ball.y) << c.name;
}

INSTANTIATE_TEST_SUITE_P(PlayFieldStepTest, BounceTest,
                         testing::Values(BounceCase{"centre, falling right", 150.7f, 224, 300, 60},
                                         BounceCase{"centre, falling left", 150, 224, 240, 120},
                                         BounceCase{"leftmost pixel", 130.5f, 224, 270, 140},
                                         BounceCase{"rightmost pixel", 169, 224, 270, 40},
                                         BounceCase{"left edge, clamped to 150", 130.5f, 224, 210,
                                                    150},
                                         BounceCase{"right edge, clamped to 30", 169, 224, 330, 30},
                                         // Moving up through the paddle's edge still bounces.
                                         BounceCase{"rising through the edge", 131, 229, 60, 150}));

TEST_F(PlayFieldStepTest, BallAwayFromThePaddleIsNotTouched)
{
    StartScene();
    taBall& ball = PlaceBall(150, 219, 300);
    field->BounceOffPaddle(ball, field->PaddleRect());
    EXPECT_FLOAT_EQ(300, ball.angle);
    EXPECT_FLOAT_EQ(219, ball.y);
}

TEST_F(PlayFieldStepTest, FallingBallBouncesOffThePaddleInAStep)
{
    StartScene();
    PlaceBall(150, 222, 270);
    Step();
    EXPECT_FLOAT_EQ(110, Ball().angle); // 90 after the bounce, out of the band around straight up
    EXPECT_FLOAT_EQ(223, Ball().y);
}

struct DamageCase {
    int kind;
    int kindAfter;
    int presentAfter;
    int score;
    friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << "kind " << c.kind; }
};

class BrickDamageTest : public PlayFieldTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(BrickDamageTest, OneHitDamagesAndScores)
{
    const DamageCase& c = GetParam();
    StartScene();
    BrickSlot& brick = PutBrick(0, c.kind, 100, 50);
    taBall& ball = PlaceBall(107, 61, 80);
    field->BallHitsBrick(ball, brick);
    EXPECT_EQ(c.kindAfter, brick.kind) << "kind " << c.kind;
    EXPECT_EQ(c.presentAfter, brick.present) << "kind " << c.kind;
    EXPECT_EQ(c.score, field->score) << "kind " << c.kind;
    EXPECT_FLOAT_EQ(280, ball.angle) << "reflected off the bottom";
}

INSTANTIATE_TEST_SUITE_P(PlayFieldStepTest, BrickDamageTest,
                         testing::Values(DamageCase{1, 1, 0, 15}, DamageCase{2, 2, 0, 10},
                                         DamageCase{3, 3, 0, 5}, DamageCase{4, 1, 1, 30},
                                         DamageCase{5, 2, 1, 20}, DamageCase{6, 3, 1, 10},
                                         DamageCase{7, 4, 1, 45}, DamageCase{8, 5, 1, 30},
                                         DamageCase{9, 6, 1, 15}, DamageCase{10, 10, 1, 0}));

TEST_F(PlayFieldStepTest, BallMissingTheBrickChangesNothing)
{
    StartScene();
    BrickSlot& brick = PutBrick(0, 4, 100, 50, LowerSpeed);
    taBall& ball = PlaceBall(107, 63, 80);
    field->BallHitsBrick(ball, brick);
    EXPECT_EQ(4, brick.kind);
    EXPECT_EQ(LowerSpeed, brick.powerUp);
    EXPECT_EQ(0, field->score);
    EXPECT_EQ(0, field->fallingPowerUps.Count());
}

struct ReleaseCase {
    int kind;
    int powerUp;
    friend void PrintTo(const ReleaseCase& c, std::ostream* out)
    {
        *out << "kind " << c.kind << " power-up " << c.powerUp;
    }
};

class PowerUpReleaseTest : public PlayFieldTest, public testing::WithParamInterface<ReleaseCase> {};

// A brick that survives its first hit still gives up its power-up then, and
// only then. The points stay those of the loaded kind.
TEST_P(PowerUpReleaseTest, FirstContactReleasesThePowerUpBelowTheBrick)
{
    StartScene();
    BrickSlot& brick = PutBrick(0, GetParam().kind, 100, 50, GetParam().powerUp);
    const int points = brick.points;
    taBall& ball = PlaceBall(107, 61, 80);
    field->BallHitsBrick(ball, brick);

    ASSERT_EQ(1, field->fallingPowerUps.Count());
    CustomPowerUp* released = field->fallingPowerUps.PowerUpAt(0);
    EXPECT_EQ(GetParam().powerUp, released->powerUpKind);
    EXPECT_EQ(100, released->GetRect().x);
    EXPECT_EQ(59, released->GetRect().y);
    EXPECT_EQ(23, released->w);
    EXPECT_EQ(11, released->h);
    EXPECT_EQ(GetParam().powerUp - 1, released->sequence);
    EXPECT_EQ(fwSDLSprite::Alive, released->state);
    EXPECT_EQ(0, brick.powerUp);

    field->BallHitsBrick(ball, brick);
    EXPECT_EQ(1, field->fallingPowerUps.Count());
    EXPECT_EQ(2 * points, field->score);
}

INSTANTIATE_TEST_SUITE_P(PlayFieldStepTest, PowerUpReleaseTest,
                         testing::Values(ReleaseCase{4, LowerSpeed}, ReleaseCase{7, SingleShot},
                                         ReleaseCase{10, Wall}));

TEST_F(PlayFieldStepTest, UnknownPowerUpValueIsDroppedWithoutASprite)
{
    StartScene();
    BrickSlot& brick = PutBrick(0, 4, 100, 50, 9);
    taBall& ball = PlaceBall(107, 61, 80);
    field->BallHitsBrick(ball, brick);
    EXPECT_EQ(0, field->fallingPowerUps.Count());
    EXPECT_EQ(0, brick.powerUp);
}

// Bricks at x 100-114 and 116-130. The ball ends its move at (115.2, 61.3): the
// right side of the first and the left side of the second. Both turn it on
// the same axis, so it keeps its direction, and both take their hit.
TEST_F(PlayFieldStepTest, TwoBricksSideBySideCancelTheReflection)
{
    StartScene();
    PutBrick(0, 4, 100, 50);
    PutBrick(1, 4, 116, 50);
    PlaceBall(114.2f, 63, 60);
    Step();
    EXPECT_FLOAT_EQ(60, Ball().angle);
    EXPECT_EQ(1, field->bricks[0].kind);
    EXPECT_EQ(1, field->bricks[1].kind);
    EXPECT_EQ(60, field->score);
}

TEST_F(PlayFieldStepTest, IronBallPassesThroughAThreeHitBrick)
{
    StartScene();
    PutBrick(0, 7, 100, 50);
    taBall& ball = PlaceBall(107, 63, 80);
    ball.iron = 1;
    const int expectedKinds[] = {4, 1};
    for (int hit = 1; hit <= 2; ++hit) {
        Step();
        EXPECT_EQ(45 * hit, field->score);
        EXPECT_EQ(expectedKinds[hit - 1], field->bricks[0].kind);
    }
    Step();
    EXPECT_EQ(135, field->score);
    EXPECT_EQ(0, field->bricks[0].present);
    EXPECT_FLOAT_EQ(80, Ball().angle);
}

TEST_F(PlayFieldStepTest, FixedBrickStillReflectsAnIronBall)
{
    StartScene();
    PutBrick(0, 10, 100, 50);
    PutBrick(1, 1, 200, 50); // keeps the level open
    taBall& ball = PlaceBall(107, 63, 80);
    ball.iron = 1;
    Step();
    EXPECT_FLOAT_EQ(280, Ball().angle);
    EXPECT_EQ(0, field->score);
    EXPECT_EQ(1, field->bricks[0].present);
}

TEST_F(PlayFieldStepTest, BricksOfKindZeroOrAbsentTakeNoPart)
{
    StartScene();
    PutBrick(0, 1, 100, 50).kind = 0;    // present, but an unknown brick code
    PutBrick(1, 1, 100, 50).present = 0; // a power-up on an empty cell
    field->bricks[1].powerUp = ExtraBall;
    PutBrick(2, 1, 200, 100); // keeps the level open
    PlaceBall(107, 63, 80);
    Step();
    EXPECT_FLOAT_EQ(80, Ball().angle);
    EXPECT_EQ(0, field->score);
    EXPECT_EQ(0, field->fallingPowerUps.Count());
    EXPECT_EQ(PlayState::Running, field->playState);
}

struct PaddleKeysCase {
    const char* name;
    int startX;
    bool left, right;
    int endX;
    friend void PrintTo(const PaddleKeysCase& c, std::ostream* out) { *out << c.name; }
};

class PaddleKeysTest : public PlayFieldTest, public testing::WithParamInterface<PaddleKeysCase> {};

TEST_P(PaddleKeysTest, MovesThreePixelsWithinTheScreen)
{
    const PaddleKeysCase& c = GetParam();
    StartScene();
    PlaceBall(50, 100, 45);
    field->paddleX = c.startX;
    if (c.left)
        app->Hold(PlayField::KeyLeft);
    if (c.right)
        app->Hold(PlayField::KeyRight);
    Step();
    EXPECT_EQ(c.endX, field->paddleX) << c.name;
}

INSTANTIATE_TEST_SUITE_P(PlayFieldStepTest, PaddleKeysTest,
                         testing::Values(PaddleKeysCase{"left", 133, true, false, 130},
                                         PaddleKeysCase{"right", 133, false, true, 136},
                                         PaddleKeysCase{"both: left only", 133, true, true, 130},
                                         PaddleKeysCase{"none", 133, false, false, 133},
                                         PaddleKeysCase{"clamped at 0", 2, true, false, 0},
                                         PaddleKeysCase{"clamped at the right", 279, false, true,
                                                        280}));

} // namespace
