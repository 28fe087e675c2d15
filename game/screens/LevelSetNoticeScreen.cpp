/*
 * Explains why the chosen level set cannot start a game. Tell stores the set line and the reason
 * before the visit. Draw prints the fixed title and hint, then those two stored lines in the menu
 * font. Select leaves.
 */
#include "LevelSetNoticeScreen.h"

#include "ConsoleKeys.h"

std::span<const TarvolinApp::PlacedText> LevelSetNoticeScreen::Lines()
{
    static constexpr TarvolinApp::PlacedText lines[] = {
        {&TarvolinApp::titleFont, 40, TitleY, "No game"},
        {&TarvolinApp::textFont, TextX, 160, "Choose another set in Options"},
        {&TarvolinApp::textFont, TextX, 200, "Space: menu"},
    };
    return lines;
}

LevelSetNoticeScreen::LevelSetNoticeScreen(TarvolinApp& app)
    : app(app)
{
}

void LevelSetNoticeScreen::Tell(const std::string& set, const std::string& why)
{
    setLine = "The level set \"" + set + "\"";
    // A full stop is appended here, so the reason is passed without one.
    reason = why + ".";
}

void LevelSetNoticeScreen::Draw(SDL_Surface* screen)
{
    for (const TarvolinApp::PlacedText& line : Lines())
        app.DrawPlaced(screen, line);
    app.menuFont.DrawText(screen, TextX, SetY, setLine.c_str());
    app.menuFont.DrawText(screen, TextX, ReasonY, reason.c_str());
}

Outcome LevelSetNoticeScreen::HandleInput()
{
    return app.IsKeyDown(Key::Select, true) ? Outcome::Done : Outcome::Stay;
}
