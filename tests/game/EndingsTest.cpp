// How a game ends: game over and the victory screen, the name entry for a
// game that enters the high-score table, the table and its file, the menu's
// "High Scores" row, and games of a named level that never enter the table.
#include "BuildVariant.h"
#include "TarvolinAppFixture.h"

#include "LogTail.h"
#include "MediaFiles.h"
#include "RegularFile.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

using App = TarvolinApp;

namespace {

// The desktop records the ball speed a game was played at; the console
// plays at one speed only.
const std::string Speed = ConsoleBuild ? "" : "1.Speed=Fast\n";

} // namespace

// The helpers share the fixture's app and temp folder and build on each other: PlayGame first,
// then LoseGame or ClearLevel, then LeaveGameOver once the game-over screen shows.
class EndingsTest : public TarvolinAppTest {
protected:
    // From the main menu into a running game of level 1.
    void PlayGame()
    {
        // StartGame leaves the field Ready with the ball resting; Select serves, and one frame
        // later it must be Running.
        StartGame();
        ASSERT_EQ(PlayState::Ready, app->playField.State());
        Press(Key::Select);
        Frame();
        ASSERT_EQ(PlayState::Running, app->playField.State());
    }

    // The last ball goes with this score; the game-over screen shows.
    void LoseGame(int score)
    {
        // With one life left and every ball gone, a single frame must end the game, so the score
        // set here is the final score.
        FieldProbe().SetScore(score);
        FieldProbe().SetLives(1);
        FieldProbe().Balls().Clear();
        Frame();
        ASSERT_EQ(PlayState::GameOver, app->playField.State());
    }

    // Select on the game-over screen, and the frame after it.
    void LeaveGameOver()
    {
        // Callers check app->state only after both frames have run.
        Press(Key::Select);
        Frame(2);
    }

    // The level's bricks all gone: the next Step finds it cleared.
    void ClearLevel()
    {
        // With no bricks left, the next frame finds the level cleared and enters LoadingLevel, the
        // pause that shows the cleared notice.
        FieldProbe().ClearBricks();
        Frame();
        ASSERT_EQ(PlayState::LoadingLevel, app->playField.State());
    }

