// The play field's states: loading media, beginning levels and the level
// sequence, named levels, lives and game over, pause, leaving.
#include "PlayFieldFixture.h"

#include "LevelFormat.h"
#include "PlayFieldMedia.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class PlayFieldStateTest : public PlayFieldTest {
protected:
    // Level 1 from its file, waiting in Ready.
    void BeginLevelOne(std::initializer_list<const char*> rows)
    {
        WriteLevel(1, rows);
        ASSERT_TRUE(field->BeginLevel(true));
    }
    // Presses the start key for one Update (which then waits 200 ms).
    void PressStart()
    {
        app->Hold(PlayField::KeyStart);
        Update();
        app->Release(PlayField::KeyStart);
    }
};

TEST_F(PlayFieldStateTest, NewPlayFieldIsCreatedWithNothingLoaded)
{
    PlayField fresh;
    EXPECT_EQ(PlayState::Created, fresh.playState);
    EXPECT_EQ(100, fresh.effectVolume);
    EXPECT_EQ(0, fresh.finished);
    EXPECT_EQ(nullptr, fresh.fireImage);
    EXPECT_EQ(0, fresh.balls.Count());
}

TEST_F(PlayFieldStateTest, LoadMediaBuildsTheSevenPowerUpAnimationsOnce)
{
    EXPECT_EQ(PlayState::Starting, field->playState);
    ASSERT_EQ(7, field->powerUpAnimations.Count());
    for (int i = 0; i < 7; ++i) {
        fwAnimSequence* sequence = field->powerUpAnimations.Sequence(i);
        ASSERT_EQ(7, sequence->FrameCount());
        for (int j = 0; j < 7; ++j) {
            SDL_Rect frame = sequence->FrameRect(j);
            EXPECT_EQ(23 * i, frame.x);
            EXPECT_EQ(11 * j, frame.y);
            EXPECT_EQ(23, frame.w);
            EXPECT_EQ(11, frame.h);
        }
    }
    ASSERT_TRUE(field->LoadMedia(""));
    EXPECT_EQ(7, field->powerUpAnimations.Count());
    EXPECT_EQ(PlayFieldMedia::PaddleWidth, field->paddleImage.Width());
    ASSERT_NE(nullptr, field->fireImage);
    EXPECT_EQ(8, field->fireImage->Width());
}

struct SkinCase {
    const char* skin;
    const char* folder; // where the skin's images lie
    friend void PrintTo(const SkinCase& c, std::ostream* out) { *out << c.skin; }
};

class SkinTest : public PlayFieldTest, public testing::WithParamInterface<SkinCase> {};

// Skins are sub-folders of "data/images"; a leading slash or backslash is
// taken as the separator.
TEST_P(SkinTest, LoadsTheSkinFromItsFolder)
{
    PlayFieldMedia::WriteSkin(dir.File(GetParam().folder), 60);
    ASSERT_TRUE(field->LoadMedia(GetParam().skin)) << GetParam().skin;
    EXPECT_EQ(60, field->paddleImage.Width());
}

INSTANTIATE_TEST_SUITE_P(PlayFieldStateTest, SkinTest,
                         testing::Values(SkinCase{"neon", "data/images/neon"},
                                         SkinCase{"/neon", "data/images/neon"},
                                         SkinCase{"\\neon", "data/images\\neon"}));

TEST_F(PlayFieldStateTest, FontsSoundsAndShotImageAreLoadedOnlyOnce)
{
    std::filesystem::remove_all(dir.File("data/fonts"));
    std::filesystem::remove_all(dir.File("data/sounds"));
    std::filesystem::remove(dir.File("data/images/fire.png"));
    EXPECT_TRUE(field->LoadMedia(""));
}

TEST_F(PlayFieldStateTest, MissingSkinFailsAndStaysStarting)
{
    field->ResetGame();
    EXPECT_FALSE(field->LoadMedia("missing"));
    EXPECT_EQ(PlayState::Starting, field->playState);
}

