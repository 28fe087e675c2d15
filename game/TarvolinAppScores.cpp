// The high scores: the table of the level set played ("scores.cfg" for the
// shipped set), and the game that ended kept in the table.
//
// A game that enters the table is kept there, and the file written, as soon
// as the game ends (before the name entry), under the name the entry starts
// with: a game left during the name entry (A+B, the window closed, the power
// gone) is still in the table. Naming it writes the file again. A game left
// from the game-over or the victory screen (Escape, A+B) is kept the same
// way, without a name entry.
#include "TarvolinApp.h"

#include "BallSpeed.h"
#include "RunFolder.h"

#include <ctime>

namespace {

// The name entry's start before any name was typed.
const char* const FirstName = "PLAYER";

} // namespace

void TarvolinApp::LoadScores()
{
    scoresSet = PlayedSetName();
    // What could not be read has been logged; the table holds the rest.
    scores.Read(RunFolder::WrittenFile(ScoreTable::FileOf(scoresSet).c_str()));
}

void TarvolinApp::UseScoresOfPlayedSet()
{
    if (scoresSet != PlayedSetName())
        LoadScores();
}

void TarvolinApp::SaveScores()
{
    // A failure is logged by the writer; the table stays in memory.
    scores.Write(RunFolder::WrittenFile(ScoreTable::FileOf(scoresSet).c_str()));
}

Sint32 TarvolinApp::GameScore() const
{
    return playField.Score();
}

Sint32 TarvolinApp::LevelReached() const
{
    // After the last level the play field has moved on to the one that
    // does not exist.
    return gameWon ? playField.LevelNumber() - 1 : playField.LevelNumber();
}

bool TarvolinApp::KeepGame()
{
    newPlace = -1;
    // A run of one level (the editor's test) is no game of the levels in
    // order; a game the computer played is no player's.
    if (!runMode.KeepsScores() || playField.ComputerPlayer())
        return false;
    // A continued game's entry takes the place of the one it made when it
    // was left: one game, one entry.
    const bool withdrawn = scores.Withdraw(gameEntry);
    gameEntry = {};
    if (!scores.Qualifies(GameScore())) {
        if (withdrawn)
            SaveScores();
        return false;
    }
    const std::string name = scores.lastName.empty() ? FirstName : scores.lastName;
    newPlace =
        scores.Insert({GameScore(), LevelReached(), name, ScoreTable::DateOf(std::time(nullptr)),
                       SDLApp::DesktopEdition() ? BallSpeed::Name(playedSpeed) : ""});
    if (newPlace >= 0)
        gameEntry = {GameScore(), LevelReached()};
    SaveScores();
    return true;
}

std::string TarvolinApp::KeptGameName() const
{
    const std::vector<HighScore>& games = scores.Entries();
    return newPlace >= 0 && newPlace < static_cast<Sint32>(games.size()) ? games[newPlace].name
                                                                         : std::string();
}

void TarvolinApp::NameKeptGame(const std::string& name)
{
    scores.Rename(newPlace, name);
    scores.lastName = name;
    SaveScores();
}
