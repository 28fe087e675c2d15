// The victory, after the last level is cleared: congratulations and the
// final score. Select goes on to the name entry, or to the table when the
// game does not enter it.
#pragma once

#include "Screen.h"
#include "TarvolinApp.h"

#include <span>
#include <string>

class VictoryScreen : public Screen {
public:
    static constexpr int ScoreX = 40;
    static constexpr int ScoreY = 110;

    // The lines besides the score.
    static std::span<const TarvolinApp::PlacedText> Lines();
    static std::string ScoreLine(int score);

    explicit VictoryScreen(TarvolinApp& app);

    void Draw(SDL_Surface* screen) override;
    Outcome HandleInput() override;

private:
    TarvolinApp& app;
};
