// The main menu: "New Game", "Options", "High Scores", "Credits" and "Exit"
// over the title lines, the arrow in front of the selected row. Up and Down
// move the arrow, round from either end; Select chooses the row.
#pragma once

#include "Screen.h"
#include "TarvolinApp.h"

#include <span>

class MainMenuScreen : public Screen {
public:
    // The rows' texts, and the arrow a little below the top of its row.
    static constexpr int LabelX = 40;
    static constexpr int Top = 30;
    static constexpr int Spacing = 30;
    static constexpr int ArrowDrop = 8;
    static constexpr int RowY(int row) { return Top + Spacing * row; }

    // A row and what choosing it means.
    struct Entry {
        const char* label;
        Outcome choice;
    };
    static std::span<const Entry> Entries();
    // The title line and the by-line, under the main menu and the credits.
    static std::span<const TarvolinApp::PlacedText> TitleLines();

    explicit MainMenuScreen(TarvolinApp& app);

    void Draw(SDL_Surface* screen) override;
    Outcome HandleInput() override;
    void Prepare(SDL_Surface* scratch) override;

    // The selected row, kept between visits.
    Sint32 item = 0;

private:
    TarvolinApp& app;
};