TEST_F(PlayFieldStateTest, MissingShotImageFailsAndLeavesItAbsent)
{
    std::filesystem::remove(dir.File("data/images/fire.png"));
    PlayField fresh;
    EXPECT_FALSE(fresh.LoadMedia(""));
    EXPECT_EQ(nullptr, fresh.fireImage);
}

TEST_F(PlayFieldStateTest, ResetGameStartsAtLevelOneWithThreeLives)
{
    field->levelNumber = 4;
    field->lives = 0;
    field->score = 900;
    field->shownFps = 60;
    field->finished = 1;
    field->ResetGame();
    EXPECT_EQ(1, field->levelNumber);
    EXPECT_EQ(3, field->lives);
    EXPECT_EQ(0, field->score);
    EXPECT_EQ(0, field->shownFps);
    EXPECT_EQ(0, field->finished);
    EXPECT_EQ(PlayState::Starting, field->playState);
}

TEST_F(PlayFieldStateTest, BeginLevelLoadsTheNumberedFileAndPlacesBallAndPaddle)
{
    BeginLevelOne({"1S#.", "", "..7W"});
    EXPECT_EQ(PlayState::Ready, field->playState);
    EXPECT_EQ(133, field->paddleX);
    EXPECT_EQ(226, field->paddleY);
    ASSERT_EQ(1, field->balls.Count());
    EXPECT_FLOAT_EQ(153, Ball().x);
    EXPECT_FLOAT_EQ(219, Ball().y); // 226 - 6 - 1
    EXPECT_FLOAT_EQ(2, Ball().speed);

    EXPECT_EQ(1, field->bricks[0].kind);
    EXPECT_EQ(SingleShot, field->bricks[0].powerUp);
    EXPECT_EQ(10, field->bricks[1].kind);
    EXPECT_EQ(7, field->bricks[41].kind);
    EXPECT_EQ(Wall, field->bricks[41].powerUp);
    EXPECT_EQ(41, field->bricks[41].rect.y);
}

TEST_F(PlayFieldStateTest, MissingFirstLevelLeavesAtOnce)
{
    EXPECT_FALSE(field->BeginLevel(true));
    EXPECT_EQ(PlayState::Leaving, field->playState);
    Update();
    EXPECT_EQ(1, field->finished);
}

TEST_F(PlayFieldStateTest, NextLevelAdvancesAndTellsTheApplication)
{
    BeginLevelOne({"1."});
    WriteLevel(2, {"..2."});
    field->NextLevel(*app);
    EXPECT_EQ(2, field->levelNumber);
    EXPECT_EQ(PlayState::Ready, field->playState);
    EXPECT_EQ(1, app->levelStarts);
    EXPECT_EQ(0, field->bricks[0].present);
    EXPECT_EQ(2, field->bricks[1].kind);
}

TEST_F(PlayFieldStateTest, LevelSequenceEndsAtTheFirstMissingFile)
{
    BeginLevelOne({"1."});
    field->levelNumber = 2;
    field->playState = PlayState::LoadingLevel;
    Update(PlayField::ClearedFrames - 1);
    EXPECT_EQ(2, field->levelNumber) << "\"Level 2 cleared\" still shows";
    EXPECT_EQ(PlayState::LoadingLevel, field->playState);
    Update();
    EXPECT_EQ(3, field->levelNumber);
    EXPECT_EQ(PlayState::Leaving, field->playState);
    EXPECT_EQ(0, app->levelStarts);
    EXPECT_EQ(1, app->lastLevelsCleared) << "the game is won";
    Update();
    EXPECT_EQ(1, field->finished);
}

