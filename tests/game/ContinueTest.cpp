// Continue on the desktop: a game left or closed while under way is kept in
// "continue.cfg" (level, score, balls, ball speed), the main menu offers
// "Continue Level N" above "New Game" in this run and the next, continuing
// starts that level anew with what was kept, and the end of the continued
// game removes it. Games of the computer player and runs of one level keep
// nothing; a broken file keeps nothing and breaks nothing.
#include "BuildVariant.h"
#include "TarvolinAppFixture.h"

#include "BallSpeed.h"
#include "LogTail.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using App = TarvolinApp;

namespace {

class ContinueTest : public TarvolinAppTest {
protected:
    void SetUp() override
    {
        TarvolinAppTest::SetUp();
        WriteLevel("level2.txt", "");
        if (ConsoleBuild)
            GTEST_SKIP() << "the console keeps no game";
    }

    // A running game of level 1, moved on to that level, score and balls.
    void PlayGame(int level, int score, int balls)
    {
        StartGame();
        Press(Key::Select);
        Frame();
        ASSERT_EQ(PlayState::Running, app->playField.State());
        FieldProbe().SetLevelNumber(level);
        FieldProbe().SetScore(score);
        FieldProbe().SetLives(balls);
    }

    // Escape, Y, and through the name entry and the table to the menu.
    void LeaveGame()
    {
        PushKey(SDLK_ESCAPE);
        Hold({Key::Escape}, 1);
        Frame();
        ASSERT_EQ(PlayState::Asking, app->playField.State());
        Press(PlayField::KeyYes);
        Frame(2);
        if (app->state == App::NameEntryScreen) {
            Press(Key::Start);
            Frame(2);
        }
        if (app->state == App::HighScoresScreen) {
            Press(Key::Select);
            Frame(2);
        }
        ASSERT_EQ(App::MainMenu, app->state);
    }

    static void PushKey(SDLKey key)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    // A new run of the program in the same folder.
    void Restart(std::initializer_list<std::string> args = {})
    {
        app.reset();
        SDL_Quit();
        Load(args);
    }

    bool Kept() const { return std::filesystem::exists(dir.File("continue.cfg")); }
    std::string KeptText() const { return TempDir::Read(dir.File("continue.cfg")); }
    static std::string KeptFile(int level, int score, int balls, int speed)
    {
        return "Level=" + std::to_string(level) + "\nScore=" + std::to_string(score) +
               "\nBalls=" + std::to_string(balls) + "\nBallSpeed=" + std::to_string(speed) + "\n";
    }
    // A game left with points: kept with the table entry it made.
    static std::string LeftFile(int level, int score, int balls, int speed)
    {
        return KeptFile(level, score, balls, speed) + "EntryScore=" + std::to_string(score) +
               "\nEntryLevel=" + std::to_string(level) + "\n";
    }
    // The scores of the shipped set's table, best first.
    std::vector<int> TableScores() const
    {
        std::vector<int> scores;
        std::istringstream lines(TempDir::Read(dir.File("scores.cfg")));
        for (std::string line; std::getline(lines, line);)
            if (const size_t at = line.find(".Score="); at != std::string::npos)
                scores.push_back(std::stoi(line.substr(at + 7)));
        return scores;
    }

    // The menu's first row reads "Continue Level N" above "New Game".
    testing::AssertionResult OffersContinue(int level)
    {
        Frame();
        const int newGame = app->MainMenuRowOf(Outcome::NewGame);
        if (app->MainMenuRowOf(Outcome::Continue) != 0 || newGame != 1)
            return testing::AssertionFailure() << "rows: Continue " << app->MainMenuRowOf(Outcome::Continue)
                                               << ", New Game " << newGame;
        const std::string label = "Continue Level " + std::to_string(level);
        return Shows({MainMenuScreen::LabelX, 0, 320 - MainMenuScreen::LabelX,
                      static_cast<Uint16>(MainMenuScreen::ContinueRowY(1))},
                     {{app->titleFont, MainMenuScreen::LabelX, MainMenuScreen::ContinueRowY(0),
                       label.c_str()}});
    }

    // Serves, and loses the game's last ball with that score; Select passes
    // the game over screen.
    void LoseGame(int score)
    {
        Press(Key::Select);
        Frame();
        FieldProbe().SetScore(score);
        FieldProbe().SetLives(1);
        FieldProbe().Balls().Clear();
        Frame();
        ASSERT_EQ(App::GameOverScreen, app->state);
        Press(Key::Select);
        Frame(2);
    }

