// The main menu and the credits, with the texts they show. Each draws the
// whole screen and reads the buttons once per frame; buttons act on release
// (the waiting form of IsKeyDown), so the screen stays still while one is
// held. The options menu is in TarvolinAppOptions.cpp.
#include "TarvolinApp.h"

#include "ConsoleKeys.h"

namespace {

const char* const TitleLine = "Tarvolin";
const char* const OlderTitleLine = "Tarvolin 1.0";
const char* const ByLine = "by the Tarvolin team";

} // namespace

std::span<const TarvolinApp::MainMenuEntry> TarvolinApp::MainMenuEntries()
{
    static constexpr MainMenuEntry entries[] = {
        {"New Game", NewGame},      {"Options", OptionsMenu}, {"High Scores", HighScoresScreen},
        {"Credits", CreditsScreen}, {"Exit", ExitGame},
    };
    return entries;
}

std::span<const TarvolinApp::PlacedText> TarvolinApp::TitleLines()
{
    static constexpr PlacedText lines[] = {
        {&TarvolinApp::titleFont, 40, 190, TitleLine},
        {&TarvolinApp::titleFont, 40, 210, ByLine},
    };
    return lines;
}

std::span<const TarvolinApp::PlacedText> TarvolinApp::OptionsTitleLines()
{
    static constexpr PlacedText lines[] = {
        {&TarvolinApp::titleFont, 40, 190, OlderTitleLine},
        {&TarvolinApp::titleFont, 40, 210, ByLine},
    };
    return lines;
}

std::span<const TarvolinApp::PlacedText> TarvolinApp::CreditsLines()
{
    static constexpr PlacedText lines[] = {
        {&TarvolinApp::textFont, 10, 30, "My Credits to:"},
        {&TarvolinApp::textFont, 30, 50, "SDL, SDL_image, SDL_mixer, SDL_ttf"},
        {&TarvolinApp::textFont, 30, 70, "and SDL_gfx, for pictures and sound"},
        {&TarvolinApp::textFont, 30, 90, "Roboto Condensed and DejaVu fonts"},
        {&TarvolinApp::textFont, 30, 120, "All peopels that share there resources for free"},
        {&TarvolinApp::textFont, 30, 150, "press select for menu"},
    };
    return lines;
}

void TarvolinApp::PaintMainMenu(SDL_Surface* screen)
{
    const std::span<const MainMenuEntry> entries = MainMenuEntries();
    const int rows = static_cast<int>(entries.size());
    for (int row = 0; row < rows; ++row)
        titleFont.DrawText(screen, MainMenuX, MainMenuRowY(row), entries[row].label);
    for (const PlacedText& line : TitleLines())
        DrawPlaced(screen, line);
    arrow.Draw(screen, ArrowX, MainMenuRowY(mainMenuItem) + MainMenuArrowDrop);
}

void TarvolinApp::DrawMainMenu(SDL_Surface* screen)
{
    PaintMainMenu(screen);

    const std::span<const MainMenuEntry> entries = MainMenuEntries();
    const int rows = static_cast<int>(entries.size());
    if (IsKeyDown(Key::Up, true))
        --mainMenuItem;
    if (IsKeyDown(Key::Down, true))
        ++mainMenuItem;
    // The choice takes the row before wrapping, so Up on the first row and
    // Select in one frame choose nothing.
    if (IsKeyDown(Key::Select, true) && mainMenuItem >= 0 && mainMenuItem < rows)
        state = entries[mainMenuItem].choice;
    if (mainMenuItem < 0)
        mainMenuItem = rows - 1;
    if (mainMenuItem >= rows)
        mainMenuItem = 0;
}

void TarvolinApp::DrawCredits(SDL_Surface* screen)
{
    for (const PlacedText& line : CreditsLines())
        DrawPlaced(screen, line);
    for (const PlacedText& line : TitleLines())
        DrawPlaced(screen, line);

    if (IsKeyDown(Key::Select, true))
        state = MainMenu;
}

void TarvolinApp::DrawPlaced(SDL_Surface* screen, const PlacedText& text)
{
    (this->*text.font).DrawText(screen, text.x, text.y, text.text);
}
