// The end of a game and the high scores: the victory screen, the name entry
// for a game that enters the table, the table itself, and "scores.cfg".
//
// A game that enters the table is kept there, and the file written, as soon
// as the name entry opens, under the name the entry starts with: a game left
// during the name entry (A+B, the window closed, the power gone) is still in
// the table. Confirming the name writes the file again. A game left from the
// game-over or the victory screen (Escape, A+B) is kept the same way, without
// a name entry.
#include "TarvolinApp.h"

#include "ConsoleKeys.h"
#include "RunFolder.h"

#include <ctime>

namespace {

const char* const ScoresFile = "scores.cfg";
// The name entry's start before any name was typed.
const char* const FirstName = "PLAYER";

constexpr int ScoresHeadingY = 32;

} // namespace

std::span<const TarvolinApp::PlacedText> TarvolinApp::HighScoresLines()
{
    static constexpr PlacedText lines[] = {
        {&TarvolinApp::titleFont, 40, 2, "High Scores"},
        {&TarvolinApp::textFont, 30, 218, "press select for menu"},
    };
    return lines;
}

std::span<const TarvolinApp::ScoreColumn> TarvolinApp::ScoreColumns()
{
    static constexpr ScoreColumn columns[] = {
        {28, ""}, {56, "Name"}, {150, "Score"}, {204, "Level"}, {246, "Date"},
    };
    return columns;
}

std::string TarvolinApp::ScoreCell(int column, const HighScore& game, int place)
{
    switch (column) {
    case 0: return std::to_string(place + 1) + ".";
    case 1: return game.name;
    case 2: return std::to_string(game.score);
    case 3: return std::to_string(game.level);
    case 4: return game.date;
    default: return std::string();
    }
}

std::span<const TarvolinApp::PlacedText> TarvolinApp::NameEntryLines()
{
    static constexpr PlacedText lines[] = {
        {&TarvolinApp::titleFont, 40, 10, "New High Score"},
        {&TarvolinApp::textFont, 40, 140, "up, down: letter    left, right: place"},
        {&TarvolinApp::textFont, 40, 160, "select: done"},
    };
    return lines;
}

std::string TarvolinApp::NameEntryScore(int score, int level)
{
    return "Score " + std::to_string(score) + "   Level " + std::to_string(level);
}

std::span<const TarvolinApp::PlacedText> TarvolinApp::VictoryLines()
{
    static constexpr PlacedText lines[] = {
        {&TarvolinApp::titleFont, 40, 30, "Congratulations!"},
        {&TarvolinApp::menuFont, 40, 80, "You cleared every level."},
        {&TarvolinApp::textFont, 40, 160, "press select"},
    };
    return lines;
}

std::string TarvolinApp::VictoryScore(int score)
{
    return "Final score " + std::to_string(score);
}

void TarvolinApp::LoadScores()
{
    // What could not be read has been logged; the table holds the rest.
    scores.Read(RunFolder::WrittenFile(ScoresFile));
}

void TarvolinApp::SaveScores()
{
    // A failure is logged by the writer; the table stays in memory.
    scores.Write(RunFolder::WrittenFile(ScoresFile));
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
    // A level named on the command line (the editor's test) is no game of
    // the levels in order.
    if (NamedLevelGiven() || !scores.Qualifies(playField.Score()))
        return false;
    const std::string name = scores.lastName.empty() ? FirstName : scores.lastName;
    newPlace = scores.Insert(
        {playField.Score(), LevelReached(), name, ScoreTable::DateOf(std::time(nullptr))});
    SaveScores();
    nameEntry.Start(name);
    return true;
}

void TarvolinApp::OfferHighScore()
{
    if (NamedLevelGiven())
        state = MainMenu;
    else
        state = KeepGame() ? NameEntryScreen : HighScoresScreen;
}

void TarvolinApp::KeepLeftGame()
{
    const bool ended =
        state == VictoryScreen || (state == Playing && playField.State() == PlayState::GameOver);
    if (ended)
        KeepGame();
    newPlace = -1;
}

bool TarvolinApp::SelectPressed()
{
    // The press that ended the game must be let go before it counts here.
    if (selectLatched) {
        if (IsKeyDown(Key::Select))
            return false;
        selectLatched = false;
    }
    return IsKeyDown(Key::Select, true);
}

void TarvolinApp::DrawVictory(SDL_Surface* screen)
{
    for (const PlacedText& line : VictoryLines())
        DrawPlaced(screen, line);
    menuFont.DrawText(screen, VictoryScoreX, VictoryScoreY,
                      VictoryScore(playField.Score()).c_str());

    if (SelectPressed())
        OfferHighScore();
}

void TarvolinApp::DrawNameEntry(SDL_Surface* screen)
{
    for (const PlacedText& line : NameEntryLines())
        DrawPlaced(screen, line);
    menuFont.DrawText(screen, NameScoreX, NameScoreY,
                      NameEntryScore(playField.Score(), LevelReached()).c_str());
    const Uint32 markColor = SDL_MapRGB(screen->format, 96, 96, 96);
    const Uint32 chosenColor = SDL_MapRGB(screen->format, 255, 208, 64);
    for (int place = 0; place < NameEntry::Length; ++place) {
        const char letter[2] = {nameEntry.Letter(place), '\0'};
        titleFont.DrawText(screen, NameLetterX(place), NameLettersY, letter);
        SDL_Rect mark = {static_cast<Sint16>(NameLetterX(place)), NameMarkY, NameMarkWidth,
                         NameMarkHeight};
        SDL_FillRect(screen, &mark, place == nameEntry.Place() ? chosenColor : markColor);
    }

    if (IsKeyDown(Key::Up, true))
        nameEntry.Up();
    if (IsKeyDown(Key::Down, true))
        nameEntry.Down();
    if (IsKeyDown(Key::Left, true))
        nameEntry.Left();
    if (IsKeyDown(Key::Right, true))
        nameEntry.Right();
    // The keyboard's Return confirms as well.
    if (SelectPressed() || IsKeyDown(Key::Start, true)) {
        scores.Rename(newPlace, nameEntry.Name());
        scores.lastName = nameEntry.Name();
        SaveScores();
        state = HighScoresScreen;
    }
}

void TarvolinApp::DrawHighScores(SDL_Surface* screen)
{
    for (const PlacedText& line : HighScoresLines())
        DrawPlaced(screen, line);
    const std::span<const ScoreColumn> columns = ScoreColumns();
    for (const ScoreColumn& column : columns)
        textFont.DrawText(screen, column.x, ScoresHeadingY, column.heading);
    const std::vector<HighScore>& games = scores.Entries();
    for (int place = 0; place < static_cast<int>(games.size()); ++place)
        for (int column = 0; column < static_cast<int>(columns.size()); ++column)
            textFont.DrawText(screen, columns[column].x, ScoreRowY(place),
                              ScoreCell(column, games[place], place).c_str());
    if (newPlace >= 0)
        arrow.Draw(screen, ScoresArrowX, ScoreRowY(newPlace) + ScoresArrowDrop);

    if (SelectPressed()) {
        newPlace = -1;
        state = MainMenu;
    }
}
