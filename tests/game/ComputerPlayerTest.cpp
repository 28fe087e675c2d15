// The computer player: the paddle follows the first ball, within the screen,
// whatever arrow keys are held; and a whole level played by it.
#include "PlayFieldFixture.h"
#include "SimulatedClock.h"

#include <gtest/gtest.h>

namespace {

class ComputerPlayerTest : public PlayFieldTest {
protected:
    void SetUp() override
    {
        PlayFieldTest::SetUp();
        field->SetComputerPlayer(true);
    }
};

struct FollowCase {
    const char* name;
    float ballX;
    int paddleX;
    friend void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.name; }
};

class FollowTest : public ComputerPlayerTest, public testing::WithParamInterface<FollowCase> {};

// The paddle is 40 pixels wide: it centres on the ball's x, truncated, and
// stops at 0 and at 280. Arrow keys held meanwhile change nothing.
TEST_P(FollowTest, PaddleJumpsUnderTheFirstBall)
{
    StartScene();
    PutBrick(0, 1, 1, 21);
    PlaceBall(GetParam().ballX, 100, 270);
    PlaceBall(60, 100, 270);
    app->Hold(PlayField::KeyLeft);
    app->Hold(PlayField::KeyRight);
    Step();
    EXPECT_EQ(GetParam().paddleX, PaddleX()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(ComputerPlayerTest, FollowTest,
                         testing::Values(FollowCase{"middle", 200.7f, 180},
                                         FollowCase{"left wall", 3, 0},
                                         FollowCase{"near the left wall", 21, 1},
                                         FollowCase{"right wall", 316, 280},
                                         FollowCase{"near the right wall", 299.9f, 279}));

// A first ball lost while the balls move is still followed in that Step,
// because the dead leave only at its clean-up; the next Step follows the ball
// that is first by then.
TEST_F(ComputerPlayerTest, FollowsTheLostFirstBallUntilItIsPurged)
{
    StartScene();
    PutBrick(0, 1, 1, 21);
    PlaceBall(250, 249, 270);
    PlaceBall(50, 100, 270);
    Step();
    EXPECT_EQ(230, PaddleX());
    Step();
    EXPECT_EQ(30, PaddleX());
}

// From the start key on, the computer player clears the level alone: a full
// row of one-hit bricks, so every climb of the ball breaks one. The clock is
// the game's 16 ms a frame from a fixed second, so the random directions and
// the power-ups' times repeat however fast the build runs.
TEST_F(ComputerPlayerTest, ClearsALevelAndAdvancesToTheNext)
{
    SimulatedClock::Reset(1700000000);
    WriteLevel(1, {"3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3."});
    WriteLevel(2, {"1.1.1."});
    ASSERT_TRUE(field->BeginLevel(true));
    app->Hold(PlayField::KeyStart);
    Update();
    app->Release(PlayField::KeyStart);
    ASSERT_EQ(PlayState::Running, field->State());

    const int frameLimit = 100000;
    int frames = 0;
    while (field->LevelNumber() == 1 && frames < frameLimit) {
        Update();
        SimulatedClock::Advance(16);
        ++frames;
        ASSERT_EQ(3, field->Lives()) << "ball lost after " << frames << " frames";
    }
    EXPECT_LT(frames, frameLimit);
    EXPECT_EQ(2, field->LevelNumber());
    EXPECT_EQ(PlayState::Ready, field->State());
    EXPECT_EQ(1, app->levelStarts);
    EXPECT_EQ(20 * 5, field->Score());
    EXPECT_EQ(1, field->Brick(2).kind);
}

} // namespace
