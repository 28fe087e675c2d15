// The high-score table: the ten best games, one row each under the column
// headings (place, name, score, level reached, date), with the arrow in
// front of the game just entered. Shown from the main menu and after a game;
// Select returns to the main menu. On the desktop the title names the level
// set whose table it is.
#pragma once

#include "ScoreTable.h"
#include "Screen.h"
#include "TarvolinApp.h"

#include <span>
#include <string>

class HighScoresScreen : public Screen {
public:
    static constexpr int HeadingY = 32;
    static constexpr int Top = 52;
    static constexpr int Spacing = 16;
    static constexpr int ArrowX = 8;
    static constexpr int ArrowDrop = 3;
    static constexpr int RowY(int place) { return Top + Spacing * place; }
    // The set's name beside the title, cut to what fits.
    static constexpr int SetX = 190;
    static constexpr int SetY = 10;
    static constexpr std::size_t SetNameShown = 14;

    // A column of the table: where it starts and its heading.
    struct Column {
        int x;
        const char* heading;
    };

    // The title and the hint.
    static std::span<const TarvolinApp::PlacedText> Lines();
    static std::span<const Column> Columns();
    // What the table shows in that column for the game in that place (0 for
    // the best).
    static std::string Cell(int column, const HighScore& game, int place);
    // The set's name as the title shows it.
    static std::string SetShown(const std::string& set);

    explicit HighScoresScreen(TarvolinApp& app);

    void Draw(SDL_Surface* screen) override;
    Outcome HandleInput() override;

private:
    TarvolinApp& app;
};
