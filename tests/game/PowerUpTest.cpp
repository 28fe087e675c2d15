// Power-ups: the running count, catching each kind, refreshing, the speed
// kinds ending each other, the wall, shots and expiry.
#include "PlayFieldFixture.h"

#include "BallSpeed.h"
#include "LevelFormat.h"

#include <gtest/gtest.h>

namespace {

// Every test built on this fixture, including CatchTest, ShotHitTest and ExpiryTest, starts from
// the scene SetUp builds. So Ball() and Ball(0) mean the ball placed there until a test adds or
// loses balls.
class PowerUpTest : public PlayFieldTest {
protected:
    // A running level with one ball flying straight down through the middle
    // of the field, well away from the paddle, and one brick far off that
    // keeps the level open.
    void SetUp() override
    {
        PlayFieldTest::SetUp();
        StartScene();
        PutBrick(0, 1, 1, 21);
        PlaceBall(60, 40, 270);
    }
    // Fires once through an open gate with the fire key held.
    void Fire()
    {
        app->Hold(PlayField::KeyFire);
        // This dates the last shot 200 ms back, which opens the gate.
        // GateRestartsWithoutTheFireKey uses the same 200 ms lead, and setting it to the current
        // ticks keeps the gate shut.
        Probe().SetLastShotTicks(SDL_GetTicks() - 200);
        Step();
        // The key is held for this one Step only, so later Steps in the test do not keep firing.
        app->Release(PlayField::KeyFire);
    }
    int ShotCount() const { return Probe().Shots().Count(); }
    // There is no bounds check here, so callers first assert ShotCount, as the tests below do.
    fwSDLSprite& Shot(int index) { return *Probe().Shots().SpriteAt(index); }
};

// This works on a bare CustomPowerUp without the field. Activate sets both remaining and
// startCount, and UseOne takes one off.
TEST_F(PowerUpTest, CountsShotsOrSecondsAndRefreshes)
{
    CustomPowerUp powerUp;
    powerUp.Activate(30);
    EXPECT_EQ(30, powerUp.Remaining());
    EXPECT_EQ(30, powerUp.startCount);
    powerUp.UseOne();
    EXPECT_EQ(29, powerUp.Remaining());

    // Three and a half seconds missed: a late Tick makes up three of them.
    const Uint32 start = SDL_GetTicks() - 3500;
    powerUp.periodStart = start;
    // Tick counts whole seconds since periodStart: 3500 ms gives 3, so 29 becomes 26. periodStart
    // moves on by 3000 rather than to the current ticks, so the leftover 500 ms counts toward the
    // next second.
    powerUp.Tick();
    EXPECT_EQ(26, powerUp.Remaining());
    EXPECT_EQ(start + 3000, powerUp.periodStart);

    // Refresh restores remaining to startCount but leaves the period where Tick put it.
    powerUp.Refresh();
    EXPECT_EQ(30, powerUp.Remaining());
    EXPECT_EQ(start + 3000, powerUp.periodStart);

    // With one left, the second UseOne keeps remaining at 0 instead of going below it.
    powerUp.Activate(1);
    powerUp.UseOne();
    powerUp.UseOne();
    EXPECT_EQ(0, powerUp.Remaining());
}

// FindKind skips the null entry and does not look at the state, so the killed power-up is found
// before the live one. A kind that is absent gives nullptr.
TEST_F(PowerUpTest, FindKindTakesTheFirstOfItsKindWhateverItsState)
{
    TAPowerUps list;
    auto* dead = new CustomPowerUp;
    dead->powerUpKind = IronBall;
    dead->Kill();
    auto* alive = new CustomPowerUp;
    alive->powerUpKind = IronBall;
    list.Add(nullptr);
    list.Add(dead);
    list.Add(alive);
    EXPECT_EQ(dead, list.FindKind(IronBall));
    EXPECT_EQ(nullptr, list.FindKind(Wall));
}

// runs says whether a power-up of this kind is still running after the catch. speedDelta, iron and
// balls are read from the first ball and the field.
struct CatchCase {
    int kind;
    bool runs;     // shown at the right edge afterwards
    int remaining; // of the running one
    float speedDelta;
    int iron;
    int balls;
    friend void PrintTo(const CatchCase& c, std::ostream* out) { *out << "kind " << c.kind; }
};

class CatchTest : public PowerUpTest, public testing::WithParamInterface<CatchCase> {};

TEST_P(CatchTest, AppliesTheEffectOfItsKind)
{
    const CatchCase& c = GetParam();
    Catch(c.kind);
    // A caught power-up leaves the falling list whether or not it keeps running.
    EXPECT_EQ(0, Probe().FallingPowerUps().Count());
    CustomPowerUp* running = RunningPowerUp(c.kind);
    ASSERT_EQ(c.runs, running != nullptr) << "kind " << c.kind;
    EXPECT_EQ(c.runs ? 1 : 0, Probe().RunningPowerUps().Count());
    if (running) {
        EXPECT_EQ(c.remaining, running->Remaining());
    }
    EXPECT_FLOAT_EQ(c.speedDelta, Ball(0).speedDelta);
    EXPECT_EQ(c.iron, Ball(0).iron);
    EXPECT_EQ(c.balls, field->Balls().Count());
}

// SingleShot counts 10 shots, and the timed kinds count 30 seconds. ExtraBall and Wall act at once
// and leave nothing running.
const CatchCase CatchCases[] = {
    {.kind = SingleShot, .runs = true, .remaining = 10, .speedDelta = 0, .iron = 0, .balls = 1},
    {.kind = ExtraBall, .runs = false, .remaining = 0, .speedDelta = 0, .iron = 0, .balls = 2},
    {.kind = LowerSpeed, .runs = true, .remaining = 30, .speedDelta = -1, .iron = 0, .balls = 1},
    {.kind = FasterSpeed, .runs = true, .remaining = 30, .speedDelta = 1, .iron = 0, .balls = 1},
    {.kind = IronBall, .runs = true, .remaining = 30, .speedDelta = 0, .iron = 1, .balls = 1},
    {.kind = Wall, .runs = false, .remaining = 0, .speedDelta = 0, .iron = 0, .balls = 1},
};

INSTANTIATE_TEST_SUITE_P(PowerUpTest, CatchTest, testing::ValuesIn(CatchCases));

TEST_F(PowerUpTest, ExtraBallStartsAboveThePaddleCentreWithoutEffects)
{
    Catch(LowerSpeed);
    Catch(ExtraBall);
    ASSERT_EQ(2, field->Balls().Count());
    taBall& extra = Ball(1);
    // The paddle starts at x 133 and is 40 wide, so its centre is 133 + 20 = 153, the same x the
    // shots leave from.
    EXPECT_FLOAT_EQ(153, extra.x);
    EXPECT_FLOAT_EQ(220, extra.y);
    EXPECT_GT(extra.angle, 30 - 1e-3);
    EXPECT_LT(extra.angle, 150 + 1e-3);
    EXPECT_FLOAT_EQ(0, extra.speedDelta);
    // The running LowerSpeed stays on the first ball and does not pass to the new one.
    EXPECT_FLOAT_EQ(-1, Ball(0).speedDelta);
}

TEST_F(PowerUpTest, SameKindAgainRefreshesTheRunningOne)
{
    Catch(LowerSpeed);
    // A second catch of the same kind tops up the existing entry to 30. It neither adds a second
    // entry nor doubles the delta to -2.
    RunningPowerUp(LowerSpeed)->remaining = 12;
    Catch(LowerSpeed);
    EXPECT_EQ(1, Probe().RunningPowerUps().Count());
    EXPECT_EQ(30, RunningPowerUp(LowerSpeed)->Remaining());
    EXPECT_FLOAT_EQ(-1, Ball().speedDelta);
}

// Each ball speed serves balls at its own pace, faster step by step, and the
// speed power-ups change that pace by half of it, up or down.
TEST_F(PowerUpTest, SpeedPowerUpsKeepTheirShareAtEveryBallSpeed)
{
    // slower starts at 0, so each pace must be above the one before, with Classic above 0.
    float slower = 0;
    for (Sint32 step : {BallSpeed::Classic, BallSpeed::Fast, BallSpeed::Faster}) {
        SCOPED_TRACE(BallSpeed::Names()[step]);
        const float pace = BallSpeed::PixelsPerFrame(step);
        EXPECT_GT(pace, slower);
        slower = pace;
        field->SetBallSpeed(pace);
        // Clearing the balls before spawning makes the spawned ball the first one, which is the
        // ball the effects go to.
        Probe().Balls().Clear();
        taBall* ball = field->SpawnBall(150, 200);
        EXPECT_FLOAT_EQ(pace, ball->speed);
        Catch(FasterSpeed);
        EXPECT_FLOAT_EQ(1.5f * pace, ball->speed + ball->speedDelta);
        // The deltas do not add up: FasterSpeed gives +0.5 pace, and LowerSpeed then replaces it
        // with -0.5 pace. At Classic that is 2 + 1 = 3, then 2 - 1 = 1.
        Catch(LowerSpeed);
        EXPECT_FLOAT_EQ(0.5f * pace, ball->speed + ball->speedDelta);
    }
    EXPECT_FLOAT_EQ(2.0f, BallSpeed::PixelsPerFrame(BallSpeed::Classic)) << "the handheld's";
}

TEST_F(PowerUpTest, FasterSpeedEndsLowerSpeed)
{
    Catch(LowerSpeed);
    Catch(FasterSpeed);
    ASSERT_EQ(1, Probe().RunningPowerUps().Count());
    EXPECT_EQ(FasterSpeed, Probe().RunningPowerUps().PowerUpAt(0)->powerUpKind);

    const float y = Ball().y;
    // The SetUp ball flies at 270, straight down, so y grows by the full 3 pixels.
    Step();
    EXPECT_FLOAT_EQ(y + 3, Ball().y); // speed 2 + 1
}

// Both drops lie on the paddle. They are caught in the order they were dropped, and the running
// list keeps that order.
TEST_F(PowerUpTest, TwoCaughtInOneStepAreBothAppliedInOrder)
{
    DropPowerUp(IronBall, PaddleX(), PaddleY());
    DropPowerUp(SingleShot, PaddleX() + 10, PaddleY());
    Step();
    ASSERT_EQ(2, Probe().RunningPowerUps().Count());
    EXPECT_EQ(IronBall, Probe().RunningPowerUps().PowerUpAt(0)->powerUpKind);
    EXPECT_EQ(SingleShot, Probe().RunningPowerUps().PowerUpAt(1)->powerUpKind);
    EXPECT_EQ(1, Ball().iron);
}

TEST_F(PowerUpTest, WallIsBuiltAndRebuilt)
{
    Catch(Wall);
    for (int i = 0; i < 20; ++i) {
        const BrickSlot& brick = field->Brick(300 + i);
        EXPECT_EQ(1, brick.present);
        EXPECT_EQ(1, brick.kind);
        EXPECT_EQ(1, brick.breakable);
        EXPECT_EQ(10, brick.points);
        // The wall fills slots 300 to 319 along y 230. Brick i starts at 1 + 16 × i, so the last
        // one covers x 305 to 319.
        EXPECT_EQ(1 + 16 * i, brick.rect.x);
        EXPECT_EQ(230, brick.rect.y);
        EXPECT_EQ(15, brick.rect.w);
        EXPECT_EQ(9, brick.rect.h);
    }
    // Catching Wall again restores a removed wall brick.
    RemoveBrick(305);
    Catch(Wall);
    EXPECT_EQ(1, field->Brick(305).present);
}

TEST_F(PowerUpTest, WallDoesNotHoldTheLevelOpen)
{
    // With brick 0 gone, only the 20 wall bricks are left, and the next Step still moves on to
    // load the next level.
    Catch(Wall);
    RemoveBrick(0);
    Step();
    EXPECT_EQ(PlayState::LoadingLevel, field->State());
}

TEST_F(PowerUpTest, MissedPowerUpIsKilledBelowTheScreen)
{
    // A falling power-up drops 1 pixel a Step. At y 241 it is still listed, and it is gone one
    // Step later.
    DropPowerUp(IronBall, 10, 240);
    Step();
    ASSERT_EQ(1, Probe().FallingPowerUps().Count());
    EXPECT_FLOAT_EQ(241, Probe().FallingPowerUps().PowerUpAt(0)->y);
    Step();
    EXPECT_EQ(0, Probe().FallingPowerUps().Count());
}

TEST_F(PowerUpTest, ShotLeavesThePaddleThroughTheGate)
{
    Catch(SingleShot);
    Fire();
    ASSERT_EQ(1, ShotCount());
    EXPECT_FLOAT_EQ(153, Shot(0).x);
    EXPECT_FLOAT_EQ(212, Shot(0).y); // left at 214, then moved in the same Step
    EXPECT_EQ(8, Shot(0).w);
    EXPECT_EQ(12, Shot(0).h);
    // One shot leaves 9 of the 10.
    EXPECT_EQ(9, RunningPowerUp(SingleShot)->Remaining());

    // The gate just opened: no second shot however long the key is held.
    app->Hold(PlayField::KeyFire);
    // The last shot is dated now, so the gate stays shut while the key is held. The first shot
    // simply rises from 212 to 210.
    Probe().SetLastShotTicks(SDL_GetTicks());
    Step();
    EXPECT_EQ(1, ShotCount());
    EXPECT_FLOAT_EQ(210, Shot(0).y);
}

TEST_F(PowerUpTest, GateRestartsWithoutTheFireKey)
{
    // The gate is open but the fire key is not held. No shot leaves, yet LastShotTicks is set anew
    // and no shot is counted.
    Catch(SingleShot);
    const Uint32 before = SDL_GetTicks() - 200;
    Probe().SetLastShotTicks(before);
    Step();
    EXPECT_EQ(0, ShotCount());
    EXPECT_NE(before, Probe().LastShotTicks());
    EXPECT_EQ(10, RunningPowerUp(SingleShot)->Remaining());
}

TEST_F(PowerUpTest, ShotIsKilledAtTheTop)
{
    Catch(SingleShot);
    Fire();
    // Rising 2 pixels takes the shot from y 2 to 0, where it is still listed. It goes on the
    // following Step.
    Shot(0).y = 2;
    Step();
    ASSERT_EQ(1, ShotCount());
    EXPECT_FLOAT_EQ(0, Shot(0).y);
    Step();
    EXPECT_EQ(0, ShotCount());
}

struct ShotHitCase {
    int kind;
    int powerUp;
    int kindAfter;
    int presentAfter;
    int score;
    friend void PrintTo(const ShotHitCase& c, std::ostream* out) { *out << "kind " << c.kind; }
};

class ShotHitTest : public PowerUpTest, public testing::WithParamInterface<ShotHitCase> {};

// The shot leaves at x 153 and rises 2 pixels a Step; a brick at y 190 to
// 198 stops it. A shot takes points and damage but releases no power-up.
TEST_P(ShotHitTest, BrickStopsTheShot)
{
    const ShotHitCase& c = GetParam();
    Catch(SingleShot);
    // The brick sits in slot 1 because slot 0 holds the SetUp brick. Twenty Steps are well enough
    // for the shot to rise from 212 to the brick's bottom at 198.
    const BrickSlot& brick = PutBrick(1, c.kind, 150, 190, c.powerUp);
    Fire();
    Step(20);
    EXPECT_EQ(0, ShotCount());
    EXPECT_EQ(c.kindAfter, brick.kind);
    EXPECT_EQ(c.presentAfter, brick.present);
    EXPECT_EQ(c.score, field->Score());
    // The power-up stays on the brick even when the hit damages it, as with kind 7 holding
    // ExtraBall.
    EXPECT_EQ(c.powerUp, brick.powerUp);
    EXPECT_EQ(0, Probe().FallingPowerUps().Count());
}

// A fixed kind 10 takes nothing. Kind 7 drops to 4 for 45 points, and kind 2 goes for 10.
const ShotHitCase ShotHitCases[] = {
    {.kind = 10, .powerUp = 0, .kindAfter = 10, .presentAfter = 1, .score = 0},
    {.kind = 7, .powerUp = ExtraBall, .kindAfter = 4, .presentAfter = 1, .score = 45},
    {.kind = 2, .powerUp = 0, .kindAfter = 2, .presentAfter = 0, .score = 10},
};

INSTANTIATE_TEST_SUITE_P(PowerUpTest, ShotHitTest, testing::ValuesIn(ShotHitCases));

TEST_F(PowerUpTest, TenthShotEndsSingleShotInTheSameStep)
{
    Catch(SingleShot);
    // With one shot left, firing uses it up and removes SingleShot in that Step, yet the shot
    // still flies.
    RunningPowerUp(SingleShot)->remaining = 1;
    Fire();
    EXPECT_EQ(1, ShotCount());
    EXPECT_EQ(nullptr, RunningPowerUp(SingleShot));
}

class ExpiryTest : public PowerUpTest, public testing::WithParamInterface<int> {};

TEST_P(ExpiryTest, ExpiryTakesTheEffectOffTheFirstBall)
{
    Catch(GetParam());
    // remaining is already 0 before the Step, so that Step both removes the power-up and clears
    // its effect.
    RunningPowerUp(GetParam())->remaining = 0;
    Step();
    EXPECT_EQ(nullptr, RunningPowerUp(GetParam()));
    EXPECT_FLOAT_EQ(0, Ball().speedDelta);
    EXPECT_EQ(0, Ball().iron);
}

INSTANTIATE_TEST_SUITE_P(PowerUpTest, ExpiryTest,
                         testing::Values(LowerSpeed, FasterSpeed, IronBall));

TEST_F(PowerUpTest, TimedPowerUpShowsZeroForOneStepBeforeItGoes)
{
    Catch(IronBall);
    CustomPowerUp* iron = RunningPowerUp(IronBall);
    iron->remaining = 1;
    // Unlike ExpiryTest, here the Tick in this Step brings remaining to 0. Removal and clearing
    // the iron wait until the next Step.
    iron->periodStart = SDL_GetTicks() - 1000;
    Step();
    ASSERT_EQ(iron, RunningPowerUp(IronBall));
    EXPECT_EQ(0, iron->Remaining());
    EXPECT_EQ(1, Ball().iron);
    Step();
    EXPECT_EQ(nullptr, RunningPowerUp(IronBall));
    EXPECT_EQ(0, Ball().iron);
}

TEST_F(PowerUpTest, EffectsGoToWhicheverBallIsFirst)
{
    Catch(ExtraBall);
    // The first ball leaves the field; the extra ball is first from then on.
    Ball(0).y = 249;
    Step();
    ASSERT_EQ(1, field->Balls().Count());
    Catch(IronBall);
    EXPECT_EQ(1, Ball(0).iron);
}

} // namespace
