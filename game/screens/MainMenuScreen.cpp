#include "MainMenuScreen.h"

#include "ConsoleKeys.h"

namespace {

const char* const TitleLine = "Tarvolin";
const char* const ByLine = "by the Tarvolin team";

} // namespace

std::span<const MainMenuScreen::Entry> MainMenuScreen::Entries()
{
    static constexpr Entry entries[] = {
        {"New Game", Outcome::NewGame},
        {"Options", Outcome::Options},
        {"High Scores", Outcome::HighScores},
        {"Credits", Outcome::Credits},
        {"Exit", Outcome::Exit},
    };
    return entries;
}

std::span<const TarvolinApp::PlacedText> MainMenuScreen::TitleLines()
{
    static constexpr TarvolinApp::PlacedText lines[] = {
        {&TarvolinApp::titleFont, 40, 190, TitleLine},
        {&TarvolinApp::titleFont, 40, 210, ByLine},
    };
    return lines;
}

MainMenuScreen::MainMenuScreen(TarvolinApp& app)
    : app(app)
{
}

void MainMenuScreen::Draw(SDL_Surface* screen)
{
    const std::span<const Entry> entries = Entries();
    const int rows = static_cast<int>(entries.size());
    for (int row = 0; row < rows; ++row)
        app.titleFont.DrawText(screen, LabelX, RowY(row), entries[row].label);
    for (const TarvolinApp::PlacedText& line : TitleLines())
        app.DrawPlaced(screen, line);
    app.arrow.Draw(screen, TarvolinApp::ArrowX, RowY(item) + ArrowDrop);
}

Outcome MainMenuScreen::HandleInput()
{
    const std::span<const Entry> entries = Entries();
    const int rows = static_cast<int>(entries.size());
    Outcome chosen = Outcome::Stay;
    if (app.IsKeyDown(Key::Up, true))
        --item;
    if (app.IsKeyDown(Key::Down, true))
        ++item;
    // The choice takes the row before wrapping, so Up on the first row and
    // Select in one frame choose nothing.
    if (app.IsKeyDown(Key::Select, true) && item >= 0 && item < rows)
        chosen = entries[item].choice;
    if (item < 0)
        item = rows - 1;
    if (item >= rows)
        item = 0;
    return chosen;
}

void MainMenuScreen::Prepare(SDL_Surface* scratch)
{
    app.PaintUnder(*this, scratch);
    Draw(scratch);
}