TEST_F(PlayFieldStateTest, NamedLevelIsLoadedWithoutBeginningPlay)
{
    dir.Write("data/levels/test.lvl", Level({"..9E"}, "Tune.ogg"));
    ASSERT_TRUE(field->LoadNamedLevel("test.lvl"));
    EXPECT_EQ(PlayState::Starting, field->playState);
    EXPECT_EQ(9, field->bricks[1].kind);
    EXPECT_EQ("Tune.ogg", field->levelData.name);
    ASSERT_TRUE(field->BeginLevel(false));
    EXPECT_EQ(9, field->bricks[1].kind);
}

TEST_F(PlayFieldStateTest, MissingNamedLevelLeaves)
{
    EXPECT_FALSE(field->LoadNamedLevel("nothere.lvl"));
    EXPECT_EQ(PlayState::Leaving, field->playState);
}

TEST_F(PlayFieldStateTest, ReadyWaitsForTheStartKeyWithoutMoving)
{
    BeginLevelOne({"1."});
    const float ballY = Ball().y;
    app->Hold(PlayField::KeyLeft);
    Update(3);
    EXPECT_EQ(PlayState::Ready, field->playState);
    EXPECT_EQ(133, field->paddleX);
    EXPECT_FLOAT_EQ(ballY, Ball().y);

    PressStart();
    EXPECT_EQ(PlayState::Running, field->playState);
    Update();
    EXPECT_EQ(130, field->paddleX);
}

TEST_F(PlayFieldStateTest, LeaveKeyLeavesFromReadyAndFromRunning)
{
    BeginLevelOne({"1."});
    app->Hold(PlayField::KeyLeave);
    Update();
    EXPECT_EQ(PlayState::Leaving, field->playState);
    EXPECT_EQ(0, field->finished);
    Update();
    EXPECT_EQ(1, field->finished);

    field->ResetGame();
    ASSERT_TRUE(field->BeginLevel(true));
    field->playState = PlayState::Running;
    const float ballY = Ball().y;
    Update();
    EXPECT_EQ(PlayState::Leaving, field->playState);
    EXPECT_NE(ballY, Ball().y); // the Step of that frame still ran
}

TEST_F(PlayFieldStateTest, PauseFreezesPlayUntilThePauseKey)
{
    BeginLevelOne({"1."});
    field->playState = PlayState::Running;
    app->Hold(PlayField::KeyPause);
    Update();
    EXPECT_EQ(PlayState::Paused, field->playState);
    app->Release(PlayField::KeyPause);

    const float ballY = Ball().y;
    Update();
    EXPECT_EQ(PlayState::Paused, field->playState);
    EXPECT_FLOAT_EQ(ballY, Ball().y);

    app->Hold(PlayField::KeyPause);
    Update();
    EXPECT_EQ(PlayState::Running, field->playState);
}

// A player's press lasts longer than a frame: the key still reads held when
// the next frame starts, and is let go during that frame's wait.
TEST_F(PlayFieldStateTest, APausePressLetGoDuringTheWaitKeepsThePause)
{
    BeginLevelOne({"1."});
    field->playState = PlayState::Running;
    app->Hold(PlayField::KeyPause);
    Update();
    ASSERT_EQ(PlayState::Paused, field->playState);

    app->releaseOnRefresh = true;
    Update();
    EXPECT_EQ(PlayState::Paused, field->playState);
}

TEST_F(PlayFieldStateTest, LevelOfFixedBricksOnlyCompletesOnItsFirstStep)
{
    BeginLevelOne({"#.#.#."});
    PressStart();
    Update();
    EXPECT_EQ(PlayState::LoadingLevel, field->playState);
}

// The brick's hit clears the completion flag in its own Step, so completion
// shows one Step later.
TEST_F(PlayFieldStateTest, CompletionIsNoticedTheStepAfterTheLastHit)
{
    StartScene();
    PutBrick(0, 1, 100, 50);
    PlaceBall(107, 63, 80);
    Step();
    EXPECT_EQ(0, field->bricks[0].present);
    EXPECT_EQ(PlayState::Running, field->playState);
    Step();
    EXPECT_EQ(PlayState::LoadingLevel, field->playState);
}

