// One frame of play: the paddle by keys, the ball against the paddle, and
// the ball against bricks (damage, points, power-ups, reflections).
#include "PlayFieldFixture.h"

#include "GameClock.h"
#include "LevelFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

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

const BounceCase BounceCases[] = {
    {.name = "centre, falling right", .x = 150.7f, .y = 224, .angle = 300, .endAngle = 60},
    {.name = "centre, falling left", .x = 150, .y = 224, .angle = 240, .endAngle = 120},
    {.name = "leftmost pixel", .x = 130.5f, .y = 224, .angle = 270, .endAngle = 140},
    {.name = "rightmost pixel", .x = 169, .y = 224, .angle = 270, .endAngle = 40},
    {.name = "left edge, clamped to 150", .x = 130.5f, .y = 224, .angle = 210, .endAngle = 150},
    {.name = "right edge, clamped to 30", .x = 169, .y = 224, .angle = 330, .endAngle = 30},
    // Moving up through the paddle's edge still bounces.
    {.name = "rising through the edge", .x = 131, .y = 229, .angle = 60, .endAngle = 150},
};

INSTANTIATE_TEST_SUITE_P(PlayFieldStepTest, BounceTest, testing::ValuesIn(BounceCases));

// The band of directions SetAngle lets an angle fly in: 0 up and right, 1 up
// and left, 2 down; -1 outside them.
int Band(float angle)
{
    if (angle >= 30 && angle <= 80)
        return 0;
    if (angle >= 110 && angle <= 150)
        return 1;
    if (angle >= 210 && angle <= 330)
        return 2;
    return -1;
}

// After a long rally without a brick hit, the bounce turns the ball a little
// further at random, within the band it flies in, also at the band's edges.
// One Step short of the rally the bounce is the plain one.
TEST_P(BounceTest, LongRallyAddsASmallTurnWithinTheBand)
{
    const BounceCase& c = GetParam();
    // Random numbers are seeded from the clock's seconds: each round a new one.
    GameClock::Simulate(1000);
    for (int round = 0; round < 20; ++round) {
        StartScene();
        Probe().SetStepsSinceHit(PlayField::RallySteps - 1);
        taBall& plain = PlaceBall(c.x, c.y, c.angle);
        field->BounceOffPaddle(plain, field->PaddleRect());
        ASSERT_FLOAT_EQ(c.endAngle, plain.angle) << c.name;

        Probe().SetStepsSinceHit(PlayField::RallySteps);
        taBall& turned = PlaceBall(c.x, c.y, c.angle);
        field->BounceOffPaddle(turned, field->PaddleRect());
        const float turn = std::fabs(turned.angle - c.endAngle);
        EXPECT_GE(turn, 1) << c.name;
        EXPECT_LE(turn, PlayField::RallyTurn) << c.name;
        EXPECT_EQ(Band(c.endAngle), Band(turned.angle)) << c.name << ": " << turned.angle;
        EXPECT_FLOAT_EQ(223, turned.y) << c.name;
        GameClock::Advance(1000);
    }
    GameClock::UseSystem();
}

struct RallyHitCase {
    const char* name;
    int kind;
    bool byShot; // a shot hits the brick, not a ball
    int stepsAfter;
    friend void PrintTo(const RallyHitCase& c, std::ostream* out) { *out << c.name; }
};

class RallyHitTest : public PlayFieldTest, public testing::WithParamInterface<RallyHitCase> {};