    // The window closed, and the frame that reads it.
    void CloseWindow()
    {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        Frame();
    }

    void ChooseContinue()
    {
        app->mainMenuItem = app->MainMenuRowOf(Outcome::Continue);
        Press(Key::Select);
        Frame(3);
        ASSERT_EQ(App::Playing, app->state);
    }
};

} // namespace

TEST_F(ContinueTest, AGameLeftIsKeptAndContinuesItsLevelAnewWithWhatItHad)
{
    Load();
    EXPECT_EQ(-1, app->MainMenuRowOf(Outcome::Continue)) << "nothing kept yet";
    app->ballSpeed = BallSpeed::Faster;
    PlayGame(2, 900, 2);
    LeaveGame();
    EXPECT_EQ(LeftFile(2, 900, 2, BallSpeed::Faster), KeptText());
    EXPECT_TRUE(OffersContinue(2));

    // The next run offers it too, and continues at the speed it was played.
    Restart();
    EXPECT_TRUE(OffersContinue(2));
    app->ballSpeed = BallSpeed::Classic;
    ChooseContinue();
    const PlayField& field = app->playField;
    EXPECT_EQ(2, field.LevelNumber());
    EXPECT_EQ(900, field.Score());
    EXPECT_EQ(2, field.Lives());
    EXPECT_EQ(PlayState::Ready, field.State()) << "the level begins anew";
    EXPECT_FLOAT_EQ(BallSpeed::PixelsPerFrame(BallSpeed::Faster), field.BallSpeedNow());
}

TEST_F(ContinueTest, ClosingTheWindowDuringAGameKeepsIt)
{
    Load();
    PlayGame(1, 40, 3);
    CloseWindow();
    EXPECT_TRUE(app->quit);
    EXPECT_EQ(KeptFile(1, 40, 3, app->ballSpeed), KeptText());
    Restart();
    EXPECT_TRUE(OffersContinue(1));
}

// Only the continued game takes the kept one with it when it ends; another
// game's end leaves it for later.
TEST_F(ContinueTest, TheEndOfTheContinuedGameRemovesIt)
{
    dir.Write("continue.cfg", KeptFile(1, 50, 1, BallSpeed::Fast));
    Load();
    ASSERT_TRUE(OffersContinue(1));
    const auto loseTheLastBall = [this] {
        Press(Key::Select);
        Frame();
        FieldProbe().SetLives(1);
        FieldProbe().Balls().Clear();
        Frame();
        ASSERT_EQ(App::GameOverScreen, app->state);
        app->state = App::MainMenu;
        Frame();
    };
    StartGame();
    loseTheLastBall();
    EXPECT_TRUE(Kept()) << "a new game's end";
    ChooseContinue();
    loseTheLastBall();
    EXPECT_FALSE(Kept()) << "the continued game's end";
    EXPECT_EQ(-1, app->MainMenuRowOf(Outcome::Continue));
}

// The kept game plays the set it was played in, whatever the options choose
// later, and its score goes to that set's table; a set gone since is told.
TEST_F(ContinueTest, AContinuedGamePlaysTheSetItWasPlayedIn)
{
    WriteSetLevel("My set", 1, "mine one");
    WriteSetLevel("My set", 2, "mine two");
    WriteSettings("LevelSet=\"My set\"\n");
    Load();
    PlayGame(2, 900, 2);
    LeaveGame();
    EXPECT_EQ("LevelSet=\"My set\"\n" + LeftFile(2, 900, 2, app->ballSpeed), KeptText());

    WriteSettings("");
    Restart();
    ASSERT_EQ(0, app->levelSetIndex) << "the shipped set chosen";
    ASSERT_TRUE(OffersContinue(2));
    ChooseContinue();
    EXPECT_EQ("mine two", app->playField.Level().name);
    LoseGame(1234);
    EXPECT_NE(std::string::npos, TempDir::Read(dir.File("scores-My%20set.cfg")).find("Score=1234"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("scores.cfg"))) << "the shipped set's table";

    dir.Write("continue.cfg", "LevelSet=\"Gone\"\n" + KeptFile(3, 10, 2, 1));
    Restart();
    ASSERT_TRUE(OffersContinue(3));
    app->mainMenuItem = app->MainMenuRowOf(Outcome::Continue);
    Press(Key::Select);
    Frame(3);
    EXPECT_EQ(App::LevelSetNotice, app->state);
    EXPECT_EQ("cannot be read.", app->LevelSetNoticeReason());
}

