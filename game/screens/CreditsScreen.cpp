/*
 * Draws the credits' own placed lines and then the main menu's title lines, and leaves when Select
 * is reported down; it keeps no state of its own between frames.
 */
#include "CreditsScreen.h"

#include "ConsoleKeys.h"
#include "MainMenuScreen.h"

std::span<const TarvolinApp::PlacedText> CreditsScreen::Lines()
{
    // Each entry gives a font member of the application, an x and a y, and its text; the last
    // entry carries a second text, and DrawPlaced chooses between the two.
    static constexpr TarvolinApp::PlacedText lines[] = {
        {&TarvolinApp::textFont, 10, 30, "My Credits to:"},
        {&TarvolinApp::textFont, 30, 50, "SDL, SDL_image, SDL_mixer, SDL_ttf"},
        {&TarvolinApp::textFont, 30, 70, "and SDL_gfx, for pictures and sound"},
        {&TarvolinApp::textFont, 30, 90, "the Roboto Condensed fonts"},
        {&TarvolinApp::textFont, 30, 120, "All peopels that share there resources for free"},
        {&TarvolinApp::textFont, 30, 150, "press select for menu", "press space for menu"},
    };
    return lines;
}

CreditsScreen::CreditsScreen(TarvolinApp& app)
    : app(app)
{
}

void CreditsScreen::Draw(SDL_Surface* screen)
{
    for (const TarvolinApp::PlacedText& line : Lines())
        app.DrawPlaced(screen, line);
    for (const TarvolinApp::PlacedText& line : MainMenuScreen::TitleLines())
        app.DrawPlaced(screen, line);
}

Outcome CreditsScreen::HandleInput()
{
    // Done only on a frame where Select reads as down; every other frame stays.
    return app.IsKeyDown(Key::Select, true) ? Outcome::Done : Outcome::Stay;
}
