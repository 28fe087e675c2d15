// The name entry for a game that enters the high-score table: its score and
// level, and the name in eight places, a mark under each, the chosen place's
// brighter. The name starts as the one the game was kept under (the last
// name typed, or "PLAYER"). Up and Down change the letter, Left and Right
// the place; a keyboard types letters and Backspace too. Select (or the
// keyboard's Return) gives the game the name; the table follows.
#pragma once

#include "NameEntry.h"
#include "Screen.h"
#include "TarvolinApp.h"

#include <span>
#include <string>

class NameEntryScreen : public Screen {
public:
    static constexpr int ScoreX = 40;
    static constexpr int ScoreY = 54;
    static constexpr int LettersX = 56;
    static constexpr int LettersY = 88;
    static constexpr int LetterSpacing = 26;
    static constexpr int MarkY = 118;
    static constexpr int MarkWidth = 20;
    static constexpr int MarkHeight = 2;
    static constexpr int LetterX(int place) { return LettersX + LetterSpacing * place; }

    // The title and the hints.
    static std::span<const TarvolinApp::PlacedText> Lines();
    static std::string ScoreLine(int score, int level);

    explicit NameEntryScreen(TarvolinApp& app);

    void Enter() override;
    void Draw(SDL_Surface* screen) override;
    // Done once the name is given to the game and the table's file written.
    Outcome HandleInput() override;
    // Letters and Backspace typed on a keyboard.
    bool HandleEvent(const SDL_Event& event) override;

    NameEntry entry;

private:
    TarvolinApp& app;
};