// A hit by a ball or a shot on a brick that can break ends the rally; a
// fixed brick never goes, so a path that meets only fixed bricks still counts
// as a rally.
TEST_P(RallyHitTest, OnlyABreakableBrickEndsTheRally)
{
    const RallyHitCase& c = GetParam();
    StartScene();
    Probe().SetStepsSinceHit(PlayField::RallySteps + 10);
    PutBrick(0, c.kind, 100, 50);
    if (c.byShot) {
        field->AddShot(104, 52);
        field->HitBricks();
        ASSERT_EQ(fwSDLSprite::Dead, Probe().Shots().SpriteAt(0)->state) << "the shot hit";
    } else {
        taBall& ball = PlaceBall(107, 61, 80);
        field->BallHitsBrick(ball, 0);
    }
    EXPECT_EQ(c.stepsAfter, field->StepsSinceHit()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    PlayFieldStepTest, RallyHitTest,
    testing::Values(
        RallyHitCase{.name = "one-hit brick", .kind = 3, .byShot = false, .stepsAfter = 0},
        RallyHitCase{.name = "three-hit brick", .kind = 7, .byShot = false, .stepsAfter = 0},
        RallyHitCase{.name = "fixed brick",
                     .kind = 10,
                     .byShot = false,
                     .stepsAfter = PlayField::RallySteps + 10},
        RallyHitCase{.name = "one-hit brick shot", .kind = 3, .byShot = true, .stepsAfter = 0},
        RallyHitCase{.name = "three-hit brick shot", .kind = 7, .byShot = true, .stepsAfter = 0},
        RallyHitCase{.name = "fixed brick shot",
                     .kind = 10,
                     .byShot = true,
                     .stepsAfter = PlayField::RallySteps + 10}));

// A ball caught among fixed bricks above the paddle never meets the paddle:
// in a long rally its bounce off a fixed brick turns it too, within the band
// of the mirrored direction; before, and off a brick that breaks, the bounce
// is the plain mirror.
TEST_F(PlayFieldStepTest, LongRallyTurnsTheBounceOffAFixedBrick)
{
    GameClock::Simulate(1000);
    for (int round = 0; round < 20; ++round) {
        StartScene();
        PutBrick(0, 10, 100, 50);
        Probe().SetStepsSinceHit(PlayField::RallySteps - 1);
        taBall& plain = PlaceBall(107, 61, 80);
        field->BallHitsBrick(plain, 0);
        ASSERT_FLOAT_EQ(280, plain.angle);

        Probe().SetStepsSinceHit(PlayField::RallySteps);
        taBall& turned = PlaceBall(107, 61, 80);
        field->BallHitsBrick(turned, 0);
        const float turn = std::fabs(turned.angle - 280);
        EXPECT_GE(turn, 1) << turned.angle;
        EXPECT_LE(turn, PlayField::RallyTurn) << turned.angle;
        EXPECT_EQ(Band(280), Band(turned.angle)) << turned.angle;
        GameClock::Advance(1000);
    }
    GameClock::UseSystem();
}

// Every Step counts; a level loaded afresh, and a ball served again after
// one was lost, start the count anew: the new ball's first bounce is plain.
TEST_F(PlayFieldStepTest, StepsCountSinceTheLastHitUntilANewBallIsServed)
{
    WriteLevel(1, {"3."});
    StartScene();
    PutBrick(0, 3, 1, 21);
    PlaceBall(150, 100, 60);
    Step(5);
    EXPECT_EQ(5, field->StepsSinceHit());
    ASSERT_TRUE(field->BeginLevel(true));
    EXPECT_EQ(0, field->StepsSinceHit());

    Probe().SetState(PlayState::Running);
    Probe().SetLives(3);
    Probe().SetStepsSinceHit(PlayField::RallySteps + 10);
    Probe().Balls().Clear();
    Step();
    ASSERT_EQ(PlayState::Ready, field->State()) << "the ball was lost and a new one waits";
    EXPECT_EQ(2, field->Lives());
    EXPECT_EQ(0, field->StepsSinceHit());
}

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
    const BrickSlot& brick = PutBrick(0, c.kind, 100, 50);
    taBall& ball = PlaceBall(107, 61, 80);
    field->BallHitsBrick(ball, 0);
    EXPECT_EQ(c.kindAfter, brick.kind) << "kind " << c.kind;
    EXPECT_EQ(c.presentAfter, brick.present) << "kind " << c.kind;
    EXPECT_EQ(c.score, field->Score()) << "kind " << c.kind;
    EXPECT_FLOAT_EQ(280, ball.angle) << "reflected off the bottom";
}

const DamageCase DamageCases[] = {
    {.kind = 1, .kindAfter = 1, .presentAfter = 0, .score = 15},
    {.kind = 2, .kindAfter = 2, .presentAfter = 0, .score = 10},
    {.kind = 3, .kindAfter = 3, .presentAfter = 0, .score = 5},
    {.kind = 4, .kindAfter = 1, .presentAfter = 1, .score = 30},
    {.kind = 5, .kindAfter = 2, .presentAfter = 1, .score = 20},
    {.kind = 6, .kindAfter = 3, .presentAfter = 1, .score = 10},
    {.kind = 7, .kindAfter = 4, .presentAfter = 1, .score = 45},
    {.kind = 8, .kindAfter = 5, .presentAfter = 1, .score = 30},
    {.kind = 9, .kindAfter = 6, .presentAfter = 1, .score = 15},
    {.kind = 10, .kindAfter = 10, .presentAfter = 1, .score = 0},
};

INSTANTIATE_TEST_SUITE_P(PlayFieldStepTest, BrickDamageTest, testing::ValuesIn(DamageCases));

