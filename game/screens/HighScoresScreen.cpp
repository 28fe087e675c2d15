/*
 * Draws the high-score table from fixed layout data. It draws the title and hint, then the level
 * set's name on the desktop, then the column headings. Then comes one row per stored entry, each
 * cell's text built by Cell from the column index. Last, the arrow goes beside the place just
 * entered. Leaving waits for the application's select-after-play key.
 */
#include "HighScoresScreen.h"

#include <vector>

std::span<const TarvolinApp::PlacedText> HighScoresScreen::Lines()
{
    static constexpr TarvolinApp::PlacedText lines[] = {
        {&TarvolinApp::titleFont, 40, 2, "High Scores"},
        {&TarvolinApp::textFont, 30, 218, "press select for menu", "press space for menu"},
    };
    return lines;
}

std::span<const HighScoresScreen::Column> HighScoresScreen::Columns()
{
    static constexpr Column columns[] = {
        {28, ""}, {56, "Name"}, {150, "Score"}, {204, "Level"}, {246, "Date"},
    };
    return columns;
}

std::string HighScoresScreen::Cell(int column, const HighScore& game, int place)
{
    switch (column) {
    // Places are counted from 0 but shown from 1, so place 0 reads "1.".
    case 0: return std::to_string(place + 1) + ".";
    case 1: return game.name;
    case 2: return std::to_string(game.score);
    case 3: return std::to_string(game.level);
    case 4: return game.date;
    default: return std::string();
    }
}

std::string HighScoresScreen::SetShown(const std::string& set)
{
    // Names of up to 14 characters show whole; a longer one keeps its first 11 and gains "...", so
    // a 20-character name also shows as 14 characters.
    return set.size() <= SetNameShown ? set : set.substr(0, SetNameShown - 3) + "...";
}

HighScoresScreen::HighScoresScreen(TarvolinApp& app)
    : app(app)
{
}

void HighScoresScreen::Draw(SDL_Surface* screen)
{
    for (const TarvolinApp::PlacedText& line : Lines())
        app.DrawPlaced(screen, line);
    // The console has the shipped set only.
    if (SDLApp::DesktopEdition())
        app.textFont.DrawText(screen, SetX, SetY, SetShown(app.scoresSet).c_str());
    const std::span<const Column> columns = Columns();
    for (const Column& column : columns)
        app.textFont.DrawText(screen, column.x, HeadingY, column.heading);
    const std::vector<HighScore>& games = app.scores.Entries();
    // Every stored entry gets a row, and every column a cell in it, at the column's x and the
    // row's y (place 2 at 52 + 16 * 2 = 84).
    for (int place = 0; place < static_cast<int>(games.size()); ++place)
        for (int column = 0; column < static_cast<int>(columns.size()); ++column)
            app.textFont.DrawText(screen, columns[column].x, RowY(place),
                                  Cell(column, games[place], place).c_str());
    // A newPlace below 0 means no game was just entered, so no arrow is drawn.
    if (app.newPlace >= 0)
        app.arrow.Draw(screen, ArrowX, RowY(app.newPlace) + ArrowDrop);
}

Outcome HighScoresScreen::HandleInput()
{
    return app.selectAfterPlay.Pressed(app) ? Outcome::Done : Outcome::Stay;
}
