/*
 * Draws the victory's fixed lines and the game's score, and ends on a Select read through the
 * latch shared by the screens after a game.
 */
#include "VictoryScreen.h"

std::span<const TarvolinApp::PlacedText> VictoryScreen::Lines()
{
    static constexpr TarvolinApp::PlacedText lines[] = {
        {&TarvolinApp::titleFont, 40, 30, "Congratulations!"},
        {&TarvolinApp::menuFont, 40, 80, "You cleared every level."},
        {&TarvolinApp::textFont, 40, 160, "press select", "press space"},
    };
    return lines;
}

std::string VictoryScreen::ScoreLine(int score)
{
    return "Final score " + std::to_string(score);
}

VictoryScreen::VictoryScreen(TarvolinApp& app)
    : app(app)
{
}

void VictoryScreen::Draw(SDL_Surface* screen)
{
    for (const TarvolinApp::PlacedText& line : Lines())
        app.DrawPlaced(screen, line);
    // The score sits between the line at y 80 and the prompt at y 160, and is formatted anew each
    // frame from app.GameScore().
    app.menuFont.DrawText(screen, ScoreX, ScoreY, ScoreLine(app.GameScore()).c_str());
}

Outcome VictoryScreen::HandleInput()
{
    return app.selectAfterPlay.Pressed(app) ? Outcome::Done : Outcome::Stay;
}