// Left, continued, left again, closed and continued once more, a game has
// one entry in the table, with its last score; another game alike stays.
TEST_F(ContinueTest, AGameLeftAndContinuedHasOneEntry)
{
    Load();
    PlayGame(2, 500, 2);
    LeaveGame();
    PlayGame(2, 500, 2);
    LeaveGame();
    ASSERT_EQ((std::vector<int>{500, 500}), TableScores());

    ChooseContinue();
    FieldProbe().SetScore(900);
    LeaveGame();
    EXPECT_EQ((std::vector<int>{900, 500}), TableScores());
    EXPECT_EQ(LeftFile(2, 900, 2, app->ballSpeed), KeptText());

    Restart();
    ChooseContinue();
    FieldProbe().SetScore(1200);
    CloseWindow();
    EXPECT_EQ(KeptFile(2, 1200, 2, app->ballSpeed) + "EntryScore=900\nEntryLevel=2\n", KeptText())
        << "closed: its entry stays the one it made when it was left";

    Restart();
    ChooseContinue();
    LoseGame(1500);
    EXPECT_EQ((std::vector<int>{1500, 500}), TableScores());
}

TEST_F(ContinueTest, ComputerGamesAndRunsOfOneLevelKeepNothing)
{
    Load();
    app->computerPlayer = true;
    PlayGame(1, 300, 3);
    LeaveGame();
    EXPECT_FALSE(Kept()) << "the computer player's game";

    Restart({"--level=level1.txt"});
    Frame(3);
    ASSERT_EQ(App::Playing, app->state);
    CloseWindow();
    EXPECT_FALSE(Kept()) << "a named level";
}

// A file that holds no sound game keeps nothing, says so in the log and is
// written over by the next game left.
TEST_F(ContinueTest, ABrokenFileKeepsNothing)
{
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"level 0", KeptFile(0, 10, 3, 1)},
        {"no balls", KeptFile(3, 10, 0, 1)},
        {"a negative score", KeptFile(3, -10, 2, 1)},
        {"an unknown speed", KeptFile(3, 10, 2, 7)},
        {"letters for a number", "Level=two\nScore=10\nBalls=2\nBallSpeed=1\n"},
        {"a key missing", "Level=2\nScore=10\nBalls=2\n"},
        {"half an entry", KeptFile(3, 10, 2, 1) + "EntryScore=10\n"},
        {"a path for the set", "LevelSet=\"../../x\"\n" + KeptFile(3, 10, 2, 1)},
        {"no line feed at the end", "Level=2\nScore=10\nBalls=2\nBallSpeed=1"},
        {"no settings at all", std::string("\x7f" "ELF\x01\x02\0\0 junk", 14)},
        {"too large", "Level=2\nScore=10\nBalls=2\nBallSpeed=1\n;" + std::string(2 << 20, 'x') + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("continue.cfg", c.text);
        // Each left game enters an empty table.
        std::filesystem::remove(dir.File("scores.cfg"));
        LogTail log;
        Load();
        EXPECT_EQ(-1, app->MainMenuRowOf(Outcome::Continue));
        EXPECT_TRUE(log.Contains("continue.cfg")) << log.Text();
        PlayGame(1, 20, 3);
        LeaveGame();
        EXPECT_EQ(LeftFile(1, 20, 3, app->ballSpeed), KeptText());
        app.reset();
        SDL_Quit();
    }
}

TEST_F(ContinueTest, AFolderOrAFifoInItsPlaceIsNoGame)
{
    std::filesystem::create_directory(dir.File("continue.cfg"));
    Load();
    EXPECT_EQ(-1, app->MainMenuRowOf(Outcome::Continue));
    PlayGame(1, 20, 3);
    LeaveGame();
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("continue.cfg"))) << "left alone";
    EXPECT_EQ(0, app->MainMenuRowOf(Outcome::Continue)) << "kept for this run all the same";

    std::filesystem::remove(dir.File("continue.cfg"));
    ASSERT_EQ(0, mkfifo(dir.File("continue.cfg").c_str(), 0600));
    Restart();
    EXPECT_EQ(-1, app->MainMenuRowOf(Outcome::Continue)) << "read without waiting";
}