TEST_F(PlayFieldStepTest, BallMissingTheBrickChangesNothing)
{
    StartScene();
    const BrickSlot& brick = PutBrick(0, 4, 100, 50, LowerSpeed);
    taBall& ball = PlaceBall(107, 63, 80);
    field->BallHitsBrick(ball, 0);
    EXPECT_EQ(4, brick.kind);
    EXPECT_EQ(LowerSpeed, brick.powerUp);
    EXPECT_EQ(0, field->Score());
    EXPECT_EQ(0, Probe().FallingPowerUps().Count());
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
    const BrickSlot& brick = PutBrick(0, GetParam().kind, 100, 50, GetParam().powerUp);
    const int points = brick.points;
    taBall& ball = PlaceBall(107, 61, 80);
    field->BallHitsBrick(ball, 0);

    ASSERT_EQ(1, Probe().FallingPowerUps().Count());
    CustomPowerUp* released = Probe().FallingPowerUps().PowerUpAt(0);
    EXPECT_EQ(GetParam().powerUp, released->powerUpKind);
    EXPECT_EQ(100, released->GetRect().x);
    EXPECT_EQ(59, released->GetRect().y);
    EXPECT_EQ(23, released->w);
    EXPECT_EQ(11, released->h);
    EXPECT_EQ(GetParam().powerUp - 1, released->sequence);
    EXPECT_EQ(fwSDLSprite::Alive, released->state);
    EXPECT_EQ(0, brick.powerUp);

    field->BallHitsBrick(ball, 0);
    EXPECT_EQ(1, Probe().FallingPowerUps().Count());
    EXPECT_EQ(2 * points, field->Score());
}

const ReleaseCase ReleaseCases[] = {
    {.kind = 4, .powerUp = LowerSpeed},
    {.kind = 7, .powerUp = SingleShot},
    {.kind = 10, .powerUp = Wall},
};

INSTANTIATE_TEST_SUITE_P(PlayFieldStepTest, PowerUpReleaseTest, testing::ValuesIn(ReleaseCases));

TEST_F(PlayFieldStepTest, UnknownPowerUpValueIsDroppedWithoutASprite)
{
    StartScene();
    const BrickSlot& brick = PutBrick(0, 4, 100, 50, 9);
    taBall& ball = PlaceBall(107, 61, 80);
    field->BallHitsBrick(ball, 0);
    EXPECT_EQ(0, Probe().FallingPowerUps().Count());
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
    EXPECT_EQ(1, field->Brick(0).kind);
    EXPECT_EQ(1, field->Brick(1).kind);
    EXPECT_EQ(60, field->Score());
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
        EXPECT_EQ(45 * hit, field->Score());
        EXPECT_EQ(expectedKinds[hit - 1], field->Brick(0).kind);
    }
    Step();
    EXPECT_EQ(135, field->Score());
    EXPECT_EQ(0, field->Brick(0).present);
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
    EXPECT_EQ(0, field->Score());
    EXPECT_EQ(1, field->Brick(0).present);
}

TEST_F(PlayFieldStepTest, BricksOfKindZeroOrAbsentTakeNoPart)
{
    StartScene();
    BrickSlot unknown = MakeBrick(1, 100, 50);
    unknown.kind = 0; // present, but an unknown brick code
    PutBrick(0, unknown);
    BrickSlot empty = MakeBrick(1, 100, 50, ExtraBall);
    empty.present = 0; // a power-up on an empty cell
    PutBrick(1, empty);
    PutBrick(2, 1, 200, 100); // keeps the level open
    PlaceBall(107, 63, 80);
    Step();
    EXPECT_FLOAT_EQ(80, Ball().angle);
    EXPECT_EQ(0, field->Score());
    EXPECT_EQ(0, Probe().FallingPowerUps().Count());
    EXPECT_EQ(PlayState::Running, field->State());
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
    Probe().SetPaddleX(c.startX);
    if (c.left)
        app->Hold(PlayField::KeyLeft);
    if (c.right)
        app->Hold(PlayField::KeyRight);
    Step();
    EXPECT_EQ(c.endX, PaddleX()) << c.name;
}

const PaddleKeysCase PaddleKeysCases[] = {
    {.name = "left", .startX = 133, .left = true, .right = false, .endX = 130},
    {.name = "right", .startX = 133, .left = false, .right = true, .endX = 136},
    {.name = "both: left only", .startX = 133, .left = true, .right = true, .endX = 130},
    {.name = "none", .startX = 133, .left = false, .right = false, .endX = 133},
    {.name = "clamped at 0", .startX = 2, .left = true, .right = false, .endX = 0},
    {.name = "clamped at the right", .startX = 279, .left = false, .right = true, .endX = 280},
};

INSTANTIATE_TEST_SUITE_P(PlayFieldStepTest, PaddleKeysTest, testing::ValuesIn(PaddleKeysCases));

} // namespace
