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
    EXPECT_EQ(PlayState::Created, fresh.State());
    EXPECT_EQ(100, PlayFieldProbe(fresh).EffectVolume());
    EXPECT_FALSE(fresh.Finished());
    EXPECT_EQ(nullptr, PlayFieldProbe(fresh).FireImage());
    EXPECT_EQ(0, fresh.Balls().Count());
}

TEST_F(PlayFieldStateTest, LoadMediaBuildsTheSevenPowerUpAnimationsOnce)
{
    EXPECT_EQ(PlayState::Starting, field->State());
    ASSERT_EQ(7, Probe().PowerUpAnimations().Count());
    for (int i = 0; i < 7; ++i) {
        fwAnimSequence* sequence = Probe().PowerUpAnimations().Sequence(i);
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
    EXPECT_EQ(7, Probe().PowerUpAnimations().Count());
    EXPECT_EQ(PlayFieldMedia::PaddleWidth, Probe().PaddleImage().Width());
    ASSERT_NE(nullptr, Probe().FireImage());
    EXPECT_EQ(8, Probe().FireImage()->Width());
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
    EXPECT_EQ(60, Probe().PaddleImage().Width());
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

// A skin's sounds come from "data/sounds/<skin>/", each one it lacks from
// "data/sounds/". A file that is no sound shows which file was chosen: its
// load fails and names it.
TEST_F(PlayFieldStateTest, SkinSoundsComeFromTheSkinsSetFileByFile)
{
    const struct {
        const char* skin;
        const char* brokenFile; // written as text where a sound is looked for
        bool loads;
        const char* failedMedia;
    } cases[] = {
        {"neon", "data/sounds/neon/hit.wav", false, "data/sounds/neon/hit.wav"},
        {"neon", "data/sounds/neon/gameover.wav", false, "data/sounds/neon/gameover.wav"},
        {"neon", "data/sounds/classic/hit.wav", true, ""},
        {"", "data/sounds/neon/hit.wav", true, ""},
        {"neon", "data/sounds/hit.wav", false, "data/sounds/hit.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + " with " + c.brokenFile);
        PlayFieldMedia::WriteSkin(dir.File("data/images/neon"), 60);
        const std::string shared = TempDir::Read(dir.File("data/sounds/hit.wav"));
        // Loaded for the default skin first: another skin loads its sounds
        // anew.
        PlayField fresh;
        ASSERT_TRUE(fresh.LoadMedia(""));
        dir.Write(c.brokenFile, "no sound");
        EXPECT_EQ(c.loads, fresh.LoadMedia(c.skin));
        EXPECT_EQ(c.failedMedia, fresh.FailedMedia());
        std::filesystem::remove_all(dir.File("data/sounds/neon"));
        std::filesystem::remove_all(dir.File("data/sounds/classic"));
        dir.Write("data/sounds/hit.wav", shared);
    }
}

TEST_F(PlayFieldStateTest, MissingSkinFailsAndStaysStarting)
{
    field->ResetGame();
    EXPECT_FALSE(field->LoadMedia("missing"));
    EXPECT_EQ(PlayState::Starting, field->State());
}

TEST_F(PlayFieldStateTest, MissingShotImageFailsAndLeavesItAbsent)
{
    std::filesystem::remove(dir.File("data/images/fire.png"));
    PlayField fresh;
    EXPECT_FALSE(fresh.LoadMedia(""));
    EXPECT_EQ(nullptr, PlayFieldProbe(fresh).FireImage());
}

TEST_F(PlayFieldStateTest, ResetGameStartsAtLevelOneWithThreeLives)
{
    Probe().SetLevelNumber(4);
    Probe().SetLives(0);
    Probe().SetScore(900);
    field->ShowFrameRate(60, true);
    Probe().SetState(PlayState::Leaving);
    Update();
    ASSERT_TRUE(field->Finished());
    field->ResetGame();
    EXPECT_EQ(1, field->LevelNumber());
    EXPECT_EQ(3, field->Lives());
    EXPECT_EQ(0, field->Score());
    EXPECT_EQ(0, Probe().ShownFps());
    EXPECT_FALSE(field->Finished());
    EXPECT_EQ(PlayState::Starting, field->State());
}

TEST_F(PlayFieldStateTest, BeginLevelLoadsTheNumberedFileAndPlacesBallAndPaddle)
{
    BeginLevelOne({"1S#.", "", "..7W"});
    EXPECT_EQ(PlayState::Ready, field->State());
    EXPECT_EQ(133, PaddleX());
    EXPECT_EQ(226, PaddleY());
    ASSERT_EQ(1, field->Balls().Count());
    EXPECT_FLOAT_EQ(153, Ball().x);
    EXPECT_FLOAT_EQ(219, Ball().y); // 226 - 6 - 1
    EXPECT_FLOAT_EQ(2, Ball().speed);

    EXPECT_EQ(1, field->Brick(0).kind);
    EXPECT_EQ(SingleShot, field->Brick(0).powerUp);
    EXPECT_EQ(10, field->Brick(1).kind);
    EXPECT_EQ(7, field->Brick(41).kind);
    EXPECT_EQ(Wall, field->Brick(41).powerUp);
    EXPECT_EQ(41, field->Brick(41).rect.y);
}

TEST_F(PlayFieldStateTest, MissingFirstLevelLeavesAtOnce)
{
    EXPECT_FALSE(field->BeginLevel(true));
    EXPECT_EQ(PlayState::Leaving, field->State());
    Update();
    EXPECT_TRUE(field->Finished());
}

TEST_F(PlayFieldStateTest, NextLevelAdvancesAndTellsTheApplication)
{
    BeginLevelOne({"1."});
    WriteLevel(2, {"..2."});
    field->NextLevel(*app);
    EXPECT_EQ(2, field->LevelNumber());
    EXPECT_EQ(PlayState::Ready, field->State());
    EXPECT_EQ(1, app->levelStarts);
    EXPECT_EQ(0, field->Brick(0).present);
    EXPECT_EQ(2, field->Brick(1).kind);
}

TEST_F(PlayFieldStateTest, LevelSequenceEndsAtTheFirstMissingFile)
{
    BeginLevelOne({"1."});
    Probe().SetLevelNumber(2);
    Probe().SetState(PlayState::LoadingLevel);
    Update(PlayField::ClearedFrames - 1);
    EXPECT_EQ(2, field->LevelNumber()) << "\"Level 2 cleared\" still shows";
    EXPECT_EQ(PlayState::LoadingLevel, field->State());
    Update();
    EXPECT_EQ(3, field->LevelNumber());
    EXPECT_EQ(PlayState::Leaving, field->State());
    EXPECT_EQ(0, app->levelStarts);
    EXPECT_EQ(1, app->lastLevelsCleared) << "the game is won";
    Update();
    EXPECT_TRUE(field->Finished());
}

TEST_F(PlayFieldStateTest, NamedLevelIsLoadedWithoutBeginningPlay)
{
    dir.Write("data/levels/test.lvl", Level({"..9E"}, "Tune.ogg"));
    ASSERT_TRUE(field->LoadNamedLevel("test.lvl"));
    EXPECT_EQ(PlayState::Starting, field->State());
    EXPECT_EQ(9, field->Brick(1).kind);
    EXPECT_EQ("Tune.ogg", field->Level().name);
    ASSERT_TRUE(field->BeginLevel(false));
    EXPECT_EQ(9, field->Brick(1).kind);
}

TEST_F(PlayFieldStateTest, MissingNamedLevelLeaves)
{
    EXPECT_FALSE(field->LoadNamedLevel("nothere.lvl"));
    EXPECT_EQ(PlayState::Leaving, field->State());
}

TEST_F(PlayFieldStateTest, ReadyWaitsForTheStartKeyWithoutMoving)
{
    BeginLevelOne({"1."});
    const float ballY = Ball().y;
    app->Hold(PlayField::KeyLeft);
    Update(3);
    EXPECT_EQ(PlayState::Ready, field->State());
    EXPECT_EQ(133, PaddleX());
    EXPECT_FLOAT_EQ(ballY, Ball().y);

    PressStart();
    EXPECT_EQ(PlayState::Running, field->State());
    Update();
    EXPECT_EQ(130, PaddleX());
}

TEST_F(PlayFieldStateTest, LeaveKeyLeavesFromReadyAndFromRunning)
{
    BeginLevelOne({"1."});
    app->Hold(PlayField::KeyLeave);
    Update();
    EXPECT_EQ(PlayState::Leaving, field->State());
    EXPECT_FALSE(field->Finished());
    Update();
    EXPECT_TRUE(field->Finished());

    field->ResetGame();
    ASSERT_TRUE(field->BeginLevel(true));
    Probe().SetState(PlayState::Running);
    const float ballY = Ball().y;
    Update();
    EXPECT_EQ(PlayState::Leaving, field->State());
    EXPECT_NE(ballY, Ball().y); // the Step of that frame still ran
}

TEST_F(PlayFieldStateTest, PauseFreezesPlayUntilThePauseKey)
{
    BeginLevelOne({"1."});
    Probe().SetState(PlayState::Running);
    app->Hold(PlayField::KeyPause);
    Update();
    EXPECT_EQ(PlayState::Paused, field->State());
    app->Release(PlayField::KeyPause);

    const float ballY = Ball().y;
    Update();
    EXPECT_EQ(PlayState::Paused, field->State());
    EXPECT_FLOAT_EQ(ballY, Ball().y);

    app->Hold(PlayField::KeyPause);
    Update();
    EXPECT_EQ(PlayState::Running, field->State());
}

// A player's press lasts longer than a frame: the key still reads held when
// the next frame starts, and is let go during that frame's wait.
TEST_F(PlayFieldStateTest, APausePressLetGoDuringTheWaitKeepsThePause)
{
    BeginLevelOne({"1."});
    Probe().SetState(PlayState::Running);
    app->Hold(PlayField::KeyPause);
    Update();
    ASSERT_EQ(PlayState::Paused, field->State());

    app->releaseOnRefresh = true;
    Update();
    EXPECT_EQ(PlayState::Paused, field->State());
}

TEST_F(PlayFieldStateTest, LevelOfFixedBricksOnlyCompletesOnItsFirstStep)
{
    BeginLevelOne({"#.#.#."});
    PressStart();
    Update();
    EXPECT_EQ(PlayState::LoadingLevel, field->State());
}

// The brick's hit clears the completion flag in its own Step, so completion
// shows one Step later.
TEST_F(PlayFieldStateTest, CompletionIsNoticedTheStepAfterTheLastHit)
{
    StartScene();
    PutBrick(0, 1, 100, 50);
    PlaceBall(107, 63, 80);
    Step();
    EXPECT_EQ(0, field->Brick(0).present);
    EXPECT_EQ(PlayState::Running, field->State());
    Step();
    EXPECT_EQ(PlayState::LoadingLevel, field->State());
}

// Unknown brick codes load as present bricks of kind 0, which never count.
TEST_F(PlayFieldStateTest, LevelOfUnknownBrickCodesCompletesAtOnce)
{
    dir.Write("data/levels/level1.txt", "?.x. S\r\n");
    ASSERT_TRUE(field->BeginLevel(true));
    ASSERT_EQ(1, field->Brick(0).present);
    Probe().SetState(PlayState::Running);
    Step();
    EXPECT_EQ(PlayState::LoadingLevel, field->State());
}

// A line far longer than a row fills every slot with bricks beyond the right
// edge of the screen; play and drawing go on undisturbed.
TEST_F(PlayFieldStateTest, OverlongLevelLinePlaysAndPaints)
{
    dir.Write("data/levels/level1.txt", std::string(800, '7') + "\r\n");
    ASSERT_TRUE(field->BeginLevel(true));
    EXPECT_EQ(1 + 16 * 319, field->Brick(319).rect.x);
    Probe().SetState(PlayState::Running);
    field->SetComputerPlayer(true);
    for (int i = 0; i < 200; ++i) {
        Step();
        field->Paint(screen);
    }
    EXPECT_EQ(3, field->Lives());
}

TEST_F(PlayFieldStateTest, LostBallWithLivesLeftRestartsTheLevelKeepingBricks)
{
    BeginLevelOne({"4.1."});
    Probe().SetState(PlayState::Running);
    BrickSlot damaged = field->Brick(0);
    damaged.kind = 1;
    PutBrick(0, damaged);
    RemoveBrick(1);
    DropPowerUp(Wall, PaddleX(), PaddleY());
    Step();
    ASSERT_EQ(1, field->Brick(300).present);
    DropPowerUp(IronBall, 10, 100);
    DropPowerUp(SingleShot, PaddleX(), PaddleY());
    Step();
    ASSERT_EQ(1, Probe().RunningPowerUps().Count());
    Probe().SetPaddleX(10);
    Ball().x = 100;
    Ball().y = 249;
    Ball().SetAngle(270);
    app->Hold(PlayField::KeyFire);
    Probe().SetLastShotTicks(SDL_GetTicks() - 200);

    Step();
    app->Release(PlayField::KeyFire);
    ASSERT_EQ(1, Probe().Shots().Count());
    EXPECT_EQ(0, field->Balls().Count());
    EXPECT_EQ(3, field->Lives());
    Step();
    EXPECT_EQ(2, field->Lives());
    EXPECT_EQ(PlayState::Ready, field->State());
    EXPECT_EQ(1, field->Brick(0).kind);
    EXPECT_EQ(1, field->Brick(0).present);
    EXPECT_EQ(0, field->Brick(1).present);
    for (int i = 300; i < 320; ++i)
        EXPECT_EQ(0, field->Brick(i).present) << i;
    EXPECT_EQ(0, Probe().FallingPowerUps().Count());
    EXPECT_EQ(0, Probe().RunningPowerUps().Count());
    EXPECT_EQ(0, Probe().Shots().Count());
    EXPECT_EQ(133, PaddleX());
    ASSERT_EQ(1, field->Balls().Count());
    EXPECT_FLOAT_EQ(153, Ball().x);
    EXPECT_FLOAT_EQ(219, Ball().y);
}

TEST_F(PlayFieldStateTest, LosingTheLastLifeEndsTheGame)
{
    BeginLevelOne({"1."});
    Probe().SetState(PlayState::Running);
    Probe().SetLives(1);
    Ball().y = 249;
    Ball().SetAngle(270);
    Step(2);
    EXPECT_EQ(0, field->Lives());
    EXPECT_EQ(PlayState::GameOver, field->State());

    Update();
    EXPECT_EQ(PlayState::GameOver, field->State());
    PressStart();
    EXPECT_EQ(PlayState::Leaving, field->State());
    Update();
    EXPECT_TRUE(field->Finished());
}

} // namespace
