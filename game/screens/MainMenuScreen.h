// The main menu: "New Game", "Options", "High Scores", "Credits" and "Exit"
// over the title lines, the arrow in front of the selected row; on the
// desktop "Continue Level N" above them while a game is kept. Up and Down
// move the arrow, round from either end; Select chooses the row. On the
// desktop the mouse over a row selects it and a click chooses it.
#pragma once

#include "MenuPointer.h"
#include "Screen.h"
#include "TarvolinApp.h"

#include <span>
#include <string>

class MainMenuScreen : public Screen {
public:
    // The rows' texts, and the arrow a little below the top of its row.
    static constexpr int LabelX = 40;
    static constexpr int Top = 30;
    static constexpr int Spacing = 30;
    static constexpr int ArrowDrop = 8;
    static constexpr int RowY(int row) { return Top + Spacing * row; }
    // With "Continue" the six rows stand closer, above the title lines.
    static constexpr int ContinueTop = 14;
    static constexpr int ContinueSpacing = 28;
    static constexpr int ContinueRowY(int row) { return ContinueTop + ContinueSpacing * row; }

    // A row and what choosing it means.
    struct Entry {
        const char* label;
        Outcome choice;
    };
    // The rows every menu shows.
    static std::span<const Entry> Entries();
    // The title line and the by-line, under the main menu and the credits.
    static std::span<const TarvolinApp::PlacedText> TitleLines();
    // The row that offers the kept game.
    static std::string ContinueLabel(int level);

    explicit MainMenuScreen(TarvolinApp& app);

    void Enter() override;
    void Draw(SDL_Surface* screen) override;
    Outcome HandleInput() override;
    bool HandleEvent(const SDL_Event& event) override;
    bool ReadsClicks() const override { return true; }
    void Prepare(SDL_Surface* scratch) override;

    // The rows shown now, top to bottom; where each stands; what it chooses.
    int Rows() const;
    int Y(int row) const;
    Outcome ChoiceOf(int row) const;
    // The row that chooses that; -1 for none.
    int RowOf(Outcome choice) const;
    // The row under a point of the picture; -1 for none.
    int RowAt(int x, int y) const;

    // The selected row, kept between visits.
    Sint32 item = 0;

private:
    // Whether "Continue" is the first row.
    bool ContinueShown() const;
    std::string Label(int row) const;

    TarvolinApp& app;
    MenuPointer pointer;
    // Whether the rows had "Continue" when the menu last showed: the
    // selection stays on its row when it comes or goes.
    bool continueRow = false;
};
