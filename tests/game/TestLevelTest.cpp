// A test run of one level (--test-level): it ends the program when the level
// is cleared, the last ball is lost or the player leaves, and reports how in
// one line; a level that cannot be read is reported as an error.
#include "TarvolinAppFixture.h"

#include <gtest/gtest.h>

#include <string>

using App = TarvolinApp;

class TestLevelTest : public TarvolinAppTest {
protected:
    // Starts the game on the named level and runs it to its ready state.
    void StartRun(const std::string& level = "test.lvl")
    {
        dir.Write("data/levels/test.lvl", TempDir::Read(dir.File("data/levels/level1.txt")));
        Load({"--test-level=" + level});
        Frame(3);
    }

    // Select in the ready state, then that many frames of running play.
    void Play(int frames)
    {
        ASSERT_EQ(PlayState::Ready, app->playField.State());
        Press(Key::Select);
        Frame(frames);
        ASSERT_EQ(PlayState::Running, app->playField.State());
    }

    void LoseBall()
    {
        FieldProbe().Balls().Clear();
        Frame();
    }
};

TEST_F(TestLevelTest, ClearingTheLevelEndsTheRun)
{
    StartRun();
    ASSERT_EQ(App::Playing, app->state);
    EXPECT_FALSE(app->quit);
    Play(100);
    LoseBall();
    Play(50);
    FieldProbe().SetScore(450);
    FieldProbe().ClearBricks();
    Frame();
    EXPECT_TRUE(app->quit);
    // 150 frames of running play, the one that found the level cleared too.
    EXPECT_EQ("test-level result=cleared time=2.4 balls-lost=1 score=450", app->TestLevelReport());
    Frame(PlayField::ClearedFrames + 2);
    EXPECT_EQ(1, app->playField.LevelNumber()) << "no next level";
    EXPECT_EQ("test-level result=cleared time=2.4 balls-lost=1 score=450", app->TestLevelReport());
}

TEST_F(TestLevelTest, LosingTheLastBallEndsTheRunAtOnce)
{
    StartRun();
    for (int ball = 0; ball < PlayField::StartLives; ++ball) {
        Play(10);
        LoseBall();
    }
    EXPECT_EQ(PlayState::GameOver, app->playField.State());
    EXPECT_TRUE(app->quit);
    EXPECT_EQ("test-level result=lost time=0.5 balls-lost=3 score=" +
                  std::to_string(app->playField.Score()),
              app->TestLevelReport());
}

TEST_F(TestLevelTest, TheLeaveKeyEndsTheRun)
{
    StartRun();
    Press(Key::Start);
    Frame(2);
    EXPECT_TRUE(app->quit);
    EXPECT_EQ("test-level result=left time=0.0 balls-lost=0 score=0", app->TestLevelReport());
}

TEST_F(TestLevelTest, TheChordEndsTheRunInsteadOfStartingAgain)
{
    StartRun();
    Play(5);
    Hold({Key::A, Key::B}, 2);
    Frame();
    EXPECT_TRUE(app->quit);
    EXPECT_EQ(App::Playing, app->state);
    EXPECT_EQ(0, app->TestLevelReport().find("test-level result=left time=0.1 balls-lost=0 "));
}

TEST_F(TestLevelTest, EscapeEndsTheRunAsLeft)
{
    StartRun();
    Play(5);
    Hold({Key::Escape}, 1);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&event);
    Frame();
    EXPECT_TRUE(app->quit);
    EXPECT_EQ(0, app->TestLevelReport().find("test-level result=left time=0.1 balls-lost=0 "));
}

TEST_F(TestLevelTest, TheReportIsPrintedOnceTheLoopHasEnded)
{
    StartRun();
    Press(Key::Start);
    Frame(2);
    testing::internal::CaptureStdout();
    app->ExitApp();
    EXPECT_EQ("test-level result=left time=0.0 balls-lost=0 score=0\n",
              testing::internal::GetCapturedStdout());
}

// Escape or a closed window ends the loop without a result of its own.
TEST_F(TestLevelTest, ARunStoppedFromOutsideWasLeft)
{
    StartRun();
    Play(3);
    EXPECT_EQ(0, app->TestLevelReport().find("test-level result=left time=0.0 "));
}

TEST_F(TestLevelTest, ALevelThatCannotBeReadIsAnError)
{
    StartRun("missing.lvl");
    EXPECT_TRUE(app->quit);
    EXPECT_EQ("test-level error cannot read data/levels/missing.lvl", app->TestLevelReport());
    EXPECT_NE(App::Playing, app->state);
}

TEST_F(TestLevelTest, RunsNeverEnterTheHighScores)
{
    StartRun();
    Play(2);
    FieldProbe().SetScore(900);
    FieldProbe().SetLives(1);
    LoseBall();
    Frame(5);
    EXPECT_FALSE(std::filesystem::exists(dir.File("scores.cfg")));
}