    // A key typed on a keyboard, as SDL reports it.
    static void Type(SDLKey key)
    {
        // The event is zeroed so that fields not set here read as zero. It is only queued, and the
        // next Frame reads it, so several keys can be typed before one Frame handles them all.
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    // This is only the shipped set's table; a chosen level set writes a file of its own, as
    // AGameOfAPlayersSetEntersThatSetsTable shows.
    std::string Scores() const { return TempDir::Read(dir.File("scores.cfg")); }
    bool ScoresExist() const { return std::filesystem::exists(dir.File("scores.cfg")); }
    void WriteScores(const std::string& text) { dir.Write("scores.cfg", text); }
};

TEST_F(EndingsTest, GameOverWithARecordGoesThroughTheNameEntryToTheTable)
{
    // With no scores.cfg the table is empty, so any score enters it.
    Load();
    PlayGame();
    LoseGame(1234);
    Frame();
    EXPECT_TRUE(Shows({0, 150, 320, 70}, {{FieldProbe().BigFont(), 100, 160, "GAME OVER"},
                                          {FieldProbe().BigFont(), 100, 180, "Final score 1234"},
                                          {FieldProbe().BigFont(), 100, 200, "Level reached 1"}}));
    SaveShot("gameover.bmp");
    // Five more frames without input must leave the screen where it is.
    Frame(5);
    EXPECT_EQ(App::GameOverScreen, app->state) << "game over stays until Select";

    LeaveGameOver();
    ASSERT_EQ(App::NameEntryScreen, app->state);
    // The game is kept at once, under the name the entry starts with.
    const std::string today = ScoreTable::DateOf(std::time(nullptr));
    // The game is written before any letter is chosen, so leaving the entry later still keeps it.
    EXPECT_EQ("1.Score=1234\n1.Level=1\n1.Name=\"PLAYER\"\n1.Date=" + today + "\n" + Speed,
              Scores());
    // The first frame of the name entry draws it; only then is it checked.
    Frame();
    EXPECT_TRUE(Shows({0, 0, 320, 80}, {{app->titleFont, 40, 10, "New High Score"},
                                        {app->menuFont, 40, 54, "Score 1234   Level 1"}}));
    SaveShot("nameentry.bmp");

    // P becomes Q; two places on, A goes down past the blank to Z.
    Press(Key::Up);
    Frame();
    Press(Key::Right);
    Frame();
    Press(Key::Right);
    Frame();
    Press(Key::Down);
    Frame();
    Press(Key::Down);
    Frame();
    Press(Key::Select);
    Frame();
    ASSERT_EQ(App::HighScoresScreen, app->state);
    // Confirming writes LastName ahead of the numbered entries and renames place 1 in place
    // instead of adding a second entry.
    EXPECT_EQ("LastName=\"QLZYER\"\n1.Score=1234\n1.Level=1\n1.Name=\"QLZYER\"\n1.Date=" + today +
                  "\n" + Speed,
              Scores());
    Frame();
    // The arrow is checked at row 0 because the new game holds place 1.
    EXPECT_TRUE(Drawn(HighScoresScreen::ArrowX, HighScoresScreen::RowY(0), 16, 16))
        << "the arrow at the new game";
    SaveShot("highscores.bmp");

    // Select on the table leads back to the main menu.
    Press(Key::Select);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
}

TEST_F(EndingsTest, TheKeyboardTypesTheName)
{
    // The name is unquoted here and must still be read; its first letter, A, starts the entry.
    WriteScores("LastName=ANNA\n");
    Load();
    PlayGame();
    LoseGame(50);
    LeaveGameOver();
    ASSERT_EQ(App::NameEntryScreen, app->state);
    EXPECT_EQ('A', app->nameEntry.Letter(0)) << "the last name comes first";
    // The typed name replaces the one offered instead of being added to ANNA: b, o and x give BOX,
    // Backspace takes back the X, and b gives BOB.
    for (SDLKey key : {SDLK_b, SDLK_o, SDLK_x, SDLK_BACKSPACE, SDLK_b})
        Type(key);
    Frame();
    Press(Key::Select);
    Frame();
    EXPECT_NE(std::string::npos, Scores().find("1.Name=\"BOB\""));
    EXPECT_NE(std::string::npos, Scores().find("LastName=\"BOB\""));
}

// A and B typed as letters count as letters, even while both keys are held.
TEST_F(EndingsTest, LettersAAndBTypedTogetherAreNoChord)
{
    Load();
    PlayGame();
    LoseGame(50);
    LeaveGameOver();
    ASSERT_EQ(App::NameEntryScreen, app->state);
    Type(SDLK_a);
    Type(SDLK_b);
    // Three frames of A+B held, which leaves the entry when no letters come with them, do nothing
    // here.
    Hold({Key::A, Key::B}, 3);
    Frame(4);
    EXPECT_EQ(App::NameEntryScreen, app->state);
    // The typed letters replace PLAYER, so the name is exactly AB.
    EXPECT_EQ("AB", app->nameEntry.Name());
}

// On the console A and B come as buttons, without typed letters.
TEST_F(EndingsTest, AGameLeftDuringTheNameEntryStaysInTheTable)
{
    Load();
    PlayGame();
    LoseGame(77);
    LeaveGameOver();
    ASSERT_EQ(App::NameEntryScreen, app->state);
    // These are the held buttons alone, with nothing typed, so they act as the chord that leaves.
    Hold({Key::A, Key::B}, 3);
    Frame(3);
    EXPECT_EQ(App::MainMenu, app->state);
    // The game written when the entry opened stays under the name it started with.
    EXPECT_NE(std::string::npos, Scores().find("1.Score=77\n1.Level=1\n1.Name=\"PLAYER\""));
}

TEST_F(EndingsTest, SelectHeldFromTheGameOverScreenDoesNotNameTheGame)
{
    Load();
    PlayGame();
    LoseGame(60);
    // Only the first press of the held Select leaves the game-over screen; the entry must not take
    // the same held key as done.
    Hold({Key::Select}, 30);
    Frame(30);
    ASSERT_EQ(App::NameEntryScreen, app->state);
    Frame(2);
    EXPECT_EQ(App::NameEntryScreen, app->state);
}

TEST_F(EndingsTest, AGameBelowTheTenthShowsTheTableWithoutANameEntry)
{
    // These are ten places, scores 999 down to 990, each at level 2 and with no name.
    std::string full;
    for (int place = 1; place <= 10; ++place)
        full += std::to_string(place) + ".Score=" + std::to_string(1000 - place) + "\n" +
                std::to_string(place) + ".Level=2\n";
    WriteScores(full);
    Load();
    ASSERT_EQ(10u, app->scores.Entries().size());
    PlayGame();
    // 990 only ties the tenth place, and a tie does not enter the table.
    LoseGame(990);
    LeaveGameOver();
    EXPECT_EQ(App::HighScoresScreen, app->state);
    EXPECT_EQ(full, Scores()) << "the file is not written";
    Frame();
    // No arrow is drawn left of the first column, since no row is the new game.
    EXPECT_FALSE(Drawn(0, 40, HighScoresScreen::Columns()[0].x - 2, 180)) << "no arrow";
}

TEST_F(EndingsTest, ClearingALevelShowsItForAboutASecondBeforeTheNext)
{
    // An empty level 2 exists, so level 1 is not the last level.
    WriteLevel("level2.txt", "");
    Load();
    PlayGame();
    FieldProbe().SetScore(40);
    ClearLevel();
    Frame();
    EXPECT_TRUE(Shows({0, 150, 320, 50}, {{FieldProbe().BigFont(), 100, 160, "Level 1 cleared"},
                                          {FieldProbe().BigFont(), 100, 180, "40 points"}}));
    SaveShot("cleared.bmp");
    int frames = 1;
    while (app->playField.State() == PlayState::LoadingLevel && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(PlayState::Ready, app->playField.State());
    EXPECT_EQ(2, app->playField.LevelNumber());
    // At 16 ms a frame, a pause of 1000 ± 100 ms allows 57 to 68 frames.
    EXPECT_NEAR(1000, frames * 16, 100) << frames << " frames";
}

TEST_F(EndingsTest, ClearingTheLastLevelShowsTheVictoryScreenThenTheNameEntry)
{
    // No level 2 is written, so level 1 is the last level.
    Load();
    PlayGame();
    FieldProbe().SetScore(2500);
    ClearLevel();
    // The cleared pause runs for ClearedFrames frames, and one more frame passes beyond it.
    Frame(PlayField::ClearedFrames + 1);
    ASSERT_EQ(App::VictoryScreen, app->state);
    Frame();
    EXPECT_TRUE(Shows({0, 0, 320, 240}, {{app->titleFont, 40, 30, "Congratulations!"},
                                         {app->menuFont, 40, 80, "You cleared every level."},
                                         {app->menuFont, 40, 110, "Final score 2500"},
                                         {app->textFont, 40, 160,
                                          ConsoleBuild ? "press select" : "press space"}}));
    SaveShot("victory.bmp");

    Press(Key::Select);
    Frame();
    ASSERT_EQ(App::NameEntryScreen, app->state);
    Press(Key::Select);
    Frame();
    EXPECT_EQ(App::HighScoresScreen, app->state);
    // A won game records the level it cleared, 1, not a level after it.
    EXPECT_NE(std::string::npos, Scores().find("1.Score=2500\n1.Level=1\n")) << Scores();
}

// what names each case in the test names and in failure messages; spoil prepares the temp folder
// before Load.
struct UnreadableLevel {
    const char* what;
    std::function<void(const TempDir& dir)> spoil;
    friend void PrintTo(const UnreadableLevel& c, std::ostream* out) { *out << c.what; }
};

class UnreadableLevelTest : public EndingsTest,
                            public testing::WithParamInterface<UnreadableLevel> {};

// A next level whose file is there but cannot be read (no regular file, far
// too large) ends the game with a game over, not a victory: the score is
// kept for the table, and the log says why.
TEST_P(UnreadableLevelTest, EndsTheGameWithItsScore)
{
    // The spoiling happens before Load so that the app finds level 2 already unreadable.
    GetParam().spoil(dir);
    // The log tail is opened before Load so that it catches the NextLevel message.
    LogTail log;
    Load();
    PlayGame();
    FieldProbe().SetScore(2500);
    ClearLevel();
    Frame(PlayField::ClearedFrames + 1);
    ASSERT_EQ(PlayState::GameOver, app->playField.State());
    EXPECT_TRUE(log.Contains("  PlayField::NextLevel: data/levels/level2.txt cannot be read"))
        << log.Text();
    LeaveGameOver();
    ASSERT_EQ(App::NameEntryScreen, app->state);
    // Unlike a victory, the game ends while level 2 is being reached, so Level=2 is recorded.
    EXPECT_NE(std::string::npos, Scores().find("1.Score=2500\n1.Level=2\n")) << Scores();
}

INSTANTIATE_TEST_SUITE_P(
    EndingsTest, UnreadableLevelTest,
    testing::Values(UnreadableLevel{"Folder",
                                    [](const TempDir& dir) {
                                        // A folder stands where the level file should be.
                                        std::filesystem::create_directory(
                                            dir.File("data/levels/level2.txt"));
                                    }},
                    UnreadableLevel{"TooLarge",
                                    [](const TempDir& dir) {
                                        // The file is one byte longer than LargestTextFile.
                                        dir.Write("data/levels/level2.txt",
                                                  std::string(LargestTextFile + 1, '1'));
                                    }}),
    [](const testing::TestParamInfo<UnreadableLevel>& info) { return info.param.what; });

TEST_F(EndingsTest, NamedLevelGamesNeverEnterTheTable)
{
    // The copy of level 1 under another name is read as the named level.
    dir.Write("data/levels/test.lvl", TempDir::Read(dir.File("data/levels/level1.txt")));
    // The --level option starts play without the main menu, and three frames reach Playing.
    Load({"--level=test.lvl"});
    Frame(3);
    ASSERT_EQ(App::Playing, app->state);
    Press(Key::Select);
    Frame();
    LoseGame(5000);
    LeaveGameOver();
    EXPECT_NE(App::NameEntryScreen, app->state);
    EXPECT_NE(App::HighScoresScreen, app->state);
    // The file is never created, not even an empty one.
    EXPECT_FALSE(ScoresExist());
}

TEST_F(EndingsTest, ComputerPlayerGamesNeverEnterTheTable)
{
    Load();
    // The flag is set before New Game is chosen, and the field must report a computer player.
    app->computerPlayer = true;
    app->mainMenuItem = 0;
    Press(Key::Select);
    Frame(3);
    ASSERT_EQ(App::Playing, app->state);
    ASSERT_TRUE(app->playField.ComputerPlayer());
    Press(Key::Select);
    Frame();
    ASSERT_EQ(PlayState::Running, app->playField.State());
    LoseGame(5000);
    LeaveGameOver();
    EXPECT_EQ(App::HighScoresScreen, app->state) << "the table shows, without a name entry";
    EXPECT_FALSE(ScoresExist());
    // Even the table in memory stays empty, though the screen shows it.
    EXPECT_TRUE(app->scores.Entries().empty());
}

// Each level set keeps its own table beside the shipped set's "scores.cfg",
// which stays as it was; the table shown is the chosen set's.
TEST_F(EndingsTest, AGameOfAPlayersSetEntersThatSetsTable)
{
    SKIP_ON_CONSOLE();
    // This is the shipped set's table, with one game and no Speed line.
    const std::string shipped = "1.Score=300\n1.Level=4\n1.Name=\"ANN LEE\"\n1.Date=2024-06-15\n";
    WriteScores(shipped);
    WriteSetLevel("My levels", 1, "");
    WriteSettings("LevelSet=\"My levels\"\n");
    Load();
    PlayGame();
    LoseGame(50);
    LeaveGameOver();
    ASSERT_EQ(App::NameEntryScreen, app->state) << "the set's table is empty";
    EXPECT_EQ(shipped, Scores());
    const std::string today = ScoreTable::DateOf(std::time(nullptr));
    // The space in the set's name appears as %20 in the file name; Speed is always written because
    // this test does not run on the console.
    EXPECT_EQ("1.Score=50\n1.Level=1\n1.Name=\"PLAYER\"\n1.Date=" + today + "\n1.Speed=Fast\n",
              TempDir::Read(dir.File("scores-My%20levels.cfg")));
    Frame();
    // Select confirms PLAYER, and two frames reach the table.
    Press(Key::Select);
    Frame(2);
    ASSERT_EQ(App::HighScoresScreen, app->state);
    // The chosen set's name is drawn at the top right of the table.
    EXPECT_TRUE(
        Shows({HighScoresScreen::SetX, 0, 320 - HighScoresScreen::SetX, 30},
              {{app->textFont, HighScoresScreen::SetX, HighScoresScreen::SetY, "My levels"}}));
    SaveShot("highscores-set.bmp");

    // Back to the shipped set in the options: its table shows again.
    Press(Key::Select);
    Frame();
    OpenOptions(OptionsScreen::LevelSetRow);
    // On the level set row, Left goes from the player's set back to the shipped one.
    Press(Key::Left);
    Frame();
    app->optionsItem = OptionsScreen::ExitRow();
    Press(Key::Select);
    Frame();
    // Main menu item 2 is the High Scores row.
    app->mainMenuItem = 2;
    Press(Key::Select);
    Frame(2);
    ASSERT_EQ(App::HighScoresScreen, app->state);
    ASSERT_EQ(1u, app->scores.Entries().size());
    EXPECT_EQ("ANN LEE", app->scores.Entries()[0].name);
    EXPECT_EQ("", app->scores.Entries()[0].speed) << "an older file's game records none";
}

TEST_F(EndingsTest, HighScoresRowShowsTheTableAndSelectReturns)
{
    WriteScores("1.Score=300\n1.Level=4\n1.Name=\"ANN LEE\"\n1.Date=2024-06-15\n");
    Load();
    app->mainMenuItem = 2;
    Press(Key::Select);
    Frame();
    ASSERT_EQ(App::HighScoresScreen, app->state);
    Frame();
    // Each field of the row is drawn at its column's x on the same y.
    const std::span<const HighScoresScreen::Column> columns = HighScoresScreen::Columns();
    const int y = HighScoresScreen::RowY(0);
    EXPECT_TRUE(Shows({0, y - 1, 320, HighScoresScreen::Spacing},
                      {{app->textFont, columns[0].x, y, "1."},
                       {app->textFont, columns[1].x, y, "ANN LEE"},
                       {app->textFont, columns[2].x, y, "300"},
                       {app->textFont, columns[3].x, y, "4"},
                       {app->textFont, columns[4].x, y, "2024-06-15"}}));
    // Nothing is drawn below row 0, down to y 200.
    EXPECT_FALSE(Drawn(0, HighScoresScreen::RowY(1), 320, 200 - HighScoresScreen::RowY(1)))
        << "one game only";
    Press(Key::Select);
    Frame();
    EXPECT_EQ(App::MainMenu, app->state);
}

TEST_F(EndingsTest, ABrokenScoresFileIsLoggedAndGivesWhatReadsWell)
{
    // Place 2's score does not read as a number, and the seventh line is a section that is never
    // closed. Places 1 and 3 still read, so two games remain.
    WriteScores("1.Score=300\n1.Level=4\n2.Score=oops\n2.Level=1\n3.Score=100\n3.Level=1\n[bad\n");
    LogTail log;
    Load();
    EXPECT_EQ(2u, app->scores.Entries().size());
    EXPECT_TRUE(log.Contains("  ScoreTable::Read: Place 2 left out: no score"));
    EXPECT_TRUE(log.Contains("scores.cfg: line 7 left out: missing close bracket"));
    PlayGame();
    // 200 falls between 300 and 100, so it takes place 2 once the broken place is dropped.
    LoseGame(200);
    LeaveGameOver();
    ASSERT_EQ(App::NameEntryScreen, app->state);
    EXPECT_NE(std::string::npos, Scores().find("2.Score=200\n")) << Scores();
}

// Leaving the game-over or the victory screen another way than with Select
// keeps the game in the table all the same, under the last name.
struct LeftEnding {
    // what names each case in the test names.
    const char* what;
    bool won;    // the last level cleared, else the last ball lost
    bool escape; // Escape, else the A+B chord
};

class EndingLeftTest : public EndingsTest, public testing::WithParamInterface<LeftEnding> {};

TEST_P(EndingLeftTest, KeepsTheGameUnnamed)
{
    const LeftEnding& row = GetParam();
    // ANN is the name both leaving paths must fall back on.
    WriteScores("LastName=\"ANN\"\n");
    Load();
    PlayGame();
    if (row.won) {
        FieldProbe().SetScore(700);
        ClearLevel();
        Frame(PlayField::ClearedFrames + 1);
        ASSERT_EQ(App::VictoryScreen, app->state);
    } else {
        LoseGame(700);
    }
    if (row.escape) {
        // Escape is given both as a held key for one frame and as an SDL key event, so both paths
        // that read keys see it.
        Hold({Key::Escape}, 1);
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
        Frame();
    } else {
        // The A+B chord is held for two frames.
        Hold({Key::A, Key::B}, 2);
        Frame(2);
    }
    EXPECT_EQ(App::MainMenu, app->state);
    EXPECT_EQ("LastName=\"ANN\"\n1.Score=700\n1.Level=1\n1.Name=\"ANN\"\n1.Date=" +
                  ScoreTable::DateOf(std::time(nullptr)) + "\n" + Speed,
              Scores());
    // Leaving either screen this way goes to the main menu and never quits.
    EXPECT_FALSE(app->quit);
}

INSTANTIATE_TEST_SUITE_P(
    EndingsTest, EndingLeftTest,
    testing::Values(LeftEnding{.what = "GameOverByEscape", .won = false, .escape = true},
                    LeftEnding{.what = "GameOverByChord", .won = false, .escape = false},
                    LeftEnding{.what = "VictoryByEscape", .won = true, .escape = true},
                    LeftEnding{.what = "VictoryByChord", .won = true, .escape = false}),
    [](const testing::TestParamInfo<LeftEnding>& info) { return std::string(info.param.what); });