// Unknown brick codes load as present bricks of kind 0, which never count.
TEST_F(PlayFieldStateTest, LevelOfUnknownBrickCodesCompletesAtOnce)
{
    dir.Write("data/levels/level1.txt", "?.x. S\r\n");
    ASSERT_TRUE(field->BeginLevel(true));
    ASSERT_EQ(1, field->bricks[0].present);
    field->playState = PlayState::Running;
    Step();
    EXPECT_EQ(PlayState::LoadingLevel, field->playState);
}

// A line far longer than a row fills every slot with bricks beyond the right
// edge of the screen; play and drawing go on undisturbed.
TEST_F(PlayFieldStateTest, OverlongLevelLinePlaysAndPaints)
{
    dir.Write("data/levels/level1.txt", std::string(800, '7') + "\r\n");
    ASSERT_TRUE(field->BeginLevel(true));
    EXPECT_EQ(1 + 16 * 319, field->bricks[319].rect.x);
    field->playState = PlayState::Running;
    field->autoPlay = 1;
    for (int i = 0; i < 200; ++i) {
        Step();
        field->Paint(screen);
    }
    EXPECT_EQ(3, field->lives);
}

TEST_F(PlayFieldStateTest, LostBallWithLivesLeftRestartsTheLevelKeepingBricks)
{
    BeginLevelOne({"4.1."});
    field->playState = PlayState::Running;
    field->bricks[0].kind = 1;    // damaged
    field->bricks[1].present = 0; // broken
    DropPowerUp(Wall, field->paddleX, field->paddleY);
    Step();
    ASSERT_EQ(1, field->bricks[300].present);
    DropPowerUp(IronBall, 10, 100);
    DropPowerUp(SingleShot, field->paddleX, field->paddleY);
    Step();
    ASSERT_EQ(1, field->activePowerUps.Count());
    field->paddleX = 10;
    Ball().x = 100;
    Ball().y = 249;
    Ball().SetAngle(270);
    app->Hold(PlayField::KeyFire);
    field->lastShotTicks = SDL_GetTicks() - 200;

    Step();
    app->Release(PlayField::KeyFire);
    ASSERT_EQ(1, field->shots.Count());
    EXPECT_EQ(0, field->balls.Count());
    EXPECT_EQ(3, field->lives);
    Step();
    EXPECT_EQ(2, field->lives);
    EXPECT_EQ(PlayState::Ready, field->playState);
    EXPECT_EQ(1, field->bricks[0].kind);
    EXPECT_EQ(1, field->bricks[0].present);
    EXPECT_EQ(0, field->bricks[1].present);
    for (int i = 300; i < 320; ++i)
        EXPECT_EQ(0, field->bricks[i].present) << i;
    EXPECT_EQ(0, field->fallingPowerUps.Count());
    EXPECT_EQ(0, field->activePowerUps.Count());
    EXPECT_EQ(0, field->shots.Count());
    EXPECT_EQ(133, field->paddleX);
    ASSERT_EQ(1, field->balls.Count());
    EXPECT_FLOAT_EQ(153, Ball().x);
    EXPECT_FLOAT_EQ(219, Ball().y);
}

TEST_F(PlayFieldStateTest, LosingTheLastLifeEndsTheGame)
{
    BeginLevelOne({"1."});
    field->playState = PlayState::Running;
    field->lives = 1;
    Ball().y = 249;
    Ball().SetAngle(270);
    Step(2);
    EXPECT_EQ(0, field->lives);
    EXPECT_EQ(PlayState::GameOver, field->playState);

    Update();
    EXPECT_EQ(PlayState::GameOver, field->playState);
    PressStart();
    EXPECT_EQ(PlayState::Leaving, field->playState);
    Update();
    EXPECT_EQ(1, field->finished);
}

} // namespace
